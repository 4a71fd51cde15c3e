// The game frame with a heavy Solo scene: an enemy every 60 pixels along a floor
// across the whole map (200 of them, a score within reach of the player), shots
// fired every few frames, and bursts of debris, explosions and spawn sparks on top
// of the sparks the shots leave. The frame's CPU time is shown beside the 16.7 ms
// that one frame may take at 60 Hz.
//
// The headless screen records every drawing call, which a real screen does not do,
// so the figures are on the safe side.

#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/bench_game.h"
#include "client/shell/game_frame.h"
#include "client/world/effect_create.h"
#include "client/world/projectile_create.h"
#include "client/world/world_frame.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kEnemies = 200;
constexpr int kFloorRow = 12;

platform::ImageRef Opaque(int w, int h, int frames, bool midHandle = false) {
  platform::ImageRef image = platform::CreateImage(w, h, frames, platform::kImageMasked);
  for (platform::Pixmap& frame : image->frames) frame = platform::Pixmap(w, h, platform::Argb(180, 90, 200));
  if (midHandle) platform::MidHandle(*image);
  return image;
}

class HeavyScene {
 public:
  HeavyScene() {
    Game& game = bench_.game;
    game.ui.suitSheets[1] = Opaque(48, 64, 140);
    shell::GameImages& i = game.resources.images;
    i.beam2 = Opaque(9, 9, 5, true);
    i.zarizoziriz = Opaque(80, 64, 32);
    i.ammo = Opaque(21, 19, 6, true);
    i.coin = Opaque(10, 14, 4);
    i.explode = Opaque(32, 32, 19);
    i.dust = Opaque(8, 8, 1, true);
    i.level = Opaque(20, 23, 5);

    world::TileSet& tiles = game.world.tileSet;
    tiles.image = Opaque(16, 16, 189);
    tiles.tileCount = 189;
    tiles.TileAnim.assign(189, "");
    tiles.TileKind.assign(189, 0);
    tiles.TileParticleColour.assign(189, {150, 100, 50});
    for (int x = 0; x < world::kMapColumns; ++x) game.world.tileMap.Set(x, kFloorRow + 3, 1, 1);
    for (int x = 0; x < 60; ++x)
      for (int y = 0; y < 12; ++y) game.world.tileMap.Set(x, y, 0, 45);

    shell::Camera& camera = game.shell.camera;
    camera.ScrollX = 8;
    camera.OffsetX = -8;
    camera.roomRight = 54;
    camera.roomBottom = 19;
    shell::Player& local = *game.players.Local();
    local.x = 100;
    local.y = 100;
    local.colour = 1;
    PlaceEnemies();
    for (int warm = 0; warm < 300; ++warm) Frame();  // until the lists hold what they hold from then on
  }

  void Frame() {
    Feed();
    bench_.ticks.Advance(16);
    bench_.graphics.ForgetDrawing();
    shell::RunGameFrame(bench_.game);
    ++frame_;
  }

  const world::WorldState& World() const { return bench_.game.world; }

 private:
  void PlaceEnemies() {
    auto& enemies = bench_.game.world.enemies;
    enemies.clear();
    for (int i = 0; i < kEnemies; ++i) {
      world::Enemy e;
      e.x = float(200 + i * 60);
      e.y = float(kFloorRow * 24);
      e.homeX = int(e.x);
      e.homeY = int(e.y);
      e.exists = 1;
      e.health = 50;
      e.enemyId = i + 1;
      enemies.push_back(e);
    }
  }

  // Shots, bursts and enemies put back, so every frame carries about the same load.
  void Feed() {
    Game& game = bench_.game;
    if (frame_ % 4 == 0) {
      const int y = 150 + (frame_ / 4 % 8) * 20;
      game.world.projectiles.push_back(world::CreateProjectile(game, 150, y, 1, 0, frame_ % 3, -1, 0, world::kBeamShot));
    }
    if (frame_ % 10 == 0) world::AddDebris(game, 300 + frame_ % 200, 200, {120, 80, 40});
    if (frame_ % 15 == 0) world::AddEnemyExplosion(game, 400, 250);
    if (frame_ % 30 == 0) world::SpawnBurst(game, 250, 300, frame_ % 2);
    if (frame_ % 240 == 0) PlaceEnemies();
  }

  BenchGame bench_;
  int frame_ = 0;
};

void BM_HeavyGameFrame(benchmark::State& state) {
  HeavyScene scene;
  double effects = 0, projectiles = 0;
  const std::clock_t start = std::clock();
  for (auto _ : state) {
    scene.Frame();
    effects += double(scene.World().effects.size());
    projectiles += double(scene.World().projectiles.size());
  }
  const double cpuMs = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
  const double frames = double(state.iterations());
  state.counters["frame_cpu_ms"] = cpuMs / frames;
  state.counters["budget_ms"] = kFrameBudgetMs;
  state.counters["budget_used_pct"] = 100.0 * cpuMs / frames / kFrameBudgetMs;
  state.counters["effects"] = effects / frames;
  state.counters["projectiles"] = projectiles / frames;
  state.counters["enemies"] = double(kEnemies);
}
BENCHMARK(BM_HeavyGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
