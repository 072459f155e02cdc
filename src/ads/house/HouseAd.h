#pragma once

#include "ads/house/NativeWebViewPackage.h"
#include "core/Url.h"
#include "runtime/Clip.h"

namespace kuorimo {

/// A panel that shows one of the maker's own pages in a web view. A link on the loaded page opens in the browser.
class HouseAd : public Clip {
public:
    /// Sent on every close, but not when the page fails.
    Signal<> stopped;

    virtual void _start() = 0;
    void call_stop();
    bool isStart() const { return isStart_; }

protected:
    /// The versions and the platform are added to `query`.
    HouseAd(const Core& core, const std::string& symbol, const std::string& path, Url::Query query);

    /// Comes to the front and shows the page in `area`, loading it unless it already has.
    void open(const Rect& area);
    /// Leaves the screen without telling anyone.
    void withdraw();
    virtual void _complete() {}
    virtual void _error() {}

    const Core& core;

private:
    void onLoaded(bool ok);
    void showPage();
    bool mayNavigate(const std::string& target);

    NativeWebViewPackage webView_;
    std::string adUrl_, adUrlLoaded_;
    Rect area_;
    bool isStart_ = false, pageLoaded_ = false;
};

}  // namespace kuorimo
