#pragma once

#include "core/ApiHelper.h"
#include "save/SystemBaseClass.h"
#include "services/attribution/TenjinExtension.h"

namespace kuorimo {

/// Starts attribution once the API server has switched it on and the consent decision is known, and on iOS keeps the
/// conversion value in step with the player's ad revenue.
class MyTenjin : public SystemBaseClass {
public:
    MyTenjin(const Core& core, MySqlLite& so);

    void setOptInOut(bool optIn);
    void addAdRevenue(double dollars);
    void updatePostbackConversionValue(bool force);

private:
    void apiSuccessHandler(const std::string& reply);
    void initialize();
    const char* reasonNotToInitialize() const;
    double total(const std::string& key) const;

    TenjinExtension bridge_;
    ApiHelper request_;
    /// Each is empty until it has arrived.
    std::optional<bool> enabled_, optIn_;
};

}  // namespace kuorimo
