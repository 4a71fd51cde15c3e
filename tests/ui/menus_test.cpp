// The title menu, the main menu, the options, the join dialog, the player set-up,
// the skin browser and the server browser's window.

#include <filesystem>

#include "client/shell/settings.h"
#include "client/ui/join_address.h"
#include "platform/udp.h"
#include "tests/ui/ui_fixture.h"

namespace {

using ui_test::UiTest;

// Fixture for the menu tests. It adds a local listener for join requests, clicks relative to a
// window, and a reload of the saved settings file.
class Menus : public UiTest {
 protected:
  // A stand-in server on a loopback port of its own: joins go there, never to the
  // game's fixed port, and it says whether a join request arrived.
  void ListenForJoins() {
    // Port 0 lets the system pick a free port. Pointing serverPort at it sends every join from the
    // game to this socket.
    listener = platform::UdpStream::Create(0);
    ASSERT_NE(listener, nullptr);
    h.game.net.serverPort = listener->LocalPort();
  }
  // Polls the socket up to 20 times. It is true as soon as one Receive result equals `from`, and
  // false if none does.
  bool JoinRequestArrived(uint32_t from) {
    for (int i = 0; i < 20; ++i)
      if (listener->Receive() == from) return true;
    return false;
  }
  // Owned by the fixture. It stays null unless ListenForJoins was called.
  std::unique_ptr<platform::UdpStream> listener;

