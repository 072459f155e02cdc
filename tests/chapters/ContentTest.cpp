/*
 * Checks the written content of the stories against what the game can show: lines short enough for
 * their windows, characters the font has, sounds and commands that exist, and images of the right
 * size. One test goes through a story's chapters, handing their rows and questions to the check
 * functions; the other covers its explanation and pictures. Most checks let the test go on after a
 * failure, so a single run can report many wrong texts.
 */
#include <gmock/gmock.h>

#include "chapters/ChapterTable.h"
#include "chapters/StoryReader.h"
#include "core/Str.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"
#include "support/Game.h"

namespace kuorimo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

// Counts characters, not bytes: "あい" is 2 long, though it takes 6 bytes.
size_t lengthOf(const std::string& text) {
    return decodeUtf8(text).size();
}

/// Checks one story's tables and images; the journeys check that its chapters play.
struct ContentTest : testing::TestWithParam<int> {
    // `longest` holds for each line, not for the whole text. Line breaks need no glyph; any other
    // character does.
    void checkText(const std::string& text, size_t longest) {
        for (const auto& line : Str::split(text, '\n')) EXPECT_LE(lengthOf(line), longest) << line;
        for (const char32_t c : decodeUtf8(text))
            EXPECT_TRUE(c == U'\n' || context.runtime.fonts.hasGlyph(FontFace::Mincho, c)) << text;
    }

    /// Japanese breaks anywhere, so a hint can end on a line of a character or two; it should keep a few.
    void checkHintEnding(const std::string& hint) {
        constexpr size_t kShortestLastLine = 4;
        const auto characters = decodeUtf8(hint);
        // Also keeps the subtraction below from going under zero, as it would for an empty hint.
        if (characters.size() < kShortestLastLine) return;
        // Three characters are cut off. If that costs a line, the last line had three or fewer:
        // one of 2 disappears and fails, one of 4 keeps a character and passes.
        const auto shortened =
            encodeUtf8(std::u32string_view(characters).substr(0, characters.size() - (kShortestLastLine - 1)));
        // Both pop-ups show the hint in a field of their own, so the ending must hold in each.
        for (const char* symbol : {"HintPop", "FailedPop"}) {
            Clip pop(context.runtime, symbol);
            auto& field = pop.child<TextField>("animeObj.hintDialog.hint_txt");
            field.setText(hint);
            const size_t lines = field.lineCount();
            field.setText(shortened);
            EXPECT_EQ(field.lineCount(), lines) << symbol << ": " << hint;
        }
    }

    static void checkSound(const std::string& name) {
        const auto entry = std::ranges::find(effectTable(), name, &SoundEntry::name);
        // An empty name means that the row has no sound.
        EXPECT_TRUE(name.empty() || entry != effectTable().end()) << name;
    }

    static void checkCommand(const std::string& command, const ChapterData& data) {
        // Each piece of the string ends in a space, without which the words on either side of a
        // join would run together.
        static const auto known = Str::split(
            " FadeIn FadeInSkip BlackOutStart FadeOut CloseEyes OpenEyes OpenEyesType2 TextCenter NoWait Auto RedBg "
            "DefBg Wait "
            "NoDispText DispText Jump SP1 SP2 SP3 SP4 SP5 SP6 SP7 SP8",
            ' ');
        const auto parts = Str::split(command, '@');
        EXPECT_THAT(known, Contains(parts[0]));
        // "Jump@Answer2" needs a label Answer2 in the same chapter. A Jump without a target is
        // looked up under its own name and fails, as checkRows allows no label called that.
        EXPECT_TRUE(parts[0] != "Jump" || data.getLabelData(parts.back()) != nullptr) << command;
    }

    /// A window faded out to show the picture must come back on the same page: the page's lines would otherwise be
    /// gone a moment after they are typed, before the player could read them and tap on.
    static void checkHiddenWindowReturns(const SentenceStream& rows) {
        const auto pages = StoryReader::pagesOf(rows);
        const auto carries = [](const Sentence& row, const std::string& command) {
            return std::ranges::find(row.commands, command) != row.commands.end();
        };
        for (size_t hide = 0; hide < rows.size(); ++hide) {
            if (!carries(rows[hide], "NoDispText")) continue;
            const std::string* lastRead = nullptr;
            // Looks back from the hiding row, not counting it, for the last row with text on the
            // same page. If there is none, no line can be lost, and it does not matter where the
            // window returns.
            for (size_t row = hide; lastRead == nullptr && row-- > 0 && pages[row] == pages[hide];)
                if (!rows[row].sentence.empty()) lastRead = &rows[row].sentence;
            if (lastRead == nullptr) continue;
            // The first return after the hiding counts, whatever page it is on. With pages 0, 0,
            // 1, 1, 1, 2, a window hidden in row 4 and shown again in row 5 comes back on page 2
            // instead of 1 and fails.
            size_t show = hide + 1;
            while (show < rows.size() && !carries(rows[show], "DispText")) ++show;
            EXPECT_TRUE(show < rows.size() && pages[show] == pages[hide]) << "hidden after " << *lastRead;
        }
    }

