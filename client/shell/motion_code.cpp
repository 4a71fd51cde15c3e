// The motion code other players are told in the position update: the local
// motion state, or its aiming, falling or boosted form.

#include "client/shell/game.h"
#include "client/shell/player_control.h"

namespace shell {

namespace {

// Walking, jumping while moving and walking with the weapon have boosted forms:
// 2 and 3 become 22 and 23, 8 to 11 become 24 to 27.
int BoostedForm(int motion, bool boosting) {
  if (!boosting) return motion;
  if (motion == 2 || motion == 3) return motion + 20;
  if (motion >= 8 && motion <= 11) return motion + 16;
  return motion;
}

// Falling, facing and moving the way the player faces, with or without the weapon.
int FallingCode(const Player& local, const Control& control, bool boosting) {
  const bool weaponDrawn = local.aimMode >= 1;
  const bool right = local.facing == 1;
  const bool moving = right ? control.moveRight == 1 && control.wallState != kWallRight
                            : control.moveLeft == 1 && control.wallState != kWallLeft;
  if (!moving) return weaponDrawn ? (right ? 19 : 18) : (right ? 15 : 14);
  if (weaponDrawn) return boosting ? (right ? 31 : 30) : (right ? 21 : 20);
  return boosting ? (right ? 29 : 28) : (right ? 17 : 16);
}

}  // namespace

int MotionCode(Game& game) {
  const Player* player = game.players.Local();
  if (player == nullptr) return -1;
  const Player& local = *player;
  const Control& control = game.shell.control;
  const bool boosting = game.shell.boosting == 1;

  if (local.aimMode == 1 && local.fall == 0) {
    const int m = local.motion;
    if (m == 0 || m == 1 || m == 4 || m == 5) return 12 + local.facing;
    return BoostedForm(m, boosting);
  }
  const bool onSlope = control.slopePush[0] != 0 || control.slopePush[1] != 0;
  if ((local.fall == 1 && local.airborne == 0 && !onSlope) || (local.airborne == 1 && local.vSpeed >= 4)) {
    return FallingCode(local, control, boosting);
  }
  return BoostedForm(local.motion, boosting);
}

}  // namespace shell
