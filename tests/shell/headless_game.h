#pragma once
// A game context on the headless platform: scripted input, recorded drawing and
// sound, and a clock that moves only when the test says so.

#include "client/shell/game.h"
#include "client/shell/game_frame.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"

struct HeadlessGame {
  HeadlessGame() : ticks(ownTicks) {}
  // A game on a clock it shares with other games, for tests that run several.
  explicit HeadlessGame(platform::ManualTicks& shared) : ticks(shared) {}
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  platform::ManualTicks ownTicks{1000};
  platform::ManualTicks& ticks;
  platform::Random random{1};
  platform::headless::NullGraphics graphics{&ticks};
  platform::headless::ScriptedInput input;
  platform::headless::NullAudio audio;
  platform::Platform services{graphics, input, audio, ticks, random};
  Game game{services};

  // The local player as start-up makes it, for tests that skip start-up.
  shell::Player& AddLocalPlayer(const std::string& name = "Player") {
    game.settings.playerName = name;
    game.players.Create(0, 0, name, 1);
    game.Clock();  // the first reading starts the clock
    return *game.players.Local();
  }

  // Moves the clock on and runs one frame, forgetting the previous frame's drawing.
  void Frame(uint32_t milliseconds = 16) {
    ticks.Advance(milliseconds);
    graphics.ForgetDrawing();
    shell::RunGameFrame(game);
  }

  const platform::headless::DrawnText* TextAt(int x, int y) const {
    for (const auto& t : graphics.texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
};
