/*
 * Replays the master list entry point over HTTP answers, good and damaged.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/fuzz/fuzz_replay.h"

namespace {

fuzz_replay::Bytes Text(const std::string& text) { return fuzz_replay::Bytes(text.begin(), text.end()); }

TEST(MasterListFuzz, DamagedAnswersReadSafely) {
  std::string many = "HTTP/1.0 200 OK\r\n\r\n";
  for (int i = 0; i < 120; ++i) many += "S" + std::to_string(i) + "||10.0.0." + std::to_string(i) + "\n";
  fuzz_replay::Replay({Text("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nAlpha||10.0.0.5\r\n||10.0.0.6\n"),
                       Text("HTTP/1.1 404 Not Found\r\n\r\nA||B||C\nBeta|10.0.0.7\n"), Text(many), {}},
                      20000);
}

}  // namespace
