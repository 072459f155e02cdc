#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

/// She leaves the tunnel's mouth when she comes to me, whichever answer brings her.
class StageObj_20_2 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) playTween(fade("onna", 0));
    }
};

/// The woman moves.
class StageObj_20_5 : public StageObj {
public:
    using StageObj::StageObj;

private:
    void storyAction(int number) override {
        if (number == 1) animate("hikiko");
    }
};

}  // namespace kuorimo
