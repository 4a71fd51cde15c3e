#include "tools/assetgen/art/skin_style.h"

namespace assetgen::art {

std::vector<SkinStyle> SkinStyles() {
  SkinStyle steel;
  steel.name = "steel";
  // Light text on dark blue-grey fills: labels stay readable on the buttons, the body
  // and the panels; typed text is a warm gold on the near-black text box.
  steel.palette = {{{236, 242, 252}, {232, 238, 248}, {196, 210, 230}, {255, 222, 130}, {22, 28, 42}, {48, 60, 82}, {12, 16, 26}}};
  steel.surface = {{{28, 34, 50}, {52, 62, 84}, {84, 98, 124}, {128, 144, 170}, {186, 200, 220}}};
  steel.accent = {96, 206, 236};
  steel.close = {186, 58, 70};
  steel.glyph = {236, 242, 252};
  steel.ink = {12, 14, 24};
  steel.cursorFill = {244, 248, 255};
  steel.cursorShade = {150, 176, 210};
  steel.finish = SkinFinish::Brushed;
  steel.rounded = false;

  SkinStyle moss;
  moss.name = "moss";
  moss.palette = {{{248, 238, 196}, {244, 236, 200}, {214, 228, 178}, {255, 246, 220}, {30, 42, 24}, {60, 80, 44}, {20, 30, 16}}};
  moss.surface = {{{34, 42, 24}, {60, 76, 38}, {92, 112, 56}, {134, 154, 80}, {188, 204, 120}}};
  moss.accent = {236, 186, 84};
  moss.close = {176, 92, 48};
  moss.glyph = {250, 240, 200};
  moss.ink = {18, 24, 12};
  moss.cursorFill = {250, 240, 200};
  moss.cursorShade = {170, 196, 110};
  moss.finish = SkinFinish::Mossy;
  moss.rounded = true;

  return {steel, moss};
}

}  // namespace assetgen::art
