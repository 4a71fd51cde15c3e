// suitcolor: makes a colour variant of a suit. Run it in the folder that holds the
// suit folders (the data folder's gfx/suits); installed, it works in the player's
// own copy of them. It asks for everything else.

#include <cstdlib>

#include "client/shell/work_folder.h"
#include "platform/process.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ticks.h"
#include "suitcolor/suit_colour_tool.h"

int main() {
  if (!shell::EnterWorkFolder(shell::Program::SuitTool, "suitcolor")) return EXIT_FAILURE;
  platform::SystemTicks ticks;
  platform::sdl::SdlPlatform sdl(ticks);
  platform::SystemProcessRunner runner;
  suitcolor::SuitColourTool tool(sdl.graphics(), sdl.input(), runner);
  if (!tool.Start()) return EXIT_FAILURE;
  while (tool.Frame()) {
  }
  return tool.ExitStatus();
}
