#pragma once
// The tool's one-line entry, polled once per frame: the prompt ">" and the text
// typed so far are drawn as one string in the current colour, and the text has no
// length limit. Otherwise it is the game's text entry: one typed character per
// call, 8 and 4 delete, 13 ends the line.

#include <string>

#include "platform/graphics.h"
#include "platform/input.h"

namespace suitcolor {

class LineEntry {
 public:
  // "" while typing goes on. Enter gives the typed line (" " for an empty one),
  // empties the text, flushes the keyboard and draws nothing.
  std::string Update(platform::Graphics& graphics, platform::Input& input, int x, int y);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace suitcolor
