#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text functions, on UTF-8.
namespace kuorimo::Str {

/// Strips white space, ideographic spaces and "|" from the ends of every line, or with `all` from everywhere.
std::string trim(std::string_view text, bool all = false);
/// Strips spaces, ideographic spaces and line breaks, but not tabs, from the ends of the whole text.
std::string trimLineBreaks(std::string_view text);
/// Turns every CR LF, LF CR and CR into one LF.
std::string normalizeCRLF(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view piece);
/// What stands between the first `open` and the `close` after it.
std::optional<std::string> between(std::string_view text, std::string_view open, std::string_view close);
/// A secret as it may be logged.
std::string masked(std::string_view secret);
/// Keeps empty pieces, so that there is always one more piece than separators.
std::vector<std::string> split(std::string_view text, char separator);

std::string zeroPadding(int64_t number, int width);
/// With a comma between thousands.
std::string numberFormat(int64_t number);

}  // namespace kuorimo::Str

namespace kuorimo::Utility {

using Table = std::vector<std::vector<std::string>>;

/// Strips spaces and line breaks, but neither tabs nor ideographic spaces, from the ends of the whole text.
std::string trim(std::string_view text);
/// Parses a table whose rows and columns count from 1: index 0 of each is empty. No line or cell is skipped.
Table getStringToArrayArray(std::string_view text, char delimiter);

}  // namespace kuorimo::Utility
