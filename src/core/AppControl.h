#pragma once

namespace kuorimo {

enum class SceneId { Title, StageSelect, Play, DescriptList };

inline const char* nameOf(SceneId scene) {
    constexpr const char* kNames[] = {"TitleScene", "StageSelectScene", "PlayScene", "DescriptListScene"};
    return kNames[static_cast<int>(scene)];
}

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
