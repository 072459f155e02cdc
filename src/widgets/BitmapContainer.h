#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"

namespace kuorimo {

/// Shows one image centred on the origin of a holder in the art, and can cross-fade to another.
class BitmapContainer : public Owner {
public:
    explicit BitmapContainer(Sprite& holder);

    void setBitmapData(BitmapDataPtr image);
    TweenHandle setCrossFadeBitmap(const BitmapDataPtr& image, double seconds);

private:
    Bitmap& shown_;
    Bitmap& incoming_;
    TweenHandle fade_;
};

}  // namespace kuorimo
