/*
 * Fills the web view interface for a run that shows no pages: `create` gives each caller a view of
 * its own, which ignores every setting and reports an empty title and location.
 */
#pragma once

#include "platform/WebView.h"

namespace kuorimo {

/// Web views that never load anything.
class NoWebViews : public WebViews {
    struct View : WebView {
        void setViewPort(const Rect&) override {}
        void setVisible(bool) override {}
        void loadURL(const std::string&) override {}
        std::string title() const override { return ""; }
        std::string location() const override { return ""; }
    };
    std::unique_ptr<WebView> create() override { return std::make_unique<View>(); }
};

}  // namespace kuorimo
