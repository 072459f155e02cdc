/*
 * Loads a page into a web view and shows it once it has arrived. open() puts the panel up with its
 * loading animation, and the view's callbacks then lead to showPage() or to the subclass's
 * _error(). A page that has loaded is kept for the next open(), whereas a failed one is requested
 * again.
 */
#include "ads/house/HouseAd.h"

#include <fmt/format.h>

#include "core/Random.h"
#include "core/Str.h"
#include "save/SaveValue.h"

namespace kuorimo {
namespace {

// A server's error page also completes loading, so the title has to tell: an empty one or "404 Not
// Found" counts as a failure.
bool isErrorTitle(const std::string& title) {
    return title.empty() || Str::contains(title, "404") || Str::contains(title, "Not") ||
           Str::contains(title, "ページが");
}

}  // namespace

HouseAd::HouseAd(const Core& core, const std::string& symbol, const std::string& path, Url::Query query)
    : Clip(core.runtime, symbol), core(core), webView_(core) {
    query.emplace_back("airVer", std::to_string(SaveValue(core.state.airVer).toInt()));
    query.emplace_back("platform", "native");
    adUrl_ = Url::https(core.platform.servers.apiHost, path, query);
    auto& view = webView_.view();
    view.onComplete = guard([this, &view] { onLoaded(!isErrorTitle(view.title())); });
    view.onError = guard([this] { onLoaded(false); });
    view.onLocationChanging = [this](const std::string& target) { return mayNavigate(target); };
}

void HouseAd::open(const Rect& area) {
    area_ = area;
    isStart_ = true;
    core.root.bringToFront(*this);
    child("anim_loading").visible = true;
    if (pageLoaded_) return showPage();
    // The random number varies the address between loads. The result is kept because mayNavigate()
    // compares against it.
    adUrlLoaded_ = fmt::format("{}&xram={}", adUrl_, Random::range(runtime().random, 1, 1000));
    webView_.view().loadURL(adUrlLoaded_);
}

void HouseAd::withdraw() {
    isStart_ = false;
    webView_.park();
    removeFromParent();
}

void HouseAd::call_stop() {
    // Clears isStart_ before the signal, as AdManager restores no ads while the wall counts as
    // started.
    withdraw();
    stopped.emit();
}

void HouseAd::onLoaded(bool ok) {
    pageLoaded_ = ok;
    if (!ok) {
        webView_.park();
        _error();
    } else if (isStart_) {
        showPage();
    }
}

void HouseAd::showPage() {
    webView_.setViewPort(area_);
    child("anim_loading").visible = false;
    _complete();
}

bool HouseAd::mayNavigate(const std::string& target) {
    const auto parts = Url::parse(target);
    if (!parts) return false;
    const auto& tracker = core.platform.servers.clickTracker;
    if (!tracker.empty() && Str::contains(parts->host, tracker)) return true;
    // Redirects during loading stay in the view; after it, a new address goes to the browser and
    // the view keeps its page.
    const bool leavesTheAd =
        pageLoaded_ && webView_.view().location() == adUrlLoaded_ && target != adUrlLoaded_ && target != adUrl_;
    if (leavesTheAd) core.platform.browser.open(target);
    return !leavesTheAd;
}

}  // namespace kuorimo