  // The centre of a button of the given box inside the window in `slot`.
  void ClickIn(int slot, int dx, int dy) { Click(Win(slot)->x + dx, Win(slot)->y + dy); }
  // Clicks 10 pixels in from the window's right edge and 5 down, on its title bar.
  void CloseBox(int slot) { ClickIn(slot, Win(slot)->width - 10, 5); }
  // Reads user.cfg into fresh Settings. The fields therefore show what reached the file, not what
  // is held in memory.
  shell::Settings SavedSettings() {
    shell::Settings saved;
    shell::LoadSettings(saved, "user.cfg");
    return saved;
  }
};

// Title menu and main menu.

TEST_F(Menus, SoloClosesTheTitleMenu) {
  Open(ui::kWelcomeSlot, "Welcome", 130, 200);
  // The first button, at y 36, closes the title menu without asking to quit.
  ClickIn(ui::kWelcomeSlot, 64, 36);
  EXPECT_EQ(Win(ui::kWelcomeSlot), nullptr);
  EXPECT_EQ(h.game.shell.quitRequested, 0);
}

TEST_F(Menus, TheTitleMenusButtonsOpenTheirWindows) {
  struct Case {
    int buttonY, slot;
    const char* title;
    int width, height;
  };
  // The title menu's buttons are 30 pixels apart, starting with the solo button at 36.
  const Case cases[] = {{66, ui::kServerBrowserSlot, "Server Browser", 640, 466},
                        {96, ui::kOptionsSlot, "Options", 250, 150},
                        {126, ui::kPlayerSetupSlot, "Player Setup", 200, 210}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Open(ui::kWelcomeSlot, "Welcome", 130, 200);
    ClickIn(ui::kWelcomeSlot, 64, c.buttonY);
    ASSERT_NE(Win(c.slot), nullptr);
    EXPECT_EQ(Win(c.slot)->title, c.title);
    EXPECT_EQ(Win(c.slot)->width, c.width);
    EXPECT_EQ(Win(c.slot)->height, c.height);
    EXPECT_EQ(h.game.ui.focusedWindow, c.slot);
    EXPECT_NE(Win(ui::kWelcomeSlot), nullptr) << "the title menu stays";
    // Both windows are closed so each case starts with only the title menu open.
    h.game.ui.windows[size_t(c.slot)].reset();
    h.game.ui.windows[ui::kWelcomeSlot].reset();
  }
}

TEST_F(Menus, QuitSavesTheSettingsAndAsksTheLoopToEnd) {
  for (int slot : {ui::kWelcomeSlot, ui::kMainMenuSlot}) {
    SCOPED_TRACE(slot);
    // Removing the file first means the check below sees this case's save, not an earlier one.
    std::filesystem::remove("user.cfg");
    h.game.shell.quitRequested = 0;
    h.game.settings.playerName = "Quitter" + std::to_string(slot);
    Open(slot, slot == ui::kWelcomeSlot ? "Welcome" : "Main Menu", 130, slot == ui::kWelcomeSlot ? 200 : 250);
    // Quit sits 25 pixels above each menu's foot: 175 in the 200-high title menu and 225 in the
    // 250-high main menu.
    ClickIn(slot, 64, Win(slot)->height - 25);
    EXPECT_EQ(h.game.shell.quitRequested, 1);
    EXPECT_EQ(SavedSettings().playerName, "Quitter" + std::to_string(slot));
    h.game.ui.windows[size_t(slot)].reset();
  }
}

// Unlike the title menu, the main menu closes itself when one of its buttons opens another window.
TEST_F(Menus, TheMainMenuOpensAWindowAndCloses) {
  struct Case {
    int buttonY, slot;
    const char* title;
  };
  const Case cases[] = {{36, ui::kOptionsSlot, "Options"},
                        {66, ui::kPlayerSetupSlot, "Player Setup"},
                        {96, ui::kJoinServerSlot, "Join Server"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Open(ui::kMainMenuSlot, "Main Menu", 130, 250);
    ClickIn(ui::kMainMenuSlot, 64, c.buttonY);
    EXPECT_EQ(Win(ui::kMainMenuSlot), nullptr);
    ASSERT_NE(Win(c.slot), nullptr);
    EXPECT_EQ(Win(c.slot)->title, c.title);
    EXPECT_EQ(h.game.ui.focusedWindow, c.slot);
    h.game.ui.windows[size_t(c.slot)].reset();
  }
}

TEST_F(Menus, TheThirdMainMenuButtonSaysLeaveWhileConnected) {
  Open(ui::kMainMenuSlot, "Main Menu", 130, 250);
  h.graphics.ForgetDrawing();
  h.Frame();
  // The button's left edge is at 23 and its top at 85, so its centre is 64, 96, where ClickIn
  // aims. The four-letter label starts 16 pixels left of that centre and 7 above it.
  const auto* offline = h.TextAt(Win(0)->x + 23 + 41 - 16, Win(0)->y + 85 + 11 - 8 + 1);
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->text, "Join");
  h.game.shell.onlineMode = 1;
  // Two loaded suit sheets let the test see which one survives leaving the game.
  h.game.ui.suitSheets[1] = platform::CreateImage(48, 64, 1, 0);
  h.game.ui.suitSheets[5] = platform::CreateImage(48, 64, 1, 0);
  h.graphics.ForgetDrawing();
  h.Frame();
  const auto texts = h.graphics.TextsDrawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Leave"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Join"), texts.end());
  ClickIn(ui::kMainMenuSlot, 64, 96);
  EXPECT_EQ(Win(ui::kMainMenuSlot), nullptr);
  // Leave closes the menu without opening the join window.
  EXPECT_EQ(Win(ui::kJoinServerSlot), nullptr);
  // Only the local player's sheet is kept.
  EXPECT_NE(h.game.ui.suitSheets[1], nullptr);
  EXPECT_EQ(h.game.ui.suitSheets[5], nullptr);
}

TEST_F(Menus, EscapeOpensTheMainMenuOnlyWhenItIsClosed) {
  Open(ui::kDebugSlot, "Debug", 250, 100);
  QuickClick(600, 20);  // the game has the keyboard again
  ASSERT_EQ(h.game.ui.uiActive, 0);
  h.input.HitKey(platform::key::kEscape);
  h.Frame();
  ASSERT_NE(Win(ui::kMainMenuSlot), nullptr);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kMainMenuSlot);
  EXPECT_EQ(h.game.ui.uiActive, 1);

  // Again, with the menu open and another window focused: nothing changes.
  Win(ui::kMainMenuSlot)->x = 5;
  Click(Win(ui::kDebugSlot)->x + 100, Win(ui::kDebugSlot)->y + 60);
  ASSERT_EQ(h.game.ui.focusedWindow, ui::kDebugSlot);
  h.input.HitKey(platform::key::kEscape);
  h.Frame();
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kDebugSlot);
  EXPECT_EQ(Win(ui::kMainMenuSlot)->x, 5);
  // No open request is left pending for a later frame.
  EXPECT_EQ(h.game.ui.openRequest.requestOpen, 0);
}

