/*
 * Two answers arrive in either order: the server's switch through apiSuccessHandler and the
 * consent decision through setOptInOut. Each tries initialize, which goes ahead only once
 * reasonNotToInitialize finds nothing left to wait for. Ad revenue is added to a saved total, from
 * which the conversion values are worked out afresh each time.
 */
#include "services/attribution/MyTenjin.h"

#include <fmt/format.h>

#include "core/Url.h"
#include "services/attribution/MyTenjinConversionMap.h"

namespace kuorimo {
namespace {

constexpr const char* kAdRevenueKey = "System.Tenjin.AdRevenue";
constexpr const char* kFineKey = "System.Tenjin.ConversionValue";
constexpr const char* kCoarseKey = "System.Tenjin.CoarseValue";

}  // namespace

MyTenjin::MyTenjin(const Core& core, MySqlLite& so)
    : SystemBaseClass("MyTenjin", core, so), bridge_(core), request_(core, "Tenjin_API") {
    logInfo("Ver.1.5.0.1, Extension Ver." + bridge_.extensionVersion());
    request_.successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    request_.setUrl(Url::https(core.platform.servers.apiHost, "/tenjin/get_tenjin_stat.php",
                               {{"app_id", std::to_string(AppInfo::appID)}, {"os", core.device.osName()}}));
    request_.sendRequest();
}

void MyTenjin::apiSuccessHandler(const std::string& reply) {
    // An empty reply and "0" both store false, which differs from the empty state of a check not
    // yet answered.
    enabled_ = !reply.empty() && reply != "0";
    if (reply.empty()) logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
    if (reply == "0") logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
    if (*enabled_) initialize();
}

void MyTenjin::setOptInOut(bool optIn) {
    optIn_ = optIn;
    initialize();
}

const char* MyTenjin::reasonNotToInitialize() const {
    if (!bridge_.isSupported()) return "この端末はサポートされていません。";
    if (!enabled_) return "スキップ: サーバーチェックが未完了。";
    if (!*enabled_) return "スキップ: サーバー側で無効化されている。";
    // Tests only that a decision exists. A refusal also passes, and initialize then opts out.
    return optIn_ ? nullptr : "スキップ: CMP 同意チェックが未完了。";
}

void MyTenjin::initialize() try {
    logInfo("initialize() @ 初期化開始...");
    if (const char* reason = reasonNotToInitialize()) {
        logInfo(std::string("initialize() @ ") + reason);
        return;
    }
    bridge_.setup(core.platform.servers.attributionKey);
    // Must come before connect, so that a refusal is in place when the connection is made. An
    // empty optIn_ does not equal false.
    if (optIn_ == false) bridge_.optOut();
    logInfo("connect() @ Tenjin 接続。");
    bridge_.connect();
    // Forced, because earlier revenue may have saved its values while the bridge was still
    // dropping calls; they would now look unchanged.
    updatePostbackConversionValue(true);
} catch (const std::runtime_error& error) {
    logError(std::string("apiSuccessHandler() @ 受信データが不正。リトライします。") + error.what());
    // A new reply leads back through apiSuccessHandler to initialize.
    request_.retryRequest();
}

void MyTenjin::addAdRevenue(double dollars) {
    // One NaN or infinity added to the saved total would spoil it for good.
    if (!std::isfinite(dollars)) return;
    setForDB(kAdRevenueKey, total(kAdRevenueKey) + dollars, true);
    updatePostbackConversionValue(false);
}

void MyTenjin::updatePostbackConversionValue(bool force) {
    if (!core.device.isIos) return;
    const double ltv = total(kAdRevenueKey) + total("System.Tenjin.IAPRevenue");
    const int fine = MyTenjinConversionMap::ConvertLtvToConversionValue(ltv);
    const auto coarse = MyTenjinConversionMap::ConvertLtvToCoarseValue(ltv);
    // Going from $0.04 to $0.05 keeps fine at 3 and sends nothing; $0.07 raises it to 4.
    const bool changed = fine != getFromDB(kFineKey).toInt() || coarse != getFromDB(kCoarseKey, "low").toText();
    logInfo(fmt::format("updatePostbackConversionValue() @ LTV: {}, fine: {}, coarse: {}, changed: {}", ltv, fine,
                        coarse, changed));
    if (!changed && !force) return;
    bridge_.updatePostbackConversionValue(fine, coarse, false);
    // Saved after the bridge call, so if that throws, the change is still seen next time.
    setForDB(kFineKey, fine);
    setForDB(kCoarseKey, coarse, true);
}

double MyTenjin::total(const std::string& key) const {
    const double stored = getFromDB(key).toNumber();
    return std::isfinite(stored) ? stored : 0;
}

}  // namespace kuorimo
