#include <gtest/gtest.h>

#include "client/net/wire/client_messages.h"
#include "tests/fuzz/fuzz_replay.h"

namespace {

TEST(DatagramFuzz, DamagedDatagramsReadSafely) {
  platform::ByteWriter position;
  wire::WritePosition(position, {9, 700, -20, 84, 23});
  platform::ByteWriter keepAlive;
  wire::WriteKeepAlive(keepAlive, {10});
  fuzz_replay::Replay({position.Bytes(), keepAlive.Bytes()}, 20000);
}

}  // namespace