// Options.

class OptionsWindow : public Menus {
 protected:
  // Each option gets a known value before the window opens, so every box click has a predictable
  // result.
  void SetUp() override {
    Menus::SetUp();
    auto& s = h.game.settings;
    s.driverChoice = 1;
    s.rateMode = 1;
    s.displayMode = 2;
    s.soundOn = 1;
    Open(ui::kOptionsSlot, "Options", 250, 150);
  }
  // Boxes are 18 pixels apart, at 25, 43, 61, 79 and 97. Each click lands 16 pixels in from the
  // left and 6 down into the box.
  void ClickBox(int top) { ClickIn(ui::kOptionsSlot, 16, top + 6); }
  // Finds the check-box image drawn on the row at `top` and returns its frame, or -1 if none was
  // drawn there.
  int BoxFrame(int top) {
    for (const auto& d : h.graphics.images)
      if (d.image == h.game.ui.skin.check.get() && d.y == float(Win(ui::kOptionsSlot)->y + top)) return d.frame;
    return -1;
  }
};

TEST_F(OptionsWindow, TheCheckBoxesChangeTheSettings) {
  auto& s = h.game.settings;
  // The boxes at 25 and 43 choose between driver 1 and driver 2, as a pair.
  ClickBox(43);
  EXPECT_EQ(s.driverChoice, 2);
  ClickBox(25);
  EXPECT_EQ(s.driverChoice, 1);
  ClickBox(61);
  EXPECT_EQ(s.rateMode, 0);
  ClickBox(79);
  EXPECT_EQ(s.displayMode, 1);
  ClickBox(97);
  EXPECT_EQ(s.soundOn, 0);
  ClickBox(97);
  EXPECT_EQ(s.soundOn, 1);
  // Shown as they are, lit under the pointer.
  h.input.MoveMouse(Win(ui::kOptionsSlot)->x + 15, Win(ui::kOptionsSlot)->y + 100);
  h.graphics.ForgetDrawing();
  h.Frame();
  // After the clicks, driver 1 and sound are set. The box at 25 is set but not under the pointer
  // and shows frame 3. The box at 97 is set and under the pointer at y+100 and shows 4. Unset
  // boxes show 0.
  EXPECT_EQ(BoxFrame(25), 3);
  EXPECT_EQ(BoxFrame(43), 0);
  EXPECT_EQ(BoxFrame(61), 0);
  EXPECT_EQ(BoxFrame(97), 4);
}

TEST_F(OptionsWindow, ClosingByTheCloseBoxSavesTheSettings) {
  ClickBox(97);
  // A box click by itself does not write the file.
  ASSERT_FALSE(std::filesystem::exists("user.cfg"));
  CloseBox(ui::kOptionsSlot);
  EXPECT_EQ(Win(ui::kOptionsSlot), nullptr);
  const shell::Settings saved = SavedSettings();
  EXPECT_EQ(saved.soundOn, 0);
  EXPECT_EQ(saved.displayMode, 2);
  EXPECT_EQ(saved.skinName, "plain");
}

// The browse button at 125, 128 saves the settings too. The rate box clicked before it is found in
// the file.
TEST_F(OptionsWindow, BrowseSkinsOpensTheSkinBrowserAndSaves) {
  ClickBox(61);
  ClickIn(ui::kOptionsSlot, 125, 128);
  EXPECT_EQ(Win(ui::kOptionsSlot), nullptr);
  ASSERT_NE(Win(ui::kSkinBrowserSlot), nullptr);
  EXPECT_EQ(SavedSettings().rateMode, 0);
}

// Join by address.

