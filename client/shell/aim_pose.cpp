// The aiming pose: with the weapon drawn the suit shows one of eight aiming
// groups by the direction of the pointer, standing, crouched or in the air, and
// the player turns to face the way it aims.

#include <array>

#include "client/shell/game.h"
#include "client/shell/player_control.h"

namespace shell {

namespace {

struct AimGroup {
  int from;  // aim angle, both ends included
  int to;
  int base;  // first frame of the group
};

constexpr int kNoGroup = -1;

constexpr std::array<AimGroup, 9> kAimGroups{{
    {270, 293, 112},
    {294, 337, 28},
    {338, 360, 84},
    {0, 23, 84},
    {24, 67, 56},
    {247, 269, 126},
    {203, 246, 42},
    {157, 202, 98},
    {113, 156, 70},
}};

// Within a group: standing is the base frame, these are added for the other poses.
constexpr int kInAirFrame = 7;
constexpr int kCrouchFrame = 8;
// Straight down has no group of its own; on the ground the level aim stands in.
constexpr int kLevelAimRight = 84;
constexpr int kLevelAimLeft = 98;
constexpr int kFallingPoseAfterMs = 200;

int GroupBase(int aimAngle) {
  for (const AimGroup& group : kAimGroups)
    if (aimAngle >= group.from && aimAngle <= group.to) return group.base;
  return kNoGroup;
}

void TurnToAim(Player& local, int aimAngle) {
  if ((aimAngle >= 270 && aimAngle <= 360) || (aimAngle >= 0 && aimAngle <= 67)) {
    local.facing = 1;
  } else if (aimAngle >= 113 && aimAngle <= 269) {
    local.facing = 0;
  }
}

void ChooseAimFrame(Game& game, Player& local) {
  Control& control = game.shell.control;
  const bool crouched = local.motion == 4 || local.motion == 5;
  bool inAir = local.airborne == 1;
  if (!inAir && local.airborne == 0 && local.fall == 1 && game.Clock() >= control.fallStart + kFallingPoseAfterMs &&
      local.aimMode == 1) {
    inAir = true;
    control.fallingPose = 1;
  }
  const int aimAngle = game.shell.aimAngle;
  TurnToAim(local, aimAngle);
  const int base = GroupBase(aimAngle);
  if (base == kNoGroup) {
    control.aimValid = 0;
    return;
  }
  control.aimValid = 1;
  local.frame = base + (crouched ? kCrouchFrame : inAir ? kInAirFrame : 0);
}

}  // namespace

void AimPose(Game& game) {
  Player* local = game.players.Local();
  if (local == nullptr) return;
  if (local->aimMode > 0 && game.ui.uiActive == 0) ChooseAimFrame(game, *local);
  if (game.shell.control.aimValid == 0 && local->aimMode == 1 && local->airborne == 0 && local->fall == 0) {
    local->frame = local->facing == 1 ? kLevelAimRight : kLevelAimLeft;
  }
}

}  // namespace shell
