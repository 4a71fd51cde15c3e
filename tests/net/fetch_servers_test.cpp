// Filling the server browser against a real HTTP server on 127.0.0.1 and scripted
// game servers on 127.0.0.1, 127.0.0.2, ...: the list, the queries, their repeats
// and the ping. The game clock moves only while the client rests between looks at
// its socket, and the game servers answer then, so every run takes the same course.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/net/browser_status.h"
#include "client/net/net_session.h"
#include "client/ui/window.h"
#include "tests/net/query_peers.h"
#include "tests/platform/loopback_http_server.h"
#include "tests/shell/headless_game.h"

namespace {

using net_test::QueryPeers;
using platform_test::LoopbackHttpServer;
using Row = std::array<std::string, 7>;

// List() puts this status line and header before each body, so the client sees a well-formed 200
// reply.
const char* const kOk = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";

// A query answer always carries kQuerySendId, which the client needs to see before it takes the
// answer as one.
wire::QueryAnswer Answer(const std::string& map, const std::string& mode, int players, int maxPlayers) {
  return {wire::kQuerySendId, map, mode, players, maxPlayers};
}

class FetchServers : public ::testing::Test {
 protected:
  // onDelay first lets the peers answer at the current clock, then calls whileWaiting with the
  // time since Fetch began. A hook can therefore inject datagrams between scripted answers.
  void SetUp() override {
    h.AddLocalPlayer("Kai");
    ASSERT_TRUE(peers.Ready());
    // Each peer listens on this same port, each at its own loopback address.
    h.game.net.serverPort = peers.Port();
    // The fetch writes its rows and status into this window, so the slot must be filled before any
    // fetch.
    h.game.ui.windows[ui::kServerBrowserSlot] = std::make_unique<ui::Window>();
    h.ticks.onDelay = [this] {
      peers.Serve(h.game.Clock());
      if (whileWaiting) whileWaiting(h.game.Clock() - start);
    };
  }

  // The master answers every request with these bytes.
  void Master(const std::string& response, LoopbackHttpServer::Behaviour behaviour = LoopbackHttpServer::Behaviour::Answer) {
    // Each call replaces the master, so every case in a loop gets a fresh server and fresh
    // recorded requests.
    master = std::make_unique<LoopbackHttpServer>(response, behaviour);
    ASSERT_TRUE(master->Listening());
    h.game.net.master.host = "127.0.0.1:" + std::to_string(master->Port());
  }
  void List(const std::string& body) { Master(kOk + body); }

  // The peers' clock must start at the same moment the fetch is timed from, so that QueriesTo
  // reads in milliseconds since the fetch began. Widget state 0 set to kFetchNow asks for the
  // fetch.
  void Fetch() {
    start = h.game.Clock();
    peers.Start(start);
    W().widgetStates[0] = net::kFetchNow;
    net::FetchServers(h.game);
  }

  ui::Window& W() { return *h.game.ui.windows[ui::kServerBrowserSlot]; }
  const Row& RowAt(int r) { return W().table[size_t(r)]; }
  int Status() { return W().widgetStates[0]; }
  // Widget state 7 is the index of the last filled row: -1 when the list has no rows.
  int LastRow() { return W().widgetStates[7]; }
  // Query times of a peer, counted from the start of the fetch.
  std::vector<int> QueriesTo(int peer) {
    std::vector<int> times;
    for (int t : peers.QueryTimes(peer)) times.push_back(t - start);
    return times;
  }

