/*
 * Picks one of the map's "x,y" start points at random, splits that cell into the screen holding it
 * and a pixel position inside that screen, and puts the local player there. PlaceLocalPlayer only
 * sets the camera's tile origin and the spawn point. EnterScreen runs afterwards in both branches
 * and takes the room's edges and background for that screen. The spark burst needs world pixels,
 * so the player's screen-local position is shifted back by the camera's tile origin.
 */
#include <iostream>

#include "client/shell/game.h"
#include "client/world/world_frame.h"
#include "platform/diagnostics.h"
#include "platform/text.h"

namespace world {

namespace {

constexpr int kSpawnSparks = 101;

struct StartCell {
  int x = 0;
  int y = 0;
};

// "x,y" of a start point; the loader writes them, so both numbers are there.
StartCell ParseStartPoint(const std::string& entry) {
  // The comma's position splits the entry: the text before it is x and the text after it is y.
  const int comma = platform::Instr(entry, ",");
  return {platform::TextToInt(platform::Left(entry, comma - 1)), platform::TextToInt(platform::Mid(entry, comma + 1))};
}

void PlaceLocalPlayer(Game& game, const StartCell& cell) {
  shell::ShellState& s = game.shell;
  s.camera.ScrollX = 8;
  // For cell.x = 2 * kScreenColumns + 5 the camera starts at column 2 * kScreenColumns and spawnX
  // is 5 * 24 - 26 = 94; kScreenRows splits the y pair the same way.
  s.camera.camTileX = (cell.x / kScreenColumns) * kScreenColumns;
  s.camera.camTileY = (cell.y / kScreenRows) * kScreenRows;
  s.spawnX = (cell.x % kScreenColumns) * 24 - 26;
  s.spawnY = (cell.y % kScreenRows) * 24 - 48;
  shell::Player* local = game.players.Local();
  if (!local) return;
  local->x = float(s.spawnX);
  local->y = float(s.spawnY);
  local->motion = -1;
  local->frame = 13;
  local->aimMode = 0;
  local->airborne = 0;
  local->fall = 0;
}

}  // namespace

void SpawnLocalPlayer(Game& game) {
  const auto& points = game.world.StartPoints;
  platform::PrintLine("Spawn Total: " + std::to_string(points.size()));
  if (points.empty()) {
    // Nowhere to go: the player stays where it is, on the screen the camera shows.
    std::cerr << "The map has no start point for this mode; the player stays where it is\n";
  } else {
    // choice indexes the list, so with a single start point it is always 0.
    const int choice = game.platform.random.Int(0, int(points.size()) - 1);
    PlaceLocalPlayer(game, ParseStartPoint(points[size_t(choice)]));
  }
  // Comes after the placement so that the room edges, offsets and background follow the new camera
  // origin; it also snaps the player's y down to a multiple of 24.
  EnterScreen(game);
  game.PlaySound(game.resources.sounds.spawn);
  if (const shell::Player* local = game.players.Local()) {
    const shell::Camera& camera = game.shell.camera;
    SpawnBurst(game, platform::Truncate(local->x + float(camera.camTileX * 24)),
               platform::Truncate(local->y + 96 + float(camera.camTileY * 24)), 0);
  }
}

void SpawnBurst(Game& game, int x, int y, int level) {
  platform::Random& random = game.platform.random;
  // The sparks share one y, and each x lands 30 to 60 pixels right of the given point.
  for (int i = 0; i < kSpawnSparks; ++i) {
    Effect spark;
    spark.kind = kSpawnSpark;
    spark.x = float(x + random.Int(30, 60));
    spark.y = float(y);
    spark.alpha = 1;
    spark.dir = 0;
    spark.fade = 15;
    spark.side = random.Int(0, 1);
    spark.scale2 = random.Real(0.1f, 1);
    spark.speed = random.Real(-7, 7);
    spark.level = level;
    spark.growth = random.Real(0.01f, 0.03f);
    spark.size = random.Real(0.1f, 2);
    game.world.effects.push_back(spark);
  }
}

}  // namespace world
