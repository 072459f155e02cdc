#pragma once

#include "chapters/StageObj.h"

namespace kuorimo {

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
