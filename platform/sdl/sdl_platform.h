#pragma once
// The SDL2 platform: window and drawing, keyboard and mouse, sound and music.
// Owns SDL's start and end; build one per program. This header keeps SDL's own
// headers away from the code that includes it.

#include <memory>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/ticks.h"

namespace platform::sdl {

class SdlGraphics;
class SdlInput;
class SdlAudio;

class SdlPlatform {
 public:
  // `ticks` paces Flip when a refresh rate is asked for; it must outlive this.
  explicit SdlPlatform(TickSource& ticks);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False when SDL itself could not start; the services then do nothing
  // (Open returns false, input reports nothing, audio stays silent).
  bool Ready() const;

  Graphics& graphics();
  Input& input();
  Audio& audio();

  // True once the window was asked to close before RemoveCloseCommand.
  bool CloseRequested() const;

  // The concrete services, for tests and tools that need more than the interfaces.
  SdlGraphics& sdlGraphics();
  SdlInput& sdlInput();
  SdlAudio& sdlAudio();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform::sdl
