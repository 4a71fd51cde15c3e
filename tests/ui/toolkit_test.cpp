// The window toolkit: opening, title bars, focus, the title-bar buttons, dragging,
// closing, the drawing operations and the skins.

#include <algorithm>

#include "client/net/message_log.h"
#include "tests/ui/ui_fixture.h"

namespace {

using ui_test::UiTest;

constexpr int kDebug = ui::kDebugSlot;         // 250 x 100
constexpr int kPlayerList = ui::kPlayerListSlot;  // 250 x 150

// Fixture for the toolkit tests: OpenTwo lays out a fixed pair of windows, and the helpers locate
// title-bar buttons and pick entries out of what the headless graphics recorded.
class Toolkit : public UiTest {
 protected:
  // Two windows side by side: Debug at (10, 10), Player List at (300, 200) with the focus.
  void OpenTwo() {
    Open(kDebug, "Debug", 250, 100);
    Open(kPlayerList, "Player List", 250, 150);
    // Positions are set after opening because every window opens centred whatever it asks for;
    // Player List opens last, so it ends with the focus.
    Win(kDebug)->x = 10;
    Win(kDebug)->y = 10;
    Win(kPlayerList)->x = 300;
    Win(kPlayerList)->y = 200;
    ASSERT_EQ(h.game.ui.focusedWindow, kPlayerList);
  }
  // Points inside the title-bar buttons of the window in `slot`.
  int CloseX(int slot) { return Win(slot)->x + Win(slot)->width - 10; }
  // Measured in from the window's right edge: close 10, minimise 24, translucency 37 pixels; BarY
  // is 5 rows below the top edge, inside the 15-row bar.
  int MinimiseX(int slot) { return Win(slot)->x + Win(slot)->width - 24; }
  int TranslucencyX(int slot) { return Win(slot)->x + Win(slot)->width - 37; }
  int BarY(int slot) { return Win(slot)->y + 5; }

  // The x of each draw of the skin's bar picture, in drawing order, over everything recorded since
  // the last ForgetDrawing.
  std::vector<float> BarTilesDrawn() {
    std::vector<float> xs;
    for (const auto& drawn : h.graphics.images)
      if (drawn.image == h.game.ui.skin.bar.get()) xs.push_back(drawn.x);
    return xs;
  }
  // Index of the first recorded draw of image, or -1 if it was not drawn; comparing two indices
  // tells which window was painted later.
  int DrawnIndex(const platform::Image* image) {
    const auto& images = h.graphics.images;
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i].image == image) return int(i);
    return -1;
  }
};

