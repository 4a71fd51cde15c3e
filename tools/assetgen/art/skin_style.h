#pragma once
// What sets one widget skin apart from another: its palette rows, the ramp its raised
// parts are shaded with, its accent colours and the finish of its surfaces.

#include <array>
#include <string>
#include <vector>

#include "tools/assetgen/art/colour.h"

namespace assetgen::art {

enum class SkinFinish { Brushed, Mossy };

struct SkinStyle {
  std::string name;
  // The colours the toolkit reads from colors.png, rows 0 to 6: title text, button
  // labels, ordinary text, typed text and caret, window frame and panel fill, window
  // body and selection bar, text box fill.
  std::array<Rgb, 7> palette;
  std::array<Rgb, 5> surface;  // raised parts, darkest to brightest
  Rgb accent;                  // hover edges and check marks
  Rgb close;                   // the close button
  Rgb glyph;                   // symbols on the title-bar buttons
  Rgb ink;                     // outlines
  Rgb cursorFill;
  Rgb cursorShade;
  SkinFinish finish;
  bool rounded;                // rounded corners on buttons and tabs
};

// The skins in the order they are written.
std::vector<SkinStyle> SkinStyles();

}  // namespace assetgen::art
