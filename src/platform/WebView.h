#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace kuorimo {

/// A browser view that the system draws over the stage. Its callbacks never run inside a call to it.
class WebView {
public:
    virtual ~WebView() = default;
    /// In screen pixels.
    virtual void setViewPort(const Rect& pixels) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void loadURL(const std::string& url) = 0;
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;

    std::function<void()> onComplete = [] {}, onError = [] {};
    /// A link was tapped; answering false keeps the view on its page.
    std::function<bool(const std::string& target)> onLocationChanging = [](const std::string&) { return true; };
};

class WebViews {
public:
    virtual ~WebViews() = default;
    virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace kuorimo
