#include "client/shell/startup.h"

#include <gtest/gtest.h>

#include "client/ui/toolkit.h"
#include "tests/shell/headless_game.h"
#include "tests/support/temp_folder.h"

namespace {

// The title menu's "Solo" button, as the welcome window (130 x 200) opens centred.
constexpr int kSoloX = 255 + 23 + 41;
constexpr int kSoloY = 133 + 25 + 11;
constexpr int kQuitY = 133 + 200 - 36 + 11;

// A person's click on the title menu, scripted frame by frame: the pointer moves
// onto the button, presses it over three frames and lets go.
void PressOnTitleFrames(platform::headless::ScriptedInput& input, int x, int y) {
  input.SetFrameScript([&input, x, y](int frame) {
    input.MoveMouse(x, y);
    if (frame == 1) input.ClickButton(1);
    input.HoldButton(1, frame >= 1 && frame <= 3);
  });
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Enter();
    PressOnTitleFrames(h.input, kSoloX, kSoloY);
  }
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
  // Desktops still name the full-screen window and show its icon.
  EXPECT_EQ(h.graphics.title, "Vuroduv");
  EXPECT_EQ(h.graphics.iconPath, "gfx/misc/icon1.ico");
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
  WriteSettings(2, 1, 0, "Kai", 3);
  h.ticks.Set(50000);
  // What start-up set before the title screen's first frame.
  int skinChangedAtTitle = 0;
  h.input.SetFrameScript([&](int frame) {
    if (frame == 0) skinChangedAtTitle = h.game.ui.skinChanged;
    h.input.MoveMouse(kSoloX, kSoloY);
    if (frame == 1) h.input.ClickButton(1);
    h.input.HoldButton(1, frame >= 1 && frame <= 3);
  });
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
  // The game clock starts at 0 with start-up's first reading; start-up itself takes
  // no time on this clock.
  EXPECT_EQ(h.game.shell.control.lastShot, -750);
  EXPECT_EQ(skinChangedAtTitle, 1);
  EXPECT_EQ(h.game.ui.skinChanged, 0);  // the title screen's first frame redrew the title bars
  EXPECT_EQ(h.game.ui.focusedWindow, 20);
  EXPECT_EQ(h.game.world.crcTable[0][1], 0x77073096u);
}

// "Solo" on the title menu ends the title screen; its asteroids go, the windows
// close and the keys pressed meanwhile are forgotten.
TEST_F(Startup, SoloEndsTheTitleScreenAndShowsLoading) {
  int titleFrames = 0, flushesOnTitle = 0;
  h.input.SetFrameScript([&](int frame) {
    titleFrames = frame + 1;
    flushesOnTitle = h.input.Flushes();
    EXPECT_FALSE(h.game.ui.IsEmptySlot(ui::kWelcomeSlot));
    h.input.MoveMouse(kSoloX, kSoloY);
    if (frame == 1) h.input.ClickButton(1);
    h.input.HoldButton(1, frame >= 1 && frame <= 3);
  });
  ASSERT_TRUE(shell::Startup(h.game));
  EXPECT_EQ(titleFrames, 5);
  const auto texts = h.graphics.TextsDrawn();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Loading..."), 2);
  EXPECT_GE(std::count(texts.begin(), texts.end(), "Solo"), 5);
  EXPECT_EQ(h.TextAt(5, 5)->text, "Loading...");
  EXPECT_TRUE(h.game.world.projectiles.empty());
  // Once as the window closes, once as the title screen ends.
  EXPECT_EQ(h.input.Flushes(), flushesOnTitle + 2);
  EXPECT_TRUE(h.game.ui.IsEmptySlot(ui::kWelcomeSlot));
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kNoWindow);
  EXPECT_EQ(h.game.ui.uiActive, 0);
  EXPECT_EQ(h.audio.musicStarts, 1);
}

// "Quit" on the title menu saves the settings and ends start-up there: no map, no music.
TEST_F(Startup, QuitOnTheTitleMenuSavesTheSettingsAndEndsThere) {
  WriteSettings(2, 1, 1, "Kai", 3);
  h.input.SetFrameScript([&](int frame) {
    if (frame == 0) h.game.settings.playerName = "Renamed";  // as the player set-up would
    h.input.MoveMouse(kSoloX, kQuitY);
    if (frame == 1) h.input.ClickButton(1);
    h.input.HoldButton(1, frame >= 1 && frame <= 3);
  });
  ASSERT_TRUE(shell::Startup(h.game));
  EXPECT_EQ(h.game.shell.quitRequested, 1);
  auto* song = dynamic_cast<platform::headless::NullSong*>(h.game.resources.song.get());
  ASSERT_NE(song, nullptr);
  EXPECT_EQ(song->plays, 0);
  EXPECT_FALSE(h.game.ui.IsEmptySlot(ui::kWelcomeSlot));
  shell::Settings saved;
  shell::LoadSettings(saved, "user.cfg");
  EXPECT_EQ(saved.playerName, "Renamed");
  EXPECT_EQ(saved.suitColour, 3);
}

// Without a refresh rate nothing paces the title screen: between its frames it
// sleeps once instead of spinning, and still draws a frame whenever 0.6 of a 60-Hz
// frame (10 ms) has passed.
TEST(TitleScreen, SleepsBetweenItsFramesInsteadOfSpinning) {
  HeadlessGame h;
  Game& game = h.game;
  ASSERT_TRUE(h.graphics.Open({640, 480, 0, -1, platform::Driver::OpenGL}));
  h.AddLocalPlayer();
  ui::OpenWindow(game, 0, 0, 130, 200, "Welcome", ui::kWelcomeSlot);

  int waits = 0;
  h.ticks.onDelay = [&waits] { ++waits; };
  std::vector<int> clockAt, waitsAt;
  h.input.SetFrameScript([&](int frame) {
    clockAt.push_back(game.Clock());
    waitsAt.push_back(waits);
    if (frame == 30) game.ui.windows[ui::kWelcomeSlot].reset();
  });
  shell::RunTitleScreen(game);
  ASSERT_EQ(clockAt.size(), 31u);
  EXPECT_EQ(h.graphics.flips, 31);
  for (size_t i = 2; i < clockAt.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(clockAt[i] - clockAt[i - 1], 10);
    EXPECT_LE(clockAt[i] - clockAt[i - 1], 11);
    EXPECT_EQ(waitsAt[i] - waitsAt[i - 1], 1);
  }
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
