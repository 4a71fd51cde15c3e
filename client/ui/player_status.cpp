// The player's status sheet, with the "+" buttons that spend status points.

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"
#include "platform/text.h"

namespace ui {

using platform::IntText;
using platform::Left;
using platform::RealText;

namespace {

// The experience needed to pass levels 1 to 7. Any other level gives an empty string, so the line
// ends in "n/".
std::string NextLevelText(int level) {
  switch (level) {
    case 1: return "200";
    case 2: return "400";
    case 3: return "600";
    case 4: return "1000";
    case 5: return "1500";
    case 6: return "2200";
    case 7: return "3000";
    default: return "";
  }
}

// The name is centred on X+89. The maximums are 100 plus the bonus for health and 50 plus the
// bonus for energy, cut to their first six and five characters.
void DrawSheet(WindowContext& c, const shell::Player& player) {
  Game& game = c.game;
  const auto& s = game.shell;
  const shell::Progress& p = s.progress;
  const int x = c.X() + 7, y = c.Y();
  PaletteText(game, kPlainText, c.X() + 89 - platform::Graphics::TextWidth(player.name) / 2, y + 27, player.name);
  PaletteText(game, kPlainText, x, y + 57,
              "Health: " + IntText(platform::Truncate(player.health)) + "/" + Left(RealText(100 + p.bonusHealth), 6));
  PaletteText(game, kPlainText, x, y + 73,
              "Energy: " + IntText(platform::Truncate(player.energy)) + "/" + Left(RealText(50 + p.bonusEnergy), 5));
  PaletteText(game, kPlainText, x, y + 89, " Power: " + Left(RealText(p.power), 4));
  PaletteText(game, kPlainText, x, y + 105, "  Ammo: " + IntText(p.ammo));
  PaletteText(game, kPlainText, x, y + 119, " Zenny: $" + IntText(p.money));
  PaletteText(game, kPlainText, x, y + 151, " Level: " + IntText(p.level));
  PaletteText(game, kPlainText, x, y + 167, "   EXP: " + IntText(p.experience) + "/" + NextLevelText(p.level));
  if (s.levelUpPending == 1) PaletteText(game, kPlainText, x, y + 199, "Points remaining: " + IntText(p.statusPoints));
  game.graphics().State().colour = {255, 255, 255};
}

// A "+" beside a value; it works also while the window is not focused.
bool PlusButton(WindowContext& c, int top, int& state) {
  // The drawn box is 12 high but the hit box is 13. Setting always lets the button fire in an
  // unfocused window.
  ButtonSpec plus{"+", c.X() + 169, c.Y() + top, 16, 12, 0.3f, 0.6f};
  plus.hitW = 16;
  plus.hitH = 13;
  plus.always = true;
  return PushButton(c, plus, state);
}

}  // namespace

// The sheet is drawn only when there is a local player, but the buttons below do not depend on
// one.
void PlayerStatusContent(WindowContext& c) {
  Game& game = c.game;
  auto& s = game.shell;
  shell::Progress& p = s.progress;
  if (const shell::Player* local = game.players.Local()) DrawSheet(c, *local);
  // The "+" buttons exist only while a level-up is pending.
  if (s.levelUpPending == 0) return;
  // Each firing spends one point; with none left there is nothing to buy.
  auto spend = [&p](bool fired) {
    // A click with no points left changes nothing.
    if (!fired || p.statusPoints < 1) return false;
    p.statusPoints -= 1;
    return true;
  };
  // One point buys 0.2 health, 0.4 energy or 0.01 power, so five points add one whole health.
  if (spend(PlusButton(c, 57, c.State(0)))) p.bonusHealth += 0.2f;
  if (spend(PlusButton(c, 73, c.State(1)))) p.bonusEnergy += 0.4f;
  if (spend(PlusButton(c, 89, c.State(2)))) p.power += 0.01f;
  // The pending flag is cleared automatically only when it is exactly 1 and the points have run
  // out.
  if (s.levelUpPending == 1 && p.statusPoints < 1) s.levelUpPending = 0;
}

}  // namespace ui