TEST_F(Toolkit, TitleBarTilesRepeatEverySixtyFourPixelsWithTheLastPulledBack) {
  struct Case {
    int width;
    std::vector<float> tiles;
  };
  // Each tile starts 64 past the last, and the final one sits at width - 64 so it ends flush: 130
  // wide gives 0, 64 and 130 - 64 = 66, while 100 wide gives 0 and 36.
  const Case cases[] = {{100, {0, 36}}, {130, {0, 64, 66}}, {200, {0, 64, 128, 136}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    h.graphics.ForgetDrawing();
    // The window opens centred, yet its title text is found at (5, 0), so the title is not placed
    // at the window's screen position; the grabbed title picture is width by 15.
    ui::OpenWindow(h.game, 0, 0, c.width, 50, "Tiles", kDebug);
    EXPECT_EQ(BarTilesDrawn(), c.tiles);
    // The title over the tiles, in the first palette colour, and the bar grabbed at its size.
    const auto* title = h.TextAt(5, 0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Tiles");
    EXPECT_EQ(title->state.colour, ui_test::kPlainPalette[0]);
    ASSERT_NE(Win(kDebug), nullptr);
    EXPECT_EQ(Win(kDebug)->titleImage->width, c.width);
    EXPECT_EQ(Win(kDebug)->titleImage->height, 15);
    // Cleared so the next case opens a fresh window, since opening an occupied slot only moves the
    // focus.
    h.game.ui.windows[kDebug].reset();
  }
}

TEST_F(Toolkit, EveryWindowOpensCentredWhateverPositionWasAskedFor) {
  struct Case {
    int width, height, x, y;
  };
  // The cases fit x = 320 - width / 2 and y = (466 - height) / 2 in integer arithmetic, ignoring
  // the (77, 99) asked for: 581 wide gives 320 - 290 = 30, 99 high gives 367 / 2 = 183, and a
  // window wider than 640 gets a negative x.
  const Case cases[] = {{130, 200, 255, 133}, {640, 466, 0, 0}, {700, 100, -30, 183}, {581, 99, 30, 183}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    ui::OpenWindow(h.game, 77, 99, c.width, c.height, "Centred", kDebug);
    ASSERT_NE(Win(kDebug), nullptr);
    EXPECT_EQ(Win(kDebug)->x, c.x);
    EXPECT_EQ(Win(kDebug)->y, c.y);
    EXPECT_EQ(Win(kDebug)->barButtonStates, (std::array<int, 3>{0, 0, 3}));
    h.game.ui.windows[kDebug].reset();
  }
}

TEST_F(Toolkit, ReopeningAnOpenWindowOnlyMovesTheFocusToIt) {
  OpenTwo();
  // A mark in the widget state: if reopening rebuilt the window the 42 would be lost and x would
  // be centred again instead of 10.
  Win(kDebug)->widgetStates[5] = 42;
  h.input.HitKey(platform::key::kF1);  // F1 asks for the Debug window again
  h.Frame();
  EXPECT_EQ(h.game.ui.focusedWindow, kDebug);
  EXPECT_EQ(Win(kDebug)->x, 10);
  EXPECT_EQ(Win(kDebug)->widgetStates[5], 42);
}

TEST_F(Toolkit, TheSystemMessageOpensWithoutTakingTheKeyboard) {
  h.game.ui.systemMessage = {"A door", "opens", "", ""};
  Open(ui::kSystemMessageSlot, "System Message", 296, 85);
  EXPECT_EQ(h.game.ui.uiActive, 0);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kNoWindow);
  // The game keeps its keys: T opens the chat line.
  h.input.HitKey('T');
  h.Frame();
  EXPECT_EQ(h.game.shell.chatTyping, 1);

  // Any other window takes them.
  h.game.shell.chatTyping = 0;
  Open(kDebug, "Debug", 250, 100);
  EXPECT_EQ(h.game.ui.uiActive, 1);
  h.input.HitKey('T');
  h.Frame();
  EXPECT_EQ(h.game.shell.chatTyping, 0);
}

TEST_F(Toolkit, AClickOnAnUnfocusedWindowsTitleButtonOnlyFocusesIt) {
  // Tries both ways of clicking; each round closes Debug and clears Player List, so the next
  // OpenTwo starts with no windows.
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "pressed and held" : "pressed and let go in one frame");
    OpenTwo();
    if (held) {
      Click(CloseX(kDebug), BarY(kDebug));
    } else {
      QuickClick(CloseX(kDebug), BarY(kDebug));
      h.Frame();
    }
    ASSERT_NE(Win(kDebug), nullptr) << "the window closed";
    EXPECT_EQ(h.game.ui.focusedWindow, kDebug);
    EXPECT_EQ(h.game.ui.uiActive, 1);
    // The window that lost the focus has its title buttons at rest.
    EXPECT_EQ(Win(kPlayerList)->barButtonStates, (std::array<int, 3>{0, 0, 3}));
    // Now that it has the focus, the same click closes it.
    Click(CloseX(kDebug), BarY(kDebug));
    EXPECT_EQ(Win(kDebug), nullptr);
    h.game.ui.windows[kPlayerList].reset();
  }
}

TEST_F(Toolkit, PressingCloseMovingOffAndReleasingDoesNotClose) {
  OpenTwo();
  // Two held frames on close: the first carries the press, the second keeps it down, and the
  // button then shows state 2.
  FrameWith(CloseX(kPlayerList), BarY(kPlayerList), true);
  FrameWith(CloseX(kPlayerList), BarY(kPlayerList), true);
  EXPECT_EQ(Win(kPlayerList)->barButtonStates[0], 2);
  // The pointer leaves with the button still down and is released far away; coming back with it up
  // must only hover.
  FrameWith(CloseX(kPlayerList) - 60, BarY(kPlayerList) + 60, true);
  FrameWith(CloseX(kPlayerList) - 60, BarY(kPlayerList) + 60, false);
  FrameWith(CloseX(kPlayerList), BarY(kPlayerList), false);
  EXPECT_NE(Win(kPlayerList), nullptr);
  EXPECT_EQ(Win(kPlayerList)->barButtonStates[0], 1);  // hovered, not fired
}

