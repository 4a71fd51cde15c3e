// The server browser in the real client under Xvfb: a real master on 127.0.0.1 and
// real game servers on 127.0.0.1, 127.0.0.2 and 127.0.0.3, each at the game's port
// 44444 and keeping itself on the master's list, as operators run them. The client
// finds the master through VURODUV_MASTER.

#include <signal.h>
#include <stdlib.h>

#include <regex>

#include "tests/master/running_master.h"
#include "tests/support/child_program.h"
#include "tests/window/client_window.h"

namespace {

using platform::Pixmap;
using namespace window_test;

// The 640 x 466 browser opens centred, its title bar's corner at the screen's.
constexpr Place kBrowser = Centred(640, 466);
constexpr int kBrowserX = kBrowser.x;
constexpr int kBrowserY = kBrowser.y;
constexpr int kOnlineY = kSoloY + 30;

// Text drawn in a row of the list between x0 and x1 (from the window's left edge):
// pixels that are neither the panel nor the selection bar.
int CellInk(const Pixmap& shot, int row, int x0, int x1) {
  const int top = kBrowserY + 76 + 16 * row;
  const int all = (x1 - x0) * 16;
  return all - CountColour(shot, kBrowserX + x0, top, kBrowserX + x1, top + 16, kSteelFrame) -
         CountColour(shot, kBrowserX + x0, top, kBrowserX + x1, top + 16, kSteelBody);
}

int RowInk(const Pixmap& shot, int row) { return CellInk(shot, row, 10, 630); }

// A game server started in the data folder, told to keep itself on the master's list.
class GameServer : public test_support::ChildProgram {
 public:
  GameServer(const std::string& address, const std::string& name, const std::string& mode, const std::string& master)
      : ChildProgram(kDataDir, "./vuroduv-server",
                     {"--address", address, "--name", name, "--mode", mode, "--master", master}) {}
  // Empty when it started and the master listed it, otherwise what went wrong.
  std::string Listed() {
    if (!WaitForLine(std::regex("master: listed on "), 10)) {
      const int status = Finish();
      return "status " + std::to_string(status) + ": " + errors + Output();
    }
    return "";
  }
};

class BrowserWindow : public ClientWindow {
 protected:
  void TearDown() override {
    ClientWindow::TearDown();
    unsetenv("VURODUV_MASTER");
  }
  Pixmap Shot(const std::string& id, const std::string& name) {
    x.Run("xdotool mousemove --window " + id + " 638 478");
    Wait(300);
    auto shot = x.Screenshot(id, ShotPath(name));
    EXPECT_TRUE(shot) << name;
    return shot ? std::move(*shot) : Pixmap(640, 480);
  }
};

TEST_F(BrowserWindow, OnlineListsTheRunningServersRefreshFindsANewOneAndConnectJoins) {
  master_test::RunningMaster master;
  ASSERT_TRUE(master.Ready()) << master.program.errors;
  GameServer alpha("127.0.0.1", "Alpha den", "2", master.Url());
  const std::string alphaFault = alpha.Listed();
  if (alphaFault.find("cannot listen") != std::string::npos) GTEST_SKIP() << "port 44444 is taken: " << alphaFault;
  ASSERT_EQ(alphaFault, "");
  GameServer beta("127.0.0.2", "Beta cave", "1", master.Url());
  ASSERT_EQ(beta.Listed(), "");

  setenv("VURODUV_MASTER", master.Host().c_str(), 1);
  PlayFolder folder;
  const std::string id = Start(folder.Path());
  ASSERT_FALSE(id.empty());
  Wait(1000);
  Press(id, kMenuButtonX, kOnlineY);
  Wait(1500);
  const Pixmap two = Shot(id, "browser-two-servers.png");
  EXPECT_GT(RowInk(two, 0), 300) << "the first server is not shown";
  EXPECT_GT(RowInk(two, 1), 300) << "the second server is not shown";
  EXPECT_EQ(RowInk(two, 2), 0) << "a third row is shown";
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_GT(CellInk(two, row, 200, 296), 50) << "no map";
    EXPECT_GT(CellInk(two, row, 300, 446), 50) << "no game mode";
    EXPECT_GT(CellInk(two, row, 450, 576), 30) << "no players";
    EXPECT_GT(CellInk(two, row, 580, 630), 10) << "no ping";
  }

  // A third server comes up while the list is shown; "Refresh" finds it.
  GameServer gamma("127.0.0.3", "Gamma peak", "2", master.Url());
  ASSERT_EQ(gamma.Listed(), "");
  Press(id, kBrowserX + 552 + 41, kBrowserY + 449 + 11);
  Wait(1500);
  const Pixmap three = Shot(id, "browser-three-servers.png");
  EXPECT_GT(RowInk(three, 2), 300) << "the new server is not shown";
  EXPECT_EQ(RowInk(three, 3), 0);

  // The second row, then "Connect": the client joins that server.
  Press(id, kBrowserX + 300, kBrowserY + 76 + 16 + 8);
  Press(id, kBrowserX + 464 + 41, kBrowserY + 449 + 11);
  EXPECT_TRUE(beta.WaitForLine(std::regex("join: id 2 "), 10)) << beta.Output();
  Wait(800);
  const Pixmap joined = Shot(id, "browser-joined.png");
  EXPECT_LT(CountColour(joined, kBrowserX + 10, kBrowserY + 80, kBrowserX + 630, kBrowserY + 400, kSteelFrame),
            1000)
      << "the browser is still open";
  for (GameServer* other : {&alpha, &gamma})
    EXPECT_EQ(other->Output().find("join: "), std::string::npos) << other->Output();

  for (GameServer* server : {&alpha, &beta, &gamma}) {
    server->Signal(SIGINT);
    EXPECT_EQ(server->Finish(), 0);
  }
  EXPECT_EQ(master.List(), "");
}

TEST_F(BrowserWindow, AMasterThatIsNotThereIsReported) {
  // A port on which nothing listens: the master's own, once it has stopped.
  std::string host;
  {
    master_test::RunningMaster gone;
    ASSERT_TRUE(gone.Ready());
    host = gone.Host();
  }
  setenv("VURODUV_MASTER", host.c_str(), 1);
  PlayFolder folder;
  const std::string id = Start(folder.Path());
  ASSERT_FALSE(id.empty());
  Wait(1000);
  Press(id, kMenuButtonX, kOnlineY);
  Wait(1000);
  const Pixmap shot = Shot(id, "browser-no-master.png");
  EXPECT_GT(RowInk(shot, 0), 200) << "no status text";
  EXPECT_EQ(RowInk(shot, 1), 0);
  EXPECT_NE(ReadText(folder.File("client.err")).find("Master server list: no answer from http::" + host),
            std::string::npos)
      << ReadText(folder.File("client.err"));
}

}  // namespace
