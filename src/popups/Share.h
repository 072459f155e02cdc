#pragma once

#include "popups/Base_pop.h"
#include "widgets/BitmapContainer.h"

namespace kuorimo {

/// Shows the text and picture to be shared, and hands them to the system's share sheet.
class Share : public Base_pop {
public:
    explicit Share(const Context& game);

    void setup(PopEvent content);

private:
    void addEvent() override;
    bool my_loop() override;
    void after_loop() override { okTapped_ = false; }

    PopEvent content_;
    BitmapContainer picture_;
    bool okTapped_ = false;
};

}  // namespace kuorimo
