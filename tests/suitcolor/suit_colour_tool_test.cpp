// The whole tool on the headless platform: typed lines in, screens, message boxes
// and files out, with the real pngcrush.

#include "suitcolor/suit_colour_tool.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"
#include "tests/suitcolor/suit_folder_fixture.h"

namespace {

using platform::MessageBoxKind;
using platform::Rgb;
using platform::headless::NullGraphics;
using platform::headless::ScriptedInput;
using suitcolor::SuitColourTool;

namespace fs = std::filesystem;

// Each test gets its own temporary folder and a started tool whose graphics, input and process
// runner record what happens.
class ToolRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entering the folder first makes the tool's relative paths, such as male/suit_c1.png and
    // tmp.png, resolve inside it.
    folder.Enter();
    ASSERT_TRUE(tool.Start());
  }

  // Types a line and runs frames until the tool has taken it.
  void TypeLine(const std::string& line) {
    input.Type(line + "\r");
    // The entry takes one character per frame, so a line of n characters plus Enter needs n + 1
    // frames. The loop stops early once Frame returns false, and running keeps that result.
    for (size_t i = 0; i <= line.size() && running; ++i) running = tool.Frame();
  }
  void TypeLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) TypeLine(line);
  }
  // Exactly one box was shown, with an OK button.
  void ExpectOneBox(const std::string& title, const std::string& text) const {
    ASSERT_EQ(graphics.messages.size(), 1u);
    EXPECT_EQ(graphics.messages[0].title, title);
    EXPECT_EQ(graphics.messages[0].text, text);
    EXPECT_EQ(graphics.messages[0].kind, MessageBoxKind::Ok);
  }
  std::vector<std::string> BoxTitles() const {
    std::vector<std::string> titles;
    for (const auto& box : graphics.messages) titles.push_back(box.title);
    return titles;
  }

  test_support::TempFolder folder;
  NullGraphics graphics;
  ScriptedInput input;
  suitcolor_test::RecordingRunner runner;
  // Declared after graphics, input and runner, so those members are constructed before the tool is
  // given them.
  SuitColourTool tool{graphics, input, runner};
  bool running = true;
};

TEST_F(ToolRun, OpensACentredWindowWithItsTitleAndIconAndNoCloseCommand) {
  EXPECT_TRUE(graphics.open);
  EXPECT_EQ(graphics.mode.width, 768);
  EXPECT_EQ(graphics.mode.height, 640);
  EXPECT_EQ(graphics.mode.depth, 0);
  EXPECT_EQ(graphics.title, "Zerarer 0.7");
  EXPECT_EQ(graphics.iconPath, "qelo.ico");
  EXPECT_TRUE(graphics.closeRemoved);
  // The window is centred on a 1024 x 768 screen: 512 - 384 = 128 and 384 - 320 = 64.
  EXPECT_EQ(graphics.windowLeft, 1024 / 2 - 384);
  EXPECT_EQ(graphics.windowTop, 768 / 2 - 320);
}

TEST_F(ToolRun, EachFrameDrawsTheTextsThenTheEntryThenTheSwatches) {
  // Four answered lines leave the flow on Colour3 with two colours, and 1.2 is typed without
  // Enter, so three frames take its three characters.
  TypeLines({"male", "4", "255.0.0", "300.-20.128"});
  input.Type("1.2");
  for (int i = 0; i < 3; ++i) tool.Frame();
  graphics.ForgetDrawing();
  // The counts are taken after those frames, so exactly one clear and one flip must come from the
  // next frame.
  const int clears = graphics.clears, flips = graphics.flips;
  ASSERT_TRUE(tool.Frame());
  EXPECT_EQ(graphics.clears, clears + 1);
  EXPECT_EQ(graphics.flips, flips + 1);
  // At Colour3 only the prompt and the entry line are drawn, both white, followed by one 16 x 16
  // swatch per colour so far, starting at x 5, y 60 and spaced 16 apart.
  ASSERT_EQ(graphics.texts.size(), 2u);
  EXPECT_EQ(graphics.texts[0].text, "3rd Suit Color in RGB Format");
  EXPECT_EQ(graphics.texts[0].x, 5);
  EXPECT_EQ(graphics.texts[0].y, 5);
  EXPECT_EQ(graphics.texts[0].state.colour, (Rgb{255, 255, 255}));
  EXPECT_EQ(graphics.texts[1].text, ">1.2");
  EXPECT_EQ(graphics.texts[1].y, 20);
  EXPECT_EQ(graphics.texts[1].state.colour, (Rgb{255, 255, 255}));
  ASSERT_EQ(graphics.rects.size(), 2u);
  const Rgb swatchColours[] = {{255, 0, 0}, {255, 0, 128}};  // the second clamped as the variant will be
  for (int i = 0; i < 2; ++i) {
    const auto& rect = graphics.rects[size_t(i)];
    EXPECT_EQ(rect.x, 5 + 16 * i);
    EXPECT_EQ(rect.y, 60);
    EXPECT_EQ(rect.w, 16);
    EXPECT_EQ(rect.h, 16);
    EXPECT_EQ(rect.state.colour, swatchColours[i]);
  }
}

