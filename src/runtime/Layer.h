#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Symbol.h"

namespace kuorimo {

/// A baked piece of a symbol's paint, which takes taps only where it is painted.
class Layer : public Bitmap {
public:
    Layer(Runtime& runtime, std::shared_ptr<const SymbolNode> node)
        : Bitmap(runtime, node->bitmap), node_(std::move(node)) {}

    bool covers(Point local) const override {
        const TapMask& mask = node_->mask;
        if (!Bitmap::covers(local)) return false;
        if (mask.painted.empty()) return true;
        const size_t cell =
            static_cast<size_t>(local.y / mask.cell) * mask.columns + static_cast<size_t>(local.x / mask.cell);
        return cell < mask.painted.size() && mask.painted[cell];
    }

    std::vector<std::string> texts() const override { return node_->texts; }

private:
    std::shared_ptr<const SymbolNode> node_;
};

}  // namespace kuorimo
