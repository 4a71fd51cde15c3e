// The real client on desktops of different sizes, under a real window manager
// (and once without one): in a window, resized by the desktop, and full screen.
// The picture must fill the screen or window as it should, with black bars
// where the shapes differ, and a click must land on the game pixel under the
// pointer wherever the picture is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/shell/settings.h"
#include "tests/window/client_window.h"

namespace window_test {
namespace {

// Where the picture is expected inside the window, in window pixels.
struct PictureRect {
  int x, y, w, h;
};

struct DesktopCase {
  const char* name;
  const char* screen;  // Xvfb's screen
  bool windowManager;
  int displayMode;  // 2 a window, otherwise full screen
  int resizeW = 0, resizeH = 0;  // the desktop resizes the window after it opened
  int windowW = 0, windowH = 0;  // the window's size then
  PictureRect picture{};
};

const DesktopCase kCases[] = {
    {"Window1024", "1024x768x24", true, 2, 0, 0, 640, 480, {0, 0, 640, 480}},
    {"FullScreen1024", "1024x768x24", true, 0, 0, 0, 1024, 768, {0, 0, 1024, 768}},
    {"Window1920", "1920x1080x24", true, 2, 0, 0, 640, 480, {0, 0, 640, 480}},
    // Twice the picture covers more than half of the screen: hard pixels, bars all round.
    {"FullScreen1920", "1920x1080x24", true, 0, 0, 0, 1920, 1080, {320, 60, 1280, 960}},
    // openbox keeps the window at the fixed size it asks for; with no window
    // manager the desktop's resizing goes through as it would on a tiling one.
    // Twice the picture and a little more: whole pixels again.
    {"WindowResizedTo1300x1000", "1920x1080x24", false, 2, 1300, 1000, 1300, 1000, {10, 20, 1280, 960}},
    // Once only would cover less than half: stretched to the height, bars left and right.
    {"WindowResizedTo1000x700", "1024x768x24", false, 2, 1000, 700, 1000, 700, {33, 0, 933, 700}},
    {"FullScreenWithoutWindowManager", "1024x768x24", false, 0, 0, 0, 1024, 768, {0, 0, 1024, 768}},
};

bool IsDark(uint32_t p) { return platform::RedOf(p) < 8 && platform::GreenOf(p) < 8 && platform::BlueOf(p) < 8; }

class DesktopWindow : public ::testing::TestWithParam<DesktopCase> {
 protected:
  void SetUp() override {
    x = std::make_unique<XSession>(GetParam().screen);
    ASSERT_TRUE(x->Ready()) << "Xvfb did not start";
    if (GetParam().windowManager) {
      ASSERT_TRUE(x->StartWindowManager()) << "openbox did not take over";
    }
  }
  void TearDown() override {
    if (client > 0 && x->IsRunning(client)) x->Stop(client);
  }

  // A window pixel for the middle of a game pixel.
  int WindowX(int gameX) const {
    const PictureRect& r = GetParam().picture;
    return r.x + (gameX * r.w + r.w / 2) / 640;
  }
  int WindowY(int gameY) const {
    const PictureRect& r = GetParam().picture;
    return r.y + (gameY * r.h + r.h / 2) / 480;
  }

  void Press(int gameX, int gameY) {
    x->Run("xdotool mousemove --window " + id + " " + std::to_string(WindowX(gameX)) + " " +
           std::to_string(WindowY(gameY)) + " sleep 0.1 mousedown 1 sleep 0.15 mouseup 1");
  }

  std::optional<platform::Pixmap> Shot(const std::string& name) {
    return x->Screenshot(id, ShotPath(std::string("desktop-") + GetParam().name + "-" + name + ".png"));
  }

  // Pixels that differ between two shots inside a box of game pixels.
  int Changed(const platform::Pixmap& a, const platform::Pixmap& b, int gx0, int gy0, int gx1, int gy1) const {
    int changed = 0;
    for (int y = WindowY(gy0); y < WindowY(gy1); ++y)
      for (int wx = WindowX(gx0); wx < WindowX(gx1); ++wx) changed += a.Get(wx, y) != b.Get(wx, y) ? 1 : 0;
    return changed;
  }