TEST_F(ToolRun, APassWritesTheVariantAndSaysWhereItWasPlaced) {
  suitcolor_test::WriteSuit(folder, "male", 1);
  // Seven lines complete the pass, and the final y ends the run, so running becomes false.
  TypeLines({"male", "2", "90.250.90", "40.200.50", "20.130.30", "5.50.10", "y"});
  EXPECT_FALSE(running);
  EXPECT_EQ(tool.ExitStatus(), 0);
  ExpectOneBox("Process Complete", "suit_c2.png\rhas been placed in the male folder");
  const auto written = platform::LoadPixmap(folder / "male/suit_c2.png");
  ASSERT_TRUE(written);
  // The written file must equal MakeVariant of the fixture's small template with kGreens, the same
  // colours as the lines typed above.
  EXPECT_TRUE(written->pixels == suitcolor::MakeVariant(suitcolor_test::SmallTemplate(), suitcolor_test::kGreens).pixels);
  // tmp.png, the file handed to pngcrush as input, must be gone afterwards.
  EXPECT_FALSE(fs::exists(folder / "tmp.png"));
}

TEST_F(ToolRun, AColourLineWithOneDotShowsTheInputErrorBoxAndAsksAgain) {
  TypeLines({"male", "3", "255.0"});
  EXPECT_TRUE(running);
  // Box texts join their lines with carriage returns, as every box here does.
  ExpectOneBox("Input Error", "Color value was entered incorrectly\rProper format: 255.255.255");
  EXPECT_EQ(tool.Flow().step, suitcolor::Step::Colour1);
}

TEST_F(ToolRun, ConfirmingWithNAsksForTheColoursAgain) {
  suitcolor_test::WriteSuit(folder, "male", 1);
  // N returns to the first colour with no box and no file, and in the second round "no" counts as
  // a yes.
  TypeLines({"male", "2", "1.1.1", "2.2.2", "3.3.3", "4.4.4", "N"});
  EXPECT_TRUE(running);
  EXPECT_TRUE(graphics.messages.empty());
  EXPECT_EQ(tool.Flow().step, suitcolor::Step::Colour1);
  EXPECT_FALSE(fs::exists(folder / "male/suit_c2.png"));
  TypeLines({"90.250.90", "40.200.50", "20.130.30", "5.50.10", "no"});
  EXPECT_FALSE(running);
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Process Complete"});
  EXPECT_TRUE(fs::exists(folder / "male/suit_c2.png"));
}

TEST_F(ToolRun, ExitEndsAtOnceWithoutABoxOrAFile) {
  suitcolor_test::WriteSuit(folder, "male", 1);
  TypeLines({"male", "5", "1.2.3", "exit"});
  EXPECT_FALSE(running);
  // After exit, further frames keep returning false.
  EXPECT_FALSE(tool.Frame());
  EXPECT_EQ(tool.ExitStatus(), 0);
  EXPECT_TRUE(graphics.messages.empty());
  // No file work happens, so pngcrush is never run.
  EXPECT_TRUE(runner.calls.empty());
}

TEST_F(ToolRun, Variant15AsksNothingAboutTheStrip) {
  suitcolor_test::WriteSuit(folder, "male", 14);
  TypeLines({"male", "15", "1.2.3", "4.5.6", "7.8.9", "10.11.12", "y"});
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Process Complete"});
  EXPECT_EQ(graphics.messages[0].text, "suit_c15.png\rhas been placed in the male folder");
  EXPECT_TRUE(fs::exists(folder / "male/suit_c15.png"));
  EXPECT_FALSE(fs::exists(folder / "male/suit_full.png"));
  // Only variant 16 raises the Finalize Suit question, so here a single pngcrush run makes
  // suit_c15.png.
  EXPECT_EQ(runner.calls.size(), 1u);
}

