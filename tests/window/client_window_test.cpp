// The real client in a real window under Xvfb, looked at through screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "client/shell/settings.h"
#include "tests/window/client_window.h"

namespace {

using platform::Pixmap;
using namespace window_test;

// With no data files the client still runs: missing pictures are simply not drawn,
// and the title menu's buttons work without a skin to draw them.
TEST_F(ClientWindow, OpensTheWindowAndRunsWithoutDataFiles) {
  test_support::TempFolder folder;
  shell::Settings windowed;
  windowed.displayMode = 2;
  windowed.driverChoice = 1;
  windowed.rateMode = 1;
  windowed.soundOn = 1;
  windowed.playerName = "Tester";
  ASSERT_TRUE(shell::SaveSettings(windowed, folder.File("user.cfg")));

  const std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  const std::string geometry = x.Run("xdotool getwindowgeometry " + id);
  EXPECT_NE(geometry.find("Geometry: 640x480"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("Position: 192,144"), std::string::npos) << geometry;  // centred on 1024 x 768

  Wait(700);
  ASSERT_TRUE(x.IsRunning(client)) << "the client ended by itself";
  auto shot = x.Screenshot(id, ShotPath("client-no-data.png"));
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 640);
  ASSERT_EQ(shot->height, 480);
  // The overlay's "FPS: " and the debug line in white on the cleared screen.
  EXPECT_GT(CountMatching(*shot, 5, 5, 45, 21, IsWhite), 20);
  EXPECT_GT(CountMatching(*shot, 5, 20, 200, 36, IsWhite), 60);
  // The status bar: its black strip, the health and energy bars, the health number.
  EXPECT_GT(CountMatching(*shot, 0, 456, 500, 480, IsBlack), 500 * 24 - 200);
  EXPECT_GT(CountMatching(*shot, 549, 435, 639, 443, IsRed), 600);
  EXPECT_GT(CountMatching(*shot, 549, 445, 639, 453, IsBlue), 600);
  EXPECT_GT(CountMatching(*shot, 523, 438, 547, 454, IsWhite), 15);
}

// In the generated data folder, with its default settings; a click on the
// weapon selector's right arrow changes the weapon shown in the status bar.
TEST_F(ClientWindow, RunsInTheDataFolderAndTheWeaponArrowsWork) {
  ASSERT_TRUE(std::filesystem::exists(std::string(kDataDir) + "/user.cfg"));
  const std::string id = StartSolo(kDataDir);
  ASSERT_FALSE(id.empty());
  Wait(1500);
  ASSERT_TRUE(x.IsRunning(client));
  auto before = x.Screenshot(id, ShotPath("client-data.png"));
  ASSERT_TRUE(before);

  // Press and hold across a few frames, as a person does, then let go.
  x.Run("xdotool mousemove --window " + id + " 568 468 mousedown 1 sleep 0.15 mouseup 1");
  Wait(500);
  auto after = x.Screenshot(id, ShotPath("client-data-weapon.png"));
  ASSERT_TRUE(after);
  int changed = 0;
  for (int y = 456; y < 477; ++y)
    for (int x0 = 592; x0 < 624; ++x0) changed += before->Get(x0, y) != after->Get(x0, y) ? 1 : 0;
  EXPECT_GT(changed, 10) << "the weapon indicator did not change";
  EXPECT_TRUE(x.IsRunning(client));
}

// T opens the chat line at the bottom; what is typed shows after the ">" prompt.
TEST_F(ClientWindow, TheChatLineShowsWhatIsTyped) {
  const std::string id = StartSolo(kDataDir);
  ASSERT_FALSE(id.empty());
  Wait(1000);
  // The line is drawn while the pointer is over the play area.
  x.Run("xdotool mousemove --window " + id + " 320 200");
  auto before = x.Screenshot(id, ShotPath("client-chat-closed.png"));
  OpenChatAndType(id, "hello");
  Wait(500);
  auto typing = x.Screenshot(id, ShotPath("client-chat-typing.png"));
  ASSERT_TRUE(before && typing);
  // The green prompt at (8, 462) and five white letters after it.
  EXPECT_GT(CountMatching(*typing, 8, 462, 16, 478, [](uint32_t p) { return platform::GreenOf(p) > 200 && platform::RedOf(p) < 60; }), 5);
  EXPECT_GT(CountMatching(*typing, 16, 462, 56, 478, IsWhite), 30);
  EXPECT_EQ(CountMatching(*before, 16, 462, 56, 478, IsWhite), 0);
  // Enter sends the line and closes the entry.
  x.Run("xdotool key --window " + id + " Return");
  Wait(400);
  auto after = x.Screenshot(id, ShotPath("client-chat-sent.png"));
  ASSERT_TRUE(after);
  EXPECT_EQ(CountMatching(*after, 16, 462, 56, 478, IsWhite), 0);
  EXPECT_TRUE(x.IsRunning(client));
}

// Solo play starts on the first map: its cells over the room's background, the
// animated tiles moving, and the local player standing in its suit.
TEST_F(ClientWindow, SoloPlayShowsTheMapWithItsSceneryAndThePlayer) {
  const std::string id = StartSolo(kDataDir);
  ASSERT_FALSE(id.empty());
  Wait(1500);
  x.Run("xdotool mousemove --window " + id + " 320 100");
  auto first = x.Screenshot(id, ShotPath("client-solo.png"));
  ASSERT_TRUE(first);

  std::set<uint32_t> colours;
  int black = 0;
  for (int y = kPlayTop; y < kPlayBottom; ++y)
    for (int x0 = 0; x0 < 640; ++x0) {
      colours.insert(first->Get(x0, y));
      black += IsBlack(first->Get(x0, y)) ? 1 : 0;
    }
  EXPECT_GT(colours.size(), 300u) << "the map and its background are not there";
  EXPECT_LT(black, 640 * (kPlayBottom - kPlayTop) / 10);

  EXPECT_GT(CountMatching(*first, 0, kPlayTop, 640, kPlayBottom, IsSuitBlue), 300) << "no player in its suit";
  const Box player = SuitBox(*first, 30);
  EXPECT_LT(player.x1 - player.x0, 160) << "suit colours all over the screen";
  // Away from the player (who blinks), only animated tiles change. Either start
  // point may be chosen; the slowest animated tile on their screens, the signal
  // light, shows each of its two frames for 500 ms, and a screenshot of a busy
  // machine can take about as long: look a few times.
  int changed = 0;
  for (int look = 0; look < 8 && changed <= 40; ++look) {
    Wait(150);
    auto later = x.Screenshot(id, ShotPath("client-solo-later.png"));
    ASSERT_TRUE(later);
    changed = CountChanged(*first, *later, player);
  }
  EXPECT_GT(changed, 40) << "nothing moves on the map";
  EXPECT_TRUE(x.IsRunning(client));
}

// "/map arena" on the chat line replaces the map on screen.
TEST_F(ClientWindow, TheMapCommandLoadsAnotherMap) {
  const std::string id = StartSolo(kDataDir);
  ASSERT_FALSE(id.empty());
  Wait(1000);
  x.Run("xdotool mousemove --window " + id + " 320 100");
  auto before = x.Screenshot(id, ShotPath("client-map-new.png"));
  OpenChatAndType(id, "/map arena");
  x.Run("xdotool key --window " + id + " Return");
  Wait(1000);
  auto after = x.Screenshot(id, ShotPath("client-map-arena.png"));
  ASSERT_TRUE(before && after);
  EXPECT_GT(CountChanged(*before, *after, Box{}), 640 * (kPlayBottom - kPlayTop) / 4);
  EXPECT_GT(CountMatching(*after, 0, kPlayTop, 640, kPlayBottom, IsSuitBlue), 300) << "the player was not placed";
  EXPECT_TRUE(x.IsRunning(client));
}

}  // namespace
