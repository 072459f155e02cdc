#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kuorimo {

/// Base64 with the standard alphabet and padding.
namespace Base64 {

std::string encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace Base64

}  // namespace kuorimo
