// suitcolor: makes a colour variant of a suit. Run it in the folder that holds the
// suit folders (the data folder's gfx/suits); it asks for everything else.

#include <cstdlib>

#include "platform/process.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ticks.h"
#include "suitcolor/suit_colour_tool.h"

int main() {
  platform::SystemTicks ticks;
  platform::sdl::SdlPlatform sdl(ticks);
  platform::SystemProcessRunner runner;
  suitcolor::SuitColourTool tool(sdl.graphics(), sdl.input(), runner);
  if (!tool.Start()) return EXIT_FAILURE;
  while (tool.Frame()) {
  }
  return tool.ExitStatus();
}
