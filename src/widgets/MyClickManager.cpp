/*
 * Keeps one entry per registered object, with its press state and brightness, and connects the
 * object's pressed, released and rolledOut signals to it. A press darkens the object, a release
 * after it makes a tap, and rolling out ends the press without one. Handlers run from a timer, not
 * inside the signal. Entries are keyed by address, so a lookup also checks the life token before
 * it accepts a match.
 */
#include "widgets/MyClickManager.h"

namespace kuorimo {
namespace {

void applyMeido(DisplayObject& object, double meido) {
    if (object.alpha == 0) return;
    // For -0.3 the colours are multiplied by 0.7 and nothing is added; for 0.5 they are halved and
    // 127.5 is added, which moves them towards white.
    const double multiplier = 1 - std::abs(meido), offset = 255 * std::max(meido, 0.0);
    object.colorTransform = {multiplier, multiplier, multiplier, offset, offset, offset};
}

}  // namespace

void MyClickManager::addEventListener(DisplayObject& object, std::function<void()> onTap) {
    addEventListener(object, [onTap = std::move(onTap)](const PointerEvent&) { onTap(); });
}

void MyClickManager::addEventListenerDownUp(DisplayObject& object, Handler onPress, Handler onTap) {
    MyClick& click = registration(object);
    click.meido = commonDownMeido_;
    // Sets the flag and tests its old value in one step. Connecting a second time would run
    // handlers twice for one tap; a repeated call only puts the common brightness back.
    if (std::exchange(click.hasHandlers, true)) return;
    listen(object, click, std::move(onPress), std::move(onTap));
}

void MyClickManager::listen(DisplayObject& object, MyClick& click, Handler onPress, Handler onTap) {
    const auto endPress = [&object, &click] {
        if (click.down) applyMeido(object, 0);
        return std::exchange(click.down, false);
    };
    object.pressed.connect(click, [this, &object, &click, onPress = std::move(onPress)](const PointerEvent& event) {
        click.down = true;
        applyMeido(object, click.meido);
        defer(object, onPress, event);
    });
    object.released.connect(click, [this, &object, endPress, onTap = std::move(onTap)](const PointerEvent& event) {
        // endPress tells whether a press was still open, so a release after a roll-out gives no
        // tap.
        if (endPress()) defer(object, onTap, event);
    });
    object.rolledOut.connect(click, endPress);
}

void MyClickManager::defer(DisplayObject& object, const Handler& handler, const PointerEvent& event) {
    if (!handler) return;
    // Off the stage, the screen or pop-up that the handler belongs to may be gone.
    object.runtime().timers.after(object, 1, [&object, handler, event] {
        if (object.isOnStage()) handler(event);
    });
}

void MyClickManager::removeEventListenerAll(const Sprite& container) {
    if (auto* own = find(container)) {
        own->cancelAll();
        // With the flag cleared, a later registration of the container connects its signals anew.
        own->hasHandlers = false;
    }
    std::erase_if(clicks_, [&](const auto& entry) {
        return entry.second.objectLife.expired() || (entry.first != &container && container.contains(*entry.first));
    });
}

void MyClickManager::setDownMeido(const DisplayObject& object, double meido) {
    // An object without an entry is ignored, and registering sets the common value, so call this
    // after the registration.
    if (auto* click = find(object)) click->meido = meido;
}

MyClickManager::MyClick* MyClickManager::find(const DisplayObject& object) {
    const auto found = clicks_.find(&object);
    // A new object may have the address of a dead one.
    return found != clicks_.end() && !found->second.objectLife.expired() ? &found->second : nullptr;
}

MyClickManager::MyClick& MyClickManager::registration(DisplayObject& object) {
    if (auto* known = find(object)) return *known;
    // Also what a dead object left at this address.
    std::erase_if(clicks_, [](const auto& entry) { return entry.second.objectLife.expired(); });
    // The listeners keep a reference to this entry. That works because a std::map does not move
    // its elements when others are added or erased.
    MyClick& click = clicks_[&object];
    click.objectLife = object.token();
    // An object whose last registration ended in the middle of a press would otherwise stay dark.
    applyMeido(object, 0);
    return click;
}

}  // namespace kuorimo
