/*
 * Builds a P-256 key and an X.509 certificate signed with it, both held by owning pointers, and
 * can write the certificate out without the key.
 */
#include "server/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace kuorimo {
namespace {

constexpr long kDaySec = 24L * 60 * 60;

}  // namespace

Certificate::Certificate()
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), x509_(X509_new(), X509_free) {
    if (!key_ || !x509_) throw std::runtime_error("cannot make a key");
    X509_set_version(x509(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509()), 1);
    // Starting a day back tolerates a client whose clock is somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(x509()), -kDaySec);
    X509_gmtime_adj(X509_getm_notAfter(x509()), 30 * kDaySec);
    X509_set_pubkey(x509(), key());

    X509_NAME* name = X509_get_subject_name(x509());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("kuorimo-server"), -1,
                               -1, 0);
    // Issuer and subject are the same in a self-signed certificate. The name is copied, so it must
    // be complete by now.
    X509_set_issuer_name(x509(), name);

    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"), X509_EXTENSION_free);
    // Signing comes last because the signature covers all the fields and extensions set before it.
    if (!hosts || X509_add_ext(x509(), hosts.get(), -1) == 0 || X509_sign(x509(), key(), EVP_sha256()) == 0) {
        throw std::runtime_error("cannot make a certificate");
    }
}

void Certificate::write(const std::filesystem::path& file) const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    if (!out || PEM_write_bio_X509(out.get(), x509()) == 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kuorimo
