// The keyboard and the mouse steer the local player: firing, drawing and putting
// away the weapon, walking, crouching, jumping, boosting, the weapon keys and the
// chat key. Runs only while no window holds the keyboard and the chat line is closed.

#include "client/shell/control_parts.h"
#include "client/shell/game.h"
#include "client/shell/player_control.h"
#include "client/shell/view_cells.h"
#include "platform/input.h"

namespace shell {

namespace {

constexpr int kFireButton = 1;
constexpr int kJumpButton = 2;
constexpr int kFireIntervalMs = 750;
// Below this the pointer is over the status bar, where clicks work its controls.
constexpr int kStatusBarTop = 456;
// A press counts as a jump while it is this young, so a held button does not
// jump again on landing.
constexpr int kJumpPressMs = 100;
constexpr float kJumpSpeed = -5;
// Boosting starts only with more energy than this.
constexpr float kBoostEnergy = 5;
constexpr int kKeyWeapon1 = 49;
constexpr int kKeyFullHealth = 52;

bool Crouching(int motion) { return motion == 4 || motion == 5; }

void Fire(Game& game, const Player& local) {
  Control& control = game.shell.control;
  platform::Input& input = game.input();
  const int now = game.Clock();
  if (!input.MouseDown(kFireButton) || now < control.lastShot + kFireIntervalMs || input.MouseY() >= kStatusBarTop) {
    return;
  }
  const bool aimed = local.aimMode >= 1 && control.aimValid == 1;
  FireShot(game, local.frame, aimed ? game.shell.aimAngle : kStraightAhead, 1);
  control.lastShot = now;
}

// Shift draws the weapon or puts it away.
void ToggleWeapon(Player& local) {
  if (local.aimMode < 1) {
    if (local.motion == -1) local.motion = local.facing;
    local.aimMode = local.airborne == 1 ? 2 : 1;
    local.subFrame = 0;
    return;
  }
  local.aimMode = 0;
  const bool right = local.facing == 1;
  if (Crouching(local.motion)) {
    local.motion = right ? 5 : 4;
  } else if (local.motion >= 6 && local.motion <= 9) {
    local.motion = right ? 7 : 6;
  } else if (local.motion == 10 || local.motion == 11) {
    local.motion = right ? 11 : 10;
    local.subFrame = 0;
  } else {
    local.motion = local.facing;
  }
}

void WalkRight(Game& game, Player& local) {
  local.facing = 1;
  game.shell.control.moveRight = 1;
  if (Crouching(local.motion)) local.frame = 0;
  if (game.shell.control.wallState == kWallRight) {
    local.motion = local.airborne == 1 ? 7 : 1;
  } else {
    local.motion = local.aimMode == 1 ? 11 : local.airborne == 1 ? 9 : 3;
  }
}

void WalkLeft(Game& game, Player& local) {
  local.facing = 0;
  game.shell.control.moveLeft = 1;
  if (Crouching(local.motion)) local.frame = 14;
  if (game.shell.control.wallState == kWallLeft) {
    local.motion = local.airborne == 1 ? 6 : 0;
  } else {
    local.motion = local.aimMode == 1 ? 10 : local.airborne == 1 ? 8 : 2;
  }
}

// With no movement key the player comes to rest, or drifts on in the air.
void NoMovementKey(Player& local) {
  if (local.motion == -1) return;
  if (local.aimMode < 1 && local.airborne == 0) {
    if (!Crouching(local.motion)) local.motion = local.facing;
    return;
  }
  if (local.motion == 10 || local.motion == 11) {
    local.motion = local.facing;
  } else if (local.motion == 8) {
    local.motion = 6;
  } else if (local.motion == 9) {
    local.motion = 7;
  }
}

void Move(Game& game, Player& local) {
  platform::Input& input = game.input();
  if (RightHeld(game)) {
    WalkRight(game, local);
  } else if (LeftHeld(game)) {
    WalkLeft(game, local);
  } else if ((input.KeyDown(kKeyDown) || input.KeyDown(kKeyS)) && local.airborne != 1) {
    local.motion = local.facing == 1 ? 5 : 4;
  } else if ((input.KeyDown(kKeyUp) || input.KeyDown(kKeyW)) && local.airborne != 1) {
    local.motion = local.facing;
  } else {
    NoMovementKey(local);
  }
}

void Jump(Game& game, Player& local) {
  Control& control = game.shell.control;
  platform::Input& input = game.input();
  const int now = game.Clock();
  const bool held = input.MouseDown(kJumpButton);
  const bool fresh = game.shell.rightClick > 0 || (held && now - control.rightPressTime < kJumpPressMs);
  if (!held) control.rightPressTime = now;
  if (!fresh || local.fall != 0 || !HeadRoom(game, local, ViewCells(game))) return;
  local.aimMode = AimModeForJump(local.aimMode);
  if (local.airborne != 1) LaunchJump(game, local, kJumpSpeed);
}

void Boost(Game& game, const Player& local) {
  int& boosting = game.shell.boosting;
  if (!game.input().KeyDown(platform::key::kSpace)) {
    boosting = 0;
    return;
  }
  if (boosting == 0 && local.energy > kBoostEnergy) {
    boosting = 1;
    game.PlaySound(game.resources.sounds.dash);
  }
}

void NumberKeys(Game& game, Player& local) {
  platform::Input& input = game.input();
  for (int weapon = 0; weapon < 3; ++weapon)
    if (input.KeyHit(kKeyWeapon1 + weapon) > 0) local.weapon = weapon;
  if (input.KeyHit(kKeyFullHealth) > 0) local.health = 100 + game.shell.progress.bonusHealth;
}

}  // namespace

void PlayerControl(Game& game) {
  Player* player = game.players.Local();
  if (player == nullptr) return;
  Player& local = *player;
  Control& control = game.shell.control;

  Fire(game, local);
  control.moveLeft = control.moveRight = 0;
  if (game.input().KeyHit(platform::key::kShift) > 0) {
    ToggleWeapon(local);
  } else {
    Move(game, local);
  }
  Jump(game, local);
  Boost(game, local);
  NumberKeys(game, local);
  ChatKey(game);
}

}  // namespace shell
