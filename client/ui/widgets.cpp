// The toolkit's drawing operations and the push-button protocol.

#include "client/ui/widgets.h"

#include "client/shell/game.h"
#include "client/ui/toolkit.h"

namespace ui {

// The draw colour stays set to this palette row for whatever is drawn next.
void UsePalette(Game& game, int row) {
  const auto& rgb = game.ui.skin.skinPalette[size_t(row)];
  game.graphics().State().colour = {rgb[0], rgb[1], rgb[2]};
}

bool PointerOver(Game& game, int x, int y, int w, int h) {
  return shell::RectsOverlap(game.input().MouseX(), game.input().MouseY(), 1, 1, x, y, w, h);
}

// Moving off the box resets the state to idle, so a press that is dragged away and released
// elsewhere does not fire. With base 3 the values are 3, 4 and 5.
bool StepPushButton(int& state, bool over, bool buttonDown, int base) {
  if (!over) {
    state = base + kButtonIdle;
    return false;
  }
  if (buttonDown) {
    state = base + kButtonPressed;
    return false;
  }
  if (state == base + kButtonPressed) {
    state = base + kButtonIdle;
    return true;
  }
  state = base + kButtonHover;
  return false;
}

void DrawButton(Game& game, const std::string& label, int x, int y, int w, int h, int state) {
  auto& graphics = game.graphics();
  auto& drawState = graphics.State();
  graphics.DrawImage(game.ui.skin.button.get(), float(x), float(y), state);
  // The label is drawn unscaled whatever scale the button image used, and the scale is put back
  // afterwards.
  const float scaleX = drawState.scaleX, scaleY = drawState.scaleY;
  drawState.scaleX = drawState.scaleY = 1;
  // Only state 2 counts as pressed, so the shifted translucency values never move the label.
  const int pressed = state == kButtonPressed ? 1 : 0;
  // This centres the label, one pixel right and down when pressed. For example, x 10, w 80 and a
  // text width of 30 give left = 10 + 40 - 15 = 35.
  const int left = x + w / 2 + pressed - platform::Graphics::TextWidth(label) / 2;
  const int top = y + h / 2 + pressed - platform::Graphics::TextHeight(label) / 2 + 1;
  UsePalette(game, kButtonText);
  graphics.DrawText(left, top, label);
  drawState.scaleX = scaleX;
  drawState.scaleY = scaleY;
  // The colour is left white for the next draw.
  drawState.colour = {255, 255, 255};
}

namespace {

// The four rectangles of a sunken edge: light outside, shadow inside.
void SunkenEdge(Game& game, int x, int y, int w, int h) {
  // Each filled rectangle covers the previous one except a one-pixel strip. That leaves grey
  // top/left and white bottom/right outside, and dark top/left and light bottom/right inside. The
  // dark interior from x + 1 is left for the caller to fill from x + 2.
  auto& graphics = game.graphics();
  auto& colour = graphics.State().colour;
  colour = {255, 255, 255};
  graphics.DrawRect(x, y, w, h);
  colour = {128, 128, 128};
  graphics.DrawRect(x, y, w - 1, h - 1);
  colour = {212, 208, 200};
  graphics.DrawRect(x + 1, y + 1, w - 2, h - 2);
  colour = {64, 64, 64};
  graphics.DrawRect(x + 1, y + 1, w - 3, h - 3);
}

}  // namespace

void DrawTextBox(Game& game, int x, int y, int w, int h) {
  SunkenEdge(game, x, y, w, h);
  UsePalette(game, kTextBoxFill);
  game.graphics().DrawRect(x + 2, y + 2, w - 4, h - 4);
  game.graphics().State().colour = {255, 255, 255};
}

void DrawPanel(Game& game, int x, int y, int w, int h, int filled) {
  SunkenEdge(game, x, y, w, h);
  // Only 1 fills, and any other value leaves the dark interior of SunkenEdge showing.
  if (filled == 1) {
    UsePalette(game, kFrameColour);
    game.graphics().DrawRect(x + 2, y + 2, w - 4, h - 4);
  }
  game.graphics().State().colour = {255, 255, 255};
}

void DrawOutline(Game& game, int x, int y, int w, int h, int thickness) {
  auto& graphics = game.graphics();
  // Any thickness other than 1 draws two-pixel strips.
  if (thickness == 1) {
    graphics.DrawRect(x, y, w - 1, 1);
    graphics.DrawRect(x + w - 1, y, 1, h);
    graphics.DrawRect(x, y + h - 1, w - 1, 1);
    graphics.DrawRect(x, y, 1, h - 1);
  } else {
    graphics.DrawRect(x, y, w - 1, 2);
    graphics.DrawRect(x + w - 2, y, 2, h - 1);
    graphics.DrawRect(x, y + h - 3, w, 2);
    graphics.DrawRect(x, y, 2, h - 3);
  }
}

}  // namespace ui