    void checkRows(const ChapterData& data) {
        for (const auto& [label, rows] : data.labels) {
            EXPECT_THAT(label, testing::MatchesRegex("Story|Question|SelectWindow|Answer[123]?"));
            for (const auto& row : rows) {
                checkText(row.sentence, label == "SelectWindow" ? 30 : 17);
                checkSound(row.sound);
                // Here "bgm" stands for the music, which is not looked up among the effects.
                if (row.stopSound != "bgm") checkSound(row.stopSound);
                for (const auto& command : row.commands) checkCommand(command, data);
            }
            checkHiddenWindowReturns(rows);
        }
    }

    void checkQuestion(const ChapterPlan& plan, const ChapterData& data) {
        const auto* phrases = data.getLabelData("SelectWindow");
        // A question is answered by choosing a phrase or by tapping an object. Hint and item card
        // belong to the second kind: they must be there for it and must be empty otherwise.
        const bool isTap = phrases == nullptr && !plan.answerObjects.empty();
        EXPECT_FALSE(data.headerQuestionText.empty());
        checkText(data.headerQuestionText, 16);
        checkText(data.hintText, 48);
        checkHintEnding(data.hintText);
        // Joined so that one call checks the name and each line of the description. The
        // description itself may have two breaks, so three lines.
        checkText(data.answerItem.name + "\n" + data.answerItem.descript, 13);
        EXPECT_LE(std::ranges::count(data.answerItem.descript, '\n'), 2) << data.answerItem.descript;
        EXPECT_EQ(!data.hintText.empty(), isTap);
        EXPECT_EQ(!data.answerItem.name.empty(), isTap);
        if (isTap) context.bitmaps.getBitmapData(data.answerItem.image);
        // An empty route names no label and passes.
        for (const auto& label : plan.routes)
            EXPECT_TRUE(label.empty() || data.getLabelData(label) != nullptr) << label;
        if (phrases == nullptr) return;
        const auto count = std::ranges::count_if(*phrases, [](const Sentence& row) { return !row.sentence.empty(); });
        // Rows without text are no phrases. If `onlyRight` is 3 there must be at least three, or
        // the right one could not be chosen; if it is 0, one is enough.
        EXPECT_THAT(count, AllOf(Ge(std::max(1, plan.onlyRight)), Le(4)));
    }

    // Must stay above `context`, which refers into it: members are set up in the order they are
    // declared.
    Game game;
    const Context& context = game.context();
    const int story = GetParam();
};

TEST_P(ContentTest, ChaptersAreComplete) {
    int chapters = 0;
    for (const auto& plan : chapterTable()) {
        if (plan.story != story) continue;
        ++chapters;
        SCOPED_TRACE(plan.symbol());
        const auto& data = context.pro.story(story).getChapterData(plan.chapter);
        // Ends this story's test, unlike the other checks, since without a story the chapter has
        // little left to check.
        ASSERT_TRUE(data.getLabelData("Story"));
        checkRows(data);
        checkQuestion(plan, data);
    }
    // The loop merely passes over what the table lacks, so this count is what notices a missing
    // chapter.
    EXPECT_EQ(chapters, Catalogue::getChapterNum(story) + Catalogue::getExtraChapterNum(story));
}

TEST_P(ContentTest, ExplanationAndImagesAreComplete) {
    const auto& pages = context.pro.story(story).getDescription().labels;
    EXPECT_THAT(pages.size(), AllOf(Ge(2), Le(4)));
    for (size_t page = 1; page <= pages.size(); ++page) {
        // Pages must be numbered from 1 without a gap: three pages have to be Page1, Page2 and
        // Page3.
        const auto& rows = pages.at("Page" + std::to_string(page));
        EXPECT_LE(rows.size(), 14);
        for (const auto& row : rows) checkText(row.sentence, 20);
    }
    const std::tuple<const char*, double, double> images[] = {
        {"ssBmp_#", 580, 200},    {"ssBmp_#off", 580, 200},  {"DescButton_#_r", 560, 130}, {"TitleBmp_#", 520, 110},
        {"PTitleImg_#", 340, 60}, {"EyeCatch_#", 640, 1270}, {"TitleSlide_#", 640, 1270},  {"Share_#", 560, 320}};
    for (const auto& [pattern, width, height] : images) {
        // The story's number takes the place of the #, so for story 7 "DescButton_#_r" becomes
        // "DescButton_7_r". Sizes must match exactly.
        const auto image = context.bitmaps.getBitmapData(Str::replaceFirst(pattern, "#", std::to_string(story)));
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(width, height)) << pattern;
    }
}

// Makes one run of both tests for each story in the catalogue, with the story's number in the
// test's name, so that a failure tells which story it is.
INSTANTIATE_TEST_SUITE_P(Story, ContentTest, testing::ValuesIn(Catalogue::stageList),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace kuorimo::test