TEST_F(Toolkit, ClosingHandsTheFocusToTheLowestOpenWindow) {
  OpenTwo();
  // Mini Map, opened last, has the focus when closed; the focus then passes to Debug, then to
  // Player List, and after the last close uiActive is 0 with no window focused.
  Open(ui::kMiniMapSlot, "Mini Map", 140, 93);
  Click(CloseX(ui::kMiniMapSlot), BarY(ui::kMiniMapSlot));
  EXPECT_EQ(Win(ui::kMiniMapSlot), nullptr);
  EXPECT_EQ(h.game.ui.focusedWindow, kDebug);
  EXPECT_EQ(h.game.ui.uiActive, 1);

  Click(CloseX(kDebug), BarY(kDebug));
  EXPECT_EQ(h.game.ui.focusedWindow, kPlayerList);
  Click(CloseX(kPlayerList), BarY(kPlayerList));
  EXPECT_EQ(h.game.ui.uiActive, 0);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kNoWindow);
}

TEST_F(Toolkit, AMinimisedWindowIsHitOnlyOnItsTitleBar) {
  OpenTwo();
  // The first click on an unfocused window's title button only focuses it, so minimising takes a
  // second click.
  Click(MinimiseX(kDebug), BarY(kDebug));  // focuses it
  Click(MinimiseX(kDebug), BarY(kDebug));
  ASSERT_EQ(Win(kDebug)->minimised, 1);
  Click(Win(kPlayerList)->x + 100, Win(kPlayerList)->y + 50);
  ASSERT_EQ(h.game.ui.focusedWindow, kPlayerList);

  // Where its body was, a click finds no window at all.
  QuickClick(Win(kDebug)->x + 100, Win(kDebug)->y + 40);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kNoWindow);
  EXPECT_EQ(h.game.ui.uiActive, 0);
  // The last row of its title bar still counts.
  QuickClick(Win(kDebug)->x + 100, Win(kDebug)->y + 15);
  EXPECT_EQ(h.game.ui.focusedWindow, kDebug);

  // Its body is neither drawn nor run.
  h.graphics.ForgetDrawing();
  h.Frame();
  EXPECT_EQ(h.TextAt(Win(kDebug)->x + 10, Win(kDebug)->y + 20), nullptr);
}

TEST_F(Toolkit, TheTitleBarDragsTheWindowUntilTheButtonIsLetGo) {
  OpenTwo();
  // Pressed 100 right and 5 down from Player List's corner (300, 200); each held frame moves the
  // window by the pointer's travel, so (450, 255) puts it at (350, 250).
  FrameWith(400, 205, true);  // on Player List's title bar
  FrameWith(450, 255, true);
  EXPECT_EQ(Win(kPlayerList)->x, 350);
  EXPECT_EQ(Win(kPlayerList)->y, 250);
  FrameWith(-40, 300, true);  // windows may leave the screen
  // From (450, 255) to (-40, 300) is 490 left and 45 down: x becomes 350 - 490 = -140 and y 250 +
  // 45 = 295.
  EXPECT_EQ(Win(kPlayerList)->x, -140);
  FrameWith(-40, 300, false);
  // After the release, moving the pointer no longer carries the window.
  FrameWith(200, 100, false);
  EXPECT_EQ(Win(kPlayerList)->x, -140);
  EXPECT_EQ(Win(kPlayerList)->y, 295);
  EXPECT_EQ(h.game.ui.dragState, 0);
}

TEST_F(Toolkit, ADragDoesNotStartOnATitleButton) {
  OpenTwo();
  // The press lands on the close button, so moving the pointer 100 across and down leaves the
  // window at x 300.
  FrameWith(CloseX(kPlayerList), BarY(kPlayerList), true);
  FrameWith(CloseX(kPlayerList) - 100, BarY(kPlayerList) + 100, true);
  EXPECT_EQ(Win(kPlayerList)->x, 300);
  EXPECT_EQ(h.game.ui.dragState, 0);
}

