#pragma once

#include <memory>
#include <string>
#include <vector>

#include "popups/Context.h"

namespace kuorimo {

class StageObj;

/// What sets one chapter apart, short of behaviour of its own.
struct ChapterPlan {
    using Factory = std::shared_ptr<StageObj> (*)(const Context&, const ChapterPlan&);

    int story, chapter;
    const char* music;
    /// The children that answer the question; their tap keys count from 1.
    std::vector<std::string> answerObjects = {"item1C"};
    /// Null for a chapter without a class of its own.
    Factory make = nullptr;
    /// The only tap key or phrase that is right; 0 when any is.
    int onlyRight = 0;
    /// The label that follows each key or phrase from 1, in place of what the rows say; an empty one means none.
    std::vector<std::string> routes = {};

    std::string symbol() const { return "StageObj_" + std::to_string(story) + "_" + std::to_string(chapter); }
};

}  // namespace kuorimo
