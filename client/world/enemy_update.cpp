// One frame of an enemy: waiting to return while dead, shots, then, while the local
// player is near, drawing, touch damage, the ground rules, idle decisions and the
// animations of its actions. In Solo the enemy starts its own jumps; online only the
// server's jump message does.

#include <cmath>

#include "client/shell/game.h"
#include "client/world/effect_create.h"
#include "client/world/enemy_ground.h"
#include "client/world/enemy_parts.h"
#include "client/world/projectile_create.h"
#include "client/world/suit_placement.h"
#include "client/world/world_frame.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::Truncate;

constexpr int kReturnAfterMs = 30000;
constexpr float kFullHealth = 50;
constexpr int kBeamStartLevel = 24;
constexpr float kSeenWidth = 700;
constexpr float kSeenHeight = 480;
constexpr float kTouchDamage = 0.3f;
constexpr int kBreakableKind = 3;

enum Action { kIdle = 0, kShortIdle = 1, kJumpWindUp = 2, kLongIdle = 3 };
constexpr int kIdleFrame = 0;
constexpr int kLastShortIdleFrame = 4;
constexpr int kWindUpFrame = 5;
constexpr int kLastWindUpFrame = 8;
constexpr int kAnimationStepMs = 150;
constexpr int kWindUpStepMs = 100;

// Dead for 30 s: the enemy is put back at home, and a beam shows it coming back.
// It stays dead until the beam has finished.
void ReturnWhenDue(Game& game, Enemy& e) {
  const int now = game.Clock();
  if (now - e.deathTime < kReturnAfterMs) return;
  Projectile beam = CreateProjectile(game, e.homeX, e.homeY, 0, 0, kBeamStartLevel, 0, 0, kMaterialisingBeam);
  beam.homeX = e.homeX;
  beam.homeY = e.homeY;
  beam.alpha = 0;
  game.world.projectiles.push_back(beam);
  e.x = float(e.homeX);
  e.y = float(e.homeY);
  e.health = kFullHealth;
  e.facing = 0;
  e.frame = 0;
  e.airborne = 1;
  e.vSpeed = 0;
  e.deathTime = now;
}

struct Spot {
  float x;
  float y;
};
Spot EnemyOnScreen(const Game& game, const Enemy& e) {
  const shell::Camera& camera = game.shell.camera;
  return {e.x + float(camera.OffsetX), e.y + float(camera.OffsetY)};
}

// Far from the local player an enemy is frozen where it is.
bool SeenByLocalPlayer(const Game& game, const Enemy& e) {
  const shell::Player* local = game.players.Local();
  if (local == nullptr) return false;
  const Spot at = EnemyOnScreen(game, e);
  return std::fabs(local->x - at.x) <= kSeenWidth && std::fabs(local->y - at.y) <= kSeenHeight;
}

void DrawAndTouch(Game& game, Enemy& e) {
  const Spot at = EnemyOnScreen(game, e);
  platform::DrawState& state = game.graphics().State();
  const platform::Image* picture = game.resources.images.zarizoziriz.get();
  state.scaleX = state.scaleY = 1.5f;
  game.graphics().DrawImage(picture, float(Truncate(at.x) - 7), float(Truncate(at.y) - 24), e.frame);
  state.scaleX = state.scaleY = 1;

  shell::Player& local = *game.players.Local();
  platform::Placement body;
  body.image = picture;
  body.frame = e.frame;
  body.x = float(Truncate(at.x));
  body.y = float(Truncate(at.y));
  body.scaleX = body.scaleY = 1.5f;
  if (platform::ImagesCollide(SuitPlacement(game, local, local.x, local.y), body)) {
    local.health = local.health > 0 ? local.health - kTouchDamage : 0;
  }
  e.landing = -1;
}

bool Breakable(const Game& game, int column, int row) {
  return game.world.tileSet.KindOf(game.world.tileMap.At(column, row, 1)) == kBreakableKind;
}

