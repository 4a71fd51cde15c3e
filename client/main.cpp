// The game client: start up, then play frame after frame. The program ends only
// through the menu's quit.

#include <cstdlib>

#include "client/shell/game.h"
#include "client/shell/game_frame.h"
#include "client/shell/startup.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  platform::SystemTicks ticks;
  platform::Random random;
  platform::sdl::SdlPlatform sdl(ticks);
  platform::Platform services{sdl.graphics(), sdl.input(), sdl.audio(), ticks, random};
  Game game(services);
  if (!shell::Startup(game)) return EXIT_FAILURE;
  for (;;) shell::RunGameFrame(game);
}
