// The skin browser: the skin folders, ten at a time, a click on one wearing it at once.

#include "client/shell/game.h"
#include "client/shell/settings.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"
#include "platform/text.h"

namespace ui {

namespace {

// Ten names are visible at once, one row each 16 px.
constexpr int kRowsShown = 10;
constexpr int kRowHeight = 16;
// Names are cut to 17 characters so they fit the panel.
constexpr int kNameShown = 17;
// The selection bar is drawn while it lies on one of the ten rows.
constexpr int kLastBarOffset = 144;

// The hit box is always 16 by 13, whatever drawn height is passed.
ButtonSpec ScrollButton(const WindowContext& c, const char* label, int top, int boxH) {
  ButtonSpec b{label, c.X() + 152, c.Y() + top, 16, boxH, 0.3f, 0.6f};
  b.hitW = 16;
  b.hitH = 13;
  return b;
}

// With nine or fewer skins no scrolling happens. Moving the selection with the list keeps the bar
// on the same skin, even when that pushes it past 144, where it is no longer drawn.
void ScrollUp(Game& game, int& selection) {
  const int count = int(game.ui.skinList.size());
  int& scroll = game.ui.skinScroll;
  if (count <= kRowsShown - 1) return;
  if (scroll < 1) {
    scroll = 0;
  } else {
    scroll -= 1;
    selection += kRowHeight;  // the bar stays on its skin
  }
}

// The highest scroll is count minus 10. With 13 skins the scroll runs from 0 to 3, and at 3 the
// rows show entries 3 to 12.
void ScrollDown(Game& game, int& selection) {
  const int count = int(game.ui.skinList.size());
  int& scroll = game.ui.skinScroll;
  if (count <= kRowsShown - 1) return;
  if (scroll < count - kRowsShown) {
    scroll += 1;
    selection -= kRowHeight;
  } else {
    scroll = count - kRowsShown;
  }
}

// The row number plus the scroll gives the list entry. A row past the end or a blank name is
// ignored, and the setting changes only when LoadSkin succeeds.
void WearSkinOfRow(Game& game, int row) {
  const size_t entry = size_t(row + game.ui.skinScroll);
  if (entry >= game.ui.skinList.size() || game.ui.skinList[entry].empty()) return;
  const std::string name = game.ui.skinList[entry];
  if (!LoadSkin(game, name)) return;
  game.settings.skinName = name;
  game.ui.skinChanged = 1;
}

}  // namespace

// The selection is the bar's pixel offset, 16 per row, not a list index.
void SkinBrowserContent(WindowContext& c) {
  Game& game = c.game;
  auto& ui = game.ui;
  int& selection = c.State(0);
  DrawPanel(game, c.X() + 10, c.Y() + 25, 160, 164, 1);
  // The bar is drawn only while its offset lies on one of the ten rows, from 0 to 144.
  if (selection >= 0 && selection <= kLastBarOffset) {
    UsePalette(game, kBodyColour);
    game.graphics().DrawRect(c.X() + 12, c.Y() + 27 + selection, 156, kRowHeight);
  }
  for (int k = 0; k < kRowsShown; ++k) {
    const size_t entry = size_t(ui.skinScroll + k);
    if (entry < ui.skinList.size())
      PaletteText(game, kPlainText, c.X() + 15, c.Y() + 28 + kRowHeight * k,
                  platform::Left(ui.skinList[entry], kNameShown));
  }
  game.graphics().State().colour = {255, 255, 255};

  ButtonSpec ok{"OK", c.X() + 49, c.Y() + 200, 82, 22, 1.5f, 1};
  const bool confirmed = PushButton(c, ok, c.State(1));
  const ButtonSpec up = ScrollButton(c, "^", 27, 20);
  const ButtonSpec down = ScrollButton(c, "v", 174, 12);
  if (PushButton(c, up, c.State(3))) ScrollUp(game, selection);
  if (PushButton(c, down, c.State(4))) ScrollDown(game, selection);

  // Clicks inside either scroll button's hit box are kept from also choosing the row underneath.
  const bool overScroll = PointerOver(game, up.x, up.y, up.hitW, up.hitH) ||
                          PointerOver(game, down.x, down.y, down.hitW, down.hitH);
  if (c.focused && game.shell.leftClick == 1 && !overScroll) {
    for (int k = 0; k < kRowsShown; ++k)
      if (PointerOver(game, c.X() + 12, c.Y() + 27 + kRowHeight * k, 156, kRowHeight)) {
        // The bar moves even when the row is empty or its skin fails to load.
        selection = kRowHeight * k;
        WearSkinOfRow(game, k);
        break;
      }
  }
  // A skin worn by clicking stays on even without OK, and OK saves it by writing all the settings.
  if (confirmed) {
    shell::SaveSettings(game.settings);
    c.close = true;
  }
}

}  // namespace ui
