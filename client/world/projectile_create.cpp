/*
 * Builds a projectile from the caller's position, side, level, power and kind, sets its online
 * identity fields, then sets the starting state of a beam shot or boost trail.
 */
#include "client/world/projectile_create.h"

#include "client/shell/game.h"

namespace world {

Projectile CreateProjectile(Game& game, int x, int y, int side, int angle, int level, float power, int ownerShotId,
                            int kind) {
  Projectile p;
  p.x = float(x);
  p.y = float(y);
  p.side = side;
  p.level = level;
  p.power = power;
  p.kind = kind;
  if (game.shell.onlineMode > 0) {
    if (power != -1) {
      p.ownerShotId = ownerShotId;
      p.timer = game.Clock();
    } else {
      p.netId = game.shell.net.netSequence;
    }
  }
  if (kind == kBeamShot) {
    p.a = float(angle);
    p.b = 0;
    if (angle > 180 && angle < 270) {
      p.x -= 10;
      p.y += 5;
    }
  } else if (kind == kBoostTrail) {
    // A boost trail takes its side as its frame and starts timing now.
    p.frame = side;
    p.timer = game.Clock();
    p.a = 1;
  }
  return p;
}

}  // namespace world
