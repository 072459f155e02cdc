#pragma once

#include "popups/Context.h"
#include "runtime/Clip.h"

namespace kuorimo {

/// The previous and next buttons and the page count under a text of several pages.
class PageChanger : public Owner {
public:
    PageChanger(const Context& game, Clip& art) : game_(game), art_(art) {}

    /// Carries the new page, from 1.
    Signal<int> pageChange;

    /// Goes to page 1 of so many.
    void _init(int pageMax);
    void addEvent();
    int currentPage() const { return page_; }

private:
    void step(int by);
    void turnTo(int page);

    const Context& game_;
    Clip& art_;
    int page_ = 1, pageMax_ = 1;
};

}  // namespace kuorimo
