#pragma once
// Where the fixed-size game picture sits inside a window of any size, and how
// pointer positions in the window map back to picture pixels. Pure arithmetic,
// shared by the presenter (letterboxing) and the input (mouse coordinates).

namespace platform::sdl {

struct WindowLayout {
  int pictureWidth = 640;  // the game's logical screen
  int pictureHeight = 480;
  // The picture's rectangle inside the window, in window coordinates.
  int x = 0;
  int y = 0;
  int w = 640;
  int h = 480;
};

// Fits the picture into the window, centred, with black bars where the shapes
// differ: scaled by the largest whole factor that fits when that covers more
// than half of the window (hard pixels), otherwise as large as fits keeping its
// aspect ratio (the presenter smooths such a stretch).
WindowLayout FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// Maps a window position to picture pixels, clamped to the picture.
void WindowToPicture(const WindowLayout& layout, int windowX, int windowY, int* pictureX, int* pictureY);

}  // namespace platform::sdl
