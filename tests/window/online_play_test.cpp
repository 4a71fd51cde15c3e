// Real clients, each in a window on a display of its own, play on the real game
// server: each joins through Escape, "Join" and the typed address; what one player
// does shows at the other, and a server that goes away is noticed. Clients always join port 44444, so the
// server listens there, on 127.0.0.1 only.

#include <signal.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

#include "client/shell/settings.h"
#include "tests/support/child_program.h"
#include "tools/maptool/map_text.h"
#include "tests/window/client_window.h"

namespace {

using namespace window_test;

// One screen walled in, a floor, a column of crates ahead of the start point and
// ammunition at it, so that both players appear side by side in the same view.
constexpr const char* kDuelMap = R"(vuroduv-map 1
tileset "rock.png"
header 0 0

tile = 0 grass-top
tile # 1 earth
tile B 2 stone-brick
tile C 19 crate

layer 1 screen 0 0 origin 0 0
BBBBBBBBBBBBBBBBBBBBBBBBBBB
B.........................B
B.........................B
B.........................B
B.........................B
B.........................B
B.........................B
B.........................B
B.........................B
B.........................B
B.........................B
B.....................C...B
B.....................C...B
B.....................C...B
B.....................C...B
B=========================B
B#########################B
B#########################B
B#########################B

room 3 2 size 1 1 up 0 rightwards "sky.png"
start 4 12
online-start 4 12
ammo 5 13
)";
constexpr int kCrateColumn = 22;
constexpr int kCell = 24;
// The playing field: under the top wall, over the floor.
constexpr int kFieldTop = kCell;
constexpr int kFieldBottom = 15 * kCell;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Pixels that differ between two screenshots in a box.
int CountDiffering(const platform::Pixmap& a, const platform::Pixmap& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += (a.Get(x, y) | 0xFF000000u) != (b.Get(x, y) | 0xFF000000u);
  return n;
}

// Bo's suit: a bright violet that neither the evening sky nor Ann's red comes near.
bool IsViolet(uint32_t p) {
  const int r = platform::RedOf(p), g = platform::GreenOf(p), b = platform::BlueOf(p);
  return b > 150 && r > 100 && g < 90 && b > r;
}

// The rightmost column of the field with the player's colour in it, or -1.
int Rightmost(const platform::Pixmap& shot, bool (*colour)(uint32_t)) {
  for (int x = 639; x >= 0; --x)
    if (CountMatching(shot, x, kFieldTop, x + 1, kFieldBottom, colour) > 2) return x;
  return -1;
}
int RightmostRed(const platform::Pixmap& shot) { return Rightmost(shot, IsRed); }

// The crate image's brown.
bool IsCrate(uint32_t p) {
  const int r = platform::RedOf(p), g = platform::GreenOf(p), b = platform::BlueOf(p);
  return r > 90 && r > g + 25 && g > b + 10;
}

// Which of the four crates, top to bottom, are still there.
std::vector<bool> CrateRows(const platform::Pixmap& shot) {
  std::vector<bool> rows;
  for (int row = 11; row <= 14; ++row)
    rows.push_back(CountMatching(shot, kCrateColumn * kCell, row * kCell, (kCrateColumn + 1) * kCell, (row + 1) * kCell,
                                 IsCrate) > 150);
  return rows;
}

bool IsLightText(uint32_t p) {
  return platform::RedOf(p) > 170 && platform::GreenOf(p) > 170 && platform::BlueOf(p) > 170;
}

// How many lines the 582 x 99 message log, open in the middle of the screen, shows:
// the newest at the bottom, 16 pixels apart.
int MessageLogLines(const platform::Pixmap& shot) {
  constexpr int kLogX = 320 - 582 / 2;
  constexpr int kLogY = 240 - (99 + 15) / 2;
  int lines = 0;
  for (int j = 0; j < 5; ++j) {
    const int top = kLogY + 89 - 16 * j;
    if (CountMatching(shot, kLogX + 10, top, kLogX + 200, top + 14, IsLightText) > 20) lines += 1;
  }
  return lines;
}

