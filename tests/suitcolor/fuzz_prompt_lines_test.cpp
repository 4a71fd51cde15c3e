/*
 * Feeds fuzz_replay::Replay three typed byte sequences, with lines ended by carriage returns and
 * full of wrong answers, control codes and oversized numbers, passing 5000 as the second argument.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_replay.h"

namespace {

fuzz_replay::Bytes Typed(const std::string& text) { return {text.begin(), text.end()}; }

TEST(PromptLinesFuzz, DamagedTypingIsAnsweredSafely) {
  fuzz_replay::Replay({Typed("male\r2\r255.0.0\r1.2.3.4\r..\r9.9.9\rN\r1.1.1\r2.2.2\r3.3.3\r4.4.4\ry\r"),
                       Typed("suit\r17\r1\r16\r255.0\rexit\r"),
                       Typed("\b\b\x04\t\r\r\r99999999999\r-5\r")},
                      5000);
}

}  // namespace
