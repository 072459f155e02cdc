#pragma once

#include <memory>
#include <utility>

namespace kuorimo {

/// What listeners, timers and tweens are tied to: none of them runs once its owner is gone or has let go of them.
/// Derive from it, or hold one as a member for a group of callbacks that end together.
class Owner {
public:
    using Token = std::weak_ptr<const void>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Token token() const { return life_; }
    /// Ends everything tied to this owner so far.
    void cancelAll() { life_ = std::make_shared<char>(); }

    /// Ties a plain callback to this owner.
    template <class Function>
    auto guard(Function function) const {
        return [token = token(), function = std::move(function)](auto&&... arguments) {
            if (!token.expired()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace kuorimo