// A player of the duel: a display, a data folder with the duel map, and the client.
struct Seat {
  Seat(const std::string& name, int suitColour, const std::vector<uint8_t>& map) {
    // Solo play, through which the client reaches the main menu, starts on "new";
    // the game's own opens a message there that would hold the keyboard.
    folder.UseOwnMap(map, {"duel.vxm", "new.vxm"});
    shell::Settings settings;
    shell::LoadSettings(settings, folder.File("user.cfg"));
    settings.playerName = name;
    settings.suitColour = suitColour;
    shell::SaveSettings(settings, folder.File("user.cfg"));
  }
  ~Seat() {
    if (client > 0 && x.IsRunning(client)) x.Stop(client);
  }

  std::string NetLog() const { return ReadText(folder.File("net.log")); }
  std::optional<platform::Pixmap> Shot(const std::string& name) const { return x.Screenshot(id, ShotPath(name)); }
  // Holds a key down in the focused window for `seconds`, as a player walks.
  void Hold(const std::string& key, const std::string& seconds) const {
    x.Run("xdotool windowfocus --sync " + id + " keydown --window " + id + " " + key + " sleep " + seconds +
          " keyup --window " + id + " " + key);
  }

  // Waits up to `seconds` for a line in "net.log".
  bool Logs(const std::string& line, int seconds) const {
    for (int i = 0; i < seconds * 10; ++i) {
      if (Contains(NetLog(), line)) return true;
      Wait(100);
    }
    return false;
  }

  XSession x;
  PlayFolder folder;
  pid_t client = -1;
  std::string id;
};

class OnlinePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    const maptool::MapTextResult duel = maptool::CompileMapText(kDuelMap);
    ASSERT_TRUE(duel.map) << duel.error;
    duelMap = world::EncodeMap(*duel.map);
    std::filesystem::create_directory(work.File("maps"));
    work.Write("maps/duel.vxm", std::string(duelMap.begin(), duelMap.end()));
  }

  // Starts the client, leaves the title through "Solo" and joins 127.0.0.1.
  void Join(Seat& seat) {
    ASSERT_TRUE(seat.x.Ready()) << "Xvfb did not start";
    seat.id = StartClient(seat.x, seat.folder.Path(), seat.client);
    ASSERT_FALSE(seat.id.empty());
    ChooseSolo(seat.x, seat.id);
    Key(seat.x, seat.id, "Escape");
    Press(seat.x, seat.id, kJoinX, kJoinY);
    Wait(500);
    seat.x.Run("xdotool type --window " + seat.id + " --delay 60 '127.0.0.1'");
    Key(seat.x, seat.id, "Return");
  }

  // Clients always join port 44444, which another test on this machine may hold
  // for a while: the server is started again until the port is free, for up to
  // two minutes.
  std::unique_ptr<test_support::ChildProgram> StartServer(const std::vector<std::string>& args, std::string& refusal) {
    for (int attempt = 0; attempt < 60; ++attempt) {
      auto server = std::make_unique<test_support::ChildProgram>(work.Path(), std::string(kDataDir) + "/vuroduv-server", args);
      if (server->WaitForLine(std::regex("^\\S+ \\S+ start: "), 20)) return server;
      const int status = server->Finish();
      refusal = "status " + std::to_string(status) + ": " + server->errors;
      if (!Contains(server->errors, "cannot listen")) return nullptr;
      Wait(2000);
    }
    return nullptr;
  }

  // The server runs here, beside maps/duel.vxm.
  test_support::TempFolder work;
  std::vector<uint8_t> duelMap;
};

