#pragma once
// A game on the headless platform for benchmarks, with the local player in slot 0.

#include "client/shell/game.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"

struct BenchGame {
  platform::ManualTicks ticks{1000};
  platform::Random random{1};
  platform::headless::NullGraphics graphics;
  platform::headless::ScriptedInput input;
  platform::headless::NullAudio audio;
  platform::Platform services{graphics, input, audio, ticks, random};
  Game game{services};

  BenchGame() { game.players.Create(283, 200, "Bench", 1); }
};