  HeadlessGame h;
  QueryPeers peers{3};
  std::unique_ptr<LoopbackHttpServer> master;
  int start = 0;
  // Runs at each rest of the client with the time since the fetch began.
  std::function<void(int)> whileWaiting;
};

// Peers are asked one after another: peer 1 gets its query at 40, when peer 0's answer arrives.
// Map and mode lose their surrounding spaces and tabs, and the ping column is half the answer
// delay (40 gives 20, 10 gives 5).
TEST_F(FetchServers, AsksEveryListedServerAndShowsWhatItAnswers) {
  List("Alpha||127.0.0.1\nBeta||127.0.0.2\r\n");
  peers.Answer(0, 40, Answer(" arena \t", "Co-op ", 3, 16));
  peers.Answer(1, 10, Answer("caves", "Free play", 0, 8));
  Fetch();

  EXPECT_EQ(Status(), net::kListShown);
  EXPECT_EQ(LastRow(), 1);
  EXPECT_EQ(RowAt(0), (Row{"Alpha", "127.0.0.1", "arena", "Co-op", "3", "16", "20"}));
  EXPECT_EQ(RowAt(1), (Row{"Beta", "127.0.0.2", "caves", "Free play", "0", "8", "5"}));
  EXPECT_EQ(QueriesTo(0), std::vector<int>{0});
  EXPECT_EQ(QueriesTo(1), std::vector<int>{40});
  const std::string host = "127.0.0.1:" + std::to_string(master->Port());
  EXPECT_EQ(master->Requests(),
            std::vector<std::string>{"GET /master/servers.txt HTTP/1.0\r\nHost: " + host + "\r\n\r\n"});
  // The fetch leaves no UDP stream behind in the game's net state.
  EXPECT_EQ(h.game.net.udpStream, nullptr);
}

// Any non-200 status, a reply with no status line, an empty reply or a silent master leads to
// kNoMasterList. No game server is queried.
TEST_F(FetchServers, AMasterThatCannotGiveTheListShowsUnableToRetrieve) {
  struct Case {
    const char* name;
    std::string response;
    LoopbackHttpServer::Behaviour behaviour;
  };
  const auto answer = LoopbackHttpServer::Behaviour::Answer;
  const Case cases[] = {
      {"not found", "HTTP/1.0 404 Not Found\r\n\r\nAlpha||127.0.0.1\n", answer},
      {"server error", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", answer},
      {"moved", "HTTP/1.0 301 Moved Permanently\r\nLocation: /elsewhere\r\n\r\nAlpha||127.0.0.1\n", answer},
      {"no status line", "Alpha||127.0.0.1\r\n\r\nBeta||127.0.0.2\n", answer},
      {"closes at once", "", answer},
      {"never answers", "", LoopbackHttpServer::Behaviour::Silent},
  };
  // A short master timeout keeps the silent case quick.
  h.game.net.master.timeoutMilliseconds = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peers.Answer(0, 0, Answer("arena", "Co-op", 1, 16));
    // Set beforehand to show that a failed list leaves the last row as it was.
    W().widgetStates[7] = 4;
    Master(c.response, c.behaviour);
    Fetch();
    EXPECT_EQ(Status(), net::kNoMasterList);
    EXPECT_EQ(LastRow(), 4);
    EXPECT_TRUE(QueriesTo(0).empty());
  }
}

TEST_F(FetchServers, AMasterThatIsNotThereShowsUnableToRetrieve) {
  platform_test::RefusingPort refusing;
  h.game.net.master.host = "127.0.0.1:" + std::to_string(refusing.Port());
  Fetch();
  EXPECT_EQ(Status(), net::kNoMasterList);
}

// Lines without "||" give no rows, yet the status is still kListShown, with the last row at -1.
TEST_F(FetchServers, AnEmptyListIsShownWithNoRows) {
  for (const char* body : {"", "\r\n", "no separator here\nnor|here\n"}) {
    SCOPED_TRACE(body);
    List(body);
    Fetch();
    EXPECT_EQ(Status(), net::kListShown);
    EXPECT_EQ(LastRow(), -1);
    EXPECT_TRUE(QueriesTo(0).empty());
  }
}

// The silent peer is queried at 0, 100, 200 and 300, and given up at 400, when the next row's
// query goes out. Its row shows "N/A" in every column but the maximum, which stays empty. Loud
// answers 20 after its query, so its ping is 10.
TEST_F(FetchServers, ASilentServerShowsNotAvailableAfterFourQueriesATenthOfASecondApart) {
  List("Quiet||127.0.0.1\nLoud||127.0.0.2\n");
  peers.Silent(0);
  peers.Answer(1, 20, Answer("arena", "Co-op", 2, 16));
  Fetch();

  EXPECT_EQ(QueriesTo(0), (std::vector<int>{0, 100, 200, 300}));
  EXPECT_EQ(RowAt(0), (Row{"Quiet", "127.0.0.1", "N/A", "N/A", "N/A", "", "N/A"}));
  EXPECT_EQ(QueriesTo(1), std::vector<int>{400});
  EXPECT_EQ(RowAt(1)[2], "arena");
  EXPECT_EQ(RowAt(1)[6], "10");
}

// The ping is the answer's delay from the last query sent, halved in integers: 2 gives 1 and 98
// gives 49. At 150 the last query went out at 100, so (150-100)/2 = 25; at 340 it went out at 300,
// giving 20.
TEST_F(FetchServers, ThePingIsHalfTheRoundTripOfTheLastQuery) {
  struct Case {
    int answerAfter;
    const char* ping;
    std::vector<int> queries;
  };
  const Case cases[] = {
      {0, "0", {0}},
      {2, "1", {0}},
      {40, "20", {0}},
      {98, "49", {0}},
      // The answer to the first query comes after the repeat went out: it is timed from the repeat.
      {150, "25", {0, 100}},
      {340, "20", {0, 100, 200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answerAfter);
    QueryPeers fresh(1);
    ASSERT_TRUE(fresh.Ready());
    h.game.net.serverPort = fresh.Port();
    // The hook serves only this case's peer; the fixture's peers are left unserved here.
    h.ticks.onDelay = [&] { fresh.Serve(h.game.Clock()); };
    fresh.Answer(0, c.answerAfter, Answer("arena", "Co-op", 1, 16));
    List("Alpha||127.0.0.1\n");
    start = h.game.Clock();
    fresh.Start(start);
    net::FetchServers(h.game);
    EXPECT_EQ(RowAt(0)[6], c.ping);
    std::vector<int> queries;
    for (int t : fresh.QueryTimes(0)) queries.push_back(t - start);
    EXPECT_EQ(queries, c.queries);
  }
}

// The slow peer answers at 450, after the browser moved on to row 1 at 400. That answer must not
// land in row 1, which shows its own server's reply, with ping 60/2 = 30.
TEST_F(FetchServers, ALateAnswerFromThePreviousRowsServerIsDropped) {
  List("Slow||127.0.0.1\nNext||127.0.0.2\n");
  // Every answer of the first server comes after the browser has given up on it.
  peers.Answer(0, 450, Answer("old map", "Co-op", 9, 9));
  peers.Answer(1, 60, Answer("new map", "Free play", 1, 4));
  Fetch();

  EXPECT_EQ(RowAt(0)[2], "N/A");
  EXPECT_EQ(RowAt(1), (Row{"Next", "127.0.0.2", "new map", "Free play", "1", "4", "30"}));
}

// At 5 ms after the start, five wrong datagrams arrive before the real answer at 60. Each must be
// ignored, so the row shows arena with ping 30.
TEST_F(FetchServers, OnlyAWholeQueryAnswerFromTheRowsServerSettlesIt) {
  List("Alpha||127.0.0.1\n");
  peers.Answer(0, 60, Answer("arena", "Co-op", 2, 16));
  auto otherPort = platform::UdpStream::Create(0);
  ASSERT_NE(otherPort, nullptr);
  whileWaiting = [&](int since) {
    if (since != 5) return;
    platform::ByteWriter whole;
    wire::Write(whole, Answer("stranger", "Co-op", 7, 7));
    // Another address, and the right address from another port.
    peers.SendBytes(1, whole.Bytes());
    otherPort->Out().WriteBytes(whole.Bytes());
    // Sent from a second local socket to the browser's port, so the address matches peer 0 but the
    // port does not.
    otherPort->Send(QueryPeers::Address(0), peers.ClientPort());
    // From the right server: cut short, another type, and a SendID that is not -1.
    std::vector<uint8_t> cut = whole.Bytes();
    cut.resize(cut.size() - 1);
    peers.SendBytes(0, cut);
    platform::ByteWriter ack;
    wire::Write(ack, wire::Ack{-1, 5});
    peers.SendBytes(0, ack.Bytes());
    std::vector<uint8_t> numbered = whole.Bytes();
    numbered[0] = 5;
    numbered[1] = numbered[2] = numbered[3] = 0;
    peers.SendBytes(0, numbered);
  };
  Fetch();

  EXPECT_EQ(RowAt(0), (Row{"Alpha", "127.0.0.1", "arena", "Co-op", "2", "16", "30"}));
}

// There are 103 dotted rows, plus eleven "localhost" rows (i = 0, 10, ..., 100). Only the first
// 100 dotted rows are filled: row 99 is "Server 99", so named rows take no row. Peer 1 is queried
// 100 times, and peer 0 never.
TEST_F(FetchServers, AtMostAHundredRowsAreFilledAndOnlyDottedAddressesAreAsked) {
  std::string body;
  for (int i = 0; i < 103; ++i) {
    body += "Server " + std::to_string(i) + "||127.0.0.2\n";
    // A host name would reach the first server if it were looked up.
    if (i % 10 == 0) body += "Named||localhost\n";
  }
  List(body);
  peers.Silent(0);
  peers.Answer(1, 0, Answer("arena", "Co-op", 1, 16));
  Fetch();

  EXPECT_EQ(Status(), net::kListShown);
  EXPECT_EQ(LastRow(), 99);
  EXPECT_EQ(RowAt(99)[0], "Server 99");
  EXPECT_EQ(RowAt(99)[2], "arena");
  EXPECT_EQ(QueriesTo(1).size(), 100u);
  EXPECT_TRUE(QueriesTo(0).empty());
}

}  // namespace
