// The windows of play: the window keys, screenshots, the message log, the mini
// map, the player list, the debug figures and the player status with its points.

#include <filesystem>
#include <fstream>

#include "client/net/message_log.h"
#include "tests/ui/ui_fixture.h"

namespace {

using ui_test::UiTest;

// Fixture for the in-game window tests. It adds two things to UiTest: a way to read text at a
// position relative to a window, and a frame that starts from an empty drawing record.
class GameWindows : public UiTest {
 protected:
  // Looks for text drawn at an offset from the top-left corner of the window in `slot`. The window
  // must be open, because Win(slot) is dereferenced. The result is null when nothing was drawn at
  // exactly that point.
  const platform::headless::DrawnText* TextIn(int slot, int dx, int dy) {
    return h.TextAt(Win(slot)->x + dx, Win(slot)->y + dy);
  }
  // Clears the recorded drawing before the frame. Lookups afterwards then see only what this frame
  // drew, not leftovers from earlier frames, so a stale line cannot pass for a fresh one.
  void RedrawFrame() {
    h.graphics.ForgetDrawing();
    h.Frame();
  }
};

// No window is closed between the cases, so each key opens its window while the earlier ones stay
// open. The focus must still move to the window just opened.
TEST_F(GameWindows, TheFunctionKeysOpenTheirWindows) {
  struct Case {
    int key, slot;
    const char* title;
    int width, height;
  };
  // These sizes are the same ones the later tests pass to Open. An example is 582 by 99 for the
  // message log.
  const Case cases[] = {{112, ui::kDebugSlot, "Debug", 250, 100},
                        {113, ui::kMessageLogSlot, "Message Log", 582, 99},
                        {114, ui::kPlayerListSlot, "Player List", 250, 150},
                        {115, ui::kMiniMapSlot, "Mini Map", 140, 93},
                        {116, ui::kPlayerStatusSlot, "Player Status", 180, 175}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    h.input.HitKey(c.key);
    h.Frame();
    ASSERT_NE(Win(c.slot), nullptr);
    EXPECT_EQ(Win(c.slot)->title, c.title);
    EXPECT_EQ(Win(c.slot)->width, c.width);
    EXPECT_EQ(Win(c.slot)->height, c.height);
    EXPECT_EQ(h.game.ui.focusedWindow, c.slot);
    EXPECT_EQ(h.game.ui.uiActive, 1);
  }
}

// The join window takes typed text while it has the focus. The window keys must still get through
// to open the message log.
TEST_F(GameWindows, TheWindowKeysWorkWhileAWindowTakesTheTyping) {
  Open(ui::kJoinServerSlot, "Join Server", 230, 100);
  h.input.HitKey(113);
  h.Frame();
  EXPECT_NE(Win(ui::kMessageLogSlot), nullptr);
}

// Screenshots.

TEST_F(GameWindows, ScreenshotsTakeTheFirstFreeNumber) {
  struct Case {
    int existing;
    const char* next;
  };
  // A case with `existing` files pre-creates snap000 up to the one before `existing`. For example,
  // 3 leaves 000 to 002 taken, so the next is snap003. With 1000 the number grows past three
  // digits instead of being cut.
  const Case cases[] = {{0, "snap000.png"}, {3, "snap003.png"}, {1000, "snap1000.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // Each case starts from an empty folder. Otherwise files left by the previous case would move
    // the expected number.
    std::filesystem::remove_all("snaps");
    std::filesystem::create_directory("snaps");
    for (int i = 0; i < c.existing; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "snaps/snap%03d.png", i);
      // Each file holds a single character and is no picture. It only has to occupy its name.
      std::ofstream(name) << "x";
    }
    h.input.HitKey(123);  // F12
    h.Frame();
    const std::string path = std::string("snaps/") + c.next;
    ASSERT_TRUE(std::filesystem::exists(path));
    // The new file must load back as a real 640 by 480 image, not merely exist.
    const auto picture = platform::LoadPixmap(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
  }
}

// With no folder, the screenshot neither creates one nor fails silently. The report naming the
// folder is looked for at index 0 of the message log.
TEST_F(GameWindows, AScreenshotWithoutTheSnapsFolderIsReportedNotLost) {
  h.input.HitKey(123);
  h.Frame();
  EXPECT_FALSE(std::filesystem::exists("snaps"));
  EXPECT_NE(h.game.net.messageLog[0].find("snaps"), std::string::npos) << h.game.net.messageLog[0];
  // The game goes on, and a folder made meanwhile takes the next screenshot.
  std::filesystem::create_directory("snaps");
  h.input.HitKey(123);
  h.Frame();
  // Numbering begins again at 000 in the newly made folder.
  EXPECT_TRUE(std::filesystem::exists("snaps/snap000.png"));
}

// The message log.

class MessageLog : public GameWindows {
 protected:
  void Fill(int lines) {
    for (int i = 0; i < lines; ++i) net::AddMessage(h.game, "line " + std::to_string(i));
  }
  // The log's first widget state counts how many lines the view is scrolled back from the newest.
  // It is returned by reference so tests can read it straight after a click.
  int& Scroll() { return Win(ui::kMessageLogSlot)->widgetStates[0]; }
  // Up clicks the top of the log's right-hand column and Down its bottom. While the log has the
  // focus, each click moves the scroll by one line.
  void Up() { Click(Win(ui::kMessageLogSlot)->x + 570, Win(ui::kMessageLogSlot)->y + 22); }
  void Down() { Click(Win(ui::kMessageLogSlot)->x + 570, Win(ui::kMessageLogSlot)->y + 103); }
};

TEST_F(MessageLog, ShowsFiveLinesWithTheNewestAtTheBottom) {
  Fill(7);
  Open(ui::kMessageLogSlot, "Message Log", 582, 99);
  RedrawFrame();
  EXPECT_EQ(TextIn(ui::kMessageLogSlot, 10, 89)->text, "line 6");
  EXPECT_EQ(TextIn(ui::kMessageLogSlot, 10, 25)->text, "line 2");
  Up();
  RedrawFrame();
  EXPECT_EQ(TextIn(ui::kMessageLogSlot, 10, 89)->text, "line 5");
}

// The limit is the line count minus five, cut to the range 0 to 24. For example, 3 lines give 0, 7
// give 2, and 30 would give 25 but stop at 24.
TEST_F(MessageLog, ScrollsUpNoFurtherThanTheOldestLineNorPastTwentyFour) {
  struct Case {
    int lines, highest;
  };
  const Case cases[] = {{3, 0}, {7, 2}, {30, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // Emptying every entry keeps the previous case's lines from counting toward the limit.
    h.game.net.messageLog.fill("");
    Fill(c.lines);
    Open(ui::kMessageLogSlot, "Message Log", 582, 99);
    // Thirty clicks exceed every case's limit, so the clamp is what stops the scroll.
    for (int i = 0; i < 30; ++i) Up();
    EXPECT_EQ(Scroll(), c.highest);
    for (int i = 0; i < 30; ++i) Down();
    EXPECT_EQ(Scroll(), 0);
    // Closing the window lets the next case open a fresh one whose scroll starts at 0.
    h.game.ui.windows[ui::kMessageLogSlot].reset();
  }
}

TEST_F(MessageLog, ANewLineJumpsBackToTheNewest) {
  Fill(12);
  Open(ui::kMessageLogSlot, "Message Log", 582, 99);
  Up();
  Up();
  ASSERT_EQ(Scroll(), 2);
  net::AddMessage(h.game, "news");
  // The reset happens as soon as the message is added, before any frame runs.
  EXPECT_EQ(Scroll(), 0);
  RedrawFrame();
  EXPECT_EQ(TextIn(ui::kMessageLogSlot, 10, 89)->text, "news");
}

// The first click after the focus was lost only gives the focus. Only the second one moves the
// scroll.
TEST_F(MessageLog, ItsButtonsWaitForTheFocus) {
  Fill(12);
  Open(ui::kMessageLogSlot, "Message Log", 582, 99);
  QuickClick(5, 470);  // outside: the log loses the focus
  Up();  // the first click only focuses
  EXPECT_EQ(Scroll(), 0);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kMessageLogSlot);
  Up();
  EXPECT_EQ(Scroll(), 1);
}

// The mini map.

struct Cell {
  // A drawn cell as a position relative to the window's corner plus its fill colour. The defaulted
  // comparison lets EXPECT_EQ and std::find match whole cells.
  int x, y;
  platform::Rgb colour;
  bool operator==(const Cell&) const = default;
};

class MiniMap : public GameWindows {
 protected:
  // Every screen is marked 1, which draws green. The top-left screen is marked 2, which draws blue
  // as a room marker. A 0 draws nothing at all.
  void SetUp() override {
    GameWindows::SetUp();
    auto& screens = h.game.world.ScreenState;
    for (auto& column : screens) column.fill(1);
    screens[0][0] = 2;
    Open(ui::kMiniMapSlot, "Mini Map", 140, 93);
  }
  // Keeps only the 22 by 22 rectangles, which are the map cells, converted to window-relative
  // positions. They stay in the order they were drawn.
  std::vector<Cell> CellsDrawn() {
    RedrawFrame();
    std::vector<Cell> cells;
    const ui::Window& w = *Win(ui::kMiniMapSlot);
    for (const auto& r : h.graphics.rects)
      if (r.w == 22 && r.h == 22) cells.push_back({r.x - w.x, r.y - w.y, r.state.colour});
    return cells;
  }
  // Treats a screen as 27 by 19 tiles and puts the camera 5 and 3 tiles inside screen (column,
  // row).
  void ViewScreen(int column, int row) {
    h.game.shell.camera.camTileX = 27 * column + 5;
    h.game.shell.camera.camTileY = 19 * row + 3;
  }
};

// Cells are 24 pixels apart, and the current one always sits at 59, 50. The neighbourhood reaches
// two columns either side and one row up and down. At the top-left corner only three columns and
// two rows remain. The order shows the cells are drawn down each column before moving right.
TEST_F(MiniMap, AtTheTopLeftScreenShowsThreeByTwoCellsWithTheCurrentInItsPlace) {
  ViewScreen(0, 0);
  const std::vector<Cell> cells = CellsDrawn();
  ASSERT_EQ(cells.size(), 6u);
  const platform::Rgb green{0, 255, 0}, blue{0, 128, 255};
  EXPECT_EQ(cells[0], (Cell{59, 50, blue}));  // the current screen, a room marker
  EXPECT_EQ(cells[1], (Cell{59, 74, green}));
  EXPECT_EQ(cells.back(), (Cell{107, 74, green}));
}

TEST_F(MiniMap, ShowsTheNeighbourhoodAroundTheCurrentScreen) {
  struct Case {
    int column, row;
    size_t count;
  };
  // Worked counts for the two-columns, one-row reach: (1, 0) gives columns 0 to 3 by rows 0 to 1,
  // which is 8. (0, 1) gives 3 by 3, which is 9. (5, 7) gives 5 by 3, which is 15.
  const Case cases[] = {{1, 0, 8}, {0, 1, 9}, {5, 7, 15}, {99, 99, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << ", " << c.row);
    // Marks the viewed screen as a room so it shows blue at the fixed spot. It is put back to 1
    // afterwards so the next case starts the same way.
    h.game.world.ScreenState[size_t(c.column)][size_t(c.row)] = 2;
    ViewScreen(c.column, c.row);
    const std::vector<Cell> cells = CellsDrawn();
    EXPECT_EQ(cells.size(), c.count);
    const auto current = std::find(cells.begin(), cells.end(), Cell{59, 50, {0, 128, 255}});
    EXPECT_NE(current, cells.end()) << "the current screen is not where it always is";
    h.game.world.ScreenState[size_t(c.column)][size_t(c.row)] = 1;
  }
}

// With every screen at 0, even the current screen is left undrawn.
TEST_F(MiniMap, EmptyScreensAreNotDrawn) {
  for (auto& column : h.game.world.ScreenState) column.fill(0);
  ViewScreen(3, 3);
  EXPECT_TRUE(CellsDrawn().empty());
}

// The other information windows.

TEST_F(GameWindows, TheDebugWindowShowsTheFramesTimeAndMemory) {
  Open(ui::kDebugSlot, "Debug", 250, 100);
  // Seventy frames give fpsShown time to take a value above 1 before the text is compared with it.
  for (int i = 0; i < 70; ++i) RedrawFrame();
  ASSERT_GT(h.game.shell.fpsShown, 1);
  EXPECT_EQ(TextIn(ui::kDebugSlot, 10, 20)->text, "FPS: " + std::to_string(h.game.shell.fpsShown));
  EXPECT_EQ(TextIn(ui::kDebugSlot, 10, 36)->text, "Run Time: " + std::to_string(h.game.Clock() / 1000) + " seconds");
  // The memory figure changes from run to run, so only its prefix and unit are checked.
  const std::string memory = TextIn(ui::kDebugSlot, 10, 52)->text;
  EXPECT_EQ(memory.rfind("Memory: ", 0), 0u);
  EXPECT_EQ(memory.substr(memory.size() - 2), "KB");
}

// Offline, the list shows only a placeholder. Online, the local player heads it, and each further
// player is 16 pixels lower with the ping at x+190.
TEST_F(GameWindows, ThePlayerListShowsEveryPlayerOnline) {
  Open(ui::kPlayerListSlot, "Player List", 250, 150);
  RedrawFrame();
  EXPECT_EQ(TextIn(ui::kPlayerListSlot, 10, 23)->text, "No active connections");
  h.game.shell.onlineMode = 1;
  h.game.players.CreateAt(4, 0, 0, "Remote", 2)->ping = 87;
  RedrawFrame();
  EXPECT_EQ(TextIn(ui::kPlayerListSlot, 10, 23)->text, "Kai");
  EXPECT_EQ(TextIn(ui::kPlayerListSlot, 10, 39)->text, "Remote");
  EXPECT_EQ(TextIn(ui::kPlayerListSlot, 190, 39)->text, "87ms");
}

// Centring puts each line half its width left of x+147, at 8 pixels per character. "Four" starts
// 16 pixels left and "of news" 28. The empty second line still takes its 16-pixel row, which puts
// the fourth line at 75.
TEST_F(GameWindows, TheSystemMessageCentresItsFourLines) {
  h.game.ui.systemMessage = {"Four", "", "lines", "of news"};
  Open(ui::kSystemMessageSlot, "System Message", 296, 85);
  RedrawFrame();
  EXPECT_EQ(TextIn(ui::kSystemMessageSlot, 147 - 16, 27)->text, "Four");
  EXPECT_EQ(TextIn(ui::kSystemMessageSlot, 147 - 28, 75)->text, "of news");
  EXPECT_EQ(TextIn(ui::kSystemMessageSlot, 147 - 28, 75)->state.colour, ui_test::kPlainPalette[3]);
}

// The player status.

class PlayerStatus : public GameWindows {
 protected:
  // Known values for the local player and their progress, so the status lines can be compared as
  // exact strings.
  void SetUp() override {
    GameWindows::SetUp();
    auto& local = *h.game.players.Local();
    local.health = 87.6f;
    local.energy = 50;
    auto& p = h.game.shell.progress;
    p.level = 2;
    p.experience = 250;
    p.money = 12;
    p.ammo = 9;
  }
  // The status sheet as the "Level Up!" button opens it, with points to spend.
  void OpenWithPoints(int points) {
    h.game.shell.levelUpPending = 1;
    h.game.shell.progress.statusPoints = points;
    // With points to spend, the window is opened larger than the plain 180 by 175. The extra room
    // holds the points line at y+199 and the plus column at x+177.
    Open(ui::kPlayerStatusSlot, "Player Status", 197, 205);
  }
  // Clicks the plus button 6 pixels into the row whose text starts at `top`. The rows are 57 for
  // health, 73 for energy and 89 for power.
  void Plus(int top) { Click(Win(ui::kPlayerStatusSlot)->x + 177, Win(ui::kPlayerStatusSlot)->y + top + 6); }
  // Redraws the frame and searches every text drawn in it, not only the text inside the status
  // window.
  bool Drawn(const std::string& text) {
    RedrawFrame();
    const auto texts = h.graphics.TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool PlusDrawn() { return Drawn("+"); }
};

TEST_F(PlayerStatus, ShowsTheLocalPlayersValues) {
  h.game.shell.progress.bonusHealth = 0.2f;
  Open(ui::kPlayerStatusSlot, "Player Status", 180, 175);
  RedrawFrame();
  // The name is centred like the system message: three characters put it 12 pixels left of x+89.
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 89 - 12, 27)->text, "Kai");
  // 100.2 as a single-precision real is 100.199997; cut to six characters.
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 57)->text, "Health: 87/100.19");
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 73)->text, "Energy: 50/50.00");
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 89)->text, " Power: 1.00");
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 105)->text, "  Ammo: 9");
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 119)->text, " Zenny: $12");
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 151)->text, " Level: 2");
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 167)->text, "   EXP: 250/400");
  // Without points, nothing is drawn on the points row.
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 199), nullptr);
  EXPECT_FALSE(PlusDrawn());
}

