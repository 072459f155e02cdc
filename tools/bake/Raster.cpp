/*
 * Renders an SVG once into a cairo surface and then reads its pixels. Cropping and shrinking leave
 * the surface as it is: they move the window through which pixel() looks, and the box, mask and
 * WebP file follow that window, while the PNG holds the whole surface. Calls therefore have an
 * order: crop, take the mask and box, shrink, encode.
 */
#include "bake/Raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cmath>
#include <stdexcept>

namespace kuorimo::bake {
namespace {

// At a scale of 1.5 a cell spans 4 SVG units.
constexpr int kMaskCellPixels = 6;
// The faint rim of a glow or shadow is not something a finger aims at.
constexpr uint32_t kLeastTappableAlpha = 24;
constexpr float kWebpQuality = 90;

void render(const std::string& svg, cairo_surface_t* surface, const RsvgRectangle& viewport) {
    GError* error = nullptr;
    if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        cairo_t* context = cairo_create(surface);
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        g_object_unref(handle);
    }
    // Loading and rendering both report through this error, so one check after the cleanup covers
    // them.
    if (error != nullptr) {
        // Copied because freeing the error frees its message.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    // Cairo needs this before the pixels are read directly.
    cairo_surface_flush(surface);
}

// Cairo stores colors multiplied by alpha and WebP wants them straight: a channel of 64 at alpha
// 128 becomes 127. Alpha 0 returns early, which also avoids dividing by it.
uint32_t unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0 || alpha == 255) return argb;
    const auto channel = [&](int shift) { return std::min(255U, (argb >> shift & 255) * 255 / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

// Sizes round up, so a view 101 wide at scale 1.5 gets 152 pixels while the drawing keeps its
// exact 151.5. The stride counts pixels, not bytes, and stays put when cropping narrows the width.
Raster::Raster(const std::string& svg, const Box& view, double scale)
    : view_(view),
      scale_(scale),
      width_(static_cast<int>(std::ceil(view.width * scale))),
      height_(static_cast<int>(std::ceil(view.height * scale))),
      stride_(width_),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_), cairo_surface_destroy) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("viewBox too large");
    render(svg, surface_.get(), {0, 0, view.width * scale, view.height * scale});
    pixels_ = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()));
}

bool Raster::hasPaint(int x, int y, int width, int height, uint32_t leastAlpha) const {
    for (int row = y; row < std::min(y + height, height_); ++row) {
        for (int column = x; column < std::min(x + width, width_); ++column) {
            if (pixel(column, row) >> 24 >= leastAlpha) return true;
        }
    }
    return false;
}

bool Raster::cropToPaint() {
    // An unpainted raster runs this loop down to height 0.
    for (; height_ > 0 && !hasPaint(0, 0, width_, 1, 1); --height_) ++top_;
    if (height_ == 0) return false;
    // Some pixel is now known to be painted, so the remaining loops stop without a bounds check.
    for (; !hasPaint(0, 0, 1, height_, 1); --width_) ++left_;
    while (!hasPaint(0, height_ - 1, width_, 1, 1)) --height_;
    while (!hasPaint(width_ - 1, 0, 1, height_, 1)) --width_;
    return true;
}

void Raster::shrinkIfPlain() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixel(x, y) != pixel(0, 0)) return;
        }
    }
    width_ = height_ = 1;
}

// Turns window pixels back into SVG units: a left edge of 30 at scale 1.5 lies 20 units into the
// view.
Box Raster::box() const {
    return {view_.x + left_ / scale_, view_.y + top_ / scale_, width_ / scale_, height_ / scale_};
}

nlohmann::json Raster::tapMask() const {
    std::vector<int> runs{0};
    for (int y = 0; y < height_; y += kMaskCellPixels) {
        for (int x = 0; x < width_; x += kMaskCellPixels) {
            const bool painted = hasPaint(x, y, kMaskCellPixels, kMaskCellPixels, kLeastTappableAlpha);
            // Runs at even positions are empty cells, at odd ones painted. Two empty cells and a
            // painted one give 2, 1; a painted first cell leaves the leading 0. Runs carry on from
            // one row into the next.
            if (painted != (runs.size() % 2 == 0)) runs.push_back(0);
            ++runs.back();
        }
    }
    // Rounded up for a partial last cell: 13 pixels make 3 columns.
    const int columns = (width_ + kMaskCellPixels - 1) / kMaskCellPixels;
    return {{"cell", kMaskCellPixels / scale_}, {"columns", columns}, {"runs", runs}};
}

std::string Raster::webp() const {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPConfigPreset(&config, WEBP_PRESET_PICTURE, kWebpQuality);
    config.method = 2;
    config.use_sharp_yuv = 1;  // or thin red lines and letters turn muddy
    WebPPictureInit(&picture);
    WebPMemoryWriterInit(&writer);

    std::vector<uint32_t> straight;
    straight.reserve(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) straight.push_back(unpremultiply(pixel(x, y)));
    }
    picture.use_argb = 1;
    // The picture only borrows this buffer, which must outlive the encoding.
    picture.argb = straight.data();
    picture.width = picture.argb_stride = width_;
    picture.height = height_;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;

    const bool encoded = WebPEncode(&config, &picture) != 0;
    std::string file(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&picture);
    // Thrown only after the writer and picture are released, so a failure leaks neither.
    if (!encoded) throw std::runtime_error("cannot encode a layer");
    return file;
}

void Raster::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace kuorimo::bake
