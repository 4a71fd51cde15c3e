// Random bytes read with random kinds of reads, checked against a plain model of the
// reading rules. Buffers are allocated at their exact size, so a read past the end
// lands in the sanitizer's red zone in the sanitizer build.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "platform/stream.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The rules written out the long way: position p of n bytes; missing bytes are zero.
struct ModelReader {
  const Bytes& bytes;
  size_t pos = 0;

  uint32_t Take(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      uint32_t byte = pos < bytes.size() ? bytes[pos] : 0;
      if (pos < bytes.size()) ++pos;
      value += byte << (8 * i);
    }
    return value;
  }
  std::string Line() {
    std::string line;
    for (; pos < bytes.size(); ) {
      uint8_t b = bytes[pos];
      ++pos;
      if (b == 10 || b == 0) return line;
      if (b != 13) line += char(b);
    }
    return line;
  }
};

Bytes RandomBytes(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 48);
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<int> anyByte(0, 255);
  Bytes bytes(size_t(length(rng)));
  // Line ends and zeros come often, so that line reads meet every case.
  for (uint8_t& b : bytes) {
    int p = pick(rng);
    b = p == 0 ? 10 : p == 1 ? 13 : p == 2 ? 0 : uint8_t(anyByte(rng));
  }
  return bytes;
}

TEST(ByteReaderFuzz, RandomReadsNeverPassTheEndAndMatchTheRules) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> kind(0, 4);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = RandomBytes(rng);
    ModelReader model{bytes};
    platform::ByteReader reader(Bytes(bytes.begin(), bytes.end()));
    int reads = 1 + int(bytes.size());
    for (int r = 0; r < reads; ++r) {
      switch (kind(rng)) {
        case 0: ASSERT_EQ(uint32_t(reader.ReadByte()), model.Take(1)); break;
        case 1: ASSERT_EQ(uint32_t(reader.ReadShort()), model.Take(2)); break;
        case 2: ASSERT_EQ(uint32_t(reader.ReadInt()), model.Take(4)); break;
        case 3: ASSERT_EQ(std::bit_cast<uint32_t>(reader.ReadFloat()), model.Take(4)); break;
        case 4: ASSERT_EQ(reader.ReadLine(), model.Line()); break;
      }
      ASSERT_EQ(reader.Position(), model.pos) << "round " << round;
      ASSERT_LE(reader.Position(), bytes.size());
      ASSERT_EQ(reader.Remaining(), bytes.size() - model.pos);
      ASSERT_EQ(reader.AtEnd(), model.pos == bytes.size());
    }
  }
}

}  // namespace
