#pragma once
// The suit colour tool's questions, as a state machine fed one typed line at a
// time: the suit folder, the colour number, four colours and a confirmation.
// Pure logic; the tool's program draws the screens and acts on the events.

#include <array>
#include <string>
#include <vector>

#include "platform/image.h"

namespace suitcolor {

enum class Step { Folder, Number, Colour1, Colour2, Colour3, Colour4, Confirm, Ready };

// What a line did.
enum class FlowEvent {
  Stay,        // nothing to act on: a new step, or the same one asked again
  InputError,  // a colour line without two dots; the same step is asked again
  Exit,        // "exit": the program ends at once
  Ready,       // confirmed: the variant is to be made
};

inline constexpr int kFirstVariant = 2;
inline constexpr int kLastVariant = 16;

struct PromptFlow {
  Step step = Step::Folder;
  std::string folder;  // as typed
  int number = 0;      // the variant, 2 to 16 once asked
  std::array<platform::Rgb, 4> colours{};

  FlowEvent Take(const std::string& line);
};

struct ScreenText {
  int y;
  std::string text;
};

// What a step shows: texts at x = 5, the entry, then swatches of the first
// `swatches` colours.
struct PromptScreen {
  std::vector<ScreenText> texts;
  int entryX = 5;
  int entryY = 35;
  int swatches = 0;
};

inline constexpr int kTextX = 5;
inline constexpr int kSwatchY = 60;
inline constexpr int kSwatchSize = 16;
inline int SwatchX(int index) { return kTextX + kSwatchSize * index; }

PromptScreen ScreenOf(Step step);

// The texts of the message box shown for a colour line without two dots.
inline constexpr const char* kInputErrorTitle = "Input Error";
inline constexpr const char* kInputErrorText = "Color value was entered incorrectly\rProper format: 255.255.255";

}  // namespace suitcolor
