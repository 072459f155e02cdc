/*
 * Encodes and decodes query strings, takes web addresses apart and resolves links against a page.
 * encodeForm() and decodeForm() apply the percent coding to each key and value separately, so that
 * "&" and "=" inside them survive. parse() supplies resolve() with the host and path it builds on,
 * and https() joins an address from its pieces.
 */
#include "core/Url.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "core/Str.h"

namespace kuorimo::Url {
namespace {

std::optional<std::string> decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const auto digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both characters must be hexadecimal digits: "%4" at the end of the text or "%4G" stops
        // the parser after one digit, and the whole text is refused.
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

}  // namespace

std::string encode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The range check keeps the locale from letting other bytes through isalnum. Each byte of
        // a UTF-8 character is escaped on its own, and a space becomes "%20", though decode()
        // accepts "+" as well.
        if (c < 0x80 && (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~')) {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::string encodeForm(const Query& fields) {
    std::string form;
    for (const auto& [key, value] : fields) form += (form.empty() ? "" : "&") + encode(key) + "=" + encode(value);
    return form;
}

std::optional<std::map<std::string, std::string>> decodeForm(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (const auto& pair : Str::split(text, '&')) {
        if (pair.empty()) continue;
        // Splits at the first "=", so "a=b=c" gives "a" the value "b=c". A pair without one voids
        // the whole form, while an empty pair is skipped. Of duplicate keys, the last wins.
        const auto equals = pair.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const auto key = decode(pair.substr(0, equals)), value = decode(pair.substr(equals + 1));
        if (!key || !value) return std::nullopt;
        fields[*key] = *value;
    }
    return fields;
}

std::optional<Parts> parse(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return std::nullopt;
    // The fragment goes first, so that nothing in it is taken for a path or query. From
    // "u@h:80/p?q=1#f" after the scheme come host "h:80", path "/p" and query "q=1".
    url = url.substr(0, url.find('#')).substr(url.find("//") + 2);
    const auto take = [&](const char* ends) {
        const auto taken = url.substr(0, url.find_first_of(ends));
        url.remove_prefix(taken.size());
        return std::string(taken);
    };
    const auto authority = take("/?\\");
    auto path = take("?");
    // Whatever precedes an "@" is a user name, not the host.
    return Parts{authority.substr(authority.rfind('@') + 1), std::move(path),
                 std::string(url.substr(url.empty() ? 0 : 1))};
}

std::string resolve(const std::string& base, const std::string& link) {
    const auto page = parse(base);
    // A colon counts as the end of a scheme only before any "/", "?" or "#": "mailto:x" has one,
    // "a/b:c" does not.
    const bool hasScheme = link.find(':') < link.find_first_of("/?#");
    if (!page || hasScheme) return link;
    const auto scheme = base.substr(0, base.find("//"));
    if (link.starts_with("//")) return scheme + link;
    if (link.empty() || link.starts_with('#')) return base;
    const auto site = scheme + "//" + page->host, path = page->path.empty() ? "/" : page->path;
    if (link.starts_with('/')) return site + link;
    // On a page with path "/a/b", the link "c" gives "/a/c" and "?q=1" gives "/a/b?q=1". Segments
    // such as ".." are passed on as they stand.
    return site + (link.starts_with('?') ? path : path.substr(0, path.rfind('/') + 1)) + link;
}

// Only the query is encoded here; host and path must arrive ready for use, the path with its
// leading slash.
std::string https(std::string_view host, std::string_view path, const Query& query) {
    return fmt::format("https://{}{}{}{}", host, path, query.empty() ? "" : "?", encodeForm(query));
}

}  // namespace kuorimo::Url
