// One shot from the local player: a unit of ammunition, a beam from the muzzle
// point of the suit frame and, online, the shot message the server relays.

#include "client/net/net_frame.h"
#include "client/shell/game.h"
#include "client/shell/player_control.h"
#include "client/world/projectile_create.h"
#include "platform/text.h"

namespace shell {

namespace {

// Suit images are drawn at this scale; muzzle points are in the image's own pixels.
constexpr double kSuitScale = 1.5;
constexpr int kReliableShot = 1;
// The shot message tells facing right from facing left by the weapon code.
constexpr int kRightFacingWeaponCode = 3;

}  // namespace

void FireShot(Game& game, int frame, int angle, int kind) {
  Player* player = game.players.Local();
  if (player == nullptr) return;
  Player& local = *player;
  int& ammo = game.shell.progress.ammo;
  if (ammo <= 0) return;
  ammo -= 1;

  // A frame the table has no row for has no muzzle point, as a row of zeros.
  if (frame < 0 || frame >= kCharDataFrames) return;
  const auto& muzzle = game.charData.table[size_t(frame)];
  if (muzzle[0] + muzzle[1] <= 0) return;
  const int mx = platform::Truncate(muzzle[0] * kSuitScale);
  const int my = platform::Truncate(muzzle[1] * kSuitScale);
  game.PlaySound(game.resources.sounds.shot);

  if (angle == kStraightAhead) angle = local.facing == 1 ? 0 : 180;
  const Camera& camera = game.shell.camera;
  const int worldX = platform::Truncate(local.x + float(mx)) - camera.OffsetX;
  const int worldY = platform::Truncate(local.y + float(my) - float(camera.OffsetY));
  game.world.projectiles.push_back(
      world::CreateProjectile(game, worldX, worldY, local.facing, angle, local.weapon, -1, 0, kind));

  if (game.shell.onlineMode > 0) {
    const int weaponCode = local.weapon + (local.facing == 1 ? kRightFacingWeaponCode : 0);
    net::QueueReliable(game, worldX, worldY, weaponCode, angle, kReliableShot);
  }
}

}  // namespace shell
