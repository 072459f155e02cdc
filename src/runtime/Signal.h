#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Owner.h"

namespace kuorimo {

/// An event that is delivered at once to its listeners: higher priority first, else in the order of connection.
/// A listener may connect, disconnect or destroy anything, this signal included, while it runs.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) slot->owner.reset();
    }

    /// An owner has one listener on a signal: connecting again replaces it. The listener may leave out the arguments.
    template <class Listener>
    void connect(const Owner& owner, Listener listener, int priority = 0) {
        disconnect(owner);
        auto slot = std::make_shared<Slot>(Slot{owner.token(), priority, {}});
        if constexpr (std::is_invocable_v<Listener, Arguments...>) {
            slot->call = std::move(listener);
        } else {
            slot->call = [listener = std::move(listener)](Arguments...) { listener(); };
        }
        const auto lower = std::ranges::find_if(slots_, [&](const auto& other) { return other->priority < priority; });
        slots_.insert(lower, std::move(slot));
    }

    void disconnect(const Owner& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner.lock() == owner.token().lock()) slot->owner.reset();
        }
        std::erase_if(slots_, [](const auto& slot) { return slot->owner.expired(); });
    }

    void emit(Arguments... arguments) const {
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (!slot->owner.expired()) slot->call(arguments...);
        }
    }

private:
    struct Slot {
        Owner::Token owner;
        int priority;
        std::function<void(Arguments...)> call;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace kuorimo
