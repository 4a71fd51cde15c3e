// The real client joins the real game server, both started as players start them:
// the server in the data folder, the client through Escape, "Join", the address
// "l" (this machine) and Enter. Clients always join port 44444, so the server
// listens there, on 127.0.0.1 only.

#include <signal.h>

#include <regex>

#include "tests/support/child_program.h"
#include "tests/window/client_window.h"

namespace {

using namespace window_test;

// The "System Message" a start point of the map may open (296 x 85, centred): its
// body colour, and its close box.
bool IsMessageBody(uint32_t p) { return (p & 0xFFFFFFu) == 0x303C52u; }
constexpr int kMessageCloseX = 320 - 296 / 2 + 296 - 10;
constexpr int kMessageCloseY = 240 - (85 + 15) / 2 + 5;

bool IsWelcomeGreen(uint32_t p) {
  const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
  return g > 200 && r < 60 && b < 60;
}

class ServerWindow : public ClientWindow {};

TEST_F(ServerWindow, AClientJoinsTheRealServerAndShowsItsWelcomeUntilCtrlCEndsIt) {
  test_support::ChildProgram server(kDataDir, "./vuroduv-server",
                                    {"--address", "127.0.0.1", "--welcome1", "Hello from the test server"});
  if (!server.WaitForLine(std::regex("^\\S+ \\S+ start: "), 10)) {
    const int status = server.Finish();
    // Another program on this machine holds the game's port: nothing here to test.
    if (server.errors.find("cannot listen") != std::string::npos)
      GTEST_SKIP() << "port 44444 is taken on this machine: " << server.errors;
    FAIL() << "the server did not start (status " << status << "): " << server.errors;
  }

  PlayFolder folder;
  const std::string id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  // A message left open from Solo would cover the welcome lines: close it (the first
  // press may only give the window the focus).
  Wait(500);
  for (int tries = 0; tries < 4; ++tries) {
    auto solo = x.Screenshot(id, ShotPath("server-solo-" + std::to_string(tries) + ".png"));
    ASSERT_TRUE(solo);
    if (CountMatching(*solo, 174, 207, 466, 288, IsMessageBody) < 5000) break;
    Press(id, kMessageCloseX, kMessageCloseY);
    x.Run("xdotool mousemove --window " + id + " 600 50");
    Wait(300);
  }
  Key(id, "Escape");
  Press(id, kJoinX, kJoinY);
  Wait(300);
  Key(id, "l");
  Key(id, "Return");
  ASSERT_TRUE(server.WaitForLine(std::regex("join: id 2 \"[^\"]*\" \\(suit colour [0-9]+\\) from 127\\.0\\.0\\.1:"), 10))
      << server.Output();
  Wait(700);
  x.Run("xdotool mousemove --window " + id + " 600 50");
  auto joined = x.Screenshot(id, ShotPath("server-joined.png"));
  ASSERT_TRUE(joined);
  // The welcome lines, green and centred on the screen, the first one ours.
  EXPECT_GT(CountMatching(*joined, 100, 205, 540, 270, IsWelcomeGreen), 300) << "no welcome lines";

  server.Signal(SIGINT);
  EXPECT_EQ(server.Finish(), 0);
  EXPECT_NE(server.Output().find("stop: told 1 player the host has gone"), std::string::npos) << server.Output();
}

}  // namespace
