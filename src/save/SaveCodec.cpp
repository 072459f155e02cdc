#include "save/SaveCodec.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/Str.h"

namespace kuorimo {
namespace {

/// The largest whole numbers that still fit a 64-bit integer.
constexpr double kWholeLimit = 9.2e18;

/// A whole number in decimal, whatever its size.
std::optional<std::string> wholeText(const SaveValue& value) {
    const auto* number = std::get_if<double>(&value.content);
    // NaN fails the trunc comparison and infinities the limit, so the cast below stays in range:
    // 3.0 gives "3", 2.5 gives nothing.
    if (number == nullptr || std::trunc(*number) != *number || std::abs(*number) >= kWholeLimit) return std::nullopt;
    return fmt::format("{}", static_cast<int64_t>(*number));
}

/// Other numbers are stored as the TEXT column turns a real into text.
std::string scalarText(const SaveValue& value) {
    if (const auto whole = wholeText(value)) return *whole;
    const auto* number = std::get_if<double>(&value.content);
    if (number == nullptr) return value.toText();
    // Gives up to 15 significant digits, and the ! keeps a decimal point: 1e20 becomes "1.0e+20".
    const std::unique_ptr<char, decltype(&sqlite3_free)> text(sqlite3_mprintf("%!.15g", *number), sqlite3_free);
    return text.get();
}

bool isUnwritable(const SaveValue& element) {
    const auto* number = std::get_if<double>(&element.content);
    const auto* text = std::get_if<std::string>(&element.content);
    return (number != nullptr && std::isnan(*number)) || (text != nullptr && *text == "undefined");
}

std::string elementText(const SaveValue& element) {
    if (element.isNull()) return "null";
    return isUnwritable(element) ? "" : wholeText(element).value_or(element.toText());
}

std::string rowText(const SaveValue& row) {
    std::string text;
    if (row.array() == nullptr) return text;
    for (const auto& element : *row.array()) text += elementText(element) + "\t";
    return text;
}

std::vector<std::string> terminatedPieces(const std::string& text, char terminator) {
    auto pieces = Str::split(text, terminator);
    // Each piece ends with the terminator, so the split leaves an empty one to drop: "a\tb\t"
    // gives "a", "b" and "".
    pieces.pop_back();
    return pieces;
}

SaveValue decodeElement(const std::string& text, const std::string& type) {
    const bool isVector = type.starts_with('V');
    if (isVector && type.ends_with('I')) return SaveValue(text).toInt64();
    if (isVector && type.ends_with('N')) return SaveValue(text).toNumber();
    if (isVector && (text == "null" || text == "undefined")) return {};
    // A type ending in S keeps "true" as text; under "P", "A" or "AA" it becomes a bool.
    if (!type.ends_with('S') && (text == "true" || text == "false")) return text == "true";
    return text;
}

}  // namespace

void blankUnwritable(SaveValue& value) {
    if (value.array() == nullptr) return;
    for (auto& element : std::get<SaveValue::Array>(value.content)) {
        if (isUnwritable(element)) element = "";
        blankUnwritable(element);
    }
}

StoredValue encodeValue(const SaveValue& value) {
    const auto* elements = value.array();
    if (elements == nullptr) return {scalarText(value), "P"};
    const bool nested = std::ranges::any_of(*elements, [](const SaveValue& e) { return e.array() != nullptr; });
    // [[1, 2], [3]] becomes "1\t2\t\n3\t\n" with type "AA". A typed vector keeps its own code
    // instead.
    StoredValue stored{"", !value.vectorType.empty() ? value.vectorType : nested ? "AA" : "A"};
    for (const auto& element : *elements) stored.text += (nested ? rowText(element) : elementText(element)) + "\n";
    return stored;
}

SaveValue decodeValue(const StoredValue& stored) {
    const auto& [text, type] = stored;
    // A type that starts with neither A nor V counts as a scalar, an empty one included.
    if (!type.starts_with('A') && !type.starts_with('V')) return decodeElement(text, "P");
    SaveValue::Array elements;
    for (const auto& line : terminatedPieces(text, '\n')) {
        if (type != "AA" && !type.starts_with("VV")) {
            elements.push_back(decodeElement(line, type));
            continue;
        }
        SaveValue::Array row;
        for (const auto& field : terminatedPieces(line, '\t')) row.push_back(decodeElement(field, type));
        elements.emplace_back(std::move(row));
    }
    SaveValue value(std::move(elements));
    // Kept so that the next encodeValue writes the same type again.
    if (type.starts_with('V')) value.vectorType = type;
    return value;
}

}  // namespace kuorimo
