/*
 * Binds a scene's frame loop, shared pop-ups, music and ads to the time between _start and
 * _remove.
 */
#include "scenes/BasicScene.h"

namespace kuorimo {

void BasicScene::_start() {
    runtime().enterFrame.connect(live, [this] { play_loop(); });
    game.requests.linePop.connect(live, [this] { onCallLinePop(); });
    game.requests.share.connect(live, [this](const PopEvent& content) {
        raise(share_, *this).setup(content);
        share_->_start();
    });
    // MY_BGM is first read here, so a derived constructor can still set it, as PlayScene does.
    game.sound.playBGM(MY_BGM);
    game.savedata._active();
    if (banner_ == Banner::Footer) game.ads.showFooter();
}

void BasicScene::_remove() {
    live.cancelAll();
    game.clicks.removeEventListenerAll(*this);
    game.ads.closeAllAdsAndJisha();
    game.sound.stopSEAll();
    game.savedata._save();
}

void BasicScene::play_loop() {
    // The first pop-up that holds the frame keeps the later ones and my_loop from running;
    // after_loop runs regardless.
    if (!drive(lineFriend_) && !drive(share_) && !drive(config_)) my_loop();
    after_loop();
}

void BasicScene::callConfig(Config::Type type) {
    raise(config_, *this).setup(type);
    config_->_start();
}

}  // namespace kuorimo
