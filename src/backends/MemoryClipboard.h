#pragma once

#include "platform/System.h"

namespace kuorimo {

/// The clipboard of a run without a window.
class MemoryClipboard : public Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace kuorimo
