#pragma once

#include <string_view>

namespace kuorimo {

/// An iPhone or iPad model.
struct IosHardware {
    enum class Cutout { None, Notch, DynamicIsland };

    std::string_view model;
    /// Separated by spaces.
    std::string_view identifiers;
    Cutout cutout = Cutout::None;

    /// The model "unknown" for an identifier that is not in the table.
    static IosHardware find(std::string_view identifier);
};

}  // namespace kuorimo
