#pragma once

#include "popups/Context.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace kuorimo {

/// A piece of art with behaviour: the base of scenes, pop-ups and chapter pictures.
class View : public Clip {
public:
    View(const Context& game, const std::string& symbol) : Clip(game.runtime, symbol), game(game) {}

protected:
    TweenHandle playTween(Tween tween) { return runtime().tweens.play(*this, std::move(tween)); }

    /// Puts a pop-up on top of a container, making it when it is first needed.
    template <class T>
    T& raise(std::shared_ptr<T>& popup, Sprite& container) {
        if (!popup) popup = runtime().make<T>(game);
        return container.addChild(popup);
    }

    /// Gives a pop-up its frame step, and answers whether it is open and so holds the frame.
    template <class T>
    static bool drive(const std::shared_ptr<T>& popup) {
        if (popup) popup->play_loop();
        return popup && popup->isStart();
    }

    /// Leaving a scene stops its effects, so the confirm sound has to come second.
    void leaveFor(SceneId scene) {
        game.app.toScene(scene);
        game.sound.playSE(SE_OK);
    }

    /// A watched video buys the player a rest from interstitials.
    void restartInterAdCounts() {
        game.ads.resetInterAdCondition();
        game.state.gamePlayCount = 0;
    }

    const Context& game;
};

/// A view that its host steps once a frame, and that holds the host's frame while it is open.
class Popup : public View {
public:
    Popup(const Context& game, const std::string& symbol) : View(game, symbol) {
        visible = false;
        stop();
    }

    Signal<> closed;

    bool isStart() const { return visible; }
    virtual void play_loop() = 0;
};

}  // namespace kuorimo
