// The suit colour tool's questions, fed typed lines one at a time.

#include "suitcolor/prompt_flow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Rgb;
using suitcolor::FlowEvent;
using suitcolor::PromptFlow;
using suitcolor::ScreenOf;
using suitcolor::Step;

// One typed line, the event Take must return for it, and the step the flow must be on afterwards.
struct Fed {
  std::string line;
  FlowEvent event;
  Step stepAfter;
};

// Feeds the lines in order, checking what each one did.
void Feed(PromptFlow& flow, const std::vector<Fed>& lines) {
  // All lines go to the same flow one after another, so each expectation depends on every line fed
  // before it.
  for (const Fed& fed : lines) {
    SCOPED_TRACE("line \"" + fed.line + "\"");
    EXPECT_EQ(flow.Take(fed.line), fed.event);
    EXPECT_EQ(flow.step, fed.stepAfter);
  }
}

// Up to the confirmation of variant 5 in four plain colours.
PromptFlow AtConfirmation() {
  PromptFlow flow;
  // A folder, variant number 5 and four valid colours take the flow through every question, so the
  // returned flow sits on Step::Confirm holding colours 1.2.3 to 10.11.12.
  for (const char* line : {"male", "5", "1.2.3", "4.5.6", "7.8.9", "10.11.12"}) flow.Take(line);
  return flow;
}

// Seven valid lines walk Folder, Number, Colour1 to Colour4, Confirm and Ready, and only the final
// y returns Ready instead of Stay.
TEST(PromptFlow, APlainPassAsksEveryQuestionInTurn) {
  PromptFlow flow;
  Feed(flow, {
                 {"male", FlowEvent::Stay, Step::Number},
                 {"2", FlowEvent::Stay, Step::Colour1},
                 {"255.0.0", FlowEvent::Stay, Step::Colour2},
                 {"200.10.10", FlowEvent::Stay, Step::Colour3},
                 {"150.5.5", FlowEvent::Stay, Step::Colour4},
                 {"60.0.0", FlowEvent::Stay, Step::Confirm},
                 {"y", FlowEvent::Ready, Step::Ready},
             });
  EXPECT_EQ(flow.folder, "male");
  EXPECT_EQ(flow.number, 2);
  // Colours are stored in the order typed, so colours[0] holds the first colour answer.
  const std::array<Rgb, 4> expected{{{255, 0, 0}, {200, 10, 10}, {150, 5, 5}, {60, 0, 0}}};
  EXPECT_EQ(flow.colours, expected);
}

TEST(PromptFlow, TheFolderIsTakenAsTyped) {
  // Any line except the lowercase exit is kept verbatim as the folder, including a lone space, a
  // path with a slash, a leading dash and uppercase EXIT.
  for (const char* folder : {"male", " ", "My Suits/female", "-odd", "exit2", "EXIT"}) {
    SCOPED_TRACE(folder);
    PromptFlow flow;
    EXPECT_EQ(flow.Take(folder), FlowEvent::Stay);
    EXPECT_EQ(flow.folder, folder);
    EXPECT_EQ(flow.step, Step::Number);
  }
}

TEST(PromptFlow, TheNumberPromptRepeatsUntilTwoToSixteen) {
  PromptFlow flow;
  flow.Take("male");
  // Out-of-range, blank, non-numeric and overflowing answers all leave the flow on Step::Number,
  // while " 16th" is expected to be taken as 16, so a leading space and trailing letters are
  // tolerated.
  Feed(flow, {
                 {"1", FlowEvent::Stay, Step::Number},
                 {"17", FlowEvent::Stay, Step::Number},
                 {"0", FlowEvent::Stay, Step::Number},
                 {"-2", FlowEvent::Stay, Step::Number},
                 {" ", FlowEvent::Stay, Step::Number},
                 {"two", FlowEvent::Stay, Step::Number},
                 {"4294967298", FlowEvent::Stay, Step::Number},  // does not wrap round to 2
                 {" 16th", FlowEvent::Stay, Step::Colour1},
             });
  EXPECT_EQ(flow.number, 16);

  // Both bounds, 2 and 16, are inclusive, and a leading plus sign is accepted.
  for (const char* line : {"2", "+9", "16"}) {
    PromptFlow again;
    again.Take("male");
    EXPECT_EQ(again.Take(line), FlowEvent::Stay);
    EXPECT_EQ(again.step, Step::Colour1) << line;
  }
}

TEST(PromptFlow, AColourLineWithoutTwoDotsIsAnInputErrorAndAskedAgain) {
  PromptFlow flow;
  flow.Take("male");
  flow.Take("3");
  // A colour line needs two dots: "255.0", " " and "255" raise InputError without moving on, while
  // ".." is accepted and yields 0.0.0, as checked below.
  Feed(flow, {
                 {"255.0", FlowEvent::InputError, Step::Colour1},
                 {" ", FlowEvent::InputError, Step::Colour1},
                 {"1.2.3", FlowEvent::Stay, Step::Colour2},
                 {"255", FlowEvent::InputError, Step::Colour2},
                 {"..", FlowEvent::Stay, Step::Colour3},
             });
  EXPECT_EQ(flow.colours[0], (Rgb{1, 2, 3}));
  EXPECT_EQ(flow.colours[1], (Rgb{0, 0, 0}));
}

