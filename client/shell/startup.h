#pragma once

struct Game;

namespace shell {

// Reads the settings, opens the window, loads sounds, music and images, runs the
// title screen until the welcome window closes, and loads the first map. Runs
// once; false when the window cannot be opened. After the title menu's "Quit" it
// returns at once with `quitRequested` set.
bool Startup(Game& game);

// The title screen's planet animation and frame pacing.
struct TitleAnimation {
  double accumulator = 0;
  double planetTimer = 0;
  int planetFrame = 0;
};

// The title screen's loop, until the welcome window (slot 11) is empty or the player quits.
void RunTitleScreen(Game& game);
// One title frame: backdrop, planet, halo, asteroids, logo, windows and pointer.
void DrawTitleFrame(Game& game, TitleAnimation& anim);
// Appends a title asteroid; `x` is its starting x.
void AddTitleAsteroid(Game& game, int x);

void LoadSounds(Game& game);
void StartMusic(Game& game);
void LoadTitleImages(Game& game);
void LoadTitleAnimation(Game& game);
void ReleaseTitleImages(Game& game);
void LoadGameImages(Game& game);

}  // namespace shell
