/*
 * Sets up a headless game for the world tests and drives it one frame at a time. The constructor
 * adds the local player, fills every image the world code draws with plain grey masked frames,
 * builds a 189-tile set in which only the breakable tile has a kind and a particle colour, and
 * puts the camera on the first screen, so screen x is world x minus 8. Tests add cells, enemies
 * and projectiles, call Step, then read the results back through the helpers that filter effects,
 * projectiles, drawn images and pending messages by kind.
 */
#include "tests/world/gameplay_fixture.h"

namespace world_test {

namespace {

platform::ImageRef Opaque(int w, int h, int frames, bool midHandle = false) {
  platform::ImageRef image = platform::CreateImage(w, h, frames, platform::kImageMasked);
  // Each frame is one uniform colour, so anything drawn from these images is solid.
  for (platform::Pixmap& frame : image->frames) frame = platform::Pixmap(w, h, platform::Argb(200, 200, 200));
  if (midHandle) platform::MidHandle(*image);
  return image;
}

}  // namespace

Gameplay::Gameplay() {
  local = &h.AddLocalPlayer();
  h.game.ui.suitSheets[1] = Opaque(48, 64, 140);

  shell::GameImages& i = h.game.resources.images;
  i.beam2 = Opaque(9, 9, 5, true);
  i.zarizoziriz = Opaque(80, 64, 32);
  i.ammo = Opaque(21, 19, 6, true);
  i.coin = Opaque(10, 14, 4);
  i.explode = Opaque(32, 32, 19);
  i.dust = Opaque(8, 8, 1, true);
  i.level = Opaque(20, 23, 5);

  world::TileSet& tiles = h.game.world.tileSet;
  tiles.image = Opaque(16, 16, 189);
  tiles.tileCount = 189;
  // The tile tables are sized to the 189-tile image so that every tile index a test sets has an
  // entry.
  tiles.TileKind.assign(189, 0);
  tiles.TileAnim.assign(189, "");
  tiles.TileAnimImage.assign(189, nullptr);
  tiles.TileParticleColour.assign(189, {0, 0, 0});
  // Only the breakable tile gets kind 3 and a particle colour; every other tile stays kind 0 with
  // black particles.
  tiles.TileKind[kBreakableTile] = 3;
  tiles.TileParticleColour[kBreakableTile] = kBreakableColour;

  // The first screen of a room two screens wide and one high, as entering it leaves the view.
  shell::Camera& camera = h.game.shell.camera;
  // A scroll of 8 with an offset of -8 shifts world x 240 to screen x 232, as the enemy tests
  // expect; the room spans columns 0 to 54 and rows 0 to 19.
  camera.ScrollX = 8;
  camera.OffsetX = -8;
  camera.roomLeft = 0;
  camera.roomRight = 54;
  camera.roomTop = 0;
  camera.roomBottom = 19;
  h.game.shell.frameDelta = 1;
  // The local player well away from everything unless a test moves it.
  local->x = 300;
  local->y = 2000;
}

// frameDelta is set back to 1 on each frame, so speeds are pixels per frame. Projectiles update
// before enemies, and the camera offsets are saved as the previous ones before effects run.
void Gameplay::Step(uint32_t milliseconds) {
  h.ticks.Advance(milliseconds);
  h.graphics.ForgetDrawing();
  Game& g = h.game;
  g.shell.frameDelta = 1;
  world::UpdateProjectiles(g);
  world::UpdateEnemies(g);
  g.shell.prevOffsetX = g.shell.camera.OffsetX;
  g.shell.prevOffsetY = g.shell.camera.OffsetY;
  world::UpdateEffects(g);
}

shell::Player& Gameplay::AddRemote(int slot, float worldX, float worldY) {
  shell::Player* p = h.game.players.CreateAt(slot, 0, 0, "P" + std::to_string(slot), 1);
  p->x = worldX;
  p->y = worldY;
  return *p;
}

void Gameplay::GiveGiantSuit() { h.game.ui.suitSheets[1] = Opaque(400, 400, 140); }

// Home is the start position truncated to whole pixels, and the return after death puts the enemy
// back there; ids count from 1 by list size.
world::Enemy& Gameplay::AddEnemy(float x, float y) {
  world::Enemy e;
  e.x = x;
  e.y = y;
  e.homeX = int(x);
  e.homeY = int(y);
  e.exists = 1;
  e.health = 50;
  e.enemyId = int(h.game.world.enemies.size()) + 1;
  h.game.world.enemies.push_back(e);
  return h.game.world.enemies.back();
}

// Each pending reliable message becomes "kind a b e", the form the online tests compare.
std::vector<std::string> Gameplay::Pending() const {
  std::vector<std::string> out;
  for (const net::ReliableMessage& m : h.game.net.pendingMessages)
    out.push_back(std::to_string(m.kind) + " " + std::to_string(m.a) + " " + std::to_string(m.b) + " " +
                  std::to_string(m.e));
  return out;
}

int Gameplay::CountEffects(int kind) const { return int(EffectsOf(kind).size()); }

int Gameplay::CountProjectiles(int kind) const { return int(ProjectilesOf(kind).size()); }

std::vector<world::Effect> Gameplay::EffectsOf(int kind) const {
  std::vector<world::Effect> out;
  for (const world::Effect& e : h.game.world.effects)
    if (e.kind == kind) out.push_back(e);
  return out;
}

std::vector<world::Projectile> Gameplay::ProjectilesOf(int kind) const {
  std::vector<world::Projectile> out;
  for (const world::Projectile& p : h.game.world.projectiles)
    if (p.kind == kind) out.push_back(p);
  return out;
}

// Draws are matched by raw image pointer, so only draws of this exact image count.
std::vector<platform::headless::DrawnImage> Gameplay::DrawnFrom(const platform::ImageRef& image) const {
  std::vector<platform::headless::DrawnImage> out;
  for (const auto& drawn : h.graphics.images)
    if (drawn.image == image.get()) out.push_back(drawn);
  return out;
}

}  // namespace world_test
