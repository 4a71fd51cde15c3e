#pragma once
// Small helpers shared by the toolkit's windows: palette colours, hit tests and
// the push-button protocol.

struct Game;

namespace ui {

// Palette rows of the skin.
enum PaletteRow {
  kTitleText = 0,
  kButtonText = 1,
  kPlainText = 2,
  kTypedText = 3,
  kFrameColour = 4,
  kBodyColour = 5,
  kTextBoxFill = 6,
};

void UsePalette(Game& game, int row);
// The pointer as a 1 x 1 box against a w x h box at (x, y), edges included.
bool PointerOver(Game& game, int x, int y, int w, int h);

// Idle, hover and pressed values of a push button; the translucency button of the
// title bar uses them shifted by 3.
constexpr int kButtonIdle = 0;
constexpr int kButtonHover = 1;
constexpr int kButtonPressed = 2;

// One step of the push-button protocol: pressed while the button is down over the
// box, fired when it is let go over the box after a press there, hover over it
// otherwise, idle away from it. `base` shifts the three values (3 for the
// translucency button). True when the button fired; its state is then idle again.
bool StepPushButton(int& state, bool over, bool buttonDown, int base = 0);

}  // namespace ui
