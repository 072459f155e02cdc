#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backends/desktop/TtfFonts.h"
#include "platform/DrawList.h"

namespace kuorimo {

/// Takes screenshots without a display, at one pixel to the stage unit, with the window's own drawing code.
class Camera {
public:
    Camera(TtfFonts& fonts, const Rect& view);
    ~Camera();

    /// Throws, as the window does, when a picture of the package cannot be loaded; answers why the file could not
    /// be written, if it could not.
    std::optional<std::string> shoot(const DrawList& list, const std::filesystem::path& file);

private:
    struct Offscreen;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace kuorimo