class JoinWindow : public Menus {
 protected:
  void SetUp() override {
    Menus::SetUp();
    Open(ui::kJoinServerSlot, "Join Server", 230, 100);
  }
  // The join window's first text field holds the address being typed.
  std::string& Address() { return Win(ui::kJoinServerSlot)->texts[0]; }
};

TEST_F(JoinWindow, TheAddressTakesAtMostFifteenCharacters) {
  // Backspace on the empty field has to leave it empty without failing.
  h.input.TypeCode(platform::key::kBackspace);  // nothing to remove
  h.Frame();
  // The sixteenth character is dropped once fifteen are held.
  TypeSlowly("127.000.000.0012");
  EXPECT_EQ(Address(), "127.000.000.001");
  h.input.TypeCode(platform::key::kBackspace);
  h.Frame();
  EXPECT_EQ(Address(), "127.000.000.00");
  // Characters outside 32 to 122 are not taken.
  h.input.TypeCode(9);
  h.input.TypeCode(126);
  h.Frame();
  h.Frame();
  EXPECT_EQ(Address(), "127.000.000.00");
  // One character a frame: two typed at once take two frames.
  h.input.Type("1x");
  h.Frame();
  EXPECT_EQ(Address(), "127.000.000.001");
}

TEST_F(JoinWindow, EnterJoinsTheTypedAddressAndCloses) {
  ListenForJoins();
  TypeSlowly("l");
  h.input.TypeCode(platform::key::kEnter);
  h.Frame();
  EXPECT_EQ(h.game.net.serverAddress, 0x7F000001u);
  EXPECT_TRUE(JoinRequestArrived(0x7F000001u));
  EXPECT_EQ(Win(ui::kJoinServerSlot), nullptr);
}

// While online, Enter sets no server address.
TEST_F(JoinWindow, WhileConnectedEnterOnlyCloses) {
  h.game.shell.onlineMode = 1;
  TypeSlowly("127.0.0.2");
  h.input.TypeCode(platform::key::kEnter);
  h.Frame();
  EXPECT_EQ(h.game.net.serverAddress, 0u);
  EXPECT_EQ(Win(ui::kJoinServerSlot), nullptr);
}

// Shortcuts match only exactly and by case, so "Zor" passes through unchanged. "zor" follows
// developerServer once that field is set.
TEST_F(JoinWindow, TheShortcutsStandForTheirAddresses) {
  EXPECT_EQ(ui::ExpandShortcut(h.game, "l"), "127.0.0.1");
  EXPECT_EQ(ui::ExpandShortcut(h.game, "h"), "192.168.1.100");
  EXPECT_EQ(ui::ExpandShortcut(h.game, "zor"), net::kDeveloperServer);
  h.game.net.developerServer = "127.0.0.9";
  EXPECT_EQ(ui::ExpandShortcut(h.game, "zor"), "127.0.0.9");
  EXPECT_EQ(ui::ExpandShortcut(h.game, "Zor"), "Zor");
  EXPECT_EQ(ui::ExpandShortcut(h.game, "10.1.2.3"), "10.1.2.3");
}

TEST_F(JoinWindow, TheCaretBlinksEveryFourHundredMilliseconds) {
  TypeSlowly("ab");
  const int caretX = Win(ui::kJoinServerSlot)->x + 16 + 88;
  std::vector<bool> shown;
  for (int i = 0; i < 8; ++i) {
    h.graphics.ForgetDrawing();
    h.Frame(100);
    bool caret = false;
    // The caret is recognised as a 1 by 9 rectangle at caretX.
    for (const auto& r : h.graphics.rects) caret = caret || (r.x == caretX && r.w == 1 && r.h == 9);
    shown.push_back(caret);
  }
  // Two frames of 100 ms hidden, two shown, over and over.
  for (size_t i = 0; i + 4 < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i + 4]) << i;
  EXPECT_EQ(std::count(shown.begin(), shown.begin() + 4, true), 2);
  EXPECT_NE(shown[0], shown[2]);
}

// Player set-up.

