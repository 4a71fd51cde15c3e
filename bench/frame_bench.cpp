// One game frame on the headless platform, with a screen full of map cells.

#include <benchmark/benchmark.h>

#include "client/shell/game.h"
#include "client/shell/game_frame.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"

namespace {

struct BenchGame {
  platform::ManualTicks ticks{1000};
  platform::Random random{1};
  platform::headless::NullGraphics graphics;
  platform::headless::ScriptedInput input;
  platform::headless::NullAudio audio;
  platform::Platform services{graphics, input, audio, ticks, random};
  Game game{services};

  BenchGame() {
    game.players.Create(283, 200, "Bench", 1);
    auto& tiles = game.world.tileSet;
    tiles.image = platform::CreateImage(16, 16, 189, 0);
    tiles.tileCount = 189;
    tiles.TileAnim.assign(189, "");
    for (int x = 0; x < 60; ++x)
      for (int y = 0; y < 40; ++y) {
        game.world.tileMap.Set(x, y, 0, 45);
        game.world.tileMap.Set(x, y, 1, (x + y) % 9);
      }
    game.shell.camera.ScrollX = 8;
  }
};

void BM_GameFrame(benchmark::State& state) {
  BenchGame bench;
  for (auto _ : state) {
    bench.ticks.Advance(16);
    bench.graphics.ForgetDrawing();
    shell::RunGameFrame(bench.game);
  }
}
BENCHMARK(BM_GameFrame);

}  // namespace

BENCHMARK_MAIN();
