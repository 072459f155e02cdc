#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Web addresses and form encoding.
namespace kuorimo::Url {

using Query = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes all but letters, digits and "-._~".
std::string encode(std::string_view text);
/// "a=1&b=2", with keys and values percent-encoded.
std::string encodeForm(const Query& fields);
/// Nothing when a pair lacks its "=" or an escape is broken. Empty pairs are passed over; the last of a key wins.
std::optional<std::map<std::string, std::string>> decodeForm(std::string_view text);
/// The parts of an http or https address.
struct Parts {
    /// With its port, if it has one.
    std::string host;
    std::string path, query;
};
/// Nothing for any other kind of address.
std::optional<Parts> parse(std::string_view url);
/// The address that a link on the page at `base` leads to.
std::string resolve(const std::string& base, const std::string& link);

/// "https://host/path?query".
std::string https(std::string_view host, std::string_view path, const Query& query = {});

}  // namespace kuorimo::Url
