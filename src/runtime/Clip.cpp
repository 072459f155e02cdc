/*
 * Turns a symbol's node tree into live display objects and runs their timelines. Building goes
 * depth first: each part is added to its parent, placed and, if it is a group, built in turn, and
 * its first frame runs before its parent's does. Parts that change over time are listed in the
 * nearest enclosing clip with frames of its own. From then on each change of frame goes through
 * goTo() to arrive(), which updates those parts, then performs the art's actions, then calls the
 * script set by code.
 */
#include "runtime/Clip.h"

#include <fmt/format.h>

#include <stdexcept>

#include "runtime/Layer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace kuorimo {
namespace {

void applyTaps(Sprite& sprite, const SymbolNode& node) {
    if (node.taps == "none") sprite.ignorePointer();
    if (node.taps == "self") sprite.mouseChildren = false;
}

// The boxes become a hidden shape below the other children. Its colour never shows, since draw()
// skips a hidden object, while Shape::covers() ignores visibility and still answers for the boxes.
void addHitArea(Sprite& sprite, const std::vector<Rect>& boxes) {
    const auto area = sprite.runtime().make<Shape>(sprite.runtime());
    for (const auto& box : boxes) area->fillRect(box, 0);
    area->visible = false;
    sprite.addChildAt(area, 0);
    sprite.hitArea = area;
}

std::shared_ptr<DisplayObject> makeTextField(Runtime& runtime, const SymbolNode& node) {
    auto field = runtime.make<TextField>(runtime, node.box.width, node.box.height, node.format);
    field->setWordWrap(node.wrap);
    field->setText(node.texts.front());
    field->isInput = node.input;
    return field;
}

void place(DisplayObject& object, const SymbolNode& node) {
    object.name = node.name;
    object.x = node.box.x;
    object.y = node.box.y;
    object.scaleX = object.scaleY = node.scale;
    object.rotation = node.rotation;
    object.alpha = node.alpha;
    object.visible = !node.hidden;
    object.mouseEnabled = node.taps != "none";
}

// Both ends of a range count: {3, 5} holds frames 3, 4 and 5. A node without ranges is on every
// frame.
bool isOnFrame(const SymbolNode& node, int frame) {
    const auto holdsFrame = [&](auto range) { return range.first <= frame && frame <= range.second; };
    return node.show.empty() || std::ranges::any_of(node.show, holdsFrame);
}

// An object that is off its frame cuts off its whole subtree, so clips below it stand still. One
// that is merely not visible goes on playing.
void collectPlaying(DisplayObject& object, const auto& isOnFrame, std::vector<std::shared_ptr<Clip>>& playing) {
    auto* sprite = dynamic_cast<Sprite*>(&object);
    if (sprite == nullptr || !isOnFrame(object)) return;
    if (auto* clip = dynamic_cast<Clip*>(sprite); clip != nullptr && clip->isPlaying()) {
        // Shares ownership with the display object, so the clip outlives its removal by a script
        // while the list is worked through.
        playing.emplace_back(clip->shared_from_this(), clip);
    }
    for (const auto& child : sprite->children()) collectPlaying(*child, isOnFrame, playing);
}

}  // namespace

Clip::Clip(Runtime& runtime, const std::string& symbolName) : Sprite(runtime), symbolName_(symbolName) {
    build(runtime.package.symbol(symbolName), *this);
    begin();
}

void Clip::fail(const char* what, std::string_view missing) const {
    throw std::runtime_error(fmt::format("{}.svg has no {} \"{}\"{}", symbolName_, what, missing,
                                         name.empty() ? "" : " in \"" + name + "\""));
}

void Clip::build(const Node& node, Clip& timeline) {
    node_ = node;
    // The aliasing pointer refers to one part but owns the whole tree, so a part's node stays
    // valid for as long as something holds it. A group without frames hands on the timeline it was
    // given.
    for (const auto& part : node->children) addPart(Node(node, &part), node->frames > 0 ? *this : timeline);
    if (!node->hit.empty()) addHitArea(*this, node->hit);
    applyTaps(*this, *node);
}

