#pragma once
// The suit colour tool's program: its window, the prompt screens frame by frame,
// the message boxes, and the files written at the end. Everything it touches on
// the machine is handed in, so a test can run it on the headless platform.

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/process.h"
#include "suitcolor/line_entry.h"
#include "suitcolor/prompt_flow.h"

namespace suitcolor {

inline constexpr int kWindowWidth = 768;
inline constexpr int kWindowHeight = 640;
inline constexpr const char* kWindowTitle = "Zerarer 0.7";
inline constexpr const char* kIconFile = "qelo.ico";

inline constexpr const char* kFinalizeTitle = "Finalize Suit";
inline constexpr const char* kCompleteTitle = "Process Complete";
inline constexpr const char* kFailedTitle = "Process Failed";

class SuitColourTool {
 public:
  SuitColourTool(platform::Graphics& graphics, platform::Input& input, platform::ProcessRunner& runner);

  // Opens and dresses the window; false when there is no window to be had.
  bool Start();
  // Shows the current prompt screen once and acts on a finished line. False once
  // the program is to end.
  bool Frame();
  // 0 after "exit" or a finished pass, 1 when a file could not be made.
  int ExitStatus() const { return exitStatus_; }
  const PromptFlow& Flow() const { return flow_; }

 private:
  void DrawScreen(const std::string& lineTaken);
  void MakeFiles();

  platform::Graphics& graphics_;
  platform::Input& input_;
  platform::ProcessRunner& runner_;
  PromptFlow flow_;
  LineEntry entry_;
  bool running_ = true;
  int exitStatus_ = 0;
};

// The message box texts, built from what was typed.
std::string FinalizeText(const std::string& folder);
std::string CompleteText(const std::string& folder, int number);

}  // namespace suitcolor
