#pragma once

#include "popups/PageChanger.h"
#include "runtime/TextField.h"

namespace kuorimo {

/// A text field that shows one of several pages, turned by a page control.
class PagedText : public PageChanger {
public:
    PagedText(const Context& game, Clip& control, TextField& field) : PageChanger(game, control) {
        pageChange.connect(*this, [this, &field](int page) { field.setText(pages_[page - 1]); });
    }

    void setPages(std::vector<std::string> pages) {
        pages_ = std::move(pages);
        if (pages_.empty()) pages_.emplace_back();
        _init(static_cast<int>(pages_.size()));
    }

private:
    std::vector<std::string> pages_;
};

}  // namespace kuorimo