// Each plus adds a fixed step: 0.2 to bonus health, 0.4 to bonus energy and 0.01 to power.
// levelUpPending stays 1 while any point remains.
TEST_F(PlayerStatus, EachPlusSpendsAPointAndTheLastOneClearsTheButtons) {
  auto& s = h.game.shell;
  OpenWithPoints(3);
  EXPECT_TRUE(PlusDrawn());
  EXPECT_EQ(TextIn(ui::kPlayerStatusSlot, 7, 199)->text, "Points remaining: 3");
  Plus(57);
  Plus(73);
  EXPECT_FLOAT_EQ(s.progress.bonusHealth, 0.2f);
  EXPECT_FLOAT_EQ(s.progress.bonusEnergy, 0.4f);
  EXPECT_EQ(s.progress.statusPoints, 1);
  EXPECT_EQ(s.levelUpPending, 1);
  EXPECT_TRUE(Drawn("Level Up!"));
  Plus(89);
  EXPECT_FLOAT_EQ(s.progress.power, 1.01f);
  EXPECT_EQ(s.progress.statusPoints, 0);
  EXPECT_EQ(s.levelUpPending, 0);
  EXPECT_FALSE(PlusDrawn());
  EXPECT_FALSE(Drawn("Level Up!")) << "the last point clears the button";
  // With the buttons gone a click there buys nothing.
  Plus(57);
  EXPECT_FLOAT_EQ(s.progress.bonusHealth, 0.2f);
}

