/*
 * Wires the parts together and drives them. Each update runs due timers, then tweens, then at most
 * one frame, and destroys dropped objects last, when no handler of that update is still running.
 * Dropping the last reference to an object calls retire(), which silences it at once and queues it
 * for collect().
 */
#include "runtime/Runtime.h"

#include "runtime/Clip.h"

namespace kuorimo {
namespace {

// A child with a use count of 1 is held by this parent alone and will go with it, so its callbacks
// end now too. A child that is also held elsewhere keeps its own, and so does everything below it.
void cancelSoleChildren(DisplayObject& object) {
    object.cancelAll();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            if (child.use_count() == 1) cancelSoleChildren(*child);
        }
    }
}

}  // namespace

Runtime::Runtime(const Clock& clock, Fonts& fonts, const Files& files, const DeviceFacts& device, uint32_t seed)
    : screen_(std::make_shared<Sprite>(*this)),
      stage_(std::make_shared<Sprite>(*this)),
      systemLayer_(std::make_shared<Sprite>(*this)),
      clock(clock),
      fonts(fonts),
      package(files),
      timers(clock),
      tweens(clock),
      pointer(*screen_, *stage_),
      random(seed) {
    // The larger ratio makes the whole stage fit. A 640 by 1280 screen gives max(1, 0.875) = 1, so
    // the visible area is 640 by 1280 from y = (1120 - 1280) / 2 = -80, with 80 units to spare
    // above and below.
    const double unitsPerPixel = std::max(kStage.width / device.screenWidth, kStage.height / device.screenHeight);
    const double width = device.screenWidth * unitsPerPixel, height = device.screenHeight * unitsPerPixel;
    screen_->mask = Rect{(kStage.width - width) / 2, (kStage.height - height) / 2, width, height};
    screen_->addChild(stage_);
    screen_->addChild(systemLayer_);
    systemLayer_->x = visibleArea().x;
    systemLayer_->y = visibleArea().y;
    // Undoes the fitting, so that one unit in this layer is one screen pixel.
    systemLayer_->scaleX = systemLayer_->scaleY = unitsPerPixel;
    setFrameRate(kFrameRate);
}

Runtime::~Runtime() {
    stage_->removeAllChildren();
    systemLayer_->removeAllChildren();
    // Collects once for the display list and again at the end, for objects that only timers or
    // tweens still held.
    collect();
    // Pending calls may hold the last references to display objects.
    timers.clear();
    tweens.stopAll();
    tweens.advance(true);
    collect();
}

void Runtime::setFrameRate(int rate) {
    if (rate == frameRate_) return;
    if (frameRate_ == 0) tweens.advance(true);
    frameRate_ = rate;
    // The first frame after a change of rate comes a full period later, not at once.
    if (rate > 0) nextFrameMs_ = clock.elapsedMs() + 1000.0 / rate;
}

void Runtime::update() {
    timers.runDue();
    tweens.advance(frameRate_ == 0);
    if (const double now = clock.elapsedMs(); frameRate_ > 0 && now >= nextFrameMs_) {
        // A late frame is not made up for: the game slows down rather than racing.
        const double period = 1000.0 / frameRate_;
        // A small delay keeps the rhythm, a long one restarts it. At 24 frames a second the period
        // is about 41.7 ms: a frame due at 100 and run at 110 is followed by one at 141.7, but if
        // it runs at 200 the next is due at 241.7.
        nextFrameMs_ = (now - nextFrameMs_ < period ? nextFrameMs_ : now) + period;
        Clip::advanceAll(*screen_);
        enterFrame.emit();
    }
    collect();
}

std::optional<double> Runtime::nextUpdateMs() {
    const auto timer = timers.nextDueMs();
    if (frameRate_ == 0) return timer;
    return std::min(timer.value_or(nextFrameMs_), nextFrameMs_);
}

DrawList Runtime::drawList() const {
    DrawList list;
    screen_->draw(list, {{}, visibleArea(), {}, 1});
    // Drops what lies wholly outside its clip, judged by the transformed box. The rest keeps its
    // order, which decides what covers what.
    std::erase_if(list, [](const DrawCommand& command) {
        return command.state.matrix.apply(command.box).intersected(command.state.clip).isEmpty();
    });
    return list;
}

std::vector<BitmapDataPtr> Runtime::pictures() const {
    std::vector<BitmapDataPtr> pictures;
    screen_->addPictures(pictures);
    return pictures;
}

// The deleter of every object from make(). The object is still whole here, so its children can be
// walked.
void Runtime::retire(DisplayObject* object) {
    cancelSoleChildren(*object);
    retired_.emplace_back(object);
}

// Destroying a parent may retire its children. Taking the list out first lets them queue up in a
// fresh one, and the loop runs until no more come.
void Runtime::collect() {
    // Parents go before their children, which a parent's destructor may still use.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

}  // namespace kuorimo
