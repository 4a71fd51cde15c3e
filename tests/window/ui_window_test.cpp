// The menus and windows in the real client under Xvfb, clicked and typed at as a
// person does, and looked at through screenshots.

#include <filesystem>

#include "client/shell/settings.h"
#include "tests/window/client_window.h"

namespace {

using platform::Pixmap;
using platform::Rgb;
using namespace window_test;

// Colours of the generated skins besides the steel frame and body: the check mark, another skin's body.
constexpr Rgb kSteelCheck{96, 206, 236};
constexpr Rgb kMossBody{60, 80, 44};

constexpr Place kWelcome = Centred(130, 200);
constexpr Place kMainMenu = Centred(130, 250);
constexpr Place kOptions = Centred(250, 150);
constexpr Place kPlayerSetup = Centred(200, 210);
constexpr Place kSkinBrowser = Centred(180, 220);

// The body fill of a window, inside its frame.
int BodyPixels(const Pixmap& shot, const Place& p, Rgb body) {
  return CountColour(shot, p.x + 2, p.y + 17, p.x + p.w - 2, p.y + 15 + p.h - 2, body);
}

// The window's 2-pixel frame along its left and right edges, where nothing is drawn over it.
int FrameEdgePixels(const Pixmap& shot, const Place& p) {
  return CountColour(shot, p.x, p.y + 16, p.x + 2, p.y + 15 + p.h - 3, kSteelFrame) +
         CountColour(shot, p.x + p.w - 2, p.y + 16, p.x + p.w, p.y + 15 + p.h - 3, kSteelFrame);
}

// The settings the client left in its folder.
shell::Settings Saved(const PlayFolder& folder) {
  shell::Settings saved;
  shell::LoadSettings(saved, folder.File("user.cfg"));
  return saved;
}

class UiWindow : public ClientWindow {
 protected:
  // Escape, then a button of the main menu.
  void MainMenu(const std::string& id, int buttonTop) {
    Key(id, "Escape");
    Press(id, kMainMenu.x + 64, kMainMenu.y + buttonTop + 11);
  }
  void Quit(const std::string& id) {
    Key(id, "Escape");
    Press(id, kMainMenu.x + 64, kMainMenu.y + kMainMenu.h - 36 + 11);
  }
};

TEST_F(UiWindow, SoloOnTheTitleMenuStartsPlay) {
  const std::string id = Start(kDataDir);
  ASSERT_FALSE(id.empty());
  Wait(1000);
  x.Run("xdotool mousemove --window " + id + " 600 50");
  Wait(200);
  auto title = x.Screenshot(id, ShotPath("ui-title-menu.png"));
  ASSERT_TRUE(title);
  EXPECT_GT(BodyPixels(*title, kWelcome, kSteelBody), 12000) << "no title menu";
  EXPECT_LT(CountMatching(*title, 0, 456, 500, 480, IsBlack), 500 * 24 / 2) << "the status bar shows already";

  Press(id, kMenuButtonX, kSoloY);
  Wait(800);
  x.Run("xdotool mousemove --window " + id + " 600 50");
  auto play = x.Screenshot(id, ShotPath("ui-solo.png"));
  ASSERT_TRUE(play);
  // The start screen's message may open a "System Message" over the same spot, so the
  // title menu is told by its frame's long left and right edges.
  EXPECT_LT(FrameEdgePixels(*play, kWelcome), 100) << "the title menu is still there";
  EXPECT_GT(CountMatching(*play, 0, 456, 500, 480, IsBlack), 500 * 24 - 200) << "no status bar";
  EXPECT_TRUE(x.IsRunning(client));
}

TEST_F(UiWindow, EscapeOpensTheMainMenuAndTheFunctionKeysTheirWindows) {
  PlayFolder folder;
  const std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  Key(id, "Escape");
  Wait(300);
  auto menu = x.Screenshot(id, ShotPath("ui-main-menu.png"));
  ASSERT_TRUE(menu);
  EXPECT_GT(BodyPixels(*menu, kMainMenu, kSteelBody), 126 * 150);
  EXPECT_GT(FrameEdgePixels(*menu, kMainMenu), 4 * 240);

  struct Case {
    const char* key;
    const char* shot;
    Place place;
  };
  const Case cases[] = {{"F1", "ui-debug.png", Centred(250, 100)},
                        {"F2", "ui-message-log.png", Centred(582, 99)},
                        {"F3", "ui-player-list.png", Centred(250, 150)},
                        {"F4", "ui-mini-map.png", Centred(140, 93)},
                        {"F5", "ui-player-status.png", Centred(180, 175)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Key(id, c.key);
    Wait(300);
    auto shot = x.Screenshot(id, ShotPath(c.shot));
    ASSERT_TRUE(shot);
    // The new window lies on top: its whole frame shows at its place.
    EXPECT_GT(FrameEdgePixels(*shot, c.place), 4 * (c.place.h - 6)) << "no window of " << c.place.w << " x "
                                                                     << c.place.h;
  }
  EXPECT_TRUE(x.IsRunning(client));
}

TEST_F(UiWindow, F12SavesTheScreenInTheSnapsFolder) {
  PlayFolder folder;
  const std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  Key(id, "F1");
  Wait(300);
  Key(id, "F12");
  Wait(500);
  auto seen = x.Screenshot(id, ShotPath("ui-f12-seen.png"));
  const std::string snap = folder.File("snaps/snap000.png");
  ASSERT_TRUE(std::filesystem::exists(snap));
  auto saved = platform::LoadPixmap(snap);
  ASSERT_TRUE(saved && seen);
  platform::SavePixmapPng(*saved, ShotPath("ui-f12-snap000.png"), 6);
  ASSERT_EQ(saved->width, 640);
  ASSERT_EQ(saved->height, 480);
  // The picture is the screen: the status bar, and the Debug window with its frame.
  EXPECT_GT(CountMatching(*saved, 0, 456, 500, 480, IsBlack), 500 * 24 - 200);
  EXPECT_GT(FrameEdgePixels(*saved, Centred(250, 100)), 4 * 90);
  EXPECT_GT(CountColour(*saved, 197, 200, 443, 280, kSteelBody), 1000) << "the Debug window's body is in the file";
  EXPECT_GT(CountColour(*seen, 197, 200, 443, 280, kSteelBody), 1000) << "and on the screen";
  // The next one takes the next number.
  Key(id, "F12");
  Wait(500);
  EXPECT_TRUE(std::filesystem::exists(folder.File("snaps/snap001.png")));
}

TEST_F(UiWindow, OptionsAreSavedAndReadAtTheNextStart) {
  PlayFolder folder;
  ASSERT_EQ(Saved(folder).soundOn, 1);
  std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  MainMenu(id, 25);  // "Options"
  Wait(300);
  const int boxX = kOptions.x + 10, boxY = kOptions.y + 97;
  auto before = x.Screenshot(id, ShotPath("ui-options.png"));
  ASSERT_TRUE(before);
  EXPECT_GT(CountColour(*before, boxX, boxY, boxX + 13, boxY + 13, kSteelCheck), 5) << "Sound is not shown on";

  Press(id, boxX + 6, boxY + 6);  // Sound off
  Press(id, kOptions.x + kOptions.w - 10, kOptions.y + 5);  // the close box saves
  Wait(300);
  EXPECT_EQ(Saved(folder).soundOn, 0);
  Quit(id);
  ASSERT_TRUE(Ends(5)) << "Quit did not end the client";

  id = Start(folder.Path());
  ASSERT_FALSE(id.empty());
  Wait(1000);
  Press(id, kMenuButtonX, kWelcome.y + 85 + 11);  // "Options" on the title menu
  Wait(300);
  x.Run("xdotool mousemove --window " + id + " 600 50");
  Wait(200);
  auto after = x.Screenshot(id, ShotPath("ui-options-next-start.png"));
  ASSERT_TRUE(after);
  EXPECT_GT(BodyPixels(*after, kOptions, kSteelBody), 1000);
  EXPECT_EQ(CountColour(*after, boxX, boxY, boxX + 13, boxY + 13, kSteelCheck), 0) << "Sound is still on";
}

// The suit's blues, even where the scaled picture blends them.
bool IsSuitBlue(uint32_t p) {
  return platform::BlueOf(p) > 120 && platform::BlueOf(p) - std::max(platform::RedOf(p), platform::GreenOf(p)) > 70;
}
bool IsSuitGreen(uint32_t p) {
  return platform::GreenOf(p) > 120 && platform::GreenOf(p) - std::max(platform::RedOf(p), platform::BlueOf(p)) > 70;
}

TEST_F(UiWindow, PlayerSetupChangesTheNameAndTheSuit) {
  PlayFolder folder;
  const std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  x.Run("xdotool mousemove --window " + id + " 320 100");
  Wait(300);
  auto blue = x.Screenshot(id, ShotPath("ui-suit-before.png"));
  ASSERT_TRUE(blue);
  const int blueBefore = CountMatching(*blue, 0, 40, 640, 430, IsSuitBlue);
  ASSERT_GT(blueBefore, 300);

  MainMenu(id, 55);  // "Player"
  Wait(300);
  Press(id, kPlayerSetup.x + 125, kPlayerSetup.y + 142);  // ">" twice: colour 3
  Press(id, kPlayerSetup.x + 125, kPlayerSetup.y + 142);
  x.Run("xdotool key --window " + id + " --delay 80 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
  x.Run("xdotool type --window " + id + " --delay 80 'Zed 7'");
  Wait(300);
  auto setup = x.Screenshot(id, ShotPath("ui-player-setup.png"));
  ASSERT_TRUE(setup);
  EXPECT_GT(CountMatching(*setup, kPlayerSetup.x + 51, kPlayerSetup.y, kPlayerSetup.x + 147, kPlayerSetup.y + 128,
                          IsSuitGreen),
            200)
      << "the preview does not show colour 3";
  Press(id, kPlayerSetup.x + 100, kPlayerSetup.y + 201);  // "OK"
  x.Run("xdotool mousemove --window " + id + " 320 100");
  Wait(400);
  auto green = x.Screenshot(id, ShotPath("ui-suit-after.png"));
  ASSERT_TRUE(green);
  EXPECT_LT(CountMatching(*green, 0, 40, 640, 430, IsSuitBlue), blueBefore / 10) << "the suit is still blue";
  EXPECT_GT(CountMatching(*green, 0, 40, 640, 430, IsSuitGreen), 300) << "no green suit";

  Quit(id);  // "Quit" saves the settings
  ASSERT_TRUE(Ends(5));
  const shell::Settings saved = Saved(folder);
  EXPECT_EQ(saved.playerName, "Zed 7");
  EXPECT_EQ(saved.suitColour, 3);
}

TEST_F(UiWindow, TheSkinBrowserChangesTheSkinAtOnceAndForTheNextStart) {
  PlayFolder folder;
  std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  MainMenu(id, 25);  // "Options"
  Press(id, kOptions.x + 125, kOptions.y + 128);  // "Browse Skins"
  Wait(300);
  Press(id, kSkinBrowser.x + 70, kSkinBrowser.y + 27 + 16 + 8);  // the second row: "moss"
  x.Run("xdotool mousemove --window " + id + " 600 50");
  Wait(300);
  auto moss = x.Screenshot(id, ShotPath("ui-skin-moss.png"));
  ASSERT_TRUE(moss);
  EXPECT_GT(BodyPixels(*moss, kSkinBrowser, kMossBody), 1000);
  EXPECT_EQ(BodyPixels(*moss, kSkinBrowser, kSteelBody), 0);
  Press(id, kSkinBrowser.x + 90, kSkinBrowser.y + 211);  // "OK" saves
  Wait(300);
  EXPECT_EQ(Saved(folder).skinName, "moss");
  Quit(id);
  ASSERT_TRUE(Ends(5));

  id = Start(folder.Path());
  ASSERT_FALSE(id.empty());
  Wait(1000);
  x.Run("xdotool mousemove --window " + id + " 600 50");
  Wait(200);
  auto title = x.Screenshot(id, ShotPath("ui-title-moss.png"));
  ASSERT_TRUE(title);
  EXPECT_GT(BodyPixels(*title, kWelcome, kMossBody), 12000);
}

}  // namespace
