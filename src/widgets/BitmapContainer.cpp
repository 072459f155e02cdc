#include "widgets/BitmapContainer.h"

namespace kuorimo {
namespace {

Bitmap& addBitmap(Sprite& holder) {
    return holder.addChild(holder.runtime().make<Bitmap>(holder.runtime()));
}

void showCentred(Bitmap& bitmap, BitmapDataPtr image) {
    bitmap.bitmapData = std::move(image);
    bitmap.x = -bitmap.localBounds().width / 2;
    bitmap.y = -bitmap.localBounds().height / 2;
}

}  // namespace

BitmapContainer::BitmapContainer(Sprite& holder) : shown_(addBitmap(holder)), incoming_(addBitmap(holder)) {}

void BitmapContainer::setBitmapData(BitmapDataPtr image) {
    // A recycled list row must not end up with the picture that its last story was fading to.
    fade_.stop();
    incoming_.bitmapData = nullptr;
    showCentred(shown_, std::move(image));
}

TweenHandle BitmapContainer::setCrossFadeBitmap(const BitmapDataPtr& image, double seconds) {
    fade_.skip();
    showCentred(incoming_, image);
    incoming_.alpha = 0;
    return fade_ = shown_.runtime().tweens.play(
               *this, Tween::serial(
                          {Tween::fade(incoming_, seconds, 1), Tween::call([this, image] { setBitmapData(image); })}));
}

}  // namespace kuorimo