TEST(PromptFlow, ExitEndsTheProgramFromEveryQuestion) {
  const std::vector<std::string> before = {"male", "5", "1.2.3", "4.5.6", "7.8.9", "10.11.12"};
  // answered runs from 0 to 6, so exit is tried on each step from Folder to Confirm, and each time
  // it returns Exit and leaves the step unchanged.
  for (size_t answered = 0; answered <= before.size(); ++answered) {
    SCOPED_TRACE("after " + std::to_string(answered) + " answers");
    PromptFlow flow;
    for (size_t i = 0; i < answered; ++i) flow.Take(before[i]);
    const Step step = flow.step;
    EXPECT_EQ(flow.Take("exit"), FlowEvent::Exit);
    EXPECT_EQ(flow.step, step);
  }
}

TEST(PromptFlow, OnlyExitInLowerCaseQuits) {
  PromptFlow flow;
  flow.Take("male");
  // The match is exact and case-sensitive, so each of these lines is treated as a bad number
  // answer and the flow stays on Step::Number.
  for (const char* line : {"EXIT", "Exit", " exit", "exit ", "exits"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(flow.Take(line), FlowEvent::Stay);
    EXPECT_EQ(flow.step, Step::Number);
  }
}

TEST(PromptFlow, TheConfirmationReturnsToTheFirstColourOnlyForN) {
  struct Case {
    const char* line;
    FlowEvent event;
    Step stepAfter;
  };
  // Only a single n or N goes back to Colour1, and every other line counts as a yes, including
  // "no", a blank and " n" with a leading space.
  const Case cases[] = {
      {"n", FlowEvent::Stay, Step::Colour1},    {"N", FlowEvent::Stay, Step::Colour1},
      {"no", FlowEvent::Ready, Step::Ready},    {"No", FlowEvent::Ready, Step::Ready},
      {"y", FlowEvent::Ready, Step::Ready},     {"Y", FlowEvent::Ready, Step::Ready},
      {" ", FlowEvent::Ready, Step::Ready},     {" n", FlowEvent::Ready, Step::Ready},
      {"maybe", FlowEvent::Ready, Step::Ready}, {"exit", FlowEvent::Exit, Step::Confirm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    // Each case starts from its own fresh flow, so the answers do not affect each other.
    PromptFlow flow = AtConfirmation();
    EXPECT_EQ(flow.Take(c.line), c.event);
    EXPECT_EQ(flow.step, c.stepAfter);
  }
}

TEST(PromptFlow, ColoursTypedAgainAfterNReplaceTheOldOnes) {
  PromptFlow flow = AtConfirmation();
  // N keeps the folder and the number and reopens only the four colour questions.
  flow.Take("N");
  EXPECT_EQ(flow.folder, "male");
  EXPECT_EQ(flow.number, 5);
  for (const char* line : {"9.9.9", "8.8.8", "7.7.7", "6.6.6"}) flow.Take(line);
  EXPECT_EQ(flow.step, Step::Confirm);
  const std::array<Rgb, 4> expected{{{9, 9, 9}, {8, 8, 8}, {7, 7, 7}, {6, 6, 6}}};
  // The second round of four lines overwrites all four colour slots.
  EXPECT_EQ(flow.colours, expected);
}

TEST(PromptFlow, NothingMoreIsTakenOnceReady) {
  PromptFlow flow = AtConfirmation();
  ASSERT_EQ(flow.Take("y"), FlowEvent::Ready);
  // Once Ready, Take ignores every line, even exit, returning Stay and keeping Step::Ready.
  for (const char* line : {"exit", "n", "1.2.3"}) {
    EXPECT_EQ(flow.Take(line), FlowEvent::Stay);
    EXPECT_EQ(flow.step, Step::Ready);
  }
}

// ScreenOf maps each step to fixed prompt lines with their y positions, the entry row and the
// swatch count, which is one per colour already typed.
TEST(PromptScreen, EachStepShowsItsTextsEntryAndSwatches) {
  struct Case {
    Step step;
    std::vector<suitcolor::ScreenText> texts;
    int entryY;
    int swatches;
  };
  // The first three steps carry a second hint line, so their entry sits at y 35, and the rest have
  // one line and the entry at y 20.
  const Case cases[] = {
      {Step::Folder,
       {{5, "Suit's Folder Name"},
        {20, "(Ex: Vuroduv/gfx/suits/male = \"male\")"},
        {128, "Enter the word exit at any time to quit"}},
       35,
       0},
      {Step::Number, {{5, "Suit's Color Number (2 - 16)"}, {20, "(Ex: suit_c2.png = \"2\")"}}, 35, 0},
      {Step::Colour1, {{5, "1st Suit Color in RGB Format"}, {20, "(Ex: 255.255.255)"}}, 35, 0},
      {Step::Colour2, {{5, "2nd Suit Color in RGB Format"}}, 20, 1},
      {Step::Colour3, {{5, "3rd Suit Color in RGB Format"}}, 20, 2},
      {Step::Colour4, {{5, "4th Suit Color in RGB Format"}}, 20, 3},
      {Step::Confirm, {{5, "Are these colors correct? (Y/N)"}}, 20, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(int(c.step)));
    const suitcolor::PromptScreen screen = ScreenOf(c.step);
    ASSERT_EQ(screen.texts.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(screen.texts[i].y, c.texts[i].y);
      EXPECT_EQ(screen.texts[i].text, c.texts[i].text);
    }
    // The entry's x stays at 5 on every step.
    EXPECT_EQ(screen.entryX, 5);
    EXPECT_EQ(screen.entryY, c.entryY);
    EXPECT_EQ(screen.swatches, c.swatches);
  }
}

}  // namespace