class PlayerSetup : public Menus {
 protected:
  // Colour 1 is set both in the settings and on the local player, so the window opens on a known
  // colour.
  void SetUp() override {
    Menus::SetUp();
    h.game.settings.suitColour = 1;
    h.game.players.Local()->colour = 1;
    Open(ui::kPlayerSetupSlot, "Player Setup", 200, 210);
  }
  // The colour shown is one below the suit colour. Colour 1 shows as 0, and showing 2 saves colour
  // 3.
  int& ShownColour() { return Win(ui::kPlayerSetupSlot)->widgetStates[2]; }
  void Previous() { ClickIn(ui::kPlayerSetupSlot, 74, 140); }
  void Next() { ClickIn(ui::kPlayerSetupSlot, 125, 140); }
  void Ok() { ClickIn(ui::kPlayerSetupSlot, 100, 200); }
};

TEST_F(PlayerSetup, OpensWithTheNameAndColourInUse) {
  EXPECT_EQ(Win(ui::kPlayerSetupSlot)->texts[0], "Kai");
  EXPECT_EQ(ShownColour(), 0);
}

// Stepping back from 0 wraps to 15, and stepping on from 15 wraps to 0.
TEST_F(PlayerSetup, TheColourArrowsWrapAroundSixteenColours) {
  Previous();
  EXPECT_EQ(ShownColour(), 15);
  Previous();
  EXPECT_EQ(ShownColour(), 14);
  Next();
  Next();
  EXPECT_EQ(ShownColour(), 0);
  ShownColour() = 15;
  Next();
  EXPECT_EQ(ShownColour(), 0);
}

// Four backspaces clear the three-letter name, and the extra one leaves it empty. From "Ann-e.[9]
// _z", the hyphen and the dot are dropped but the brackets and the underscore are kept. The next
// ten letters stop at fifteen characters, after "abcde".
TEST_F(PlayerSetup, TheNameTakesLettersDigitsAndSpacesUpToFifteen) {
  std::string& name = Win(ui::kPlayerSetupSlot)->texts[0];
  for (int i = 0; i < 4; ++i) {
    h.input.TypeCode(platform::key::kBackspace);
    h.Frame();
  }
  EXPECT_EQ(name, "");
  TypeSlowly("Ann-e.[9] _z");
  EXPECT_EQ(name, "Anne[9] _z");
  TypeSlowly("abcdefghij");
  EXPECT_EQ(name, "Anne[9] _zabcde");
}

TEST_F(PlayerSetup, OkTakesTheNameAndTheNewColour) {
  dir.Write("gfx/suits/male/suit_c3.png", "");  // refused as a picture, still asked for
  // Two steps on from shown colour 0 give shown 2, which is suit colour 3.
  Next();
  Next();
  TypeSlowly(" 2");
  Ok();
  EXPECT_EQ(Win(ui::kPlayerSetupSlot), nullptr);
  EXPECT_EQ(h.game.settings.suitColour, 3);
  EXPECT_EQ(h.game.players.Local()->colour, 3);
  EXPECT_EQ(h.game.settings.playerName, "Kai 2");
  EXPECT_EQ(h.game.players.Local()->name, "Kai 2");
  EXPECT_EQ(h.game.ui.suitPreview, nullptr);
  EXPECT_EQ(h.game.shell.chatTyping, 0);
  EXPECT_FALSE(std::filesystem::exists("user.cfg")) << "only the options write the settings";
}

// Pressing OK with the same colour keeps the same sheet pointer and leaves the name colour
// untouched.
TEST_F(PlayerSetup, OkWithoutAColourChangeReloadsNoSuit) {
  auto sheet = platform::CreateImage(48, 64, 140, 0);
  h.game.ui.suitSheets[1] = sheet;
  h.game.players.Local()->nameColour = {1, 2, 3};
  Ok();
  EXPECT_EQ(h.game.ui.suitSheets[1], sheet);
  EXPECT_EQ(h.game.players.Local()->nameColour, (std::array<int, 3>{1, 2, 3}));
}

// The close box throws away the edited name and colour and drops the preview.
TEST_F(PlayerSetup, TheCloseBoxKeepsTheOldChoices) {
  Next();
  TypeSlowly("x");
  CloseBox(ui::kPlayerSetupSlot);
  EXPECT_EQ(Win(ui::kPlayerSetupSlot), nullptr);
  EXPECT_EQ(h.game.settings.suitColour, 1);
  EXPECT_EQ(h.game.settings.playerName, "Kai");
  EXPECT_EQ(h.game.ui.suitPreview, nullptr);
}

