/*
 * Fills a snapshot of the game in one go, from the scene controller, the display tree, the
 * selected chapter and the sound. Its members are plain values, so it does not follow the game
 * afterwards.
 */
#include "drive/GameState.h"

#include <cxxabi.h>

#include "app/Main.h"
#include "drive/Inspect.h"
#include "scenes/PlayScene.h"

namespace kuorimo {
namespace {

std::string classNameOf(const DisplayObject& object) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = name.get();
    // `kuorimo::PlayScene` gives `PlayScene`. Without a colon `rfind` answers `npos`, which plus
    // one wraps to 0 and keeps the whole name.
    return full.substr(full.rfind(':') + 1);
}

template <class... Classes>
bool isAnyOf(const DisplayObject& object) {
    return ((dynamic_cast<const Classes*>(&object) != nullptr) || ...);
}

}  // namespace

GameState::GameState(const Main& game) {
    const Context& context = game.context();
    const BasicScene* started = game.sceneController().startedScene();
    if (started != nullptr) scene = classNameOf(*started);
    // Casting a null scene gives null again, so the phase stays unset during a scene change as
    // well as in other scenes.
    if (const auto* play = dynamic_cast<const PlayScene*>(started)) phase = play->stageObj().currentPhase();
    forEachShowing(context.root, [&](const DisplayObject& object) {
        if (isAnyOf<Popup, DataIkouPop, StorageErrorPanel, InterAdMC, HouseAd>(object))
            popups.push_back(classNameOf(object));
    });
    story = context.pro.selected().stageNo;
    chapter = context.pro.selected().chapter;
    music = context.sound.soundingMusic();
    effects = context.sound.soundingEffects();
}

}  // namespace kuorimo
