#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "runtime/Ease.h"
#include "runtime/TextFormat.h"

namespace kuorimo {

class DisplayObject;

/// A coarse grid of where a layer is painted. An empty one stands for the layer's whole rectangle.
struct TapMask {
    double cell = 1;
    size_t columns = 0;
    std::vector<bool> painted;
};

/// One property of one child over a clip's frames.
struct Track {
    struct Key {
        int frame;
        double value;
        Ease ease;
    };
    double DisplayObject::*property;
    /// What the keys' values are added to.
    double base;
    std::vector<Key> keys;

    double valueAt(int frame) const;
};

/// Something a clip does on arriving at a frame.
struct FrameAction {
    int frame;
    std::string verb, argument;
};

/// A baked symbol, or one of the children it is made of.
struct SymbolNode {
    enum class Type { Group, Layer, Text };

    Type type = Type::Group;
    std::string name;
    /// A group has only a position.
    Rect box;
    double alpha = 1, scale = 1, rotation = 0;
    bool hidden = false;
    std::string taps;
    /// First and last frames of the stretches on which it is there; none means always.
    std::vector<std::pair<int, int>> show;
    std::vector<Track> tracks;

    // A group.
    std::vector<SymbolNode> children;
    std::string instanceOf;
    std::vector<Rect> hit;
    bool isImage = false;
    /// 0 for a plain group, whose children follow the clip around it.
    int frames = 0;
    std::map<std::string, int, std::less<>> labels;
    std::vector<FrameAction> actions;

    // A layer.
    BitmapDataPtr bitmap;
    TapMask mask;

    // A layer's painted words, or a text field's first text.
    std::vector<std::string> texts;
    TextFormat format;
    bool wrap = false, input = false;
};

/// Reads the baker's description of the symbol that lies in `folder`. Throws when it is malformed.
SymbolNode parseSymbol(const std::string& description, const std::filesystem::path& folder);

}  // namespace kuorimo
