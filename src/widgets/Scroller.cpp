/*
 * Moves the container with the finger, lets it coast and pulls it back to the edges, while a few
 * slots cycle through the rows. The pointer signals connected by _start set the press state and
 * the last movement, and play_loop carries the movement on, step by step, while nothing is
 * pressed. Both paths end in recycle, which gives the slots their rows after the container has
 * shifted.
 */
#include "widgets/Scroller.h"

#include <numeric>

#include "widgets/DummySprite.h"

namespace kuorimo {
namespace {

constexpr double kMargin = 10, kDragThreshold = 11;
constexpr double kFriction = 0.91, kSlowestFling = 0.2, kSlowestSpring = 0.5, kSpringFrames = 8;

}  // namespace

// Needs at least two slots, already laid out, because the first two give the start and the spacing
// of the rows. The initialisers read slots_, which is declared, and so filled, before the members
// that depend on it.
Scroller::Scroller(Sprite& container, std::vector<DisplayObject*> slots, const Settings& settings)
    : container_(container),
      slots_(std::move(slots)),
      settings_(settings),
      rows_(slots_.size()),
      firstY_(slots_[0]->y),
      pitch_(slots_[1]->y - firstY_) {
    const Rect slot = slots_[0]->bounds();
    viewLimitTop_ = container.y + firstY_ - slot.height;
    viewLimitBottom_ = container.y + slots_.back()->y;
    // The middle of the last row: 10 rows that start at 50 with a pitch of 100 end at 950.
    const double lastY = firstY_ + (settings.rowCount - 1) * pitch_;
    content_ = Rect::between(-slot.width / 2, -kMargin, slot.width / 2, lastY + slot.height / 2 + kMargin);
    setDummySprite(container, content_);
    std::iota(rows_.begin(), rows_.end(), 0);
}

void Scroller::_start() {
    const auto release = [this] { press_ = Press::None; };
    container_.pressed.connect(*this, [this](const PointerEvent& event) {
        press_ = Press::Down;
        spring_ = Spring::None;
        moment_ = 0;
        lastY_ = event.stage.y;
    });
    container_.moved.connect(*this, [this](const PointerEvent& event) { onMove(event.stage.y); });
    container_.released.connect(*this, release);
    container_.rolledOut.connect(*this, release);
}

void Scroller::onMove(double y) {
    // Below the threshold lastY_ stays at the point of the press, so slow movement adds up, and
    // the first drag step makes up the whole distance.
    if (press_ == Press::None || (press_ == Press::Down && std::abs(y - lastY_) < kDragThreshold)) return;
    press_ = Press::Dragging;
    moment_ = y - std::exchange(lastY_, y);
    container_.y += moment_;
    recycle();
}

void Scroller::play_loop() {
    if (press_ != Press::None) return;
    if (spring_ == Spring::None) beginSpring();
    if (moment_ == 0) return;
    moment_ *= kFriction;
    // While springing, friction may not bring the step below 0.5. Otherwise the fling cutoff in
    // the next line could stop the container short of the edge.
    if (spring_ != Spring::None) moment_ = std::copysign(std::max(std::abs(moment_), kSlowestSpring), moment_);
    if (std::abs(moment_) < kSlowestFling) moment_ = 0;
    container_.y += moment_ * settings_.MOMENT_SPEED;
    endSpringAtEdge();
    recycle();
}

void Scroller::beginSpring() {
    constexpr double kSlack = 1e-6;
    // A negative top gap means that the content's top has sunk below the window's. At 80 too low
    // the spring starts with -10, and friction makes the first step -9.1. The slack keeps rounding
    // errors from starting a new spring at the edge.
    if (topGap() < -kSlack) {
        spring_ = Spring::Up;
        moment_ = topGap() / kSpringFrames;
    } else if (bottomGap() > kSlack) {
        spring_ = Spring::Down;
        moment_ = bottomGap() / kSpringFrames;
    }
}

void Scroller::endSpringAtEdge() {
    const bool atTop = spring_ == Spring::Up && topGap() >= 0, atBottom = spring_ == Spring::Down && bottomGap() <= 0;
    if (!atTop && !atBottom) return;
    // Adding the gap that is left takes back any overshoot, so the container lands on the edge.
    container_.y += atTop ? topGap() : bottomGap();
    spring_ = Spring::None;
    moment_ = 0;
}

void Scroller::recycle() {
    const auto before = rows_;
    const int count = static_cast<int>(slots_.size());
    const auto yOf = [&](int row) { return firstY_ + row * pitch_; };
    for (int slot = 0; slot < count; ++slot) {
        int& row = rows_[slot];
        while (container_.y + yOf(row) < viewLimitTop_ && row + count < settings_.rowCount) row += count;
        // The band between the limits is a little shorter than one round of the slots: a slot that has just gone
        // round must not be sent straight back.
        while (container_.y + yOf(row) > viewLimitBottom_ && row >= count &&
               container_.y + yOf(row - count) >= viewLimitTop_) {
            row -= count;
        }
        slots_[slot]->y = yOf(row);
    }
    // By now the slots have their new positions, and listeners hear of several changed rows only
    // once.
    if (rows_ != before) lineChange.emit();
}

}  // namespace kuorimo
