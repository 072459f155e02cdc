/*
 * These tests step a text writer by hand until it goes idle and compare both its answers and the
 * text left in the field. `type` turns each answer into a digit, so the length of a run of digits
 * measures how long a phase lasts. The writer keeps its state between calls, so a later text can
 * begin with a wait left by an earlier one.
 */
#include <gmock/gmock.h>

#include "chapters/TextWrite.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

struct TextWriteTest : testing::Test, Rig {
    /// The answers of the steps until it is idle, as digits.
    std::string type(const std::string& text) {
        writer.addText(text);
        writer.writeStart();
        std::string steps;
        while (writer.isStart()) steps += std::to_string(static_cast<int>(writer.writeLoop()));
        return steps;
    }

    /// Four characters wide and three lines high.
    TextField field{runtime, 4 * 20 + 3, 3 * 28, {20}};
    // The field must be declared before the writer that is built on it.
    TextWrite writer{field, 24};
};

TEST_F(TextWriteTest, TypesACharacterAStepAndWaitsAfterALineBreak) {
    writer.setMachiKai(12);
    EXPECT_EQ(type("あいう\n"), "1111222223");
    // Twelve waiting steps left by the break before, then one for each of the two characters, make
    // the fourteen.
    EXPECT_EQ(type("え\n"), std::string(14, '1') + "23");
    EXPECT_EQ(field.text(), "あいう\nえ");
}

TEST_F(TextWriteTest, WrapsScrollsAndKeepsBlankRows) {
    type("<b>&\n");
    type("\n");
    EXPECT_EQ(field.text(), "<b>&\n");
    type("一二三四五六七八九\n");
    // The five rows are the first text, the blank one and three of numerals. The field holds
    // three, so the first two have scrolled away.
    EXPECT_EQ(field.text(), "一二三四\n五六七八\n九");
}

TEST_F(TextWriteTest, ACharacterThatWrapsAfterALongerWaitWaitsAgain) {
    writer.setMachi(U'・', 3);
    // Five characters and two waits of three make eleven. Without the mark, the wrapped text below
    // takes only its five steps.
    EXPECT_EQ(type("あいう・え"), std::string(11, '1') + "222223");
    EXPECT_EQ(field.text(), "あいう・\nえ");
    writer.clearText();
    EXPECT_EQ(type("あいうえお"), std::string(5, '1') + "222223");
}

TEST_F(TextWriteTest, ACharacterWiderThanTheFieldStillEnds) {
    field.setSize(5, 3 * 28);
    // `type` loops until the writer is idle, so a writer that kept looking for room would never
    // return.
    type("あい");
    EXPECT_EQ(field.text(), "あ\nい");
}

}  // namespace

}  // namespace kuorimo::test
