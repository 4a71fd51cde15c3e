/*
 * Replays the master input entry point over HTTP request heads and an announcement script.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/fuzz/fuzz_replay.h"

namespace {

fuzz_replay::Bytes Text(const std::string& text) { return fuzz_replay::Bytes(text.begin(), text.end()); }

TEST(MasterInputFuzz, DamagedRequestsAndAnnouncementsAreHandledSafely) {
  // The tokens match those the entry point's table issues, which end in abc0, abc1 and so on.
  fuzz_replay::Replay({Text("GET /master/servers.txt HTTP/1.0\r\nHost: master:8080\r\n\r\n"),
                       Text("HEAD / HTTP/1.1\nHost: x\n\n"),
                       Text("VURODUV ANNOUNCE 44444 Kai's den\nVURODUV CONFIRM 000000000000abc0\n"
                            "VURODUV WITHDRAW 000000000000abc1\nVURODUV ANNOUNCE 44444 Cave\n"),
                       {}},
                      20000);
}

}  // namespace