TEST_F(OnlinePlay, TwoPlayersSeeEachOtherWalkTalkShootAndLeave) {
  std::string refusal;
  auto started = StartServer({"--address", "127.0.0.1", "--map", "duel", "--mode", "1", "--welcome1",
                              "Duel on the test server"},
                             refusal);
  if (!started && Contains(refusal, "cannot listen")) GTEST_SKIP() << "port 44444 stayed taken: " << refusal;
  ASSERT_TRUE(started) << refusal;
  test_support::ChildProgram& server = *started;

  Seat ann("Ann", 2, duelMap);
  Seat bo("Bo", 5, duelMap);
  Join(ann);
  ASSERT_TRUE(server.WaitForLine(std::regex("join: id [0-9]+ \"Ann\""), 30))
      << server.Output() << (ann.Shot("two-ann-join-failed.png"), "");
  Join(bo);
  ASSERT_TRUE(server.WaitForLine(std::regex("join: id [0-9]+ \"Bo\""), 30))
      << server.Output() << (bo.Shot("two-bo-join-failed.png"), "");
  ASSERT_TRUE(ann.Logs("Bo (ID: ", 20)) << ann.NetLog();
  ASSERT_TRUE(bo.Logs("Connection established", 1) || bo.Logs("Connected to ", 20)) << bo.NetLog();
  // The welcome lines fade out; the pointer goes out of the field.
  Wait(6000);
  for (Seat* seat : {&ann, &bo}) seat->x.Run("xdotool mousemove --window " + seat->id + " 620 470");
  Wait(300);

  // Ann walks to the right: Bo sees her go.
  auto boBefore = bo.Shot("two-bo-start.png");
  ASSERT_TRUE(boBefore);
  ann.Hold("Right", "1.5");
  Wait(1500);
  auto annWalked = ann.Shot("two-ann-walked.png");
  auto boWalked = bo.Shot("two-bo-sees-ann-walked.png");
  ASSERT_TRUE(annWalked && boWalked);
  // Ann (in red) stood behind Bo at the start point and now stands to the right of
  // it, at Bo's as at her own.
  const int startX = 4 * kCell;
  EXPECT_LT(CountMatching(*boWalked, 0, kFieldTop, startX + 60, kFieldBottom, IsRed), 50) << "Ann still at the start";
  const int annRight = RightmostRed(*boWalked);
  EXPECT_GT(annRight, startX + 60) << "Bo did not see Ann walk";
  EXPECT_NEAR(annRight, RightmostRed(*annWalked), kCell) << "Ann is elsewhere at her own client";

  // Bo walks back to the wall behind him: Ann sees him go. He stays left of
  // everything the rest of the test looks at.
  const int boStartRight = Rightmost(*annWalked, IsViolet);
  ASSERT_GT(boStartRight, 0) << "Ann does not see Bo";
  bo.Hold("Left", "0.5");
  Wait(1500);
  auto boWalkedBack = bo.Shot("two-bo-walked-back.png");
  auto annSeesBo = ann.Shot("two-ann-sees-bo-walked.png");
  ASSERT_TRUE(boWalkedBack && annSeesBo);
  const int boRight = Rightmost(*annSeesBo, IsViolet);
  EXPECT_GT(boRight, 0) << "Bo is gone at Ann's";
  EXPECT_LT(boRight, boStartRight - 20) << "Ann did not see Bo walk";
  EXPECT_NEAR(boRight, Rightmost(*boWalkedBack, IsViolet), kCell) << "Bo is elsewhere at his own client";

  // Ann says hello: a bubble over her at Bo's, and the line in Bo's message log.
  // The chat line is drawn while the pointer is over the field.
  ann.x.Run("xdotool mousemove --window " + ann.id + " 320 100");
  OpenChatAndType(ann.x, ann.id, "hello Bo");
  Wait(300);
  auto annTyping = ann.Shot("two-ann-typing.png");
  Key(ann.x, ann.id, "Return");
  EXPECT_TRUE(ann.Logs("Ann: hello Bo", 10)) << ann.NetLog();
  Wait(1000);
  auto boChat = bo.Shot("two-bo-sees-chat.png");
  ASSERT_TRUE(annTyping && boChat);
  EXPECT_GT(CountDiffering(*boWalked, *boChat, startX + 60, kFieldTop, kCrateColumn * kCell, 11 * kCell), 100)
      << "no bubble over Ann";

  // Ann fires to the right while she holds the button: her shots fly past at Bo's,
  // and the crate they break is gone at both.
  const std::vector<bool> cratesBefore = CrateRows(*boWalked);
  ASSERT_EQ(cratesBefore, std::vector<bool>(4, true));
  auto boQuiet = bo.Shot("two-bo-before-shots.png");
  ASSERT_TRUE(boQuiet);
  ann.x.Run("xdotool mousemove --window " + ann.id + " 400 150 mousedown 1");
  int beamSeen = 0;
  for (int look = 0; look < 20 && beamSeen < 15; ++look) {
    Wait(200);
    auto flying = bo.Shot("two-bo-sees-shot.png");
    ASSERT_TRUE(flying);
    // Only a shot changes the air between Ann and the crates.
    beamSeen = CountDiffering(*boQuiet, *flying, annRight + 30, 12 * kCell, kCrateColumn * kCell - 10, 15 * kCell);
  }
  ann.x.Run("xdotool mouseup 1");
  EXPECT_GE(beamSeen, 15) << "no shot of Ann's seen at Bo's";
  // Every client breaks a tile that a shot reaches there, and the server relays the
  // deletion too; either way the same crate is gone at both.
  std::optional<platform::Pixmap> annShot, boShot;
  for (int look = 0; look < 40; ++look) {
    Wait(500);
    annShot = ann.Shot("two-ann-after-shots.png");
    boShot = bo.Shot("two-bo-after-shots.png");
    ASSERT_TRUE(annShot && boShot);
    if (CrateRows(*annShot) != cratesBefore && CrateRows(*boShot) == CrateRows(*annShot)) break;
  }
  const std::vector<bool> cratesLeft = CrateRows(*boShot);
  EXPECT_EQ(cratesLeft, CrateRows(*annShot));
  EXPECT_NE(cratesLeft, cratesBefore) << "no crate broken";
  EXPECT_TRUE(Contains(bo.NetLog(), "Received delete tile msg for 22, ") ||
              Contains(bo.NetLog(), "*** Sending Delete Tile Message, ID: "))
      << bo.NetLog();

  // Bo's message log has Ann's line.
  Key(bo.x, bo.id, "F2");
  Wait(500);
  auto boLog = bo.Shot("two-bo-chat-in-log.png");
  ASSERT_TRUE(boLog);
  // "Connection established" and Ann's line.
  EXPECT_EQ(MessageLogLines(*boLog), 2);

  // Ann leaves: Bo is told.
  Key(ann.x, ann.id, "Escape");
  Press(ann.x, ann.id, kJoinX, kJoinY);
  EXPECT_TRUE(server.WaitForLine(std::regex("leave: id [0-9]+ \"Ann\""), 20)) << server.Output();
  EXPECT_TRUE(ann.Logs("You have disconnected", 20)) << ann.NetLog();
  EXPECT_TRUE(bo.Logs("Ann (ID: ", 1));
  EXPECT_TRUE(bo.Logs(") has disconnected", 20)) << bo.NetLog();
  Wait(800);
  auto boAlone = bo.Shot("two-bo-ann-left.png");
  ASSERT_TRUE(boAlone);
  EXPECT_LT(CountMatching(*boAlone, 0, kFieldTop, 640, kFieldBottom, IsRed), 50) << "Ann still in the field";
  EXPECT_EQ(MessageLogLines(*boAlone), 3) << "no line for Ann's leaving";

  // The server stops: Bo loses the connection and sees it.
  server.Signal(SIGINT);
  EXPECT_EQ(server.Finish(), 0);
  EXPECT_TRUE(bo.Logs("Lost connection to host", 20)) << bo.NetLog();
  Wait(800);
  auto boLost = bo.Shot("two-bo-lost-host.png");
  ASSERT_TRUE(boLost);
  EXPECT_EQ(MessageLogLines(*boLost), 4) << "no line for the lost host";
  EXPECT_TRUE(bo.x.IsRunning(bo.client));
}