// Unlike the message log's buttons, a plus works on the first click from an unfocused window. It
// acts only when the button is released.
TEST_F(PlayerStatus, ThePlusButtonsWorkWithoutTheFocus) {
  auto& s = h.game.shell;
  OpenWithPoints(2);
  QuickClick(5, 470);
  ASSERT_EQ(h.game.ui.focusedWindow, ui::kNoWindow);
  // Pressed and held: it fires once, on release, and the window takes the focus.
  const int x = Win(ui::kPlayerStatusSlot)->x + 177, y = Win(ui::kPlayerStatusSlot)->y + 63;
  FrameWith(x, y, true);
  FrameWith(x, y, true);
  FrameWith(x, y, true);
  EXPECT_EQ(s.progress.statusPoints, 2);
  FrameWith(x, y, false);
  EXPECT_EQ(s.progress.statusPoints, 1);
  EXPECT_EQ(h.game.ui.focusedWindow, ui::kPlayerStatusSlot);
}

// levelUpPending starts at 1 from OpenWithPoints and is 0 after the click. That is the same end
// state as spending the last point, but nothing is bought.
TEST_F(PlayerStatus, WithoutPointsThePlusButtonsBuyNothing) {
  auto& s = h.game.shell;
  OpenWithPoints(0);
  Plus(57);
  EXPECT_FLOAT_EQ(s.progress.bonusHealth, 0);
  EXPECT_EQ(s.progress.statusPoints, 0);
  EXPECT_EQ(s.levelUpPending, 0);
}

}  // namespace
