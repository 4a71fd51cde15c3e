// Title, icon, close command, placement and message boxes of the game window.

#include <cstdio>
#include <cstring>

#include "platform/sdl/icon_file.h"
#include "platform/sdl/sdl_graphics.h"

namespace platform::sdl {
namespace {

// Message texts end their lines with a bare CR; SDL breaks lines at LF.
std::string WithLineFeeds(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Video drivers with no screen behind them: a message box there could only
// fail, or reach for some other display and wait for a click that never comes.
bool Headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

void SdlGraphics::SetWindowTitle(const std::string& title) {
  title_ = title;
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlGraphics::SetWindowIcon(const std::string& iconPath) {
  std::string error;
  std::optional<Pixmap> icon = LoadIcon(iconPath, error);
  if (!icon) {
    std::fprintf(stderr, "graphics: window icon %s: %s\n", iconPath.c_str(), error.c_str());
    return;
  }
  icon_ = std::move(icon);
  if (window_ != nullptr) ApplyIcon();
}

void SdlGraphics::ApplyIcon() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon_->pixels.data(), icon_->width, icon_->height, 32,
                                                            icon_->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlGraphics::RemoveCloseCommand() { closeRemoved_ = true; }

void SdlGraphics::HandleEvent(const SDL_Event& event) {
  bool closeAsked = event.type == SDL_QUIT ||
                    (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
  // Without its close command the window ends only through the game's own menu.
  if (closeAsked && !closeRemoved_) closeRequested_ = true;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateLayout();
}

void SdlGraphics::DesktopSize(int* width, int* height) {
  SDL_DisplayMode desktop;
  int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &desktop) == 0) {
    *width = desktop.w;
    *height = desktop.h;
    return;
  }
  // No display to ask: the screen itself is the best answer there is.
  *width = width_ > 0 ? width_ : 640;
  *height = height_ > 0 ? height_ : 480;
}

void SdlGraphics::PlaceWindow(int left, int top) {
  if (window_ == nullptr || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
  SDL_SetWindowPosition(window_, left, top);
}

bool SdlGraphics::ShowMessageBox(const std::string& title, const std::string& text, MessageBoxKind kind) {
  std::string body = WithLineFeeds(text);
  if (Headless()) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
    return false;
  }
  const SDL_MessageBoxButtonData okButton[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"}};
  const SDL_MessageBoxButtonData yesNoButtons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
  bool yesNo = kind == MessageBoxKind::YesNo;
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = window_;
  box.title = title.c_str();
  box.message = body.c_str();
  box.numbuttons = yesNo ? 2 : 1;
  box.buttons = yesNo ? yesNoButtons : okButton;
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    std::fprintf(stderr, "%s: %s (no message box: %s)\n", title.c_str(), body.c_str(), SDL_GetError());
    return false;
  }
  return pressed == 1;
}

}  // namespace platform::sdl
