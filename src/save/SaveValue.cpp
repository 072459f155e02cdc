/*
 * Converts save values between number, integer and text, and reads, grows and compares them. The
 * conversions form a chain: toInt relies on toInt64, that on toNumber, and toNumber parses the
 * result of toText for whatever is not a number, a flag or an array.
 */
#include "save/SaveValue.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/Str.h"

namespace kuorimo {

double SaveValue::toNumber() const {
    if (const auto* number = std::get_if<double>(&content)) return *number;
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? 1 : 0;
    if (array() != nullptr) return NAN;
    const auto text = Utility::trim(toText());
    char* end = nullptr;
    // Null and "" both arrive as empty text, where strtod stops at the terminator and gives 0.
    // "12a" stops at the a and gives NaN.
    const double number = std::strtod(text.c_str(), &end);
    return *end == '\0' ? number : NAN;
}

int64_t SaveValue::toInt64() const {
    constexpr double kLargestExact = 9007199254740992.0;
    const double number = toNumber();
    // NaN fails this comparison and so becomes 0 without reaching the cast, which is undefined for
    // it.
    return std::abs(number) <= kLargestExact ? static_cast<int64_t>(number) : 0;
}

int SaveValue::toInt() const {
    // One short of the limit, so that counting a stored value up cannot overflow.
    const int64_t number = toInt64();
    // 2147483646 passes, while 2147483647 already gives 0.
    return std::abs(number) < std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

std::string SaveValue::toText() const {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    if (const auto* flag = std::get_if<bool>(&content)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&content)) return fmt::format("{}", *number);
    return "";
}

const SaveValue& SaveValue::at(size_t index) const {
    static const SaveValue null;
    return array() != nullptr && index < array()->size() ? (*array())[index] : null;
}

SaveValue& SaveValue::grownTo(size_t index) {
    // A scalar held before is lost: 5 grown to index 2 becomes three zeros.
    if (array() == nullptr) content = Array();
    // What is put in may not fit a typed vector's code, and would then not read back.
    vectorType.clear();
    auto& elements = std::get<Array>(content);
    if (elements.size() <= index) elements.resize(index + 1, 0);
    return elements[index];
}

bool SaveValue::looselyEquals(const SaveValue& stored) const {
    const bool sameKind = content.index() == stored.content.index();
    // Null equals only null, although toNumber would make it 0. Arrays are compared by content
    // too, so "5" and 5 differ inside them.
    if (sameKind || isNull() || stored.isNull()) return *this == stored;
    return toNumber() == stored.toNumber();
}

bool SaveValue::operator==(const SaveValue& other) const {
    return content == other.content;
}

}  // namespace kuorimo