// Skin browser.

class SkinBrowser : public Menus {
 protected:
  // Names below ten get a leading zero, so name order matches number order, as in skin09 before
  // skin10.
  void WriteSkins(int count) {
    for (int i = 0; i < count; ++i)
      ui_test::WriteSkin(dir.Path(), "skin" + std::string(i < 10 ? "0" : "") + std::to_string(i),
                         ui_test::kPlainPalette);
  }
  ui::Window& OpenBrowser() { return Open(ui::kSkinBrowserSlot, "Skin Browser", 180, 220); }
  // Rows are 16 pixels high from y 27, and each click lands in the middle of row k. Up and Down
  // are at x 158.
  void ClickRow(int k) { ClickIn(ui::kSkinBrowserSlot, 60, 27 + 16 * k + 8); }
  void Up() { ClickIn(ui::kSkinBrowserSlot, 158, 33); }
  void Down() { ClickIn(ui::kSkinBrowserSlot, 158, 180); }
};

TEST_F(SkinBrowser, ListsTheSkinFoldersWithTheOneInUseFirst) {
  WriteSkins(3);
  dir.Write("gfx/skins/loose-file.png", "x");
  h.game.settings.skinName = "skin01";
  OpenBrowser();
  // In name order, the one in use swapped with the first.
  EXPECT_EQ(h.game.ui.skinList, (std::vector<std::string>{"skin01", "skin00", "plain", "skin02"}));
  EXPECT_EQ(h.game.ui.skinScroll, 0);
}

TEST_F(SkinBrowser, ListsNoMoreThanNinetyNine) {
  WriteSkins(0);
  for (int i = 0; i < 120; ++i) std::filesystem::create_directories("gfx/skins/extra" + std::to_string(1000 + i));
  OpenBrowser();
  // The 120 folders are cut to 99. "extra1000" sorts ahead of "plain".
  EXPECT_EQ(h.game.ui.skinList.size(), 99u);
  EXPECT_EQ(h.game.ui.skinList[0], "extra1000");
  for (int i = 0; i < 100; ++i) Down();
  // Ten rows are shown, so the scroll stops at 99 minus 10, which is 89.
  EXPECT_EQ(h.game.ui.skinScroll, 89);
}

TEST_F(SkinBrowser, TheScrollButtonsDoNothingWithNineSkinsOrFewer) {
  for (int count : {1, 9}) {
    SCOPED_TRACE(count);
    WriteSkins(count - 1);  // and "plain"
    OpenBrowser();
    ClickRow(2);
    Down();
    Up();
    EXPECT_EQ(h.game.ui.skinScroll, 0);
    // The selection is kept as a pixel offset of 16 per row, so row 2 is 32.
    EXPECT_EQ(Win(ui::kSkinBrowserSlot)->widgetStates[0], 32);
    h.game.ui.windows[ui::kSkinBrowserSlot].reset();
  }
}

TEST_F(SkinBrowser, ScrollingKeepsTheSelectionOnItsSkin) {
  WriteSkins(11);  // twelve with "plain"
  OpenBrowser();
  ClickRow(3);
  Down();
  // Scrolling one step moves the selected skin up one row, from 48 to 32.
  EXPECT_EQ(h.game.ui.skinScroll, 1);
  EXPECT_EQ(Win(ui::kSkinBrowserSlot)->widgetStates[0], 32);
  Down();
  Down();  // no further than the last ten
  // Twelve skins with ten rows shown leave a scroll of at most 2.
  EXPECT_EQ(h.game.ui.skinScroll, 2);
  Up();
  Up();
  Up();
  EXPECT_EQ(h.game.ui.skinScroll, 0);
  EXPECT_EQ(Win(ui::kSkinBrowserSlot)->widgetStates[0], 48);
  // The rows shown follow the scroll.
  Down();
  h.graphics.ForgetDrawing();
  h.Frame();
  // After one step down, the first row at y+28 shows the second skin in the list.
  const auto* first = h.TextAt(Win(ui::kSkinBrowserSlot)->x + 15, Win(ui::kSkinBrowserSlot)->y + 28);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, h.game.ui.skinList[1]);
}

