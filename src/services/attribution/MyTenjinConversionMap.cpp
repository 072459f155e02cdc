#include "services/attribution/MyTenjinConversionMap.h"

#include <vector>

namespace kuorimo {
namespace {

/// Evenly spaced lower bounds, in cents so that each divides to the nearest real of its decimal.
struct Bounds {
    int first, last, step;
};

}  // namespace

int MyTenjinConversionMap::ConvertLtvToConversionValue(double ltv, Model model) {
    static const std::vector<Bounds> adOnly{{0, 10, 2}, {11, 50, 1}, {52, 70, 2}, {73, 85, 3}, {90, 95, 5}};
    static const std::vector<Bounds> withPurchases{
        {0, 100, 4}, {105, 200, 5}, {210, 300, 10}, {400, 500, 100}, {750, 1750, 250}};
    int reached = 0;
    for (const auto& bounds : model == Model::AD_ONLY ? adOnly : withPurchases) {
        for (int cents = bounds.first; cents <= bounds.last && cents / 100.0 <= ltv; cents += bounds.step) ++reached;
    }
    return reached;
}

std::string MyTenjinConversionMap::ConvertLtvToCoarseValue(double ltv, Model model) {
    const bool adOnly = model == Model::AD_ONLY;
    return ltv >= (adOnly ? 0.70 : 2.00) ? "high" : ltv >= (adOnly ? 0.30 : 1.00) ? "medium" : "low";
}

}  // namespace kuorimo
