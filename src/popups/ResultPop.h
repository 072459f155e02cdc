#pragma once

#include "popups/Base_pop.h"
#include "popups/DescriptionPop.h"

namespace kuorimo {

/// Ends every play: it records a clear, shows the outcome's logo and then the ways on. It never closes itself.
class ResultPop : public Base_pop {
public:
    explicit ResultPop(const Context& game);

    void setup(const ChapterState& chapter, bool isClear, bool hiddenExtraChapter);

private:
    /// In the order in which they are served when several are tapped in one frame.
    enum class Button { Descript, Share, Line, Retry, Next, Select };

    Clip& part(const std::string& name) const { return child("animeObj." + name); }
    void recordClear();
    void addEvent() override;
    bool my_loop() override;
    void after_loop() override { buttonFlag_.clear(); }
    void fadeButtonsIn();
    void buttonEvents();
    void act(Button button);
    /// The confirm sound of a way on that stays in the scene; a way out plays it after starting the scene change.
    void confirmInScene();
    void dispDescriptionPop();

    std::optional<ChapterState> chapter_;
    /// Null once the logo has played.
    Clip* logo_ = nullptr;
    Clip* leftButton_ = nullptr;
    TapFlag<Button> buttonFlag_;
    std::shared_ptr<DescriptionPop> descriptionPop_;
};

}  // namespace kuorimo
