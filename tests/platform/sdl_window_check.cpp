// Opens the real game window on whatever display DISPLAY names, draws a test
// picture every frame and records what the keyboard and mouse did, until the
// stop file appears. Driven by sdl_window_check.sh under Xvfb.
//
//   sdl_window_check STOP_FILE REPORT_FILE FRAME_PNG [fullscreen]

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ticks.h"

namespace {

// A 40 x 24 picture: a yellow body with a white stripe, pointing right.
platform::ImageRef Arrow() {
  platform::ImageRef image = platform::CreateImage(40, 24, 1, platform::kImageMasked | platform::kImageFiltered);
  platform::Pixmap& p = image->frames[0];
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      // The shaft is rows 8..15 for x below 28. The head keeps rows where |y - 12| <= 40 - x: all
      // 24 rows at x = 28, narrowing to rows 11..13 at x = 39.
      bool body = x < 28 ? (y >= 8 && y < 16) : (std::abs(y - 12) <= (40 - x));
      if (body) p.Set(x, y, y == 12 ? platform::Argb(255, 255, 255) : platform::Argb(250, 200, 0));
    }
  ++image->revision;
  // DrawImage at (320, 240) places the arrow by the handle that MidHandle sets.
  platform::MidHandle(*image);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s STOP_FILE REPORT_FILE FRAME_PNG [fullscreen]\n", argv[0]);
    // Exit code 2 means bad arguments, and 3 means the screen failed to open.
    return 2;
  }
  const bool fullscreen = argc == 5 && std::string(argv[4]) == "fullscreen";
  const std::string stopFile = argv[1];
  platform::SystemTicks ticks;
  platform::sdl::SdlPlatform sdl(ticks);
  platform::Graphics& screen = sdl.graphics();
  platform::Input& input = sdl.input();

  platform::GraphicsMode mode;
  mode.refreshRate = 60;
  mode.driver = platform::Driver::OpenGL;
  mode.depth = fullscreen ? 32 : 0;
  if (!screen.Open(mode)) return 3;
  screen.SetWindowTitle("Vuroduv");
  screen.RemoveCloseCommand();
  int desktopW = 0, desktopH = 0;
  screen.DesktopSize(&desktopW, &desktopH);
  // Half of a 640 x 480 window is 320 x 240, so these coordinates put its centre at the desktop's
  // centre.
  screen.PlaceWindow(desktopW / 2 - 320, desktopH / 2 - 240);
  input.ShowPointer(false);
  std::printf("renderer %s, desktop %dx%d\n", sdl.sdlGraphics().RendererName().c_str(), desktopW, desktopH);
  std::fflush(stdout);

  platform::ImageRef arrow = Arrow();
  std::string typed;
  int clicks = 0;
  int frames = 0;
  auto started = std::chrono::steady_clock::now();
  // The loop stops when the stop file appears, or after 60 seconds of wall time if it never does.
  while (!std::filesystem::exists(stopFile) && std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
    // Codes are 1..255, stored as single bytes in the typed text.
    for (int c = input.NextChar(); c != 0; c = input.NextChar()) typed += char(c);
    clicks += input.MouseHit(1);

    platform::DrawState& state = screen.State();
    // Resetting the state each frame keeps the last frame's scale and rotation off the rectangles
    // and text.
    state = platform::DrawState{};
    state.blend = platform::BlendMode::Alpha;
    state.clearColour = {20, 30, 60};
    screen.Clear();
    state.colour = {255, 0, 0};
    screen.DrawRect(10, 10, 100, 50);
    state.colour = {255, 255, 255};
    screen.DrawText(10, 80, "Vuroduv window check");
    screen.DrawText(10, 100, "typed: " + typed);
    state.colour = {0, 255, 0};
    // Two 3 x 17 and 17 x 3 bars form a cross centred on the pointer.
    screen.DrawRect(input.MouseX() - 1, input.MouseY() - 8, 3, 17);
    screen.DrawRect(input.MouseX() - 8, input.MouseY() - 1, 17, 3);
    state.colour = {255, 255, 255};
    state.scaleX = state.scaleY = 1.5f;
    // One degree per frame, wrapping at 360.
    state.rotation = float(frames % 360);
    screen.DrawImage(arrow.get(), 320, 240, 0);
    screen.Flip();
    ++frames;
  }

  // The last drawn frame is saved before the report is written.
  platform::SavePixmapPng(screen.GrabPixmap(0, 0, screen.Width(), screen.Height()), argv[3], 6);
  std::ofstream report(argv[2]);
  report << "renderer " << sdl.sdlGraphics().RendererName() << "\n";
  report << "typed " << typed << "\n";
  report << "mouse " << input.MouseX() << " " << input.MouseY() << "\n";
  report << "clicks " << clicks << "\n";
  report << "frames " << frames << "\n";
  return 0;
}
