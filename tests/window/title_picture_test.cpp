// The title screen drawn by the real SDL backend from the generated data, kept as
// a picture for a person to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "client/shell/game.h"
#include "client/shell/startup.h"
#include "platform/sdl/sdl_platform.h"

namespace {

constexpr const char* kDataDir = VURODUV_DATA_DIR;
constexpr const char* kShotDir = VURODUV_SCREENSHOT_DIR;

int CountDiffering(const platform::Pixmap& a, const platform::Pixmap& b, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += (a.Get(x, y) & 0xFFFFFF) != (b.Get(x, y) & 0xFFFFFF) ? 1 : 0;
  return count;
}

class TitlePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    previous = std::filesystem::current_path();
    std::filesystem::current_path(kDataDir);
    ASSERT_TRUE(sdl.graphics().Open({640, 480, 0, -1, platform::Driver::OpenGL}));
    sdl.graphics().State().blend = platform::BlendMode::Alpha;
    shell::LoadTitleImages(game);
    shell::LoadTitleAnimation(game);
    ASSERT_TRUE(game.resources.title.title);
    game.shell.frameDelta = 1;
  }
  void TearDown() override { std::filesystem::current_path(previous); }

  platform::Pixmap DrawOneFrame() {
    shell::TitleAnimation anim;
    shell::DrawTitleFrame(game, anim);
    return sdl.graphics().GrabPixmap(0, 0, 640, 480);
  }

  std::filesystem::path previous;
  platform::ManualTicks ticks{1000};
  platform::Random random{7};
  platform::sdl::SdlPlatform sdl{ticks};
  platform::Platform services{sdl.graphics(), sdl.input(), sdl.audio(), ticks, random};
  Game game{services};
};

TEST_F(TitlePicture, ShowsTheBackdropPlanetHaloAndLogo) {
  const platform::Pixmap backdrop = game.resources.title.title->frames[0];
  const platform::Pixmap shot = DrawOneFrame();
  // The lower left holds nothing but the backdrop.
  EXPECT_EQ(CountDiffering(shot, backdrop, 0, 380, 120, 480), 0);
  // The planet at twice its size, and the halo and logo over the backdrop.
  EXPECT_GT(CountDiffering(shot, backdrop, 412 + 40, 50 + 40, 412 + 152, 50 + 152), 8000);
  EXPECT_GT(CountDiffering(shot, backdrop, 135, 25, 135 + 369, 25 + 90), 3000);

  // With asteroids too, as a player sees it.
  for (int i = 0; i < 8; ++i) shell::AddTitleAsteroid(game, random.Int(0, 740));
  const platform::Pixmap withAsteroids = DrawOneFrame();
  std::filesystem::create_directories(kShotDir);
  ASSERT_TRUE(platform::SavePixmapPng(withAsteroids, std::string(kShotDir) + "/title.png", 6));
  EXPECT_GT(CountDiffering(withAsteroids, shot, 0, 0, 640, 480), 0);
}

TEST_F(TitlePicture, ThePlanetTurnsFrameByFrame) {
  shell::TitleAnimation anim;
  shell::DrawTitleFrame(game, anim);
  const platform::Pixmap first = sdl.graphics().GrabPixmap(412, 50, 192, 192);
  anim.planetTimer = 10;  // due for the next frame
  shell::DrawTitleFrame(game, anim);
  EXPECT_EQ(anim.planetFrame, 2);
  shell::DrawTitleFrame(game, anim);
  const platform::Pixmap second = sdl.graphics().GrabPixmap(412, 50, 192, 192);
  EXPECT_GT(CountDiffering(first, second, 0, 0, 192, 192), 100);
}

}  // namespace
