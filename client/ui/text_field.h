#pragma once
// The one-line text fields of the dialogs: a typed character a frame, a length
// limit, and a blinking caret.

#include <string>

#include "client/ui/window_content.h"

namespace ui {

constexpr int kFieldLimit = 15;

// Takes the next typed character: Backspace removes the last one; a character that
// `accepts` is appended while the text is shorter than 15. Returns the character
// read (0 when none) so that the caller can act on Enter.
int TypeIntoField(Game& game, std::string& text, bool (*accepts)(int code));

// The caret after the text: hidden for 200 ms, shown for 200 ms. `x`, `bottom` is
// its foot; it is 9 pixels high.
void DrawCaret(WindowContext& c, int x, int bottom);

}  // namespace ui
