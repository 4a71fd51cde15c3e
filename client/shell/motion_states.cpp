// What each motion state does to a player's frame, facing and position. The
// local player is moved by its own control; the others move here by the step of
// the state they last reported, until the next position update arrives.

#include <array>

#include "client/shell/game.h"
#include "client/shell/player_update.h"

namespace shell {

namespace {

enum class FrameRule {
  Keep,
  Set,        // every player
  LocalSet,   // the local player only
  WalkLeft,   // the walk cycle 15..20
  WalkRight,  // the walk cycle 1..6
};

constexpr int kNoFacing = -1;

struct MotionRule {
  FrameRule frameRule = FrameRule::Keep;
  int frame = 0;
  int remoteStep = 0;
  int facing = kNoFacing;
  bool facingLocalOnly = false;
  bool drops = false;  // y + 4: the falling forms other players report
};

constexpr int kMotionStates = 32;

constexpr std::array<MotionRule, kMotionStates> kRules{{
    /* 0 */ {FrameRule::Set, 14, 0, kNoFacing, false, false},
    /* 1 */ {FrameRule::Set, 0, 0, kNoFacing, false, false},
    /* 2 */ {FrameRule::WalkLeft, 0, -3, 0, false, false},
    /* 3 */ {FrameRule::WalkRight, 0, 3, 1, false, false},
    /* 4 */ {FrameRule::Set, 22, 0, kNoFacing, false, false},
    /* 5 */ {FrameRule::Set, 8, 0, kNoFacing, false, false},
    /* 6 */ {FrameRule::LocalSet, 21, 0, 0, true, false},
    /* 7 */ {FrameRule::LocalSet, 7, 0, 1, true, false},
    /* 8 */ {FrameRule::LocalSet, 21, -3, 0, false, false},
    /* 9 */ {FrameRule::LocalSet, 7, 3, 1, false, false},
    /* 10 */ {FrameRule::Keep, 0, -3, 0, false, false},
    /* 11 */ {FrameRule::Keep, 0, 3, 1, false, false},
    /* 12 */ {},
    /* 13 */ {},
    /* 14 */ {FrameRule::Set, 21, 0, kNoFacing, false, true},
    /* 15 */ {FrameRule::Set, 7, 0, kNoFacing, false, true},
    /* 16 */ {FrameRule::Set, 21, -3, kNoFacing, false, true},
    /* 17 */ {FrameRule::Set, 7, 3, kNoFacing, false, true},
    /* 18 */ {FrameRule::Keep, 0, 0, kNoFacing, false, true},
    /* 19 */ {FrameRule::Keep, 0, 0, kNoFacing, false, true},
    /* 20 */ {FrameRule::Keep, 0, -3, kNoFacing, false, true},
    /* 21 */ {FrameRule::Keep, 0, 3, kNoFacing, false, true},
    /* 22 */ {FrameRule::WalkLeft, 0, -4, 0, false, false},
    /* 23 */ {FrameRule::WalkRight, 0, 4, 1, false, false},
    /* 24 */ {FrameRule::Keep, 0, -4, kNoFacing, false, false},
    /* 25 */ {FrameRule::Keep, 0, 4, kNoFacing, false, false},
    /* 26 */ {FrameRule::Keep, 0, -4, 0, false, false},
    /* 27 */ {FrameRule::Keep, 0, 4, 1, false, false},
    /* 28 */ {FrameRule::Set, 21, -4, kNoFacing, false, true},
    /* 29 */ {FrameRule::Set, 7, 4, kNoFacing, false, true},
    /* 30 */ {FrameRule::Keep, 0, -4, kNoFacing, false, true},
    /* 31 */ {FrameRule::Keep, 0, 4, kNoFacing, false, true},
}};

constexpr int kWalkStepMs = 100;
constexpr float kFallSpeedCap = 4.0f;
constexpr float kGravity = 0.3f;
// Holding the right button while still rising floats the jump a little longer.
constexpr float kFloatLift = 0.2f;

void StepWalkCycle(PlayerWork& work, Player& player, int first, int last, int now) {
  if (now - player.animTime >= kWalkStepMs) {
    work.frame += 1;
    player.animTime = now;
  }
  if (work.frame < first || work.frame > last) work.frame = first;
}

void ApplyGravity(Game& game, PlayerWork& work) {
  work.y += work.vSpeed;
  work.vSpeed = work.vSpeed >= kFallSpeedCap ? kFallSpeedCap : work.vSpeed + kGravity;
  if (work.vSpeed < 0 && game.input().MouseDown(2)) work.vSpeed -= kFloatLift;
}

}  // namespace

void ApplyMotionState(Game& game, Player& player, PlayerWork& work, bool isLocal, int now) {
  // Other clients can report any number; states outside the table do nothing.
  if (work.motion < 0 || work.motion >= kMotionStates) return;
  const MotionRule& rule = kRules[size_t(work.motion)];

  switch (rule.frameRule) {
    case FrameRule::Keep:
      break;
    case FrameRule::Set:
      work.frame = rule.frame;
      break;
    case FrameRule::LocalSet:
      if (isLocal) work.frame = rule.frame;
      break;
    case FrameRule::WalkLeft:
      StepWalkCycle(work, player, 15, 20, now);
      break;
    case FrameRule::WalkRight:
      StepWalkCycle(work, player, 1, 6, now);
      break;
  }
  if (rule.facing != kNoFacing && (isLocal || !rule.facingLocalOnly)) work.facing = rule.facing;
  if (!isLocal) work.x += float(rule.remoteStep);
  if (rule.drops) work.y += 4;
  if (isLocal && work.motion >= 6 && work.motion <= 9) ApplyGravity(game, work);
}

}  // namespace shell
