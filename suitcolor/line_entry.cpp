/*
 * Polled once per frame, it reads at most one key, edits the buffered text with it, and either
 * hands back the finished line or redraws the prompt with the text so far.
 */
#include "suitcolor/line_entry.h"

namespace suitcolor {

std::string LineEntry::Update(platform::Graphics& graphics, platform::Input& input, int x, int y) {
  const int typed = input.NextChar();
  if (typed == platform::key::kEnter) {
    // An empty line comes back as " " because the caller reads "" as typing still going on.
    std::string line = text_.empty() ? std::string(" ") : text_;
    text_.clear();
    input.FlushKeys();
    return line;
  }
  if (typed == platform::key::kBackspace || typed == 4) {
    if (!text_.empty()) text_.pop_back();
  } else if (typed != 0) {
    text_.push_back(char(typed));
  }
  graphics.DrawText(x, y, ">" + text_);
  return "";
}

}  // namespace suitcolor
