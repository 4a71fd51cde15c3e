/*
 * Places the fixed-size game picture inside a window and maps window points back onto it.
 * FitPicture computes one WindowLayout per window size, and WindowToPicture reads that same layout
 * for each pointer position, so pointer mapping matches the drawing only while both use the most
 * recently fitted layout.
 */
#include "platform/sdl/window_layout.h"

#include <algorithm>

namespace platform::sdl {

WindowLayout FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
  WindowLayout layout;
  layout.pictureWidth = std::max(pictureWidth, 1);
  layout.pictureHeight = std::max(pictureHeight, 1);
  // A window with no area gets the unscaled picture at the origin, so no later step divides by a
  // zero window size.
  if (windowWidth <= 0 || windowHeight <= 0) {
    layout.x = layout.y = 0;
    layout.w = layout.pictureWidth;
    layout.h = layout.pictureHeight;
    return layout;
  }
  const long long pw = layout.pictureWidth, ph = layout.pictureHeight;
  // Example: a 1920x1080 window with a 640x480 picture gives factor min(3, 2) = 2, and 1280x960
  // doubled is 2457600 > 2073600, so whole pixels win, centred at x 320, y 60.
  const long long factor = std::min(windowWidth / pw, windowHeight / ph);
  if (factor >= 1 && 2 * (factor * pw) * (factor * ph) > (long long)windowWidth * windowHeight) {
    // Whole pixels where they cover more than half the window.
    layout.w = int(factor * pw);
    layout.h = int(factor * ph);
  } else if ((long long)windowWidth * ph >= pw * windowHeight) {
    // Otherwise as large as the shape allows. Aspect ratios are compared in
    // integers so that an exact fit stays exact.
    layout.h = windowHeight;
    layout.w = int(pw * windowHeight / ph);
  } else {
    layout.w = windowWidth;
    layout.h = int(ph * windowWidth / pw);
  }
  layout.x = (windowWidth - layout.w) / 2;
  layout.y = (windowHeight - layout.h) / 2;
  return layout;
}

void WindowToPicture(const WindowLayout& layout, int windowX, int windowY, int* pictureX, int* pictureY) {
  int w = std::max(layout.w, 1);
  int h = std::max(layout.h, 1);
  // With that layout, window x 321 gives 1*640/1280 = 0 and x 1599 gives 1279*640/1280 = 639;
  // points in the black bars clamp to the nearest picture edge.
  long long px = (long long)(windowX - layout.x) * layout.pictureWidth / w;
  long long py = (long long)(windowY - layout.y) * layout.pictureHeight / h;
  if (windowX < layout.x) px = 0;
  if (windowY < layout.y) py = 0;
  *pictureX = int(std::clamp<long long>(px, 0, layout.pictureWidth - 1));
  *pictureY = int(std::clamp<long long>(py, 0, layout.pictureHeight - 1));
}

}  // namespace platform::sdl