// The answer to "Finalize Suit": Yes builds the strip, No leaves it.
class FinalizeAnswer : public ToolRun, public ::testing::WithParamInterface<bool> {};

TEST_P(FinalizeAnswer, Variant16AsksToFinalizeAndYesBuildsTheStrip) {
  const bool yes = GetParam();
  // messageAnswer is the reply the recording graphics give to the YesNo box.
  graphics.messageAnswer = yes;
  // A folder name with a space is used as typed, in the box texts and in the paths.
  suitcolor_test::WriteSuit(folder, "blue suit", 15);
  TypeLines({"blue suit", "16", "1.2.3", "4.5.6", "7.8.9", "10.11.12", "y"});
  ASSERT_EQ(graphics.messages.size(), 2u);
  EXPECT_EQ(graphics.messages[0].title, "Finalize Suit");
  EXPECT_EQ(graphics.messages[0].text,
            "This is the 16th and final color allowed per suit.\r"
            "An image containing all colors now needs to be created.\r"
            "Are suits 1 - 16 present in the blue suit folder?");
  EXPECT_EQ(graphics.messages[0].kind, MessageBoxKind::YesNo);
  EXPECT_EQ(graphics.messages[1].title, "Process Complete");
  EXPECT_EQ(graphics.messages[1].text, "suit_c16.png\rhas been placed in the blue suit folder");
  EXPECT_TRUE(fs::exists(folder / "blue suit/suit_c16.png"));
  EXPECT_EQ(fs::exists(folder / "blue suit/suit_full.png"), yes);
  // Yes adds a second pngcrush run, the one for suit_full.png.
  EXPECT_EQ(runner.calls.size(), yes ? 2u : 1u);
  EXPECT_EQ(tool.ExitStatus(), 0);
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(YesAndNo, FinalizeAnswer, ::testing::Bool());

TEST_F(ToolRun, AMissingTemplateIsToldInsteadOfProcessComplete) {
  TypeLines({"female", "2", "1.2.3", "4.5.6", "7.8.9", "10.11.12", "y"});
  EXPECT_FALSE(running);
  EXPECT_EQ(tool.ExitStatus(), 1);
  ExpectOneBox("Process Failed", "suit_c2.png was not made:\rfemale/suit_c1.png could not be read");
  EXPECT_TRUE(runner.calls.empty());
  // The tool runs nothing and leaves no female folder behind when the template is missing.
  EXPECT_FALSE(fs::exists(folder / "female"));
}

TEST_F(ToolRun, AFailingPngcrushIsToldInsteadOfProcessComplete) {
  suitcolor_test::WriteSuit(folder, "male", 1);
  // The runner returns an outcome without writing any file, so the tool has to notice that the
  // output is missing.
  runner.standIn = [](const std::vector<std::string>&) { return platform::ProcessOutcome{true, true, 0, ""}; };
  TypeLines({"male", "2", "1.2.3", "4.5.6", "7.8.9", "10.11.12", "y"});
  EXPECT_EQ(tool.ExitStatus(), 1);
  ExpectOneBox("Process Failed", "suit_c2.png was not made:\rpngcrush did not write male/suit_c2.png");
  EXPECT_FALSE(fs::exists(folder / "male/suit_c2.png"));
  EXPECT_FALSE(fs::exists(folder / "tmp.png"));
}

TEST_F(ToolRun, AStripThatCannotBeMadeIsToldAfterTheVariantWasPlaced) {
  suitcolor_test::WriteSuit(folder, "male", 15);
  // With suit_c11.png removed, suit_c16.png is still placed, and the failure box names both the
  // placed variant and the unmade strip.
  fs::remove(folder / "male/suit_c11.png");
  TypeLines({"male", "16", "1.2.3", "4.5.6", "7.8.9", "10.11.12", "y"});
  EXPECT_EQ(tool.ExitStatus(), 1);
  EXPECT_EQ(BoxTitles(), (std::vector<std::string>{"Finalize Suit", "Process Failed"}));
  EXPECT_EQ(graphics.messages[1].text,
            "suit_c16.png\rhas been placed in the male folder\r"
            "but suit_full.png was not made:\rmale/suit_c11.png could not be read");
  EXPECT_TRUE(fs::exists(folder / "male/suit_c16.png"));
  EXPECT_FALSE(fs::exists(folder / "male/suit_full.png"));
}

}  // namespace
