/*
 * Tests the bake program on small SVG files in a temporary folder, and the driver's text commands
 * on a whole game. The baker runs as a shell command and is judged by its exit code, its printed
 * text and the files it leaves in out. A later bake in the same test finds the output and cache of
 * the earlier one, which the tests of rebaking and removal depend on.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "support/Game.h"

namespace kuorimo::test {
namespace {

using testing::HasSubstr;
using testing::Pair;
namespace fs = std::filesystem;

struct BakeTest : testing::Test {
    void write(const std::string& name, const std::string& body) {
        fs::create_directories(folder.path() / "art");
        std::ofstream(folder.path() / "art" / name)
            << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'>" << body << "</svg>";
    }
    std::pair<int, std::string> bake() {
        // The command changes folder first because art, out and cache are relative paths.
        return runCommand("cd " + folder.path().string() + " && " + program("kuorimo-bake").string() +
                          " all art out --cache cache");
    }

    TempFolder folder;
};

TEST_F(BakeTest, AFaultySymbolIsNamedWithItsFault) {
    // Each body has one fault and is paired with a piece of the message it must cause. Every round
    // overwrites Bad.svg, so faults do not add up.
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "line 1"},
        {"<use href='#ghost'/>", "#ghost"},
        {"<use href='gone.svg#a'/>", "gone.svg"},
        {"<g data-show='2'/>", "need a clip"},
        {"<g data-frames='2' data-script='3: stop'/>", "no frame 3"},
        {"<g data-frames='2'><g data-keys='1: wobble=1'/></g>", "wobble"}};
    for (const auto& [body, fault] : cases) {
        write("Bad.svg", body);
        EXPECT_THAT(bake(), Pair(1, testing::AllOf(HasSubstr("Bad.svg"), HasSubstr(fault)))) << body;
    }
}

TEST_F(BakeTest, ASymbolIsBakedAgainOnlyWhenItOrWhatItBorrowsChanged) {
    // The leading underscore keeps this file from being baked as a symbol of its own; it only
    // lends its parts.
    write("_kit.svg", "<rect id='a' width='4' height='4'/>");
    write("Borrower.svg", "<use href='_kit.svg#a'/>");
    write("Plain.svg", "<rect width='4' height='4'/>");
    ASSERT_THAT(bake(), Pair(0, ""));
    // An unchanged symbol is left alone on disk, while a changed one has its folder removed and
    // copied anew, so the write time tells the two apart.
    const auto bakedAt = [&](const char* name) { return fs::last_write_time(folder.path() / "out" / name / "0.webp"); };
    const auto borrower = bakedAt("Borrower"), plain = bakedAt("Plain");
    // Only the kit changes here, not the text of Borrower.svg, so this passes only if a symbol's
    // hash takes in what it borrows.
    write("_kit.svg", "<rect id='a' width='8' height='4'/>");
    ASSERT_THAT(bake(), Pair(0, ""));
    EXPECT_NE(bakedAt("Borrower"), borrower);
    EXPECT_EQ(bakedAt("Plain"), plain);
}

TEST_F(BakeTest, ASymbolThatIsGoneGoesButWhatTheBakerDidNotMakeStays) {
    write("Kept.svg", "<rect width='4' height='4'/>");
    write("Gone.svg", "<rect width='4' height='4'/>");
    ASSERT_THAT(bake(), Pair(0, ""));
    fs::remove(folder.path() / "art" / "Gone.svg");
    // This folder has no source.sha1, the mark by which the baker knows its own output.
    fs::create_directories(folder.path() / "out" / "notes");
    ASSERT_THAT(bake(), Pair(0, ""));
    EXPECT_TRUE(fs::exists(folder.path() / "out" / "Kept"));
    EXPECT_FALSE(fs::exists(folder.path() / "out" / "Gone"));
    EXPECT_TRUE(fs::exists(folder.path() / "out" / "notes"));
}

TEST_F(BakeTest, LayersThatComeOutTheSameShareOneFile) {
    write(
        "Twins.svg",
        "<g id='left'><rect width='4' height='4' fill='red'/></g><g id='right'><rect width='4' height='4' fill='red'/>"
        "</g><g id='other'><rect width='4' height='4' fill='blue'/></g>");
    ASSERT_THAT(bake(), Pair(0, ""));
    const auto out = folder.path() / "out" / "Twins";
    const auto symbol = nlohmann::json::parse(std::ifstream(out / "symbol.json"));
    std::vector<std::string> files;
    for (const auto& child : symbol["children"]) files.push_back(child["children"][0]["file"]);
    // The red layers share file 0 and the blue one gets the next number, 1, so a reused picture
    // uses up no number.
    EXPECT_THAT(files, testing::ElementsAre("0.webp", "0.webp", "1.webp"));
    EXPECT_TRUE(fs::exists(out / "1.webp"));
    EXPECT_FALSE(fs::exists(out / "2.webp"));
}

TEST(Driver, AnswersEveryCommandWithOneValue) {
    using nlohmann::json;
    Game game(Main::Chapter{5, 2});
    Driver& driver = game.driver();
    // These are an empty and an unknown command, too few and too many numbers, a negative count
    // and a missing name. Each must be answered with an error and not by throwing.
    for (const char* bad : {"", "dance", "tap 1", "tap 1 2 3", "frames -1", "find"})
        EXPECT_TRUE(driver.execute(bad).contains("error")) << bad;
    EXPECT_EQ(driver.execute("frames 96"), json::object());
    // json() is null, the answer for an object that cannot be found, unlike the empty object of a
    // command that has nothing to tell.
    EXPECT_EQ(driver.execute("find item1C"), json());
    const auto point = driver.execute("find settingButton");
    driver.execute("tap " + point["x"].dump() + " " + point["y"].dump());
    driver.execute("frames 2");
    auto state = driver.execute("state");
    EXPECT_FALSE(state["texts"].empty());
    // The texts and effects are taken out so that the rest can be compared whole; a key added to
    // the state would fail this test.
    state.erase("texts");
    state.erase("effects");
    EXPECT_EQ(
        state,
        json::parse(
            R"({"scene": "PlayScene", "popups": ["Config"], "story": 5, "chapter": 2, "phase": "Story", "music": "bgm_storyteller"})"));
}

}  // namespace

}  // namespace kuorimo::test
