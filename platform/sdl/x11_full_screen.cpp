/*
 * On an X11 display with no window manager, stretches the SDL window over its display's bounds and
 * raises it; builds without the X11 video driver reduce this to nothing. A manager counts as
 * present when the root window carries its check property.
 */
#include "platform/sdl/x11_full_screen.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace platform::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// A window manager that follows the desktop conventions names its check window
// on the root window.
bool WindowManagerRuns(Display* display) {
  // With True the atom is only looked up, never created, so None means no program has announced
  // the check property.
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* value = nullptr;
  int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                  &format, &count, &remaining, &value);
  // A running manager needs exactly one value of type WINDOW; the buffer Xlib allocated is freed
  // either way.
  bool found = status == Success && type == XA_WINDOW && count == 1;
  if (value != nullptr) XFree(value);
  return found;
}
#endif

}  // namespace

void FillScreenWithoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  if (WindowManagerRuns(display)) return;
  int index = SDL_GetWindowDisplayIndex(window);
  SDL_Rect bounds;
  // A negative display index falls back to display 0; unreadable or empty bounds leave the window
  // untouched.
  if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return;
  XMoveResizeWindow(display, info.info.x11.window, bounds.x, bounds.y, unsigned(bounds.w), unsigned(bounds.h));
  XRaiseWindow(display, info.info.x11.window);
  // Waits until the server has processed the move, resize and raise.
  XSync(display, False);
#else
  (void)window;
#endif
}

}  // namespace platform::sdl