TEST_F(OnlinePlay, AServerKilledWithoutAWordIsTakenForLost) {
  std::string refusal;
  auto started = StartServer({"--address", "127.0.0.1", "--map", "duel", "--mode", "1"}, refusal);
  if (!started && Contains(refusal, "cannot listen")) GTEST_SKIP() << "port 44444 stayed taken: " << refusal;
  ASSERT_TRUE(started) << refusal;
  test_support::ChildProgram& server = *started;

  Seat cy("Cy", 4, duelMap);
  Join(cy);
  ASSERT_TRUE(server.WaitForLine(std::regex("join: id [0-9]+ \"Cy\""), 30))
      << server.Output() << (cy.Shot("two-cy-join-failed.png"), "");
  ASSERT_TRUE(cy.Logs("Connected to ", 20)) << cy.NetLog();
  Wait(1000);

  // Killed, the server cannot say goodbye; its silence tells.
  server.Signal(SIGKILL);
  server.Finish();
  EXPECT_TRUE(cy.Logs("Lost connection to host", 40)) << cy.NetLog();
  // The pointer out of the way of the log's lines.
  cy.x.Run("xdotool mousemove --window " + cy.id + " 620 470");
  Wait(800);
  auto lost = cy.Shot("two-cy-server-killed.png");
  ASSERT_TRUE(lost);
  // "Connection established" and the lost host, in the log brought up by itself.
  EXPECT_EQ(MessageLogLines(*lost), 2);
  EXPECT_TRUE(cy.x.IsRunning(cy.client));
}

}  // namespace
