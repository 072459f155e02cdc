#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kuorimo {

/// One value of a save: null, a scalar, or an array of at most two levels. After a restart scalars come back as text,
/// so readers convert.
struct SaveValue {
    using Array = std::vector<SaveValue>;

    SaveValue() = default;
    SaveValue(bool flag) : content(flag) {}
    SaveValue(int number) : content(static_cast<double>(number)) {}
    SaveValue(int64_t number) : content(static_cast<double>(number)) {}
    SaveValue(double number) : content(number) {}
    SaveValue(std::string text) : content(std::move(text)) {}
    SaveValue(const char* text) : content(std::string(text)) {}
    SaveValue(Array array) : content(std::move(array)) {}

    /// A null value is deleted at the next flush.
    bool isNull() const { return std::holds_alternative<std::monostate>(content); }
    const Array* array() const { return std::get_if<Array>(&content); }

    /// 0 for null and the empty text; NaN for what is no number.
    double toNumber() const;
    /// 0 for what is no number or out of range.
    int64_t toInt64() const;
    int toInt() const;
    /// Empty for null and arrays.
    std::string toText() const;

    /// Null when this is no array or too short.
    const SaveValue& at(size_t index) const;
    /// Makes this an array that is long enough, filling up with zeros.
    SaveValue& grownTo(size_t index);

    /// Whether writing this over `stored` would change nothing: "5" equals 5, but only outside arrays.
    bool looselyEquals(const SaveValue& stored) const;
    bool operator==(const SaveValue& other) const;

    std::variant<std::monostate, bool, double, std::string, Array> content;
    /// The type code of an array that was loaded as a typed vector; empty otherwise.
    std::string vectorType;
};

using SaveData = std::map<std::string, SaveValue>;

}  // namespace kuorimo
