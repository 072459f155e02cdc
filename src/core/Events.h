#pragma once

#include <string>

#include "platform/DrawList.h"
#include "runtime/Signal.h"

namespace kuorimo {

/// What the share card is to show.
struct PopEvent {
    std::string message;
    BitmapDataPtr image;
};

/// Requests that any pop-up may make of the live scene.
struct PopRequests {
    Signal<const PopEvent&> share;
    Signal<> linePop;
};

/// A step of a chapter's play.
struct PhaseEvent {
    /// The tap key, 0 for the background, or the chosen phrase from 1.
    int id = 0;
    /// Where the touch marker plays, on the stage.
    double px = 0, py = 0;
    /// The last row of a finished text.
    std::string message = {};
};

}  // namespace kuorimo
