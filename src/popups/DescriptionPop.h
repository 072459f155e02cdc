#pragma once

#include "popups/BasePop.h"
#include "popups/PagedText.h"
#include "widgets/BitmapContainer.h"

namespace kuorimo {

/// The pages that explain a story's legend.
class DescriptionPop : public BasePop {
public:
    explicit DescriptionPop(const Context& game);

    void setup(int storyNo);
    void startShowPop() override;

private:
    void finishShowPop() override;

    PagedText pages_;
    BitmapContainer title_;
};

}  // namespace kuorimo