TEST_F(SkinBrowser, AClickOnARowWearsThatSkinAtOnce) {
  ui_test::Palette green = ui_test::kPlainPalette;
  green[5] = {0, 200, 0};
  ui_test::WriteSkin(dir.Path(), "green", green);
  OpenBrowser();
  ASSERT_EQ(h.game.ui.skinList, (std::vector<std::string>{"plain", "green"}));
  ClickRow(1);
  EXPECT_EQ(h.game.settings.skinName, "green");
  // Palette entry 5 is the colour the window bodies are filled with below.
  EXPECT_EQ(h.game.ui.skin.skinPalette[5], (std::array<int, 3>{0, 200, 0}));
  // The title bars were drawn anew and the window bodies take the new colour.
  EXPECT_EQ(h.game.ui.skinChanged, 0);
  h.graphics.ForgetDrawing();
  h.Frame();
  const ui::Window& w = *Win(ui::kSkinBrowserSlot);
  bool body = false;
  for (const auto& r : h.graphics.rects)
    body = body || (r.x == w.x + 2 && r.y == w.y + 17 && r.state.colour == platform::Rgb{0, 200, 0});
  EXPECT_TRUE(body);
  // "OK" saves the choice.
  ClickIn(ui::kSkinBrowserSlot, 90, 211);
  EXPECT_EQ(Win(ui::kSkinBrowserSlot), nullptr);
  EXPECT_EQ(SavedSettings().skinName, "green");
}

TEST_F(SkinBrowser, ABrokenSkinIsRefusedAndTheOldOneStays) {
  ui_test::WriteSkin(dir.Path(), "broken", ui_test::kPlainPalette, "tab.png");
  OpenBrowser();
  const auto bar = h.game.ui.skin.bar;
  ClickRow(1);
  // The bar image pointer is the same one as before. The file named in the log entry is what
  // stopped the skin from being taken.
  EXPECT_EQ(h.game.ui.skin.bar, bar);
  EXPECT_EQ(h.game.settings.skinName, "plain");
  EXPECT_NE(h.game.net.messageLog[0].find("tab.png"), std::string::npos);
  // An empty row below the list does nothing.
  ClickRow(5);
  EXPECT_EQ(h.game.settings.skinName, "plain");
}

// The server browser's window.

class ServerBrowser : public Menus {
 protected:
  void SetUp() override {
    Menus::SetUp();
    // A status of -1 means the list has not been fetched yet and "Connecting..." is drawn.
    Open(ui::kServerBrowserSlot, "Server Browser", 640, 466);
  }
  ui::Window& W() { return *Win(ui::kServerBrowserSlot); }
  // Fills rows with seven columns and sets the last row's index. It then sets status 2, under
  // which the rows are drawn, unlike the messages of statuses 1 and 3.
  void FillRows(int count) {
    for (int r = 0; r < count; ++r)
      W().table[size_t(r)] = {"Server " + std::to_string(r), "127.0.0." + std::to_string(r + 1), "arena", "DM",
                              "3", "16", "20"};
    W().widgetStates[7] = count - 1;
    W().widgetStates[0] = 2;
  }
};

TEST_F(ServerBrowser, ShowsConnectingThenFetchesAfterATenthOfASecond) {
  EXPECT_EQ(W().widgetStates[0], -1);
  h.graphics.ForgetDrawing();
  h.Frame(50);
  ASSERT_NE(h.TextAt(W().x + 12, W().y + 76), nullptr);
  EXPECT_EQ(h.TextAt(W().x + 12, W().y + 76)->text, "Connecting...");
  EXPECT_EQ(W().widgetStates[0], -1);
  // Together the two frames pass 100 ms, and the fetch has then changed the status.
  h.Frame(60);
  EXPECT_NE(W().widgetStates[0], -1);
}

