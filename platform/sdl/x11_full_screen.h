#pragma once
// Full screen on an X display that has no window manager.

#include <SDL.h>

namespace platform::sdl {

// SDL asks the window manager to make a window full screen. With none running
// the window would keep its first size and place while SDL draws for the whole
// screen, so the picture and the pointer would miss each other; this moves and
// sizes the window over the screen itself. Does nothing elsewhere.
void FillScreenWithoutWindowManager(SDL_Window* window);

}  // namespace platform::sdl
