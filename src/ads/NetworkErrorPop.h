#pragma once

#include "core/Core.h"
#include "runtime/Clip.h"

namespace kuorimo {

/// Says that the network is unreachable; closing it leads back to the title. The game is playable offline, so its
/// network watcher never asks for it.
class NetworkErrorPop : public Clip {
public:
    explicit NetworkErrorPop(const Core& core) : Clip(core.runtime, "DefaultNetworkErrorPop"), core_(core) {
        child("mc_closeBtn").released.connect(*this, [this] {
            removeFromParent();
            core_.app.toScene(SceneId::Title);
        });
    }

    bool isOpen() const { return parent() != nullptr; }
    void open() { core_.root.bringToFront(*this); }

private:
    const Core& core_;
};

}  // namespace kuorimo
