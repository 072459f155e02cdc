#pragma once

namespace kuorimo {

enum class SceneId { Title, StageSelect, Play, DescriptList };

/// The few things that lower layers ask of the application as a whole.
class AppControl {
public:
    virtual ~AppControl() = default;
    virtual void toScene(SceneId scene) = 0;
    /// Suspends the game around a video or the share sheet. Only `activate` ends it, not the window's focus.
    virtual void deactivate() = 0;
    virtual void activate() = 0;
};

}  // namespace kuorimo
