// A server that stops answering ends online play, as one that says it has gone does:
// the game runs its real frames against a scripted server on loopback.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/net/net_log.h"
#include "tests/net/fake_server.h"

namespace {

using net_test::OnlineTest;
using net_test::Sent;

class LostHost : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    net::NetLog(h.game, "activate");
    joined = h.game.Clock();
  }

  // Runs 50 ms frames for up to `duration` ms, letting the script answer what the
  // client sent; returns the time since joining at which play went offline, or -1.
  int Play(int duration, const std::function<void(const Sent&, int elapsed)>& answer) {
    for (int elapsed = 0; elapsed < duration;) {
      h.Frame(50);
      elapsed = h.game.Clock() - joined;
      for (Sent& s : server.Take(h.game.Clock())) {
        answer(s, elapsed);
        sent.push_back(std::move(s));
      }
      if (h.game.shell.onlineMode == 0) return elapsed;
    }
    return -1;
  }

  int joined = 0;
  int serverId = 500;
};

TEST_F(LostHost, ServerSilentForThreeKeepAlivesEndsOnlinePlay) {
  const int lostAt = Play(20000, [](const Sent&, int) {});
  // Keep-alives at 3, 6 and 9 s go unanswered; the fourth is not sent.
  EXPECT_EQ(lostAt, 12000);
  EXPECT_EQ(Collect(wire::kKeepAlive).size(), 3u);
  EXPECT_EQ(h.game.net.messageLog[0], "Lost connection to host");
  EXPECT_EQ(LogLines().back(), "Lost connection to host");
  // The player sees it: the message log is open with the line at the bottom.
  ASSERT_NE(h.game.ui.windows[ui::kMessageLogSlot], nullptr);
  EXPECT_EQ(h.game.ui.windows[ui::kMessageLogSlot]->widgetStates[0], 0);
  // Offline, the client sends nothing more.
  const size_t before = Collect().size();
  for (int i = 0; i < 100; ++i) h.Frame(50);
  EXPECT_EQ(Collect().size(), before);
}

// How a scripted server answers: what the client sent, and when since joining.
using Script = void (*)(net_test::FakeServer& server, int& serverId, const Sent& sent, int elapsed);

struct Silence {
  const char* name;
  Script answer;
  int lostAt;  // -1: still online after 30 s
};

class LostHostBySilence : public LostHost, public ::testing::WithParamInterface<Silence> {};

TEST_P(LostHostBySilence, AnyWordFromTheServerKeepsTheGameOnline) {
  const Silence& c = GetParam();
  EXPECT_EQ(Play(30000, [&](const Sent& s, int elapsed) { c.answer(server, serverId, s, elapsed); }), c.lostAt);
  EXPECT_EQ(h.game.shell.onlineMode, c.lostAt < 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LostHostBySilence,
    ::testing::Values(
        Silence{"KeepAliveAnswers",
                [](net_test::FakeServer& server, int& id, const Sent& s, int) {
                  if (s.header.type == wire::kKeepAlive) server.Send(wire::KeepAlive{id++});
                },
                -1},
        Silence{"PositionsOnly",
                [](net_test::FakeServer& server, int& id, const Sent& s, int) {
                  if (s.header.type == wire::kPosition) server.Send(wire::Positions{id++, {{3, wire::kOutOfPlay}}});
                },
                -1},
        // Keep-alives at 12, 15 and 18 s go unanswered.
        Silence{"AnswersUntilTenSecondsThenNothing",
                [](net_test::FakeServer& server, int& id, const Sent& s, int elapsed) {
                  if (s.header.type == wire::kKeepAlive && elapsed < 10000) server.Send(wire::KeepAlive{id++});
                },
                21000}),
    [](const ::testing::TestParamInfo<Silence>& param) { return std::string(param.param.name); });

TEST_F(LostHost, OnlyTheJoinedServerCountsAsHeardFrom) {
  // Someone else answers every keep-alive in the server's words, from another port.
  net_test::FakeServer stranger;
  const int lostAt = Play(20000, [&](const Sent& s, int) {
    if (s.header.type == wire::kKeepAlive) stranger.Send(wire::KeepAlive{serverId++}, server.ClientPort());
  });
  EXPECT_EQ(lostAt, 12000);
}

}  // namespace