TEST_F(ServerBrowser, ShowsEachStatus) {
  struct Case {
    int status;
    const char* text;
  };
  const Case cases[] = {{1, "Unable to retrieve master server list"}, {3, "Failed to create UDP stream on port 44444"}};
  for (const Case& c : cases) {
    W().widgetStates[0] = c.status;
    h.graphics.ForgetDrawing();
    h.Frame();
    ASSERT_NE(h.TextAt(W().x + 12, W().y + 76), nullptr);
    EXPECT_EQ(h.TextAt(W().x + 12, W().y + 76)->text, c.text);
  }
}

// The fifth and sixth columns are drawn together as "3/16" at x+450. When the fifth is "N/A", it
// is shown alone.
TEST_F(ServerBrowser, ShowsTheRowsAndTheirColumns) {
  FillRows(2);
  W().table[1][4] = "N/A";
  h.graphics.ForgetDrawing();
  h.Frame();
  EXPECT_EQ(h.TextAt(W().x + 12, W().y + 76)->text, "Server 0");
  EXPECT_EQ(h.TextAt(W().x + 200, W().y + 76)->text, "arena");
  EXPECT_EQ(h.TextAt(W().x + 450, W().y + 76)->text, "3/16");
  EXPECT_EQ(h.TextAt(W().x + 450, W().y + 92)->text, "N/A");
  EXPECT_EQ(h.TextAt(W().x + 580, W().y + 92)->text, "20");
  // Only two rows were filled, so the third row at y+108 stays empty.
  EXPECT_EQ(h.TextAt(W().x + 12, W().y + 108), nullptr);
}

TEST_F(ServerBrowser, ALongListStopsAtThePanelsFoot) {
  FillRows(100);
  h.graphics.ForgetDrawing();
  h.Frame();
  int rows = 0;
  for (const auto& t : h.graphics.texts) rows += t.x == W().x + 12 && t.y >= W().y + 76 ? 1 : 0;
  // Of 100 rows, 22 fit, from y+76 down to y+76+21×16.
  EXPECT_EQ(rows, 22);
}

TEST_F(ServerBrowser, RefreshStartsAgainAndAClickSelectsARow) {
  FillRows(3);
  // Clicking the third row sets the selection to 2×16, which is 32.
  ClickIn(ui::kServerBrowserSlot, 300, 74 + 16 * 2 + 8);
  EXPECT_EQ(W().widgetStates[4], 32);
  ClickIn(ui::kServerBrowserSlot, 300, 74 + 16 * 7 + 8);  // below the last row
  EXPECT_EQ(W().widgetStates[4], 32);
  // The refresh button is centred at 552+41, 449+11. It sets the status back to -1 and stamps the
  // current clock in the seventh state.
  ClickIn(ui::kServerBrowserSlot, 552 + 41, 449 + 11);
  EXPECT_EQ(W().widgetStates[0], -1);
  EXPECT_EQ(W().widgetStates[6], h.game.Clock());
}

TEST_F(ServerBrowser, ConnectJoinsTheSelectedServer) {
  ListenForJoins();
  FillRows(3);
  ClickIn(ui::kServerBrowserSlot, 300, 74 + 16 * 1 + 8);
  ClickIn(ui::kServerBrowserSlot, 464 + 41, 449 + 11);
  EXPECT_EQ(h.game.net.serverAddress, 0x7F000002u);
  EXPECT_TRUE(JoinRequestArrived(0x7F000001u));  // 127.0.0.2 is this machine too
  EXPECT_EQ(Win(ui::kServerBrowserSlot), nullptr);
}

TEST_F(ServerBrowser, ConnectWithoutAListDoesNothing) {
  // Two hundred milliseconds let the fetch run. It leaves no rows, so Connect has nothing to join
  // and the window stays open.
  h.Frame(200);
  ClickIn(ui::kServerBrowserSlot, 464 + 41, 449 + 11);
  EXPECT_EQ(h.game.net.serverAddress, 0u);
  EXPECT_NE(Win(ui::kServerBrowserSlot), nullptr);
}

}  // namespace
