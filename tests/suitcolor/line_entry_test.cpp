// The tool's one-line entry: one character per frame, prompt and text drawn as one
// string in the current colour, no length limit.

#include "suitcolor/line_entry.h"

#include <gtest/gtest.h>

#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"

namespace {

using platform::headless::NullGraphics;
using platform::headless::ScriptedInput;

class LineEntryTest : public ::testing::Test {
 protected:
  // Runs frames until the entry hands back a line (or the typing runs out).
  std::string Frames(int count) {
    std::string line;
    for (int i = 0; i < count && line.empty(); ++i) {
      graphics.ForgetDrawing();
      line = entry.Update(graphics, input, 5, 35);
    }
    return line;
  }

  NullGraphics graphics;
  ScriptedInput input;
  suitcolor::LineEntry entry;
};

TEST_F(LineEntryTest, TakesOneCharacterPerFrameAndDrawsPromptAndTextTogether) {
  input.Type("male");
  graphics.State().colour = {10, 200, 30};
  EXPECT_EQ(Frames(1), "");
  EXPECT_EQ(entry.Text(), "m");
  EXPECT_EQ(Frames(3), "");
  EXPECT_EQ(entry.Text(), "male");
  ASSERT_EQ(graphics.texts.size(), 1u);
  EXPECT_EQ(graphics.texts[0].text, ">male");
  EXPECT_EQ(graphics.texts[0].x, 5);
  EXPECT_EQ(graphics.texts[0].y, 35);
  EXPECT_EQ(graphics.texts[0].state.colour, (platform::Rgb{10, 200, 30}));
  // Nothing typed: the same line is drawn again.
  EXPECT_EQ(Frames(1), "");
  EXPECT_EQ(graphics.texts.at(0).text, ">male");
}

TEST_F(LineEntryTest, EnterHandsBackTheLineEmptiesItFlushesAndDrawsNothing) {
  input.Type("255.0.0\r");
  EXPECT_EQ(Frames(7), "");
  graphics.ForgetDrawing();
  input.Type("lost");  // typed in the same frame as Enter: flushed with it
  EXPECT_EQ(entry.Update(graphics, input, 5, 35), "255.0.0");
  EXPECT_TRUE(graphics.texts.empty());
  EXPECT_EQ(entry.Text(), "");
  EXPECT_EQ(input.Flushes(), 1);
  EXPECT_EQ(input.NextChar(), 0);
}

TEST_F(LineEntryTest, EnterOnAnEmptyLineGivesASpace) {
  input.TypeCode(13);
  EXPECT_EQ(Frames(1), " ");
}

TEST_F(LineEntryTest, BackspaceAndCode4DeleteTheLastCharacter) {
  input.Type("ab");
  input.TypeCode(8);
  input.Type("c");
  input.TypeCode(4);
  input.TypeCode(4);
  input.TypeCode(8);  // nothing left to delete
  input.Type("z");
  EXPECT_EQ(Frames(8), "");
  EXPECT_EQ(entry.Text(), "z");
}

TEST_F(LineEntryTest, HasNoLengthLimitAndKeepsControlCharacters) {
  const std::string longLine(300, '7');
  input.Type(longLine);
  input.TypeCode(9);
  input.TypeCode(13);
  EXPECT_EQ(Frames(400), longLine + "\t");
}

}  // namespace