// What a landing does besides standing the enemy on its feet: in Solo it breaks
// breakable tiles under its feet, and dust rises from a foot on plain ground, except
// for an enemy that wakes from its return.
void Landed(Game& game, Enemy& e, const EnemyFeet& feet) {
  std::array<bool, 3> breakable{};
  for (size_t foot = 0; foot < 3; ++foot) breakable[foot] = feet.solid[foot] && Breakable(game, feet.columns[foot], feet.row);
  if (game.shell.onlineMode == 0) {
    TileMap& map = game.world.tileMap;
    for (size_t foot = 0; foot < 3; ++foot) {
      if (!breakable[foot]) continue;
      const int column = feet.columns[foot];
      AddDebris(game, column * 24 + 7, feet.row * 24 + 7, game.world.tileSet.ParticleColourOf(map.At(column, feet.row, 1)));
      map.Set(column, feet.row, 1, kEmptyCell);
    }
  }
  if (e.life != kEnemyWaking) {
    // A right-facing picture stands 9 pixels further left in its frame.
    const float x = e.facing == 1 ? e.x - 9 : e.x;
    const int groundY = feet.row * 24;
    if (feet.solid[0] && !breakable[0] && !breakable[1]) AddLandingDust(game, x, 15, 30, groundY);
    if (feet.solid[2] && !breakable[1] && !breakable[2]) AddLandingDust(game, x, 80, 95, groundY);
  }
  e.life = kEnemyActive;
}

// Now and then an idle enemy plays an animation, or, in Solo, winds up for a jump.
void DecideWhenIdle(Game& game, Enemy& e) {
  if (e.airborne == 1 || e.action != kIdle || e.edgeFall != 0) return;
  platform::Random& random = game.platform.random;
  e.frame = EnemyFrame(e, kIdleFrame);
  if (random.Int(1, 25) != 15) {
    if (random.Int(1, 100) == 50) {
      if (e.health == 1 && random.Int(1, 5) != 3) {
        e.action = kLongIdle;
        e.frame = EnemyFrame(e, kWindUpFrame);
      } else {
        e.action = kShortIdle;
        e.frame = EnemyFrame(e, kIdleFrame);
      }
      e.animTime = game.Clock();
    }
  } else if (game.shell.onlineMode == 0) {
    e.action = kJumpWindUp;
    e.frame = EnemyFrame(e, kWindUpFrame);
  }
}

// In Solo the jump goes at a random height, mostly away from the local player.
void StartJump(Game& game, Enemy& e) {
  e.airborne = 1;
  if (game.shell.onlineMode != 0) return;
  platform::Random& random = game.platform.random;
  e.vSpeed = random.Real(-5, -3);
  const shell::Player* local = game.players.Local();
  const float playerX = (local ? local->x : 0) + float(game.shell.camera.camTileX * 24);
  if (random.Int(0, 10) == 5) {
    e.facing = playerX > e.x ? 1 : 0;
  } else {
    e.facing = playerX <= e.x ? 1 : 0;
  }
}

// The animation of the running action; the wind-up ends in a jump.
void StepAction(Game& game, Enemy& e) {
  if (e.action != kShortIdle && e.action != kLongIdle && e.action != kJumpWindUp) return;
  const int now = game.Clock();
  const int stepMs = e.action == kJumpWindUp ? kWindUpStepMs : kAnimationStepMs;
  if (now - e.animTime < stepMs) return;
  e.animTime = now;
  e.frame += 1;
  const int last = e.action == kShortIdle ? kLastShortIdleFrame : kLastWindUpFrame;
  if (e.frame <= EnemyFrame(e, last)) return;
  e.frame = EnemyFrame(e, kIdleFrame);
  const bool jump = e.action == kJumpWindUp;
  e.action = kIdle;
  if (jump) StartJump(game, e);
}

}  // namespace

bool UpdateEnemy(Game& game, Enemy& e) {
  if (e.exists != 1) return true;
  if (e.life == kEnemyDead) {
    ReturnWhenDue(game, e);
    return true;
  }
  TakeShots(game, e);
  if (e.life == kEnemyDead || !SeenByLocalPlayer(game, e)) return true;

  DrawAndTouch(game, e);
  TileMap& map = game.world.tileMap;
  const EnemyFeet feet = TryLanding(map, e);
  if (feet.AnySolid()) Landed(game, e, feet);
  StepEnemyBody(map, e);
  DecideWhenIdle(game, e);
  StepAction(game, e);
  return true;
}

}  // namespace world
