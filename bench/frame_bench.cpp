// One game frame on the headless platform, with a screen full of map cells.

#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "client/shell/game_frame.h"

namespace {

// A screen full of map cells on both layers.
void FillScreen(BenchGame& bench) {
  auto& tiles = bench.game.world.tileSet;
  tiles.image = platform::CreateImage(16, 16, 189, 0);
  tiles.tileCount = 189;
  tiles.TileAnim.assign(189, "");
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 40; ++y) {
      bench.game.world.tileMap.Set(x, y, 0, 45);
      bench.game.world.tileMap.Set(x, y, 1, (x + y) % 9);
    }
  bench.game.shell.camera.ScrollX = 8;
}

void BM_GameFrame(benchmark::State& state) {
  BenchGame bench;
  FillScreen(bench);
  for (auto _ : state) {
    bench.ticks.Advance(16);
    bench.graphics.ForgetDrawing();
    shell::RunGameFrame(bench.game);
  }
}
BENCHMARK(BM_GameFrame);

}  // namespace

BENCHMARK_MAIN();
