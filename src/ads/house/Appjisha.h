#pragma once

#include "ads/house/HouseAd.h"

namespace kuorimo {

/// The wall of house ads, which fills the visible area. It waits for its page without a time limit.
class Appjisha : public HouseAd {
public:
    explicit Appjisha(const Core& core);
    void _start() override { open(inner_); }

private:
    Rect inner_;
};

}  // namespace kuorimo