TEST_F(Toolkit, TheTranslucencyButtonDrawsTheWholeWindowSeeThrough) {
  OpenTwo();
  Click(TranslucencyX(kPlayerList), BarY(kPlayerList));
  ASSERT_EQ(Win(kPlayerList)->translucent, 1);
  h.graphics.ForgetDrawing();
  h.Frame();
  const int title = DrawnIndex(Win(kPlayerList)->titleImage.get());
  ASSERT_GE(title, 0);
  // Only the translucent window's title is drawn at 0.7 alpha; Debug's stays at 1.
  EXPECT_FLOAT_EQ(h.graphics.images[size_t(title)].state.alpha, 0.7f);
  EXPECT_FLOAT_EQ(h.graphics.images[size_t(DrawnIndex(Win(kDebug)->titleImage.get()))].state.alpha, 1.0f);
  Click(TranslucencyX(kPlayerList), BarY(kPlayerList));
  EXPECT_EQ(Win(kPlayerList)->translucent, 0);
}

TEST_F(Toolkit, TheFocusedWindowIsDrawnLastAndTheOthersDimmed) {
  OpenTwo();
  Click(150, 60);  // Debug's body
  ASSERT_EQ(h.game.ui.focusedWindow, kDebug);
  h.graphics.ForgetDrawing();
  h.Frame();
  const int debug = DrawnIndex(Win(kDebug)->titleImage.get());
  const int list = DrawnIndex(Win(kPlayerList)->titleImage.get());
  ASSERT_GE(debug, 0);
  ASSERT_GE(list, 0);
  // A higher index means Debug was drawn after Player List and so over it; the unfocused title is
  // tinted 178 grey, the focused one full white.
  EXPECT_GT(debug, list);
  EXPECT_EQ(h.graphics.images[size_t(debug)].state.colour, (platform::Rgb{255, 255, 255}));
  EXPECT_EQ(h.graphics.images[size_t(list)].state.colour, (platform::Rgb{178, 178, 178}));
}

TEST_F(Toolkit, AClickOutsideEveryWindowGivesTheKeyboardBackToTheGame) {
  OpenTwo();
  // Set beforehand so the test shows that a click outside every window also ends chat typing,
  // while neither window closes.
  h.game.shell.chatTyping = 1;
  QuickClick(600, 20);
  EXPECT_EQ(h.game.ui.uiActive, 0);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kNoWindow);
  EXPECT_EQ(h.game.shell.chatTyping, 0);
  ASSERT_NE(Win(kDebug), nullptr);
  ASSERT_NE(Win(kPlayerList), nullptr);
}

TEST_F(Toolkit, AClickOnAWindowStopsTheWalkingPlayer) {
  OpenTwo();
  // Each round starts with the game holding the keyboard; the click on Debug's body at (150, 60)
  // must then stop the walk.
  QuickClick(600, 20);
  struct Case {
    int motion, facing, after;
  };
  // Walking left (2) or right (3) ends standing the way it walked; a jump or fall
  // (8, 9) keeps falling straight down (6, 7).
  const Case cases[] = {{8, 1, 6}, {9, 0, 7}, {6, 1, 6}, {2, 1, 0}, {3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.motion);
    h.game.players.Local()->motion = c.motion;
    h.game.players.Local()->facing = c.facing;
    QuickClick(150, 60);
    EXPECT_EQ(h.game.players.Local()->motion, c.after);
    QuickClick(600, 20);
  }
}

TEST_F(Toolkit, ANewSkinRedrawsEveryTitleBar) {
  OpenTwo();
  // A copy of the plain palette with only the first colour changed, so the title text colour shows
  // which skin drew it.
  ui_test::Palette dark = ui_test::kPlainPalette;
  dark[0] = {1, 2, 3};
  ui_test::WriteSkin(dir.Path(), "dark", dark);
  ASSERT_TRUE(ui::LoadSkin(h.game, "dark"));
  // With skinChanged set, ProcessOpenRequest redraws the title bars of both open windows and
  // clears the flag.
  h.game.ui.skinChanged = 1;
  h.graphics.ForgetDrawing();
  ui::ProcessOpenRequest(h.game);
  EXPECT_EQ(h.game.ui.skinChanged, 0);
  int titles = 0;
  for (const auto& t : h.graphics.texts)
    if (t.x == 5 && t.y == 0 && t.state.colour == dark[0]) ++titles;
  EXPECT_EQ(titles, 2);
  EXPECT_EQ(BarTilesDrawn().size(), 2u * 4u);  // 250 wide: tiles at 0, 64, 128 and 186
}

// The drawing operations.

