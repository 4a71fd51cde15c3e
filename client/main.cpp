// The game client: find its data, start up, then play frame after frame. The
// program ends only through the menus' "Quit", which saves the settings and ends
// the loop.

#include <cstdlib>

#include "client/net/master_setting.h"
#include "client/shell/game.h"
#include "client/shell/game_frame.h"
#include "client/shell/startup.h"
#include "client/shell/work_folder.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  if (!shell::EnterWorkFolder(shell::Program::Game, "vuroduv")) return EXIT_FAILURE;
  platform::SystemTicks ticks;
  platform::Random random;
  platform::sdl::SdlPlatform sdl(ticks);
  platform::Platform services{sdl.graphics(), sdl.input(), sdl.audio(), ticks, random};
  Game game(services);
  net::TakeMasterFromEnvironment(game.net.master, std::getenv(net::kMasterVariable));
  if (!shell::Startup(game)) return EXIT_FAILURE;
  while (game.shell.quitRequested == 0) shell::RunGameFrame(game);
  return EXIT_SUCCESS;
}
