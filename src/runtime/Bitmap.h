/*
 * Everything here hinges on one pointer: while it is null the object has empty bounds, draws
 * nothing and adds no picture, so an image may be set or swapped at any time after construction.
 */
#pragma once

#include "runtime/DisplayObject.h"

namespace kuorimo {

/// Shows an image with its top left corner on the origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Runtime& runtime, BitmapDataPtr data = nullptr)
        : DisplayObject(runtime), bitmapData(std::move(data)) {}

    // Read afresh at each call, so bounds follow a swapped image at once.
    BitmapDataPtr bitmapData;
    bool smoothing = true;

    Rect localBounds() const override {
        return bitmapData ? Rect{0, 0, bitmapData->width, bitmapData->height} : Rect{};
    }

    void addPictures(std::vector<BitmapDataPtr>& pictures) const override {
        if (bitmapData) pictures.push_back(bitmapData);
    }

private:
    void paint(DrawList& list, const DrawState& state) const override {
        if (bitmapData) list.push_back({state, localBounds(), BitmapPaint{bitmapData, smoothing}});
    }
};

}  // namespace kuorimo
