#pragma once

#include <functional>
#include <map>

#include "runtime/Sprite.h"

namespace kuorimo {

struct SymbolNode;
struct FrameAction;

/// A sprite built from a baked symbol, with the symbol's named children and timeline. Frames count from 1. While it
/// is on the stage it plays and loops until it is stopped.
class Clip : public Sprite {
public:
    /// An empty clip of one frame.
    explicit Clip(Runtime& runtime) : Sprite(runtime) {}
    Clip(Runtime& runtime, const std::string& symbolName);

    /// The child at a dotted path. Throws, naming symbol and child, when it is missing or of another type.
    template <class T = Clip>
    T& child(std::string_view path) const {
        if (auto* found = dynamic_cast<T*>(findChild(path))) return *found;
        fail("child", path);
    }

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    /// Throws when the clip lacks the label.
    int frameOf(std::string_view label) const;

    void play() { playing_ = totalFrames() > 1; }
    void stop() { playing_ = false; }
    /// A frame's script runs on arriving there, so not when the clip already stands on it.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    /// Runs after the art's own script of that frame.
    void setFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

    /// Moves every playing clip at or below an object on by one frame.
    static void advanceAll(DisplayObject& root);

private:
    using Node = std::shared_ptr<const SymbolNode>;
    /// A child, at any depth short of another clip, that comes, goes or moves with the frames.
    struct Actor {
        std::weak_ptr<DisplayObject> object;
        Node node;
    };

    [[noreturn]] void fail(const char* what, std::string_view missing) const;
    void build(const Node& node, Clip& timeline);
    void addPart(const Node& node, Clip& timeline);
    void begin();
    void goTo(int frame);
    void arrive();
    void perform(const FrameAction& action);

    std::string symbolName_;
    Node node_;
    std::vector<Actor> actors_;
    std::map<int, std::function<void()>> scripts_;
    int frame_ = 1;
    bool playing_ = false;
};

}  // namespace kuorimo
