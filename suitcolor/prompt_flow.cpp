/*
 * Advances the prompt state machine by one typed line and says what each step shows. Take reads
 * and writes PromptFlow's public fields, moving step through Folder, Number, the four colours and
 * Confirm to Ready. ScreenOf is a pure table that the tool asks for the current step on every
 * frame.
 */
#include "suitcolor/prompt_flow.h"

#include "platform/text.h"
#include "suitcolor/typed_lines.h"

namespace suitcolor {

namespace {

constexpr const char* kExitWord = "exit";

bool IsColourStep(Step step) { return step >= Step::Colour1 && step <= Step::Colour4; }

// Relies on the enum's order: Colour4 plus one is Confirm, so the fourth colour leads straight to
// the confirmation.
Step After(Step step) { return Step(int(step) + 1); }

}  // namespace

FlowEvent PromptFlow::Take(const std::string& line) {
  // The first screen promises that "exit" quits at any time. The confirmation
  // takes it at its word too: read as "yes", it would write over a variant the
  // user was trying to leave alone.
  if (step == Step::Ready) return FlowEvent::Stay;
  if (line == kExitWord) return FlowEvent::Exit;
  switch (step) {
    case Step::Folder:
      folder = line;
      step = Step::Number;
      return FlowEvent::Stay;
    case Step::Number: {
      const int value = LineValue(line);
      // A value out of range, or a line with no number (LineValue gives 0), leaves step at Number,
      // so "17" or "abc" just asks again.
      if (value >= kFirstVariant && value <= kLastVariant) {
        number = value;
        step = Step::Colour1;
      }
      return FlowEvent::Stay;
    }
    case Step::Confirm:
      // Only a line of "n" or "N" goes back to the first colour; any other line confirms.
      if (platform::Lower(line) == "n") {
        step = Step::Colour1;
        return FlowEvent::Stay;
      }
      step = Step::Ready;
      return FlowEvent::Ready;
    default:
      break;
  }
  if (!IsColourStep(step)) return FlowEvent::Stay;
  const std::optional<platform::Rgb> colour = ReadColourLine(line);
  if (!colour) return FlowEvent::InputError;
  // The step's distance from Colour1 picks the slot: Colour3 writes colours[2].
  colours[size_t(int(step) - int(Step::Colour1))] = *colour;
  step = After(step);
  return FlowEvent::Stay;
}

PromptScreen ScreenOf(Step step) {
  switch (step) {
    case Step::Folder:
      return {{{5, "Suit's Folder Name"},
               {20, "(Ex: Vuroduv/gfx/suits/male = \"male\")"},
               {128, "Enter the word exit at any time to quit"}},
              5, 35, 0};
    case Step::Number:
      return {{{5, "Suit's Color Number (2 - 16)"}, {20, "(Ex: suit_c2.png = \"2\")"}}, 5, 35, 0};
    case Step::Colour1:
      return {{{5, "1st Suit Color in RGB Format"}, {20, "(Ex: 255.255.255)"}}, 5, 35, 0};
    case Step::Colour2:
      return {{{5, "2nd Suit Color in RGB Format"}}, 5, 20, 1};
    case Step::Colour3:
      return {{{5, "3rd Suit Color in RGB Format"}}, 5, 20, 2};
    case Step::Colour4:
      return {{{5, "4th Suit Color in RGB Format"}}, 5, 20, 3};
    case Step::Confirm:
    case Step::Ready:
      // Confirm and Ready both show all four swatches.
      return {{{5, "Are these colors correct? (Y/N)"}}, 5, 20, 4};
  }
  return {};
}

}  // namespace suitcolor
