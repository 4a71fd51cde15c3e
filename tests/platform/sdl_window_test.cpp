// The SDL window: opening, pacing, close requests, dressing and message boxes.

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/pixmap.h"
#include "sdl_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Argb;

// Fixture over sdl_test::ScreenTest, which provides Screen(), PixelAt and the sdl and ticks
// members used below. The helpers put events on SDL's queue for the next Flip to handle.
class WindowTest : public sdl_test::ScreenTest {
 protected:
  // Tags the event with this screen's window ID so that it belongs to the open window. A failed
  // ASSERT_EQ here returns from this helper only, not from the calling test.
  void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(Screen().Window());
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
};

TEST_F(WindowTest, OpensTheRequestedSizeWithARenderer) {
  EXPECT_TRUE(Screen().IsOpen());
  EXPECT_EQ(Screen().Width(), 640);
  EXPECT_EQ(Screen().Height(), 480);
  // The viewport covers the whole window, starting at the origin.
  EXPECT_EQ(Screen().Viewport(), (platform::Rect{0, 0, 640, 480}));
  EXPECT_FALSE(Screen().RendererName().empty());
  int w = 0, h = 0;
  SDL_GetWindowSize(Screen().Window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // A fresh screen is opaque black.
  EXPECT_EQ(PixelAt(320, 240), Argb(0, 0, 0));
}

TEST_F(WindowTest, BothDriverChoicesOpenAndDraw) {
  // The same screen is reopened with each driver in turn. A 2 x 2 green square drawn at (1, 1)
  // must show at (2, 2) after each switch.
  for (platform::Driver driver : {platform::Driver::OpenGL, platform::Driver::Direct3D}) {
    platform::GraphicsMode mode;
    mode.driver = driver;
    ASSERT_TRUE(Screen().Open(mode));
    Screen().State().colour = {0, 255, 0};
    Screen().DrawRect(1, 1, 2, 2);
    EXPECT_EQ(PixelAt(2, 2), Argb(0, 255, 0));
  }
}

TEST_F(WindowTest, OtherSizesOpenToo) {
  platform::GraphicsMode mode;
  mode.width = 768;
  mode.height = 640;
  ASSERT_TRUE(Screen().Open(mode));
  EXPECT_EQ(Screen().Width(), 768);
  Screen().State().colour = {255, 0, 0};
  // The 8 x 10 rectangle from (760, 630) ends exactly at (767, 639), the last pixel of a 768 x 640
  // screen, so the far corner is checked.
  Screen().DrawRect(760, 630, 8, 10);
  EXPECT_EQ(PixelAt(767, 639), Argb(255, 0, 0));
  // A zero width is refused, and Open returns false.
  mode.width = 0;
  EXPECT_FALSE(Screen().Open(mode));
}

TEST_F(WindowTest, ImagesSurviveReopeningTheScreen) {
  platform::ImageRef image = sdl_test::SolidImage(4, 4, Argb(0, 0, 255));
  // This first draw uses the image on the renderer that is open before the switch.
  Screen().DrawImage(image.get(), 0, 0, 0);
  platform::GraphicsMode mode;
  mode.driver = platform::Driver::Direct3D;
  ASSERT_TRUE(Screen().Open(mode));
  // The texture made on the old renderer is gone; the image is made anew.
  Screen().DrawImage(image.get(), 10, 10, 0);
  EXPECT_EQ(PixelAt(11, 11), Argb(0, 0, 255));
}

// The game draws on its own 640 x 480 picture in full screen too; how that picture is
// fitted to the screen is the picture layout's and the desktop window tests' part.
TEST_F(WindowTest, FullScreenKeepsTheGamesPictureSize) {
  platform::GraphicsMode mode;
  mode.depth = 16;
  ASSERT_TRUE(Screen().Open(mode));
  EXPECT_EQ(Screen().Width(), 640);
  EXPECT_EQ(Screen().Height(), 480);
  Screen().State().colour = {255, 0, 0};
  Screen().DrawRect(639, 479, 1, 1);
  EXPECT_EQ(PixelAt(639, 479), Argb(255, 0, 0));
  Screen().Flip();
}

TEST_F(WindowTest, FlipPacesFramesOnTheInjectedTicks) {
  platform::GraphicsMode mode;
  mode.refreshRate = 60;
  ASSERT_TRUE(Screen().Open(mode));
  // Flip waits by moving the fixture's ticks. Since 1000 / 60 ms is not a whole number, deadlines
  // fall 16 or 17 ms apart, and six of them add up to exactly 100 ms.
  uint32_t start = ticks.Ticks();
  uint32_t previous = start;
  for (int frame = 1; frame <= 6; ++frame) {
    Screen().Flip();
    uint32_t step = ticks.Ticks() - previous;
    EXPECT_TRUE(step == 16 || step == 17) << "frame " << frame << " took " << step;
    previous = ticks.Ticks();
  }
  EXPECT_EQ(ticks.Ticks() - start, 100u);  // six frames of 1000 / 60 ms
  // A late frame is not made up for: the schedule restarts from then.
  ticks.Advance(500);
  uint32_t late = ticks.Ticks();
  Screen().Flip();
  EXPECT_EQ(ticks.Ticks(), late);
  Screen().Flip();
  EXPECT_EQ(ticks.Ticks() - late, 16u);
}

TEST_F(WindowTest, FlipWithoutRefreshRateDoesNotWait) {
  // With the default mode, five Flips in a row leave the ticks where they were.
  uint32_t before = ticks.Ticks();
  for (int i = 0; i < 5; ++i) Screen().Flip();
  EXPECT_EQ(ticks.Ticks(), before);
}

TEST_F(WindowTest, CloseRequestIsNoticedUntilTheCloseCommandIsRemoved) {
  // The close event only counts once Flip handles pending events. The request is then read from
  // the platform object, not from the screen.
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  Screen().Flip();
  EXPECT_TRUE(sdl->CloseRequested());
}

TEST_F(WindowTest, CloseRequestIsIgnoredAfterRemoveCloseCommand) {
  // After RemoveCloseCommand, neither a window close nor an SDL_QUIT sets the request, and the
  // window stays open and drawable.
  Screen().RemoveCloseCommand();
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushQuit();
  Screen().Flip();
  EXPECT_FALSE(sdl->CloseRequested());
  EXPECT_TRUE(Screen().IsOpen());
  Screen().State().colour = {0, 0, 255};
  Screen().DrawRect(0, 0, 1, 1);
  EXPECT_EQ(PixelAt(0, 0), Argb(0, 0, 255));
}

TEST_F(WindowTest, TitleIsSetOnTheWindowAndKeptAcrossReopening) {
  // Opening again with a default mode keeps the title that was set earlier.
  Screen().SetWindowTitle("Vuroduv");
  EXPECT_STREQ(SDL_GetWindowTitle(Screen().Window()), "Vuroduv");
  ASSERT_TRUE(Screen().Open(platform::GraphicsMode{}));
  EXPECT_STREQ(SDL_GetWindowTitle(Screen().Window()), "Vuroduv");
}

TEST_F(WindowTest, DesktopSizeAndPlacement) {
  int w = 0, h = 0;
  // The desktop must be at least 640 x 480. The window is then centred; a 1920 x 1080 desktop, for
  // example, gives (640, 300).
  Screen().DesktopSize(&w, &h);
  EXPECT_GE(w, 640);
  EXPECT_GE(h, 480);
  Screen().PlaceWindow(w / 2 - 320, h / 2 - 240);
  int x = -1, y = -1;
  SDL_GetWindowPosition(Screen().Window(), &x, &y);
  EXPECT_EQ(x, w / 2 - 320);
  EXPECT_EQ(y, h / 2 - 240);
}

TEST_F(WindowTest, MessageBoxWithNoDisplayAnswersNoAtOnce) {
  // Both the Ok kind and the YesNo kind return false straight away, so the test never waits for
  // input.
  EXPECT_FALSE(Screen().ShowMessageBox("Input Error", "Color value was entered incorrectly\rProper format",
                                       platform::MessageBoxKind::Ok));
  EXPECT_FALSE(Screen().ShowMessageBox("Finalize Suit", "Sure?", platform::MessageBoxKind::YesNo));
}

// A 2 x 2 icon as a 32-bit bitmap entry: ICO directory, BITMAPINFOHEADER,
// bottom-up BGRA rows and an all-clear AND mask.
std::vector<uint8_t> TinyIcon() {
  // The directory holds reserved 0, type 1 and one entry. The entry gives 2 x 2, no palette, one
  // plane, 32 bits, dataSize and offset 22, which is the 6-byte directory plus the 16-byte entry.
  // dataSize counts 40 header bytes, 16 pixel bytes (4 pixels of 4) and 8 mask bytes (2 rows
  // padded to 4 bytes).
  std::vector<uint8_t> ico;
  sdl_test::PutU16(ico, 0);
  sdl_test::PutU16(ico, 1);
  sdl_test::PutU16(ico, 1);
  const uint32_t dataSize = 40 + 16 + 8;
  ico.insert(ico.end(), {2, 2, 0, 0});
  sdl_test::PutU16(ico, 1);
  sdl_test::PutU16(ico, 32);
  sdl_test::PutU32(ico, dataSize);
  sdl_test::PutU32(ico, 22);
  sdl_test::PutU32(ico, 40);
  sdl_test::PutU32(ico, 2);
  // The header height is 4, twice the icon's height, because an icon bitmap counts its colour rows
  // and its mask rows together.
  sdl_test::PutU32(ico, 4);
  sdl_test::PutU16(ico, 1);
  sdl_test::PutU16(ico, 32);
  // Compression, image size, both resolutions and both colour counts are all zero.
  for (int i = 0; i < 6; ++i) sdl_test::PutU32(ico, 0);
  // Each pixel is stored as blue, green, red, alpha, so 0, 0, 255, 255 is opaque red.
  for (int p = 0; p < 4; ++p) ico.insert(ico.end(), {0, 0, 255, 255});  // red
  for (int i = 0; i < 8; ++i) ico.push_back(0);
  return ico;
}

TEST_F(WindowTest, WindowIconComesFromAnIconFile) {
  test_support::TempFolder folder;
  sdl_test::WriteBytes(folder / "icon1.ico", TinyIcon());
  Screen().SetWindowIcon(folder / "icon1.ico");
  // The icon is loaded into IconPicture with width 2, and the pixel at (1, 1) comes out red.
  ASSERT_NE(Screen().IconPicture(), nullptr);
  EXPECT_EQ(Screen().IconPicture()->width, 2);
  EXPECT_EQ(Screen().IconPicture()->Get(1, 1), Argb(255, 0, 0));
}

TEST_F(WindowTest, BrokenOrMissingIconFileLeavesTheIconAlone) {
  test_support::TempFolder folder;
  // A file too short to hold the icon it starts to describe, a missing file and the folder itself
  // must each leave IconPicture null and the window open.
  sdl_test::WriteBytes(folder / "junk.ico", {0, 0, 1, 0, 9, 0, 1, 2, 3});
  Screen().SetWindowIcon(folder / "junk.ico");
  Screen().SetWindowIcon(folder / "missing.ico");
  Screen().SetWindowIcon(folder.Path());
  EXPECT_EQ(Screen().IconPicture(), nullptr);
  EXPECT_TRUE(Screen().IsOpen());
}

TEST(ClosedWindowTest, DrawingAndGrabbingBeforeOpenDoNothing) {
  // The platform is built without Open. Drawing, text, Clear and Flip must do nothing, and a grab
  // still returns a pixmap that reads black.
  platform::ManualTicks ticks;
  platform::sdl::SdlPlatform sdl(ticks);
  platform::Graphics& screen = sdl.graphics();
  platform::ImageRef image = sdl_test::SolidImage(2, 2, Argb(255, 0, 0));
  screen.DrawImage(image.get(), 0, 0, 0);
  screen.DrawRect(0, 0, 5, 5);
  screen.DrawText(0, 0, "x");
  screen.Clear();
  screen.Flip();
  EXPECT_EQ(screen.GrabPixmap(0, 0, 2, 2).Get(0, 0), Argb(0, 0, 0));
}

}  // namespace
