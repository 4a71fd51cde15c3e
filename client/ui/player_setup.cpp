// The player set-up dialog: the suit in each of its sixteen colours, and the name.

#include "client/shell/game.h"
#include "client/ui/text_field.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"

namespace ui {

namespace {

// The window keeps an index from 0 to 15, and the stored setting is that index plus one, from 1 to
// 16.
constexpr int kColours = 16;

// Letters, the six codes between the capitals and the small letters, digits and space.
bool NameCharacter(int code) { return (code >= 65 && code <= 122) || (code >= '0' && code <= '9') || code == ' '; }

// The suit sheet is reloaded only when the colour really changed, while the name is always copied.
// With no local player only the settings change.
void ApplySetup(Game& game, const Window& window) {
  const int colour = window.widgetStates[2] + 1;
  shell::Player* local = game.players.Local();
  if (game.settings.suitColour != colour) {
    game.settings.suitColour = colour;
    LoadSuitSheet(game, shell::kSuitName, colour, shell::kLocalSlot);
    if (local) local->colour = colour;
  }
  game.settings.playerName = window.texts[0];
  if (local) local->name = window.texts[0];
}

}  // namespace

void PlayerSetupContent(WindowContext& c) {
  Game& game = c.game;
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  // The same index selects the preview frame and, plus one, the saved colour.
  int& colour = c.State(2);

  state.colour = {255, 255, 255};
  // The preview is drawn at double scale, and the scale is put back to 1 so later drawing is not
  // doubled.
  state.scaleX = state.scaleY = 2;
  graphics.DrawImage(game.ui.suitPreview.get(), float(c.X() + 51), float(c.Y()), colour);
  state.scaleX = state.scaleY = 1;

  ButtonSpec previous{"<", c.X() + 54, c.Y() + 134, 41, 17, 0.75f, 0.75f};
  ButtonSpec next{">", c.X() + 105, c.Y() + 134, 41, 17, 0.75f, 0.75f};
  // Both arrows wrap around: "<" turns 0 into 15, and ">" turns 15 into 0.
  if (PushButton(c, previous, c.State(0))) colour = colour < 1 ? kColours - 1 : colour - 1;
  if (PushButton(c, next, c.State(1))) colour = colour > kColours - 2 ? 0 : colour + 1;
  ButtonSpec ok{"OK", c.X() + 54, c.Y() + 190, 92, 22, 1.68f, 1};
  // The click is read here but applied only after typing, so a character typed in the same frame
  // is part of the saved name.
  const bool confirmed = PushButton(c, ok, c.State(3));

  std::string& name = c.window.texts[0];
  PaletteText(game, kPlainText, c.X() + 10, c.Y() + 166, "Name: ");
  DrawTextBox(game, c.X() + 53, c.Y() + 160, 130, 20);
  PaletteText(game, kTypedText, c.X() + 58, c.Y() + 163, name);
  DrawCaret(c, c.X() + platform::Graphics::TextWidth(name) + 60, c.Y() + 174);
  // Only a focused window takes keys, though OK still works without focus.
  if (c.focused) TypeIntoField(game, name, NameCharacter);

  if (confirmed) {
    ApplySetup(game, c.window);
    c.close = true;
  }
}

}  // namespace ui
