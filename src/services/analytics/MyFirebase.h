#pragma once

#include "core/BaseClass.h"
#include "core/Core.h"

namespace kuorimo {

/// Reports paid ad impressions to the outside analytics service, once the opt-in chain has let it start.
class MyFirebase : public BaseClass {
public:
    explicit MyFirebase(const Core& core) : BaseClass("MyFirebase"), sdk_(core.platform.phone.analytics) {}

    /// A failure is tried again by the next call.
    void initialize() {
        logInfo("initialize() @ 初期化開始...");
        if (sdk_ == nullptr) {
            logInfo("initialize() @ この端末はサポートされていません。");
            return;
        }
        initialized_ = initialized_ || sdk_->initialiseApp();
        if (!initialized_) logError("initialize @ 初期化エラー");
    }

    void logAdImpression(const std::string& adUnitId, const std::string& format, const std::string& network,
                         double revenue) {
        if (!initialized_) return;
        sdk_->logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                         {"ad_source", network},
                                         {"ad_format", format},
                                         {"ad_unit_name", adUnitId},
                                         {"value", revenue},
                                         {"currency", "USD"}});
    }

private:
    AnalyticsSdk* sdk_;
    bool initialized_ = false;
};

}  // namespace kuorimo
