#pragma once

#include "save/SaveValue.h"

namespace kuorimo {

/// A value as a row of a save table holds it. The type is "P" for a scalar, "A" for an array as lines, "AA" for an
/// array of arrays as lines of TAB-terminated fields, or a typed vector's code such as "VI" or "VVS".
struct StoredValue {
    std::string text, type;
    bool operator==(const StoredValue&) const = default;
};

/// An array element that cannot be written, NaN or the text "undefined", is written as the empty text; this puts the
/// empty text in its place in the live value too, so that the next flush finds nothing changed.
void blankUnwritable(SaveValue& value);
StoredValue encodeValue(const SaveValue& value);
SaveValue decodeValue(const StoredValue& stored);

}  // namespace kuorimo
