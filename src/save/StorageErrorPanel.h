#pragma once

#include <functional>

#include "core/Core.h"

namespace kuorimo {

/// Covers the game for the rest of the run and says what is wrong with the storage. It is drawn by code, so that it
/// needs nothing that could itself be missing.
class StorageErrorPanel : public Sprite {
public:
    explicit StorageErrorPanel(const Core& core) : Sprite(core.runtime), core_(core) {}

    void show(const std::string& message, const std::string& buttonLabel = "", std::function<void()> onPress = {});

private:
    void addButton(const std::string& label, double top, std::function<void()> onPress);

    const Core& core_;
};

}  // namespace kuorimo
