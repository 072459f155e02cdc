/*
 * Converts text between UTF-8 bytes and code points, one character at a time and without shared
 * state.
 */
#include "runtime/Utf8.h"

#include <bit>

namespace kuorimo {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence length, 0 for ASCII. 0xC3 0xA9 gives 2, then 3 <<
        // 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // A byte that breaks a sequence stays unread and starts the next character.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= 0x10FFFF);
        decoded += sound ? character : U'\uFFFD';
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // Only the low byte is kept: 0xFF80 >> 2 is 0x3FE0, so a three-byte character leads with
        // 0xE0.
        const int leadMark = trailing == 0 ? 0 : 0xFF80 >> trailing;
        encoded += static_cast<char>(leadMark | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return encoded;
}

}  // namespace kuorimo
