#include "client/world/experience.h"

#include <array>

#include "client/shell/game.h"
#include "client/ui/window.h"
#include "client/ui/window_table.h"

namespace world {

namespace {

struct LevelRow {
  int from;  // experience, both ends included
  int to;
  int level;
  int points;
};

constexpr std::array<LevelRow, 6> kLevelTable{{
    {200, 400, 2, 4},
    {400, 600, 3, 4},
    {600, 1000, 4, 5},
    {1000, 1500, 5, 5},
    {1500, 2200, 6, 6},
    {2200, 3000, 7, 6},
}};

}  // namespace

// The rows are tried in order, each on what the rows before left, so experience
// that jumps over a boundary (or sits on one) gains every level it passed.
void CheckLevelUp(Game& game) {
  shell::ShellState& s = game.shell;
  shell::Progress& progress = s.progress;
  const int pendingBefore = s.levelUpPending;
  for (const LevelRow& row : kLevelTable) {
    if (progress.experience < row.from || progress.experience > row.to || progress.level == row.level) continue;
    progress.level = row.level;
    progress.statusPoints += row.points;
    s.levelBannerStep = 1;
    s.levelUpPending = 1;
    // "Player Status" closes, so that it opens again showing the new points.
    ui::CloseWindow(game, ui::kPlayerStatusSlot);
  }
  if (pendingBefore == 0 && s.levelUpPending == 1) game.PlaySound(game.resources.sounds.levelUp);
}

}  // namespace world
