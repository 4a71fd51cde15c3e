#pragma once
// The game context: every process-wide table and value of the client, owned by
// the subsystem that creates it, reachable from here. A test makes a fresh one.

#include "client/net/net_state.h"
#include "client/shell/char_data.h"
#include "client/shell/player.h"
#include "client/shell/resources.h"
#include "client/shell/settings.h"
#include "client/shell/shell_state.h"
#include "client/ui/ui_state.h"
#include "client/world/world_state.h"
#include "platform/platform.h"

struct Game {
  explicit Game(platform::Platform& services) : platform(services) {}

  platform::Platform& platform;
  shell::Settings settings;
  shell::ShellState shell;
  shell::CharData charData;
  shell::Resources resources;
  shell::PlayerTable players;
  world::WorldState world;
  ui::UiState ui;
  net::NetState net;

  // Milliseconds of game time; every timer compares against it.
  int Clock() { return shell.clock.Read(platform.ticks); }
  platform::Graphics& graphics() { return platform.graphics; }
  platform::Input& input() { return platform.input; }
  void PlaySound(const platform::SoundRef& sound) {
    if (settings.soundOn == 1) platform.audio.PlaySound(sound.get());
  }
};
