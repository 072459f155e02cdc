#pragma once

#include "backends/desktop/Sdl.h"
#include "platform/System.h"

namespace kuorimo {

/// The desktop's clipboard; it works while a window is open.
class SdlClipboard : public Clipboard {
public:
    std::string text() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace kuorimo
