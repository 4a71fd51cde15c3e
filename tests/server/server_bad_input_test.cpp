// Datagrams that are too long, too short, damaged, of unknown types or too many:
// the server survives them, says so in its log, and goes on serving.
#include "tests/server/loopback_server.h"

namespace server_test {
namespace {

using BadInput = LoopbackServer;

// Builds a bare wire header with the given SendID and type and no body, so a test can craft
// datagrams that the typed Send calls never produce.
std::vector<uint8_t> Header(int32_t sendId, int type) {
  platform::ByteWriter out;
  wire::WriteHeader(out, {sendId, type});
  return out.Bytes();
}

// Appends `more` to `bytes`, which is taken by value, so callers can pass a fresh Header(...) and
// get the joined datagram back.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, const std::vector<uint8_t>& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

TEST_F(BadInput, DamagedDatagramsAreIgnoredAndTheServerGoesOn) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* logged;
  } cases[] = {
      {"empty", {}, "too short"},
      {"a header cut short", {1, 0, 0}, "too short"},
      {"longer than 1024 bytes", std::vector<uint8_t>(1500, 6), "1500 bytes, longer than 1024"},
      {"type 0", Header(50, 0), "unknown type 0"},
      {"type 14", Header(51, 14), "unknown type 14"},
      {"type 255", Header(52, 255), "unknown type 255"},
      {"an enemy jump, which only servers send", Header(53, wire::kEnemyJump), "only servers send"},
      {"a shot cut short", With(Header(54, wire::kShot), {1, 2, 3}), "damaged message of type 8"},
      {"a shot with weapon code 9", With(Header(55, wire::kShot), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 128, 63}),
       "damaged message of type 8"},
      {"a position cut short", With(Header(56, wire::kPosition), {1, 0, 0, 0, 2}), "damaged message of type 6"},
      {"an ACK without its SendID", Header(57, wire::kAck), "damaged message of type 7"},
      {"a tile deletion cut short", With(Header(58, wire::kDeleteTiles), {5, 0, 0, 0}), "damaged message of type 13"},
  };
  // Every case comes from Ann, a joined player, so a refusal here is about the datagram's content
  // and not about an unknown sender.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a line of its own: the quiet interval passes, with both
    // players keeping themselves online meanwhile.
    WaitOnline(int(server::IgnoreLog::kQuietInterval), {&ann, &bo});
    // Draining both inboxes drops the keep-alive traffic from the wait, so anything received later
    // can only be a reply to the bad datagram.
    ann.client->Receive();
    bo.client->Receive();
    // With the log cleared just before sending, the size check below counts only the lines this
    // one datagram caused.
    log.clear();
    ann.client->SendBytes(c.bytes);
    Serve();
    // Exactly one line appears because the quiet interval has just passed, so the per-address
    // limit on ignore lines cannot hide this case.
    ASSERT_EQ(log.size(), 1u);
    // rfind from position 0 tests for a prefix: the line must start with the ignore tag and the
    // sender's loopback address.
    EXPECT_EQ(log[0].rfind("ignore: 127.0.0.1:", 0), 0u) << log[0];
    EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
    // Nothing was answered, nothing relayed, and everyone is still there.
    EXPECT_TRUE(ann.client->Receive(20).empty());
    EXPECT_TRUE(bo.client->Receive(20).empty());
    // Two players after every case shows that no bad datagram dropped the sender or anyone else.
    EXPECT_EQ(loop->Core().PlayerCount(), 2);
  }
  // The server still answers.
  ann.client->Send(wire::PositionUpdate{0, 1, 2, 3, 4});
  Serve();
  // Ann getting exactly one position message shows her update was still handled after all twelve
  // bad datagrams.
  EXPECT_EQ(OfType(ann.client->Receive(), wire::kPosition).size(), 1u);
}

TEST_F(BadInput, MessagesFromStrangersAreIgnoredExceptJoinsQueriesAndLeaves) {
  Start();
  Player ann = Join("Ann");
  Serve();
  ann.client->Receive();
  TestClient stranger(port);
  for (int type : {wire::kChat, wire::kKeepAlive, wire::kPosition, wire::kAck, wire::kShot, wire::kInfoRequest,
                   wire::kDeleteObject, wire::kDeleteTiles}) {
    SCOPED_TRACE(type);
    // Each type gets a header with SendID 7 followed by the same 17-byte filler body.
    stranger.SendBytes(With(Header(7, type), std::vector<uint8_t>(17, 1)));
    Serve();
    EXPECT_TRUE(stranger.Receive(20).empty());
    EXPECT_TRUE(ann.client->Receive(20).empty());
  }
  // One matching line is enough across all eight types, since lines about one address are limited,
  // as the next test shows.
  EXPECT_TRUE(Logged("ignore: 127.0.0.1:"));
}

TEST_F(BadInput, LinesAboutOneAddressAreLimitedAndCountWhatWasLeftOut) {
  Start();
  TestClient noisy(port);
  // Five datagrams of unknown type 99 inside one quiet interval give a single line, and the other
  // four are held back and counted.
  for (int i = 0; i < 5; ++i) noisy.SendBytes(Header(i, 99));
  Serve();
  ASSERT_EQ(log.size(), 1u);
  Advance(int(server::IgnoreLog::kQuietInterval));
  noisy.SendBytes(Header(9, 99));
  Serve();
  ASSERT_EQ(log.size(), 2u);
  // The trace is 5 sent, 1 logged, 4 held back: the next line allowed after the interval reports
  // those 4.
  EXPECT_NE(log[1].find("(and 4 more from this address"), std::string::npos) << log[1];
}

TEST_F(BadInput, OneAddressCannotMakeTheServerAnswerWithoutLimit) {
  Start();
  TestClient flood(port);
  for (int i = 0; i < 200; ++i) flood.Send(wire::ServerQuery{});
  // This loops until a Serve call reports nothing handled, so all 200 queries have been read.
  while (Serve(100) > 0) {
  }
  const size_t answered = flood.Receive().size();
  // A count within one of kStrangerBurst means that most of the 200 queries went unanswered.
  EXPECT_GE(answered, size_t(server::kStrangerBurst) - 1);
  EXPECT_LE(answered, size_t(server::kStrangerBurst) + 1);
  EXPECT_TRUE(Logged("ignore: 127.0.0.1:"));

  // Another address is answered meanwhile, and the flooder again once time has passed.
  TestClient other(port, 0x7F000002);
  other.Send(wire::ServerQuery{});
  Serve();
  EXPECT_EQ(other.Receive().size(), 1u);
  // After Advance(1000) the flooder's next query is answered again.
  Advance(1000);
  flood.Send(wire::ServerQuery{});
  Serve();
  EXPECT_EQ(flood.Receive().size(), 1u);
}

}  // namespace
}  // namespace server_test
