// Leaving the ground, by the jump button or from a jump pad.

#include "client/shell/control_parts.h"
#include "client/shell/game.h"

namespace shell {

bool LeftHeld(Game& game) { return game.input().KeyDown(kKeyLeft) || game.input().KeyDown(kKeyA); }
bool RightHeld(Game& game) { return game.input().KeyDown(kKeyRight) || game.input().KeyDown(kKeyD); }

// Aim modes 1 and 2 both become 2; every other mode becomes 0.
int AimModeForJump(int aimMode) { return aimMode == 1 || aimMode == 2 ? 2 : 0; }

void LaunchJump(Game& game, Player& local, float speed) {
  game.PlaySound(game.resources.sounds.jump);
  local.airborne = 1;
  local.vSpeed = speed;
  // Starts with the still jump for the facing (7 for right, 6 for left). A held key then turns it
  // into 8 or 9, with left checked first, unless wallState blocks that side.
  local.motion = local.facing == 1 ? 7 : 6;
  const int wallState = game.shell.control.wallState;
  if (LeftHeld(game) && wallState != kWallLeft) {
    local.motion = 8;
  } else if (RightHeld(game) && wallState != kWallRight) {
    local.motion = 9;
  }
}

}  // namespace shell
