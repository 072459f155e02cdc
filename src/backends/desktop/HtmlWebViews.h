#pragma once

#include "platform/Http.h"
#include "platform/WebView.h"
#include "runtime/Runtime.h"

namespace kuorimo {

/// Web views that fetch their pages through `http` and show them on the runtime's system layer.
class HtmlWebViews : public WebViews {
public:
    HtmlWebViews(Runtime& runtime, Http& http) : runtime_(runtime), http_(http) {}

    std::unique_ptr<WebView> create() override;

private:
    Runtime& runtime_;
    Http& http_;
};

}  // namespace kuorimo
