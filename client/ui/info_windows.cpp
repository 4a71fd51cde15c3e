// The information windows of play: debug figures, the message log, the player
// list and the system message.

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"
#include "platform/diagnostics.h"
#include "platform/text.h"

namespace ui {

using platform::IntText;

namespace {

// Five log lines are visible at once.
constexpr int kLogLinesShown = 5;
constexpr int kLogLastScroll = 24;

// The hit box is always 16 by 13, whatever the drawn box height: 20 for "^" and 12 for "v".
ButtonSpec SmallButton(int x, int y, const char* label, int boxH) {
  ButtonSpec b{label, x, y, 16, boxH, 0.3f, 0.6f};
  b.hitW = 16;
  b.hitH = 13;
  return b;
}

}  // namespace

// Run time is Clock() divided by 1000 and truncated, and memory is divided by 1024 before it is
// shown as KB.
void DebugContent(WindowContext& c) {
  Game& game = c.game;
  const int x = c.X() + 10;
  PaletteText(game, kPlainText, x, c.Y() + 20, "FPS: " + IntText(game.shell.fpsShown));
  PaletteText(game, kPlainText, x, c.Y() + 36, "Run Time: " + IntText(game.Clock() / 1000) + " seconds");
  PaletteText(game, kPlainText, x, c.Y() + 52, "Memory: " + IntText((long long)(platform::MemoryInUse() / 1024)) + "KB");
}

// State(0) is the index of the lowest line drawn, and newer indices go upward 16 px at a time.
// With scroll 0, log[0] is drawn at Y+89 and log[4] at Y+25. Indices outside the log are skipped.
void MessageLogContent(WindowContext& c) {
  Game& game = c.game;
  const auto& log = game.net.messageLog;
  int& scroll = c.State(0);
  for (int j = scroll; j < scroll + kLogLinesShown; ++j)
    if (j >= 0 && j < int(log.size()))
      PaletteText(game, kPlainText, c.X() + 10, c.Y() + 89 - 16 * (j - scroll), log[size_t(j)]);
  // White is set before the two buttons are drawn.
  game.graphics().State().colour = {255, 255, 255};
  if (PushButton(c, SmallButton(c.X() + 564, c.Y() + 17, "^", 20), c.State(1))) {
    // Up to the oldest line there is, and no further than the table allows.
    const size_t above = size_t(scroll + kLogLinesShown);
    if (scroll < kLogLastScroll && above < log.size() && !log[above].empty()) scroll += 1;
  }
  // Scrolling down stops at 0, where the first log line is lowest.
  if (PushButton(c, SmallButton(c.X() + 564, c.Y() + 98, "v", 12), c.State(2)) && scroll > 0) scroll -= 1;
}

// Empty slots are skipped, so the rows are packed with no gaps. Each ping starts 60 px before the
// window's right edge.
void PlayerListContent(WindowContext& c) {
  Game& game = c.game;
  if (game.shell.onlineMode < 1) {
    PaletteText(game, kPlainText, c.X() + 10, c.Y() + 23, "No active connections");
    return;
  }
  int y = c.Y() + 23;
  for (int slot = 0; slot < shell::kPlayerSlots; ++slot) {
    const shell::Player* player = game.players.At(slot);
    if (player == nullptr) continue;
    PaletteText(game, kPlainText, c.X() + 10, y, player->name);
    PaletteText(game, kPlainText, c.X() + c.window.width - 60, y, IntText(player->ping) + "ms");
    y += 16;
  }
}

// Each line is centred on X+147 by subtracting half its width, and lines are 16 px apart from
// Y+27.
void SystemMessageContent(WindowContext& c) {
  Game& game = c.game;
  const auto& lines = game.ui.systemMessage;
  for (size_t i = 0; i < lines.size(); ++i)
    PaletteText(game, kTypedText, c.X() + 147 - platform::Graphics::TextWidth(lines[i]) / 2,
                c.Y() + 27 + 16 * int(i), lines[i]);
}

}  // namespace ui
