#pragma once
// The one-line text entry, polled once per frame: one typed character per call.

#include <string>

#include "platform/graphics.h"
#include "platform/input.h"

namespace ui {

constexpr int kInputLineLimit = 52;

// Takes the next typed character into `text`, draws the prompt at (x, y) in the
// current colour and the text after it in white, and returns "" while typing goes
// on. Enter returns the typed line (" " for an empty one), empties `text`, flushes
// the keyboard and draws nothing.
std::string InputLine(std::string& text, platform::Graphics& graphics, platform::Input& input,
                      const std::string& prompt, int x, int y);

}  // namespace ui
