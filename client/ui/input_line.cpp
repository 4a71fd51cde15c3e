/*
 * Reads at most one typed character per call into the caller's text and draws the prompt and text,
 * so it must be called once per frame; typing builds up across calls until Enter hands back the
 * line.
 */
#include "client/ui/input_line.h"

namespace ui {

std::string InputLine(std::string& text, platform::Graphics& graphics, platform::Input& input,
                      const std::string& prompt, int x, int y) {
  // A code of 0 means nothing was typed this frame; the text is then left alone and only redrawn.
  const int typed = input.NextChar();
  if (typed == 13) {
    std::string line = text.empty() ? std::string(" ") : text;
    text.clear();
    input.FlushKeys();
    return line;
  }
  // Codes 8 and 4 both remove the last character; on an empty text they do nothing.
  if (typed == 8 || typed == 4) {
    if (!text.empty()) text.pop_back();
  } else if (typed != 0) {
    text.push_back(char(typed));
    // Each call adds one character, so trimming back to 52 simply drops any character typed past
    // the limit.
    if (text.size() > size_t(kInputLineLimit)) text.resize(kInputLineLimit);
  }
  graphics.DrawText(x, y, prompt);
  // White is set only after the prompt, so the prompt keeps the caller's colour, and white stays
  // set after the call.
  graphics.State().colour = {255, 255, 255};
  graphics.DrawText(x + platform::Graphics::TextWidth(prompt), y, text);
  return "";
}

}  // namespace ui
