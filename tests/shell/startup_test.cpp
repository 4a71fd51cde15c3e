#include "client/shell/startup.h"

#include <gtest/gtest.h>

#include "tests/shell/headless_game.h"
#include "tests/support/temp_folder.h"

namespace {

class Startup : public ::testing::Test {
 protected:
  void SetUp() override { dir.Enter(); }
  void WriteSettings(int displayMode, int driver, int rate, const std::string& name, int colour) {
    shell::Settings s;
    s.displayMode = displayMode;
    s.driverChoice = driver;
    s.rateMode = rate;
    s.soundOn = 1;
    s.playerName = name;
    s.suitColour = colour;
    s.skinName = "steel";
    ASSERT_TRUE(shell::SaveSettings(s, "user.cfg"));
  }
  test_support::TempFolder dir;
  HeadlessGame h;
};

TEST_F(Startup, OpensADressedWindowFromTheSettings) {
  WriteSettings(2, 1, 1, "Kai", 3);
  ASSERT_TRUE(shell::Startup(h.game));
  const auto& g = h.graphics;
  EXPECT_TRUE(g.open);
  EXPECT_EQ(g.mode.width, 640);
  EXPECT_EQ(g.mode.height, 480);
  EXPECT_EQ(g.mode.depth, 0);
  EXPECT_EQ(g.mode.refreshRate, 60);
  EXPECT_EQ(g.mode.driver, platform::Driver::OpenGL);
  EXPECT_EQ(g.title, "Vuroduv");
  EXPECT_EQ(g.iconPath, "gfx/misc/icon1.ico");
  EXPECT_TRUE(g.closeRemoved);
  EXPECT_EQ(g.windowLeft, 1024 / 2 - 320);
  EXPECT_EQ(g.windowTop, 768 / 2 - 240);
  EXPECT_EQ(h.graphics.State().blend, platform::BlendMode::Alpha);
  EXPECT_FALSE(h.input.PointerShown());
}

TEST_F(Startup, WithoutASettingsFileOpensFullScreenWithTheSecondRenderer) {
  ASSERT_TRUE(shell::Startup(h.game));
  EXPECT_EQ(h.graphics.mode.depth, 16);
  EXPECT_EQ(h.graphics.mode.refreshRate, -1);
  EXPECT_EQ(h.graphics.mode.driver, platform::Driver::Direct3D);
  EXPECT_TRUE(h.graphics.closeRemoved);
  EXPECT_EQ(h.game.players.Local()->colour, 1);
}

TEST_F(Startup, LoadsTheSoundsAndStartsTheLoopingSong) {
  WriteSettings(2, 1, 1, "Kai", 3);
  ASSERT_TRUE(shell::Startup(h.game));
  EXPECT_EQ(h.audio.soundsLoaded,
            (std::vector<std::string>{"sfx/jump.wav", "sfx/shot.wav", "sfx/spawn.wav", "sfx/explode.wav",
                                      "sfx/dash.wav", "sfx/coin.wav", "sfx/button.wav", "sfx/levelup.wav"}));
  EXPECT_EQ(h.audio.musicStarts, 1);
  EXPECT_EQ(h.audio.lastSetup.mixRate, 44100);
  EXPECT_EQ(h.audio.lastSetup.channels, 32);
  auto* song = dynamic_cast<platform::headless::NullSong*>(h.game.resources.song.get());
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(song->path, "sfx/SMET2.IT");
  EXPECT_EQ(song->volume, 100);
  EXPECT_TRUE(song->looping);
  EXPECT_EQ(song->plays, 1);
}

TEST_F(Startup, CreatesTheLocalPlayerAndTheClockValues) {
  WriteSettings(2, 1, 0, "Kai", 3);  // no refresh rate: flips do not wait, so the clock stands still
  h.ticks.Set(50000);
  ASSERT_TRUE(shell::Startup(h.game));
  const shell::Player* local = h.game.players.Local();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->name, "Kai");
  EXPECT_EQ(local->colour, 3);
  EXPECT_EQ(local->frame, 13);
  EXPECT_EQ(local->motion, -1);
  EXPECT_EQ(local->facing, 1);
  EXPECT_EQ(local->health, 100);
  EXPECT_EQ(local->energy, 50);
  EXPECT_EQ(local->active, 1);
  EXPECT_EQ(h.game.shell.lastShot, h.game.Clock() - 750);
  EXPECT_EQ(h.game.ui.skinChanged, 1);
  EXPECT_EQ(h.game.ui.focusedWindow, 20);
  EXPECT_EQ(h.game.world.crcTable[1], 0x77073096u);
}

// With no welcome window the title screen passes at once, and its asteroids go.
TEST_F(Startup, PassesTheTitleScreenAndShowsLoading) {
  ASSERT_TRUE(shell::Startup(h.game));
  const auto texts = h.graphics.TextsDrawn();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Loading..."), 2);
  EXPECT_EQ(h.TextAt(5, 5)->text, "Loading...");
  EXPECT_TRUE(h.game.world.projectiles.empty());
  EXPECT_EQ(h.input.Flushes(), 1);
}

TEST_F(Startup, RunsOnlyOnce) {
  ASSERT_TRUE(shell::Startup(h.game));
  const int flips = h.graphics.flips;
  ASSERT_TRUE(shell::Startup(h.game));
  EXPECT_EQ(h.graphics.flips, flips);
  EXPECT_EQ(h.audio.musicStarts, 1);
}

TEST_F(Startup, ReadsTheSuitsMuzzlePoints) {
  dir.Write("gfx/suits/male/chardata.cfg", "84,47,30\n");
  ASSERT_TRUE(shell::Startup(h.game));
  EXPECT_EQ(h.game.charData.table[84], (std::array<int, 2>{47, 30}));
}

TEST_F(Startup, ThenTheFramesRun) {
  WriteSettings(2, 1, 1, "Kai", 3);
  ASSERT_TRUE(shell::Startup(h.game));
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_EQ(h.TextAt(5, 5)->text.rfind("FPS: ", 0), 0u);
}

}  // namespace
