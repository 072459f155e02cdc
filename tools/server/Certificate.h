#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>

namespace kuorimo {

/// A fresh self-signed certificate for this machine's loopback address. Its key never leaves memory.
class Certificate {
public:
    Certificate();

    X509* x509() const { return x509_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    /// As PEM, for a client to trust.
    void write(const std::filesystem::path& file) const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> x509_;
};

}  // namespace kuorimo