TEST_F(Toolkit, AButtonLabelIsCentredAndSinksWhenPressed) {
  struct Case {
    int state, left, top;
  };
  // The label sits at (133, 54) for states 0 and 1; state 2 moves it one pixel right and one down.
  // The button picture uses the state as its frame.
  const Case cases[] = {{0, 133, 54}, {1, 133, 54}, {2, 134, 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    h.graphics.ForgetDrawing();
    // Set before drawing so the test sees that the picture keeps the caller's 1.5 scale, the label
    // is drawn at 1, and scale and colour are as before once DrawButton returns.
    h.graphics.State().scaleX = 1.5f;
    ui::DrawButton(h.game, "OK", 100, 50, 82, 22, c.state);
    ASSERT_EQ(h.graphics.images.size(), 1u);
    EXPECT_EQ(h.graphics.images[0].frame, c.state);
    EXPECT_FLOAT_EQ(h.graphics.images[0].state.scaleX, 1.5f);
    ASSERT_EQ(h.graphics.texts.size(), 1u);
    EXPECT_EQ(h.graphics.texts[0].x, c.left);
    EXPECT_EQ(h.graphics.texts[0].y, c.top);
    EXPECT_FLOAT_EQ(h.graphics.texts[0].state.scaleX, 1.0f);
    EXPECT_EQ(h.graphics.texts[0].state.colour, ui_test::kPlainPalette[1]);
    EXPECT_FLOAT_EQ(h.graphics.State().scaleX, 1.5f);
    EXPECT_EQ(h.graphics.State().colour, (platform::Rgb{255, 255, 255}));
  }
}

struct Drawn {
  int x, y, w, h;
  platform::Rgb colour;
  bool operator==(const Drawn&) const = default;
};

// The rectangles recorded by g, in drawing order, reduced to position, size and colour.
std::vector<Drawn> Rects(const platform::headless::NullGraphics& g) {
  std::vector<Drawn> out;
  for (const auto& r : g.rects) out.push_back({r.x, r.y, r.w, r.h, r.state.colour});
  return out;
}

TEST_F(Toolkit, TextBoxesAndPanelsAreSunken) {
  const platform::Rgb white{255, 255, 255}, grey{128, 128, 128}, light{212, 208, 200}, dark{64, 64, 64};
  // White over the full 100 x 30, grey one pixel shorter each way, then light and dark inset by
  // one, the dark again one shorter; a fill is inset by two, 96 x 26.
  const std::vector<Drawn> edge = {
      {10, 20, 100, 30, white}, {10, 20, 99, 29, grey}, {11, 21, 98, 28, light}, {11, 21, 97, 27, dark}};
  h.graphics.ForgetDrawing();
  ui::DrawTextBox(h.game, 10, 20, 100, 30);
  std::vector<Drawn> box = edge;
  box.push_back({12, 22, 96, 26, ui_test::kPlainPalette[6]});
  EXPECT_EQ(Rects(h.graphics), box);
  EXPECT_EQ(h.graphics.State().colour, white);

  h.graphics.ForgetDrawing();
  // The last argument decides whether a panel is filled: 0 draws only the edge, 1 adds a fill in
  // palette colour 4, while a text box fills with colour 6.
  ui::DrawPanel(h.game, 10, 20, 100, 30, 0);
  EXPECT_EQ(Rects(h.graphics), edge);
  h.graphics.ForgetDrawing();
  ui::DrawPanel(h.game, 10, 20, 100, 30, 1);
  std::vector<Drawn> filled = edge;
  filled.push_back({12, 22, 96, 26, ui_test::kPlainPalette[4]});
  EXPECT_EQ(Rects(h.graphics), filled);
}

TEST_F(Toolkit, OutlinesAreOneOrTwoPixelsThick) {
  const platform::Rgb c{255, 255, 255};
  h.graphics.ForgetDrawing();
  // One pixel thick on 50 x 40 at (10, 20): the right edge at x 10 + 50 - 1 = 59, the bottom at y
  // 59, the top 49 long and the left 39 high.
  ui::DrawOutline(h.game, 10, 20, 50, 40, 1);
  EXPECT_EQ(Rects(h.graphics), (std::vector<Drawn>{{10, 20, 49, 1, c}, {59, 20, 1, 40, c}, {10, 59, 49, 1, c},
                                                   {10, 20, 1, 39, c}}));
  h.graphics.ForgetDrawing();
  ui::DrawOutline(h.game, 10, 20, 50, 40, 2);
  EXPECT_EQ(Rects(h.graphics), (std::vector<Drawn>{{10, 20, 49, 2, c}, {58, 20, 2, 39, c}, {10, 57, 50, 2, c},
                                                   {10, 20, 2, 37, c}}));
}

// Skins.

TEST_F(Toolkit, ASkinGivesTheWindowsItsPicturesAndColours) {
  const ui::Skin& skin = h.game.ui.skin;
  // The fixture's pictures are cut into equal frames: x.png 57 wide gives 3 of 19, buttons.png 96
  // gives 6 of 16, check.png 65 gives 5 of 13, button.png 165 gives 3 of 55.
  EXPECT_EQ(skin.close->FrameCount(), 3);
  EXPECT_EQ(skin.titleButtons->FrameCount(), 6);
  EXPECT_EQ(skin.check->FrameCount(), 5);
  EXPECT_EQ(skin.button->FrameCount(), 3);
  EXPECT_EQ(skin.button->width, 55);
  for (int i = 0; i < 7; ++i) {
    const platform::Rgb& want = ui_test::kPlainPalette[size_t(i)];
    EXPECT_EQ(skin.skinPalette[size_t(i)], (std::array<int, 3>{want.r, want.g, want.b})) << "row " << i;
  }
}

TEST_F(Toolkit, AnIncompleteSkinIsRefusedAndThePreviousOneStays) {
  const ui::Skin before = h.game.ui.skin;
  const char* files[] = {"bar.png", "x.png", "buttons.png", "check.png", "tab.png", "button.png", "cursor.png",
                         "colors.png"};
  // Each round writes a skin without one file; loading fails, the earlier skin stays, and the
  // first message log line names both the file and the skin.
  for (const char* missing : files) {
    SCOPED_TRACE(missing);
    const std::string name = std::string("without-") + missing;
    ui_test::WriteSkin(dir.Path(), name, ui_test::kPlainPalette, missing);
    EXPECT_FALSE(ui::LoadSkin(h.game, name));
    EXPECT_EQ(h.game.ui.skin.bar, before.bar);
    EXPECT_EQ(h.game.ui.skin.cursor, before.cursor);
    EXPECT_EQ(h.game.ui.skin.skinPalette, before.skinPalette);
    EXPECT_NE(h.game.net.messageLog[0].find(missing), std::string::npos) << h.game.net.messageLog[0];
    EXPECT_NE(h.game.net.messageLog[0].find(name), std::string::npos);
  }
}

TEST_F(Toolkit, ASkinWithUnreadableOrTooSmallPicturesIsRefused) {
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
  };
  ui_test::WriteSkin(dir.Path(), "broken", ui_test::kPlainPalette);
  const ui::Skin before = h.game.ui.skin;
  // A palette strip too narrow for the seventh swatch.
  platform::Pixmap narrow(100, 16, platform::Argb(9, 9, 9));
  ASSERT_TRUE(platform::SavePixmapPng(narrow, "gfx/skins/broken/colors.png", 1));
  EXPECT_FALSE(ui::LoadSkin(h.game, "broken"));
  EXPECT_NE(h.game.net.messageLog[0].find("colors.png"), std::string::npos);
  // A picture that is no picture.
  dir.Write("gfx/skins/broken/button.png", "not a picture");
  EXPECT_FALSE(ui::LoadSkin(h.game, "broken"));
  EXPECT_NE(h.game.net.messageLog[0].find("button.png"), std::string::npos);
  // No such folder, and no name at all.
  EXPECT_FALSE(ui::LoadSkin(h.game, "nowhere"));
  EXPECT_FALSE(ui::LoadSkin(h.game, ""));
  EXPECT_EQ(h.game.ui.skin.button, before.button);
}

TEST_F(Toolkit, AtStartUpAnUnusableSkinGivesWayToOneThatLoads) {
  ui_test::WriteSkin(dir.Path(), "aaa-broken", ui_test::kPlainPalette, "x.png");
  // Emptied so the test can see LoadStartSkin fill the skin again.
  h.game.ui.skin = ui::Skin{};
  // The skin asked for is absent and aaa-broken lacks x.png, so the one that loads is plain, and
  // its name goes into the settings.
  EXPECT_TRUE(ui::LoadStartSkin(h.game, "gone"));
  EXPECT_EQ(h.game.settings.skinName, "plain");
  EXPECT_NE(h.game.ui.skin.button, nullptr);
}

}  // namespace
