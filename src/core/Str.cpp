/*
 * Trims, replaces, splits and formats text, and parses delimited tables. Trimming decodes to code
 * points first, since the ideographic space takes three bytes in UTF-8; the other functions work
 * on bytes. Utility has a trim of its own with a smaller set of blanks, which the table parser
 * relies on to leave tabs alone.
 */
#include "core/Str.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/Utf8.h"

namespace kuorimo {
namespace {

std::string trimEnds(std::string_view text, std::u32string_view blanks) {
    const auto characters = decodeUtf8(text);
    const auto first = characters.find_first_not_of(blanks);
    if (first == std::u32string::npos) return "";
    return encodeUtf8(characters.substr(first, characters.find_last_not_of(blanks) - first + 1));
}

}  // namespace

std::string Str::trim(std::string_view text, bool all) {
    constexpr std::u32string_view kBlanks = U" \t\n\r\f\u3000|";
    const auto characters = decodeUtf8(text);
    std::u32string kept;
    // Goes through the text run by run; a character that is not blank counts as an empty run and
    // is kept. In "a  b \n c" the inner spaces are kept one by one, the space before the line feed
    // is skipped, the feed is kept, and the space after it goes because it starts a line: "a
    // b\nc".
    for (size_t i = 0; i < characters.size();) {
        const size_t runEnd = std::min(characters.find_first_not_of(kBlanks, i), characters.size());
        const bool startsLine = i == 0 || characters[i - 1] == U'\n';
        // A run that neither starts a line nor ends the text goes only as far as its last line feed.
        const size_t lastFeed = characters.substr(i, runEnd - i).rfind(U'\n');
        const size_t upToFeed = lastFeed == std::u32string::npos ? i : i + lastFeed;
        const size_t next = all || startsLine || runEnd == characters.size() ? runEnd : upToFeed;
        if (next == i) kept += characters[i];
        // Moves on by at least one character, since next equals i whenever a character was kept.
        i = std::max(next, i + 1);
    }
    return encodeUtf8(kept);
}

std::string Str::trimLineBreaks(std::string_view text) {
    return trimEnds(text, U" \u3000\n\r");
}

std::string Str::normalizeCRLF(std::string_view text) {
    // The pairs must go before the lone CR, or "\r\n" would end up as two line feeds.
    return replaceAll(replaceAll(replaceAll(text, "\r\n", "\n"), "\n\r", "\n"), "\r", "\n");
}

std::string Str::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // Searches only what follows the last match, so a `to` that contains `from` cannot loop. An
    // empty `from` leaves the text unchanged.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string Str::replaceFirst(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

bool Str::contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::optional<std::string> Str::between(std::string_view text, std::string_view open, std::string_view close) {
    if (!contains(text, open)) return std::nullopt;
    text.remove_prefix(text.find(open) + open.size());
    if (!contains(text, close)) return std::nullopt;
    return std::string(text.substr(0, text.find(close)));
}

std::string Str::masked(std::string_view secret) {
    // The fixed length reveals whether a secret is set, but not how long it is.
    return secret.empty() ? "" : "********";
}

std::vector<std::string> Str::split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string Str::zeroPadding(int64_t number, int width) {
    return fmt::format("{:0>{}}", number, std::max(width, 1));
}

std::string Str::numberFormat(int64_t number) {
    auto text = std::to_string(number);
    // Inserts from the right, so earlier positions stay valid: 1234567 becomes "1234,567", then
    // "1,234,567". The limit of 1 for negative numbers keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, ",");
    return text;
}

std::string Utility::trim(std::string_view text) {
    return trimEnds(text, U" \n\r");
}

Utility::Table Utility::getStringToArrayArray(std::string_view text, char delimiter) {
    // Starts with the empty row 0, and each line then gets an empty cell 0 in front: "a,b\nc" puts
    // "b" at [1][2] and "c" at [2][1]. An empty text still yields row 1, with one empty cell.
    Table table(1);
    for (const auto& line : Str::split(trim(text), '\n')) {
        auto& row = table.emplace_back(Str::split(trim(line), delimiter));
        row.emplace(row.begin());
    }
    return table;
}

}  // namespace kuorimo
