/*
 * Hands fuzz_replay::Replay seven hand-made tile-set configuration seeds together with 20000. Each
 * seed is a two-byte tile count followed by a full, CR LF, out-of-range, extreme-number or empty
 * text, with counts of 189, 378, 0, -7 and 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fuzz/fuzz_replay.h"

namespace {

// Two bytes of tile count (little-endian) before the configuration text.
fuzz_replay::Bytes Seed(int tileCount, const std::string& text) {
  fuzz_replay::Bytes bytes(2 + text.size());
  // For example, 378 becomes bytes 122 and 1, and -7 becomes bytes 249 and 255.
  bytes[0] = uint8_t(tileCount & 255);
  bytes[1] = uint8_t((tileCount >> 8) & 255);
  std::copy(text.begin(), text.end(), bytes.begin() + 2);
  return bytes;
}

TEST(TileSetConfigFuzz, DamagedConfigurationsParseSafely) {
  const std::string full =
      "# Rock tile set.\n12,3\n13, 6\n$E,%101\n.Particles and debris\n12,150,95,40\n# note\n"
      ".Animation\n40,8,100\n41,4,150,7\n42,2\n";
  std::string crlf;
  // The same text with every LF turned into CR LF.
  for (char c : full) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  fuzz_replay::Replay({Seed(189, full), Seed(378, crlf), Seed(189, "400,3\n-1,3\n.Particles\n999,1,2,3\n"),
                       Seed(0, full), Seed(-7, full), Seed(1, ".Animation\n0,2147483647,-2147483648\n0,$FFFFFFFF,%1\n"),
                       Seed(189, "")},
                      20000);
}

}  // namespace
