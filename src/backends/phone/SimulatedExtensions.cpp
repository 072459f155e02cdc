#include "backends/phone/SimulatedExtensions.h"

#include <fmt/format.h>

#include <set>

#include "ads/mediation/Max.h"
#include "ads/simulation/MaxStub.h"
#include "services/attribution/TenjinExtension.h"
#include "services/consent/UMP.h"

namespace kuorimo {
namespace {

/// An open extension that sends its events late.
class Extension : public ExtensionContext, public Owner {
public:
    explicit Extension(Handset& handset) : handset(handset) {}

protected:
    void send(const std::string& code, const std::string& level) {
        handset.later(*this, [this, code, level] { onStatus(code, level); });
    }

    Handset& handset;
};

/// The desktop's labelled panels, with the failures, clicks and revenue that only a real network has.
class Ads : public Extension {
public:
    explicit Ads(Handset& handset)
        : Extension(handset), panels_(handset.adLayer(), handset.heightInUnits(), handset.pixelsPerUnit()) {
        panels_.onStatus = std::bind_front(&Ads::relay, this);
    }

    ExtensionValue call(const std::string& function, const Arguments& arguments) override {
        if (function.ends_with(".CreateBanner") || function.ends_with(".CreateMRec")) {
            views_.insert("AdUnitID:" + std::get<std::string>(arguments.at(0)));
        }
        if (handset.outcomes.videoLoadFails && function.find(".IsReady") != std::string::npos) return false;
        if (function.ends_with(".ShowRewardedAd")) format_ = "REWARDED";
        if (function.ends_with(".ShowInterstitialAd")) format_ = "INTER";
        return panels_.call(function, arguments);
    }

private:
    void relay(const std::string& code, const std::string& unit) {
        const PhoneOutcomes& outcomes = handset.outcomes;
        if (code == "didLoad" && (views_.contains(unit) ? outcomes.viewLoadFails : outcomes.videoLoadFails)) {
            return send("didFailToLoad", unit + ", ErrorCode:204, ErrorMessage:No fill");
        }
        const auto level = unit + ", AdNetworkName:Simulated";
        send(code, level);
        if (code != "didDisplay") return;
        send("didPayRevenue", fmt::format("{}, AdFormat:{}, Revenue:{}", level, format_, outcomes.revenue));
        if (outcomes.videoIsClicked) send("didClick", level);
    }

    MaxStub panels_;
    /// The banner's and the rectangle's units, as events name them.
    std::set<std::string> views_;
    /// Of the video shown last.
    std::string format_;
};

/// Either answer to the form counts as consent obtained: the player has been asked.
class Consent : public Extension {
public:
    using Extension::Extension;

    ExtensionValue call(const std::string& function, const Arguments&) override {
        const auto name = function.substr(function.rfind('.') + 1);
        if (name == "RequestConsentInfoUpdate") refresh();
        if (name == "LoadConsentForm") report("consent_form_load", handset.outcomes.consentLoadError);
        if (name == "Show") show();
        if (name == "GetConsentStatus") return status();
        if (name == "CanRequestAds") return canRequestAds();
        if (name == "GetFormStatus") return refreshed_ ? 1 : 0;
        if (name == "IsConsentFormAvailable") return refreshed_;
        if (name == "GetPrivacyOptionsRequirementStatus") return 1;
        return {};
    }

private:
    bool isAnswered() const { return handset.answerTo("consent") != Authorisation::NotDetermined; }

    /// A player who refuses tracking is never shown the form, and must still be able to watch a video for a hint.
    bool canRequestAds() const {
        const bool untracked = handset.answerTo("tracking") == Authorisation::Denied;
        return isAnswered() || (refreshed_ && (untracked || !handset.outcomes.consentRequired));
    }

    int status() const {
        constexpr int kUnknown = 0, kObtained = 3;
        if (isAnswered()) return kObtained;
        if (!refreshed_) return kUnknown;
        // "Required" is 1 on iOS and 2 on Android, and "not required" the other.
        return handset.outcomes.consentRequired == handset.device.isIos ? 1 : 2;
    }

    void refresh() {
        const auto error = handset.outcomes.consentRefreshError;
        if (!error) handset.later(*this, [this] { refreshed_ = true; });
        report("consent_info_update", error);
    }

    void show() {
        if (const auto& error = handset.outcomes.consentFormError) return send("consent_form_dismissed", *error);
        handset.ask("consent", guard([this] { send("consent_form_dismissed", ""); }));
    }

    void report(const std::string& step, const std::optional<std::string>& error) {
        send(step + (error ? "_failure" : "_success"), error.value_or(""));
    }

    bool refreshed_ = false;
};

/// Only notes what it is told, leaving out the key that comes with the set-up.
class Attribution : public Extension {
public:
    using Extension::Extension;

    ExtensionValue call(const std::string& function, const Arguments& arguments) override {
        handset.note(function.ends_with("ConversionValue")
                         ? fmt::format("{} {} {}", function, std::get<int>(arguments.at(0)),
                                       std::get<std::string>(arguments.at(1)))
                         : function);
        return {};
    }
};

}  // namespace

std::unique_ptr<ExtensionContext> SimulatedExtensions::open(const std::string& id) {
    if (id == Max::EXTENSION_ID) return std::make_unique<Ads>(handset_);
    if (id == UMP::EXTENSION_ID) return std::make_unique<Consent>(handset_);
    if (id == TenjinExtension::EXTENSION_ID) return std::make_unique<Attribution>(handset_);
    return nullptr;
}

std::optional<std::string> SimulatedExtensions::descriptor(const std::string& id) const {
    if (id != Max::EXTENSION_ID && id != UMP::EXTENSION_ID && id != TenjinExtension::EXTENSION_ID) return std::nullopt;
    return fmt::format("<extension><id>{}</id><versionNumber>{}</versionNumber></extension>", id, KUORIMO_VERSION);
}

}  // namespace kuorimo
