#pragma once

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bake/Attributes.h"

namespace kuorimo::bake {

/// The pixels of a rendered SVG, and the ways in which they leave the baker.
class Raster {
public:
    Raster(const std::string& svg, const Box& view, double scale);

    /// Narrows the raster to what is painted; false when nothing is.
    bool cropToPaint();
    /// Narrows a raster of one colour to a single pixel, which the game stretches: a veil then costs no memory.
    void shrinkIfPlain();
    /// Where the raster lies in the SVG's coordinates.
    Box box() const;
    /// A coarse grid of where the paint is, as alternating runs of empty and painted cells.
    nlohmann::json tapMask() const;
    /// The raster encoded as a WebP file.
    std::string webp() const;
    void writePng(const std::filesystem::path& file) const;

private:
    uint32_t pixel(int x, int y) const { return pixels_[(top_ + y) * stride_ + left_ + x]; }
    bool hasPaint(int x, int y, int width, int height, uint32_t leastAlpha) const;

    Box view_;
    double scale_;
    int left_ = 0, top_ = 0, width_, height_, stride_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    const uint32_t* pixels_ = nullptr;
};

}  // namespace kuorimo::bake
