/*
 * Builds image names from story and chapter numbers, putting in another number where a getter
 * finds that the given one has no picture of that kind, and serves the names through one cache.
 * Each lookup in getBitmapData resets the entry's countdown, and disposeNotUseImages runs that
 * countdown and drops what has reached its end.
 */
#include "widgets/BitmapDataMaster.h"

#include <fmt/format.h>

#include <algorithm>

namespace kuorimo {
namespace {

constexpr int kLastStory = 23, kUnlistedStory = 8, kLastChapter = 5;

bool hasPictures(int story) {
    return story >= 1 && story <= kLastStory && story != kUnlistedStory;
}

}  // namespace

BitmapDataPtr BitmapDataMaster::getBitmapData(const std::string& name) {
    auto& cached = cache_[name];
    // A null image does not count as cached, so the package is asked again at the next lookup.
    if (!cached.image) cached.image = package_.image(name);
    cached.useCount = 2;
    return cached.image;
}

void BitmapDataMaster::disposeNotUseImages() {
    // Erasing comes before counting down: an image asked for once goes 2, 1, 0 over two calls and
    // is erased by the third. The other order would erase it at the second.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.useCount <= 0; });
    for (auto& [name, cached] : cache_) --cached.useCount;
}

BitmapDataPtr BitmapDataMaster::getTitleListBmp(int story, bool playable) {
    // Only the range is checked, so story 8 keeps its own number: unplayable, it gives ssBmp_8off,
    // while 0 and 24 become 1.
    return getBitmapData(fmt::format("ssBmp_{}{}", story < 1 || story > kLastStory ? 1 : story, playable ? "" : "off"));
}

BitmapDataPtr BitmapDataMaster::getDescButtonImage(int story, bool cleared) {
    if (story < 1 || !cleared) return getBitmapData("DescButton_0");
    return getBitmapData(fmt::format("DescButton_{}_r", story == kUnlistedStory ? 2 : std::min(story, kLastStory)));
}

BitmapDataPtr BitmapDataMaster::getTitleBmp(int story) {
    return getBitmapData(fmt::format("TitleBmp_{}", hasPictures(story) ? story : 1));
}

BitmapDataPtr BitmapDataMaster::getEyeCatch(int story) {
    return getBitmapData(fmt::format("EyeCatch_{}", story));
}

BitmapDataPtr BitmapDataMaster::getChapterImageForPlayScene(int chapter) {
    return getBitmapData(fmt::format("PChapterImg_{}", std::clamp(chapter, 1, kLastChapter)));
}

BitmapDataPtr BitmapDataMaster::getStoryTitleImageForPlayScene(int story) {
    return getBitmapData(fmt::format("PTitleImg_{}", hasPictures(story) ? story : 1));
}

BitmapDataPtr BitmapDataMaster::getShareImage(int story) {
    return hasPictures(story) ? getBitmapData(fmt::format("Share_{}", story)) : getDefaultShareImage();
}

}  // namespace kuorimo
