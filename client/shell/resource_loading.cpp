// Loading the sounds, the music and the images of the resource table.

#include <cstdio>

#include "client/shell/game.h"
#include "client/shell/startup.h"

namespace shell {

using platform::ImageRef;

namespace {

constexpr platform::Rgb kMagenta{255, 0, 255};
constexpr platform::Rgb kBlack{0, 0, 0};
constexpr int kDefaultFlags = platform::kImageMasked | platform::kImageFiltered;

// Reads the mask colour from the draw state at call time, so whatever the caller last set decides
// which colour becomes transparent. On failure it prints a message and returns an empty reference.
ImageRef LoadImage(Game& game, const std::string& path, int flags) {
  ImageRef image = platform::LoadImage(path, flags, game.graphics().State().maskColour);
  if (!image) std::fprintf(stderr, "Image %s could not be loaded\n", path.c_str());
  return image;
}

// Cuts the file into frames cells of cellW by cellH, starting at frame 0. The centre handle is set
// only when the load succeeded.
ImageRef LoadStrip(Game& game, const std::string& path, int cellW, int cellH, int frames, int flags,
                   bool midHandle) {
  ImageRef image = platform::LoadAnimImage(path, cellW, cellH, 0, frames, flags, game.graphics().State().maskColour);
  if (!image) {
    std::fprintf(stderr, "Image %s could not be loaded\n", path.c_str());
  } else if (midHandle) {
    platform::MidHandle(*image);
  }
  return image;
}

platform::SoundRef LoadSound(Game& game, const std::string& path) {
  platform::SoundRef sound = game.platform.audio.LoadSound(path);
  if (!sound) std::fprintf(stderr, "Sound %s could not be loaded\n", path.c_str());
  return sound;
}

// "planet" + the frame number padded with zeros to four digits + ".bmp".
std::string PlanetFramePath(int n) {
  // Six becomes "gfx/movies/title/planet0006.bmp", which fits the 64-byte buffer; snprintf would
  // cut a longer path rather than overrun it.
  char name[64];
  std::snprintf(name, sizeof name, "gfx/movies/title/planet%04d.bmp", n);
  return name;
}

}  // namespace

// Each sound loads on its own, so one failure leaves only that slot empty.
void LoadSounds(Game& game) {
  Sounds& s = game.resources.sounds;
  s.jump = LoadSound(game, "sfx/jump.wav");
  s.shot = LoadSound(game, "sfx/shot.wav");
  s.spawn = LoadSound(game, "sfx/spawn.wav");
  s.explode = LoadSound(game, "sfx/explode.wav");
  s.dash = LoadSound(game, "sfx/dash.wav");
  s.coin = LoadSound(game, "sfx/coin.wav");
  s.button = LoadSound(game, "sfx/button.wav");
  s.levelUp = LoadSound(game, "sfx/levelup.wav");
}

void StartMusic(Game& game) {
  auto& audio = game.platform.audio;
  // The music system is started before the song is loaded. If the load fails, it stays started
  // with no song.
  audio.StartMusic(platform::MusicSetup{});
  game.resources.song = audio.LoadSong("sfx/SMET2.IT");
  if (!game.resources.song) {
    std::fprintf(stderr, "Music sfx/SMET2.IT could not be loaded: no music\n");
    return;
  }
  audio.SetSongVolume(game.resources.song.get(), 100);
  audio.SetSongLooping(game.resources.song.get(), true);
}

void LoadTitleImages(Game& game) {
  // This must come before the loads, since each load reads the mask colour when it is called.
  game.graphics().State().maskColour = kMagenta;
  TitleImages& t = game.resources.title;
  t.logo = LoadImage(game, "gfx/misc/logo.png", 3);
  t.title = LoadImage(game, "gfx/misc/title.png", kDefaultFlags);
  t.halo = LoadImage(game, "gfx/misc/halo.png", 3);
  t.asteroids = LoadStrip(game, "gfx/misc/asteroids.png", 32, 28, 5, 7, true);
}

void LoadTitleAnimation(Game& game) {
  // Loads the even frames 0 to 108, which is 55 images. The odd slots and slots 109 to 114 stay
  // empty.
  for (int n = 0; n <= 108; n += 2) {
    game.resources.title.planet[size_t(n)] = LoadImage(game, PlanetFramePath(n), 3);
  }
}

// Only the planet frames and the asteroid strip are freed; logo, title and halo stay loaded.
void ReleaseTitleImages(Game& game) {
  for (ImageRef& frame : game.resources.title.planet) frame.reset();
  game.resources.title.asteroids.reset();
}

void LoadGameImages(Game& game) {
  auto& mask = game.graphics().State().maskColour;
  GameImages& i = game.resources.images;
  mask = kMagenta;
  i.beam = LoadStrip(game, "gfx/misc/beam.png", 21, 14, 3, 3, false);
  i.beam2 = LoadStrip(game, "gfx/misc/beam2.bmp", 9, 9, 5, 7, true);
  i.crosshair = LoadImage(game, "gfx/misc/crosshair.bmp", 1);
  i.mini = LoadImage(game, "gfx/misc/mini.png", kDefaultFlags);
  i.chat = LoadImage(game, "gfx/misc/chat.png", 3);
  i.zarizoziriz = LoadStrip(game, "gfx/misc/zarizoziriz.png", 80, 64, 32, 3, false);
  i.hud = LoadImage(game, "gfx/misc/HUD.png", 3);
  i.star = LoadImage(game, "gfx/misc/star.png", 7);
  // LoadImage has no handle option, so the centre handle is set afterwards and only on an image
  // that loaded.
  if (i.star) platform::MidHandle(*i.star);
  i.ammo = LoadStrip(game, "gfx/misc/ammo.png", 21, 19, 6, 7, true);
  i.level = LoadStrip(game, "gfx/misc/level.png", 20, 23, 5, 3, false);
  i.dust = LoadImage(game, "gfx/misc/dust.bmp", 7);
  if (i.dust) platform::MidHandle(*i.dust);
  i.coin = LoadStrip(game, "gfx/misc/coin.png", 10, 14, 4, 3, false);
  // The explosion strip uses black as its transparent colour. Magenta is set back afterwards so
  // later loads see it again.
  mask = kBlack;
  i.explode = LoadStrip(game, "gfx/misc/explode.png", 32, 32, 19, 7, false);
  mask = kMagenta;
}

}  // namespace shell