void Clip::addPart(const Node& node, Clip& timeline) {
    std::shared_ptr<Clip> clip;
    std::shared_ptr<DisplayObject> part;
    switch (node->type) {
        case SymbolNode::Type::Layer:
            part = runtime().make<Layer>(runtime(), node);
            break;
        case SymbolNode::Type::Text:
            part = makeTextField(runtime(), *node);
            break;
        case SymbolNode::Type::Group:
            part = clip = runtime().make<Clip>(runtime());
    }
    place(addChild(part), *node);
    // The list holds weak references, so it does not keep a removed part alive; arrive() skips
    // those that are gone.
    if (!node->show.empty() || !node->tracks.empty()) timeline.actors_.push_back({part, node});
    if (!clip) return;

    const bool isInstance = !node->instanceOf.empty();
    clip->symbolName_ = isInstance ? node->instanceOf : symbolName_;
    clip->build(isInstance ? runtime().package.symbol(node->instanceOf) : node, timeline);
    // For an instance, build() has applied the taps of the symbol's root; this adds those of the
    // node that places it.
    applyTaps(*clip, *node);
    clip->begin();
}

// Frame 1 is entered directly, because goTo() ignores a move to the current frame. play() comes
// first so that a stop action on frame 1 has the last word.
void Clip::begin() {
    play();
    arrive();
}

int Clip::totalFrames() const {
    return node_ ? std::max(node_->frames, 1) : 1;
}

int Clip::frameOf(std::string_view label) const {
    if (!node_ || !node_->labels.contains(label)) fail("label", label);
    return node_->labels.find(label)->second;
}

void Clip::gotoAndPlay(int frame) {
    play();
    goTo(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    goTo(frame);
}

// An empty clip has no node, which arrive() needs. Its single frame clamps every target to 1,
// where it already stands, so it never gets there.
void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (std::exchange(frame_, frame) != frame) arrive();
}

void Clip::arrive() {
    // A goto action changes frame_ and runs the other frame's arrival inside this loop, so the
    // frame being handled is kept apart.
    const int frame = frame_;
    for (const auto& [weak, node] : actors_) {
        const auto object = weak.lock();
        if (!object) continue;
        // Kept separate from visible, so that the timeline does not undo what code or a show or
        // hide action has set.
        object->onFrame_ = isOnFrame(*node, frame);
        for (const auto& track : node->tracks) (*object).*track.property = track.valueAt(frame);
    }
    for (const auto& action : node_->actions) {
        if (action.frame == frame) perform(action);
    }
    if (!scripts_.contains(frame)) return;
    const auto script = scripts_[frame];  // a copy, since it may replace itself
    script();
}

void Clip::perform(const FrameAction& action) {
    if (action.verb == "stop") {
        stop();
    } else if (action.verb == "play") {
        play();
    } else if (action.verb == "goto") {
        goTo(std::stoi(action.argument));
    } else if (action.verb == "remove") {
        removeFromParent();
    } else {
        (action.argument.empty() ? *this : child<DisplayObject>(action.argument)).visible = action.verb == "show";
    }
}

void Clip::advanceAll(DisplayObject& root) {
    // Gathered first, since a frame script may rearrange the display list.
    std::vector<std::shared_ptr<Clip>> playing;
    // The test is passed in because onFrame_ is private and Clip is a friend of DisplayObject,
    // which the free function is not.
    collectPlaying(
        root, [](const DisplayObject& object) { return object.onFrame_; }, playing);
    for (const auto& clip : playing) {
        // Checked again, since the script of a clip earlier in the list may have stopped this one.
        // With 10 frames, 9 leads to 10 and 10 % 10 + 1 leads back to 1.
        if (clip->playing_) clip->goTo(clip->frame_ % clip->totalFrames() + 1);
    }
}

}  // namespace kuorimo
