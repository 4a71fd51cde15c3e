#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_layout.h"

namespace platform::sdl {

namespace {

// SDL's events start first and end last, after every window and device is gone.
struct SdlSession {
  SdlSession() {
    // Ctrl+C and kill must still end the program; SDL would turn them into a
    // quit event, which the game ignores once its close command is removed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!started) std::fprintf(stderr, "platform: SDL did not start: %s\n", SDL_GetError());
  }
  ~SdlSession() {
    if (started) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // SDL keeps a little process state until its last user is gone.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool started = false;
};

}  // namespace

// Members come up in this order and go down in reverse.
struct SdlPlatform::Parts {
  explicit Parts(TickSource& ticks) : graphics(pump, ticks, layout), input(pump, layout) {}

  SdlSession session;
  EventPump pump;
  WindowLayout layout;
  SdlGraphics graphics;
  SdlInput input;
  SdlAudio audio;
};

SdlPlatform::SdlPlatform(TickSource& ticks) : parts_(std::make_unique<Parts>(ticks)) {}
SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Ready() const { return parts_->session.started; }
Graphics& SdlPlatform::graphics() { return parts_->graphics; }
Input& SdlPlatform::input() { return parts_->input; }
Audio& SdlPlatform::audio() { return parts_->audio; }
bool SdlPlatform::CloseRequested() const { return parts_->graphics.CloseRequested(); }
SdlGraphics& SdlPlatform::sdlGraphics() { return parts_->graphics; }
SdlInput& SdlPlatform::sdlInput() { return parts_->input; }
SdlAudio& SdlPlatform::sdlAudio() { return parts_->audio; }

}  // namespace platform::sdl
