#pragma once

#include <string>

namespace kuorimo {

/// Turns a player's lifetime revenue, in dollars, into the conversion values that iOS reports to advertisers.
namespace MyTenjinConversionMap {

enum class Model { AD_ONLY, AD_IAP };

/// 0 to 63.
int ConvertLtvToConversionValue(double ltv, Model model = Model::AD_ONLY);
/// "low", "medium" or "high".
std::string ConvertLtvToCoarseValue(double ltv, Model model = Model::AD_ONLY);

}  // namespace MyTenjinConversionMap

}  // namespace kuorimo
