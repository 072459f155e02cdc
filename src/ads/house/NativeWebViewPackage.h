#pragma once

#include "core/Core.h"

namespace kuorimo {

/// A native web view that is placed in stage units.
class NativeWebViewPackage {
public:
    explicit NativeWebViewPackage(const Core& core) : core_(core), view_(core.platform.webViews.create()) { park(); }

    void setViewPort(const Rect& stage);
    /// Takes it off the screen.
    void park();
    WebView& view() { return *view_; }

private:
    Rect toPixels(const Rect& stage) const;

    const Core& core_;
    std::unique_ptr<WebView> view_;
};

}  // namespace kuorimo
