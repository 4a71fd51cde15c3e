#pragma once
// The sounds, music and images loaded at start-up and kept for the whole run.
// A file that fails to load leaves its slot empty; an empty slot draws and plays nothing.

#include <array>

#include "platform/audio.h"
#include "platform/image.h"

namespace shell {

constexpr int kTitleFrameSlots = 115;

struct Sounds {
  platform::SoundRef jump, shot, spawn, explode, dash, coin, button, levelUp;
};

struct TitleImages {
  platform::ImageRef logo, title, halo, asteroids;
  std::array<platform::ImageRef, kTitleFrameSlots> planet;  // even slots 0 to 108
};

struct GameImages {
  platform::ImageRef beam, beam2, crosshair, mini, chat, zarizoziriz, hud, star, ammo, level, dust, coin, explode;
};

struct Resources {
  Sounds sounds;
  platform::SongRef song;
  TitleImages title;
  GameImages images;
};

}  // namespace shell
