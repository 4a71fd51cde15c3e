/*
 * Exercises ui::InputLine, which edits a string the caller owns by at most one typed code per
 * call, draws the prompt and the text, and returns an empty string until Enter, when it returns
 * the line and empties the buffer. The tests cover the 52-character cap, deleting with backspace
 * or code 4, other control codes kept as text, and an empty Enter returning one space.
 */
#include "client/ui/input_line.h"

#include <gtest/gtest.h>

#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"

namespace {

using platform::headless::NullGraphics;
using platform::headless::ScriptedInput;

class InputLineTest : public ::testing::Test {
 protected:
  // One call per typed code, as the frame polls it once per frame.
  std::string Feed(const std::string& codes) {
    std::string result;
    input.Type(codes);
    for (size_t i = 0; i < codes.size(); ++i) result = ui::InputLine(text, graphics, input, ">", 8, 462);
    return result;
  }
  std::string Enter() {
    // Code 13 is Enter.
    input.TypeCode(13);
    return ui::InputLine(text, graphics, input, ">", 8, 462);
  }

  NullGraphics graphics;
  ScriptedInput input;
  std::string text;
};

TEST_F(InputLineTest, TakesOneCharacterPerCall) {
  input.Type("ab");
  ui::InputLine(text, graphics, input, ">", 8, 462);
  EXPECT_EQ(text, "a");
  ui::InputLine(text, graphics, input, ">", 8, 462);
  EXPECT_EQ(text, "ab");
}

TEST_F(InputLineTest, EnterReturnsTheLineAndEmptiesIt) {
  EXPECT_EQ(Feed("hello"), "");
  EXPECT_EQ(Enter(), "hello");
  EXPECT_EQ(text, "");
  EXPECT_GE(input.Flushes(), 1);
}

TEST_F(InputLineTest, AnEmptyEnterReturnsASpace) { EXPECT_EQ(Enter(), " "); }

// The 53rd character is dropped, and backspace still works on a full line.
TEST_F(InputLineTest, HoldsAtMostFiftyTwoCharacters) {
  Feed(std::string(53, 'x'));
  EXPECT_EQ(text, std::string(52, 'x'));
  Feed("\b");
  EXPECT_EQ(text, std::string(51, 'x'));
}

TEST_F(InputLineTest, BackspaceAndCode4DeleteAndNothingMoreOnAnEmptyLine) {
  Feed("abc\b");
  EXPECT_EQ(text, "ab");
  Feed(std::string(1, char(4)));
  EXPECT_EQ(text, "a");
  Feed("\b\b\b");
  EXPECT_EQ(text, "");
}

TEST_F(InputLineTest, OtherControlCharactersAreTypedLikeLetters) {
  Feed("a\tb");
  EXPECT_EQ(text, "a\tb");
}

TEST_F(InputLineTest, DrawsThePromptThenTheTextInWhite) {
  Feed("hi");
  graphics.ForgetDrawing();
  // Green is set first to show that the prompt uses the current colour while the text is forced to
  // white, 8 pixels right of the prompt's x.
  graphics.State().colour = {0, 255, 0};
  ui::InputLine(text, graphics, input, ">", 8, 462);
  ASSERT_EQ(graphics.texts.size(), 2u);
  EXPECT_EQ(graphics.texts[0].text, ">");
  EXPECT_EQ(graphics.texts[0].x, 8);
  EXPECT_EQ(graphics.texts[0].state.colour, (platform::Rgb{0, 255, 0}));
  EXPECT_EQ(graphics.texts[1].text, "hi");
  EXPECT_EQ(graphics.texts[1].x, 16);
  EXPECT_EQ(graphics.texts[1].y, 462);
  EXPECT_EQ(graphics.texts[1].state.colour, (platform::Rgb{255, 255, 255}));
  graphics.ForgetDrawing();
  // The call that takes Enter returns the line and draws nothing.
  Enter();
  EXPECT_TRUE(graphics.texts.empty());
}

}  // namespace
