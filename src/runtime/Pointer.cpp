/*
 * Follows one press from start to end. Each event finds the innermost target at the point, lists
 * it with its ancestors and emits the signal along that chain. The objects under the pointer are
 * remembered between events, so that those no longer there are told. Moving or releasing outside
 * the screen ends the press through leave(), without a release or click.
 */
#include "runtime/Pointer.h"

#include "runtime/TextField.h"

namespace kuorimo {
namespace {

// The chain owns its objects, so a listener may remove any of them and the event still reaches the
// rest.
void bubble(const std::vector<std::shared_ptr<DisplayObject>>& chain,
            Signal<const PointerEvent&> DisplayObject::*signal, Point point) {
    const PointerEvent event{chain.front(), point};
    for (const auto& object : chain) ((*object).*signal).emit(event);
}

}  // namespace

void Pointer::press(Point point) {
    // A press that is still down ends first, as if the pointer had left.
    leave();
    if (!screen_.mask->contains(point)) return;
    down_ = true;
    const auto chain = track(point);
    pressTarget_ = chain.front();
    bubble(chain, &DisplayObject::pressed, point);
}

void Pointer::move(Point point) {
    if (!screen_.mask->contains(point)) return leave();
    stirred.emit();
    if (down_) bubble(track(point), &DisplayObject::moved, point);
}

void Pointer::release(Point point) {
    if (!screen_.mask->contains(point)) leave();
    if (!down_) return;
    const auto chain = track(point);
    // The press is over before any listener runs, so one that calls leave() triggers no roll-out.
    down_ = false;
    under_.clear();
    bubble(chain, &DisplayObject::released, point);
    // If the pressed object is gone, the lock yields null and matches nothing. The target is kept
    // after the release, because focus() reads it.
    if (chain.front() == pressTarget_.lock()) bubble(chain, &DisplayObject::clicked, point);
}

void Pointer::leave() {
    if (!std::exchange(down_, false)) return;
    rollOutOfAllBut({});
    left.emit();
}

DisplayObject& Pointer::targetAt(Point point) const {
    auto* target = screen_.tapTarget(point);
    return target != nullptr ? *target : stage_;
}

TextField* Pointer::focus() const {
    auto* field = dynamic_cast<TextField*>(pressTarget_.lock().get());
    return field != nullptr && field->isOnStage() ? field : nullptr;
}

// The chain holds at least the stage, which the callers' use of front() relies on.
Pointer::Chain Pointer::track(Point point) {
    position_ = point;
    Chain chain;
    for (DisplayObject* object = &targetAt(point); object != nullptr; object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
    rollOutOfAllBut(chain);
    return chain;
}

void Pointer::rollOutOfAllBut(const Chain& chain) {
    // The new list is in place before listeners run. If button, panel and stage were under the
    // pointer and now only panel and stage are, just the button is told.
    for (const auto& weak : std::exchange(under_, {chain.begin(), chain.end()})) {
        const auto object = weak.lock();
        if (object && std::ranges::count(chain, object) == 0) object->rolledOut.emit({object, position_});
    }
}

}  // namespace kuorimo
