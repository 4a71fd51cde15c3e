// Thousands of mutated copies of valid maps through the parser. Each input sits in a
// buffer of its exact size, so in the sanitizer build a read past the end is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include "client/world/map_file.h"
#include "map_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using map_test::Bytes;

Bytes Mutate(const Bytes& seed, std::mt19937& random) {
  Bytes bytes = seed;
  std::uniform_int_distribution<int> kinds(0, 6);
  int edits = 1 + int(random() % 4);
  for (int e = 0; e < edits; ++e) {
    size_t size = bytes.size();
    size_t at = size ? random() % size : 0;
    switch (kinds(random)) {
      case 0:  // flip a bit
        if (size) bytes[at] ^= uint8_t(1u << (random() % 8));
        break;
      case 1:  // set a byte to a telling value
        if (size) bytes[at] = uint8_t(std::array<int, 8>{0, 1, 10, 13, 0x7f, 0x80, 0xf9, 0xff}[random() % 8]);
        break;
      case 2:  // cut the file short
        bytes.resize(at);
        break;
      case 3:  // insert random bytes
        for (int n = int(random() % 6); n > 0; --n) bytes.insert(bytes.begin() + long(at), uint8_t(random()));
        break;
      case 4:  // delete a run
        bytes.erase(bytes.begin() + long(at), bytes.begin() + long(std::min(size, at + 1 + random() % 8)));
        break;
      case 5: {  // repeat a chunk, as a duplicated record would
        size_t length = std::min<size_t>(size - at, 1 + random() % 20);
        Bytes chunk(bytes.begin() + long(at), bytes.begin() + long(at + length));
        bytes.insert(bytes.begin() + long(random() % (size + 1)), chunk.begin(), chunk.end());
        break;
      }
      default:  // overwrite a 32-bit value with an extreme
        if (size >= 4) {
          uint32_t value = std::array<uint32_t, 6>{0x80000000u, 0x7fffffffu, 0xffffffffu, 520, 521, 0xfffffff9u}[random() % 6];
          size_t where = random() % (size - 3);
          for (int i = 0; i < 4; ++i) bytes[where + size_t(i)] = uint8_t(value >> (8 * i));
        }
        break;
    }
  }
  return bytes;
}

TEST(MapFileFuzz, MutatedMapsReadBackTheSameOrAreRefusedWithAReason) {
  const std::vector<Bytes> seeds = {world::EncodeMap(map_test::SampleMap()), world::EncodeMap(map_test::OddOrderMap())};
  std::mt19937 random(20240611);
  int accepted = 0;
  int refused = 0;
  for (int i = 0; i < 20000; ++i) {
    Bytes input = Mutate(seeds[size_t(i) % seeds.size()], random);
    // Exact-size copy: no slack for an over-read to hide in.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[input.size() ? input.size() : 1]);
    std::copy(input.begin(), input.end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), input.size());

    world::MapParseResult result = world::ParseMap(input);
    if (result.Ok()) {
      ++accepted;
      // Line ends other than CR LF are the only thing an encoding may change.
      const Bytes encoded = world::EncodeMap(*result.map);
      const world::MapParseResult again = world::ParseMap(encoded);
      ASSERT_TRUE(again.Ok()) << "mutation " << i;
      ASSERT_TRUE(*again.map == *result.map) << "mutation " << i;
      ASSERT_EQ(world::EncodeMap(*again.map), encoded) << "mutation " << i;
    } else {
      ++refused;
      ASSERT_FALSE(result.error.empty()) << "mutation " << i;
    }
  }
  // Both sides of the parser were exercised, not just its first check.
  EXPECT_GT(accepted, 500);
  EXPECT_GT(refused, 500);
}

}  // namespace
