#pragma once

#include "core/AppControl.h"
#include "core/Device.h"
#include "core/RunState.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"

namespace kuorimo {

/// What every service stands on. All of it, and this object, outlives the services.
struct Core {
    Runtime& runtime;
    const Platform& platform;
    const Device& device;
    RunState& state;
    AppControl& app;
    /// Holds the scene, the curtain and every full-screen overlay.
    Sprite& root;
};

}  // namespace kuorimo
