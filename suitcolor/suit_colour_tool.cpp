/*
 * Runs the suit colour tool: Start opens and centres the window once, then the caller keeps
 * calling Frame until it returns false. Each Frame draws the current step's screen, polls the line
 * entry, and only once a line is finished hands it to the PromptFlow and acts on the event. A
 * confirmed flow goes to MakeFiles, which writes the variant, and after the sixteenth possibly the
 * strip, and reports the outcome in message boxes.
 */
#include "suitcolor/suit_colour_tool.h"

#include "suitcolor/recolour.h"
#include "suitcolor/suit_files.h"

namespace suitcolor {

namespace {

constexpr platform::Rgb kWhite{255, 255, 255};

// A bare file name for the messages; the paths actually written come from VariantPath.
std::string VariantName(int number) { return "suit_c" + std::to_string(number) + ".png"; }

}  // namespace

std::string FinalizeText(const std::string& folder) {
  return "This is the 16th and final color allowed per suit.\r"
         "An image containing all colors now needs to be created.\r"
         "Are suits 1 - 16 present in the " +
         folder + " folder?";
}

std::string CompleteText(const std::string& folder, int number) {
  return VariantName(number) + "\rhas been placed in the " + folder + " folder";
}

SuitColourTool::SuitColourTool(platform::Graphics& graphics, platform::Input& input,
                               platform::ProcessRunner& runner)
    : graphics_(graphics), input_(input), runner_(runner) {}

bool SuitColourTool::Start() {
  platform::GraphicsMode mode;
  mode.width = kWindowWidth;
  mode.height = kWindowHeight;
  mode.depth = 0;
  mode.refreshRate = 60;  // paces the prompt screens instead of redrawing flat out
  mode.driver = platform::Driver::OpenGL;
  if (!graphics_.Open(mode)) return false;
  graphics_.RemoveCloseCommand();
  graphics_.SetWindowTitle(kWindowTitle);
  graphics_.SetWindowIcon(kIconFile);
  int desktopW = 0, desktopH = 0;
  graphics_.DesktopSize(&desktopW, &desktopH);
  // Centres the window: on a 1920 x 1080 desktop its top-left lands at 576, 220.
  graphics_.PlaceWindow(desktopW / 2 - kWindowWidth / 2, desktopH / 2 - kWindowHeight / 2);
  return true;
}

bool SuitColourTool::Frame() {
  if (!running_) return false;
  const PromptScreen screen = ScreenOf(flow_.step);
  auto& state = graphics_.State();
  state.clearColour = {0, 0, 0};
  graphics_.Clear();
  state.colour = kWhite;
  for (const ScreenText& text : screen.texts) graphics_.DrawText(kTextX, text.y, text.text);
  // The entry draws in the white set above, after the texts and before the swatches, and a
  // finished line is acted on only after Flip, so the frame is complete first.
  const std::string line = entry_.Update(graphics_, input_, screen.entryX, screen.entryY);
  // Swatch i sits at SwatchX(i): on the Confirm screen the four fall at x = 5, 21, 37 and 53.
  for (int i = 0; i < screen.swatches; ++i) {
    // The swatch shows what the variant will get, so it is clamped the same way.
    state.colour = ClampColour(flow_.colours[size_t(i)]);
    graphics_.DrawRect(SwatchX(i), kSwatchY, kSwatchSize, kSwatchSize);
  }
  graphics_.Flip();
  // An empty result means the line is not finished, so the flow is left untouched.
  if (line.empty()) return true;

  switch (flow_.Take(line)) {
    case FlowEvent::Stay:
      break;
    case FlowEvent::InputError:
      graphics_.ShowMessageBox(kInputErrorTitle, kInputErrorText, platform::MessageBoxKind::Ok);
      break;
    case FlowEvent::Exit:
      running_ = false;
      break;
    case FlowEvent::Ready:
      MakeFiles();
      // The program ends after MakeFiles whether or not it failed; exitStatus_ carries the
      // outcome.
      running_ = false;
      break;
  }
  return running_;
}

void SuitColourTool::MakeFiles() {
  const std::string& folder = flow_.folder;
  const int number = flow_.number;
  // Each failure is told instead of the closing message, which would claim a file
  // that is not there.
  if (std::optional<std::string> failure = WriteVariant(folder, number, SuitColours{flow_.colours}, runner_)) {
    graphics_.ShowMessageBox(kFailedTitle, VariantName(number) + " was not made:\r" + *failure,
                             platform::MessageBoxKind::Ok);
    exitStatus_ = 1;
    return;
  }
  // Only variant 16 offers the strip; when the box returns false the strip is skipped and the
  // variant is still reported as complete.
  if (number == kLastVariant &&
      graphics_.ShowMessageBox(kFinalizeTitle, FinalizeText(folder), platform::MessageBoxKind::YesNo)) {
    if (std::optional<std::string> failure = WriteStrip(folder, runner_)) {
      // The variant was written, so the message says so before naming the strip's failure.
      graphics_.ShowMessageBox(kFailedTitle,
                               CompleteText(folder, number) + "\rbut suit_full.png was not made:\r" + *failure,
                               platform::MessageBoxKind::Ok);
      exitStatus_ = 1;
      return;
    }
  }
  graphics_.ShowMessageBox(kCompleteTitle, CompleteText(folder, number), platform::MessageBoxKind::Ok);
}

}  // namespace suitcolor
