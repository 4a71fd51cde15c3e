// The real client and the real server through a relay that drops 20 % of the
// datagrams each way: joins and messages that must be acknowledged get through by
// their repeats.
#include <gtest/gtest.h>

#include "tests/lossy/lossy_play.h"

namespace lossy {
namespace {

constexpr int kDropPercent = 20;
constexpr uint32_t kSeed = 1;

TEST(LossyLink, AtLeast99Of100JoinsSucceed) {
  const JoinFigures figures = RunJoins(100, kDropPercent, kSeed);
  EXPECT_EQ(figures.attempts, 100);
  EXPECT_GE(figures.joined, 99);
}

TEST(LossyLink, AtLeast995PerMilleOfReliableMessagesArriveEachWay) {
  const ReliableFigures figures = RunReliable(400, kDropPercent, kSeed);
  // Every shot and broken tile was sent, and the server passed them on.
  ASSERT_EQ(figures.toServerSent, 2 * 2 * 400);
  ASSERT_GE(figures.toClientSent, 2 * 400);
  EXPECT_GE(figures.toServerArrived * 1000, figures.toServerSent * 995)
      << figures.toServerArrived << " of " << figures.toServerSent;
  EXPECT_GE(figures.toClientArrived * 1000, figures.toClientSent * 995)
      << figures.toClientArrived << " of " << figures.toClientSent;
}

TEST(LossyLink, TheRelayDropsItsShareEachWayAndTheSameOnesForOneSeed) {
  const ReliableFigures once = RunReliable(50, kDropPercent, 7);
  for (const auto& [came, dropped] : {std::pair{once.datagramsToServer, once.droppedToServer},
                                      std::pair{once.datagramsToClient, once.droppedToClient}}) {
    ASSERT_GT(came, 500);
    EXPECT_GT(dropped * 100, came * 15);
    EXPECT_LT(dropped * 100, came * 25);
  }
  const ReliableFigures again = RunReliable(50, kDropPercent, 7);
  EXPECT_EQ(once.droppedToServer, again.droppedToServer);
  EXPECT_EQ(once.toServerArrived, again.toServerArrived);
  EXPECT_EQ(once.toClientArrived, again.toClientArrived);
}

TEST(LossyLink, EverythingGoesThroughTheRelay) {
  EXPECT_EQ(RunJoins(10, 0, kSeed).joined, 10);
  EXPECT_EQ(RunJoins(2, 100, kSeed).joined, 0);
}

}  // namespace
}  // namespace lossy