  // Red pixels of the health bar in the status bar, which only play shows.
  int HealthBar(const platform::Pixmap& shot) const {
    return CountMatching(shot, WindowX(552), WindowY(436), WindowX(632), WindowY(444), IsRed);
  }

  std::unique_ptr<XSession> x;
  PlayFolder folder;
  pid_t client = -1;
  std::string id;
};

TEST_P(DesktopWindow, PictureFillsItsPlaceAndClicksLandOnTheGamePixel) {
  const DesktopCase& c = GetParam();
  shell::Settings settings;
  shell::LoadSettings(settings, folder.File("user.cfg"));
  settings.displayMode = c.displayMode;
  ASSERT_TRUE(shell::SaveSettings(settings, folder.File("user.cfg")));

  client = x->Launch(kClient, folder.Path());
  id = x->FindWindow("Vuroduv", kWindowOpenSeconds).value_or("");
  ASSERT_FALSE(id.empty()) << "no window titled Vuroduv; its errors: " << ReadText(folder.File("client.err"));
  // Found by its title, in full screen as in a window; its icon is there too.
  const std::string icon = x->Run("xprop -id " + id + " _NET_WM_ICON");
  EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon.substr(0, 200);
  if (c.resizeW > 0) {
    // Moved to the corner first so that the whole window is on the screen.
    x->Run("xdotool windowmove --sync " + id + " 0 0 windowsize --sync " + id + " " + std::to_string(c.resizeW) + " " +
           std::to_string(c.resizeH));
  }

  // The title menu shows once the pictures are loaded; on a busy machine that
  // takes a while, so look until the Solo button is there, then press it.
  std::optional<platform::Pixmap> shot;
  for (int tries = 0; tries < 60; ++tries) {
    Wait(250);
    shot = Shot("title");
    if (shot && shot->width == c.windowW && shot->height == c.windowH &&
        CountMatching(*shot, WindowX(290), WindowY(161), WindowX(350), WindowY(178), IsWhite) > 10)
      break;
  }
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, c.windowW);
  ASSERT_EQ(shot->height, c.windowH);
  Press(319, 169);
  for (int tries = 0; tries < 60 && HealthBar(*shot) < 20; ++tries) {
    Wait(250);
    shot = Shot("play");
    ASSERT_TRUE(shot);
  }
  ASSERT_GT(HealthBar(*shot), 20) << "Solo play did not start; look at the screenshots";

  // Black bars outside the picture, the game's own pixels right up to its edges.
  const PictureRect& r = c.picture;
  const int total = c.windowW * c.windowH - r.w * r.h;
  const int bars = CountMatching(*shot, 0, 0, c.windowW, r.y, IsDark) +
                   CountMatching(*shot, 0, r.y + r.h, c.windowW, c.windowH, IsDark) +
                   CountMatching(*shot, 0, r.y, r.x, r.y + r.h, IsDark) +
                   CountMatching(*shot, r.x + r.w, r.y, c.windowW, r.y + r.h, IsDark);
  EXPECT_EQ(bars, total) << "the bars are not all black";
  // The picture's corners are where expected: the frame counter's white text at
  // the top left, the status bar's health bar at the bottom right (above).
  EXPECT_GT(CountMatching(*shot, WindowX(5), WindowY(5), WindowX(37), WindowY(21), IsWhite), 20)
      << "no \"FPS:\" at the picture's top left";

  // A held click on the weapon arrow changes the weapon shown beside it. The
  // pointer goes there first, so that its own image is in both pictures.
  x->Run("xdotool mousemove --window " + id + " " + std::to_string(WindowX(568)) + " " + std::to_string(WindowY(468)));
  Wait(400);
  shot = Shot("pointer");
  ASSERT_TRUE(shot);
  const platform::Pixmap before = *shot;
  Press(568, 468);
  int changed = 0;
  for (int tries = 0; tries < 20 && changed <= 10; ++tries) {
    Wait(250);
    shot = Shot("weapon");
    ASSERT_TRUE(shot);
    changed = Changed(before, *shot, 592, 456, 624, 477);
  }
  EXPECT_GT(changed, 10) << "the weapon indicator did not change";
  EXPECT_TRUE(x->IsRunning(client));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWindow, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DesktopCase>& desktop) { return std::string(desktop.param.name); });

}  // namespace
}  // namespace window_test
