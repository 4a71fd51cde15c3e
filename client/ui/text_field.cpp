/*
 * One-line text entry: TypeIntoField takes one typed character per call and edits the string, and
 * DrawCaret blinks a caret using the window's caretTime as the start of a 400 ms cycle.
 */
#include "client/ui/text_field.h"

#include "client/shell/game.h"
#include "client/ui/widgets.h"

namespace ui {

namespace {
constexpr int kBackspace = 8;
constexpr int kCaretPeriod = 400;
constexpr int kCaretHidden = 200;
constexpr int kCaretHeight = 9;
}  // namespace

int TypeIntoField(Game& game, std::string& text, bool (*accepts)(int code)) {
  const int code = game.input().NextChar();
  if (code == kBackspace) {
    if (!text.empty()) text.pop_back();
  } else if (code != 0 && accepts(code) && text.size() < size_t(kFieldLimit)) {
    text.push_back(char(code));
  }
  return code;
}

void DrawCaret(WindowContext& c, int x, int bottom) {
  const int now = c.game.Clock();
  int& caretTime = c.window.caretTime;
  // For example, 100 ms into the cycle nothing is drawn, at 300 ms the caret shows, and at 400 ms
  // the cycle restarts.
  if (now >= caretTime + kCaretPeriod) {
    caretTime = now;
  } else if (now >= caretTime + kCaretHidden) {
    UsePalette(c.game, kTypedText);
    c.game.graphics().DrawRect(x, bottom - kCaretHeight, 1, kCaretHeight);
  }
}

}  // namespace ui
