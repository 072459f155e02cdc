#pragma once

#include <map>

#include "runtime/Package.h"

namespace kuorimo {

/// Hands out the packaged images that code chooses at run time, and lets go of one at the third scene deletion after
/// it was last asked for. Whatever still shows it then keeps it valid.
class BitmapDataMaster {
public:
    explicit BitmapDataMaster(Package& package) : package_(package) {}

    BitmapDataPtr getBitmapData(const std::string& name);
    void disposeNotUseImages();

    BitmapDataPtr getTitleListBmp(int story, bool playable);
    BitmapDataPtr getDescButtonImage(int story, bool cleared);
    BitmapDataPtr getTitleBmp(int story);
    BitmapDataPtr getEyeCatch(int story);
    BitmapDataPtr getChapterImageForPlayScene(int chapter);
    BitmapDataPtr getStoryTitleImageForPlayScene(int story);
    BitmapDataPtr getShareImage(int story);
    BitmapDataPtr getDefaultShareImage() { return getBitmapData("SNSImage"); }

private:
    struct Cached {
        BitmapDataPtr image;
        int useCount = 0;
    };

    Package& package_;
    std::map<std::string, Cached> cache_;
};

}  // namespace kuorimo
