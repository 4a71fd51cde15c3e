#pragma once
// Joining and leaving against a scripted server. The client blocks inside Join and
// Leave; the server answers while the client rests between its waiting frames
// (the manual clock's Delay hook), so every run takes the same course.

#include <functional>
#include <string>
#include <vector>

#include "client/net/net_session.h"
#include "client/world/crc.h"
#include "client/world/map_file.h"
#include "tests/net/fake_server.h"
#include "tests/support/map_records.h"

namespace net_test {

class SessionTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    h.game.settings.suitColour = 3;
    world::BuildCrcTable(h.game.world.crcTable);
    world::MapFile map;
    map.tileSetImage = "cave.png";
    map.records = {test_support::Cell(2, 3, 1, 7), test_support::Cell(3, 3, 1, 8)};
    const std::vector<uint8_t> bytes = world::EncodeMap(map);
    folder.Write("maps/arena.vxm", std::string(bytes.begin(), bytes.end()));
    mapChecksum = int32_t(world::Crc32(h.game.world.crcTable, bytes));
    h.ticks.onDelay = [this] { Serve(); };
  }

  // Takes what the client sent since the last rest and lets the script answer it.
  void Serve() {
    for (Sent& s : server.Take(h.game.Clock())) {
      if (answer) answer(s);
      sent.push_back(std::move(s));
    }
  }

  // A server that acknowledges the join and the leave and answers the info request.
  void AnswerEverything(const wire::InfoReply& reply) {
    answer = [this, reply](const Sent& s) {
      if (s.header.type == wire::kJoinRequest || s.header.type == wire::kLeave) {
        server.Send(wire::Ack{NextServerId(), s.header.sendId});
      } else if (s.header.type == wire::kInfoRequest) {
        wire::InfoReply r = reply;
        r.sendId = NextServerId();
        server.Send(r);
      }
    };
  }

  wire::InfoReply Reply(std::vector<wire::PlayerEntry> players = {}) const {
    return {0, "arena.vxm", 2, mapChecksum, {"Welcome to the arena", "Be nice", "Have fun"}, std::move(players)};
  }

  int NextServerId() { return serverId++; }

  // The times the server took datagrams of a type, measured from `start`.
  std::vector<int> TimesOf(int type, int start) {
    std::vector<int> times;
    for (const Sent& s : Collect(type)) times.push_back(s.clock - start);
    return times;
  }
  std::vector<int> SendIdsOf(int type) {
    std::vector<int> ids;
    for (const Sent& s : Collect(type)) ids.push_back(s.header.sendId);
    return ids;
  }
  std::string LoopbackPort() const { return "2130706433:" + std::to_string(server.Port()); }

  std::function<void(const Sent&)> answer;
  int32_t mapChecksum = 0;
  int serverId = 100;
};

}  // namespace net_test
