#include <gtest/gtest.h>

#include <string>

#include "tests/fuzz/fuzz_replay.h"

namespace {

fuzz_replay::Bytes BytesOf(const std::string& text) { return fuzz_replay::Bytes(text.begin(), text.end()); }

TEST(CharDataFuzz, DamagedFilesLoadSafely) {
  // The bad-line reports of thousands of damaged files are not this test's output.
  testing::internal::CaptureStderr();
  fuzz_replay::Replay({BytesOf("# muzzles\r\n0,30,20\r\n13,47,30\r\n139,-5,+8\r\n"),
                       BytesOf("$8B,%101,$7FFFFFFF\n-2147483648,1,1\n4,,\n"), {}},
                      20000);
  testing::internal::GetCapturedStderr();
}

}  // namespace
