// Replays a fixed corpus of damaged PNG and BMP files through the fuzz entry point.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>

#include "picture_bytes.h"
#include "platform/pixmap.h"
#include "tests/support/temp_folder.h"

// The fuzz entry point aborts the process if a decoded pixmap's pixel count is not width times
// height, or if a refusal leaves the error text empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Saves the pixmap as PNG at the given compression level and reads the file back; each call
// overwrites the same seed.png.
Bytes PngOf(const platform::Pixmap& p, int level, const test_support::TempFolder& folder) {
  const std::string path = folder / "seed.png";
  EXPECT_TRUE(platform::SavePixmapPng(p, path, level));
  return platform_test::ReadFileBytes(path);
}

// Builds the valid starting files: PNGs saved at levels 6, 0 and 9, two PNGs written by libpng in
// gray and colour-mapped formats, one saved BMP, and hand-built BMPs of 1, 4, 8 and 32 bits per
// pixel.
std::vector<Bytes> Seeds() {
  test_support::TempFolder folder;
  std::vector<Bytes> seeds;
  seeds.push_back(PngOf(platform_test::PatternPixmap(1, 1), 6, folder));
  seeds.push_back(PngOf(platform_test::PatternPixmap(7, 3), 0, folder));
  seeds.push_back(PngOf(platform_test::PatternPixmap(16, 16), 9, folder));
  seeds.push_back(platform_test::LibpngWrittenPng(PNG_FORMAT_GRAY, 9, 5));
  seeds.push_back(platform_test::LibpngWrittenPng(PNG_FORMAT_RGB_COLORMAP, 6, 6));
  EXPECT_TRUE(platform::SavePixmapBmp(platform_test::PatternPixmap(5, 4), folder / "seed.bmp"));
  seeds.push_back(platform_test::ReadFileBytes(folder / "seed.bmp"));
  for (int bits : {1, 4, 8, 32}) {
    platform_test::BmpSpec spec;
    spec.width = 9;
    // The 8-bit BMP gets a negative height, which in BMP marks rows stored top-down, so both row
    // orders are covered.
    spec.height = bits == 8 ? -3 : 3;
    spec.bitsPerPixel = bits;
    if (bits <= 8) spec.palette = {{0, 0, 0}, {255, 0, 255}, {10, 20, 30}};
    for (int row = 0; row < 3; ++row) {
      // Each row holds width times bits, rounded up to whole bytes: 9 pixels at 4 bits is (36 + 7)
      // / 8 = 5 bytes, and at 1 bit it is 2 bytes.
      std::vector<uint8_t> bytes((size_t(spec.width) * size_t(bits) + 7) / 8);
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(row * 40 + int(i) * 17);
      spec.rows.push_back(bytes);
    }
    seeds.push_back(platform_test::BuildBmp(spec));
  }
  // Every seed must decode while undamaged, so that later refusals come from the damage alone.
  for (const Bytes& seed : seeds) EXPECT_TRUE(platform::DecodePixmap(seed).has_value()) << "seed of " << seed.size();
  return seeds;
}

// Changes a byte inside a PNG chunk's data and mends the chunk's checksum, so that
// the damage gets past the checksum test into the decoder proper.
void DamageChunkKeepingCrc(Bytes& b, std::mt19937& random) {
  std::vector<std::pair<size_t, size_t>> chunks;  // start of type, data length
  // Walks the chunks after the 8-byte signature; each chunk is a 4-byte big-endian length, a
  // 4-byte type, the data and a 4-byte CRC, hence the 12 bytes of overhead.
  for (size_t at = 8; at + 12 <= b.size();) {
    const size_t length = size_t(b[at]) << 24 | size_t(b[at + 1]) << 16 | size_t(b[at + 2]) << 8 | b[at + 3];
    // A length that would reach past the buffer ends the walk, so at never steps beyond the end.
    if (length > b.size() - at - 12) break;
    // Chunks with no data are skipped, since they have no byte to change.
    if (length > 0) chunks.push_back({at + 4, length});
    at += 12 + length;
  }
  if (chunks.empty()) return;
  const auto [typeAt, length] = chunks[random() % chunks.size()];
  // XOR with a value from 1 to 255 is never zero, so the chosen byte always changes.
  b[typeAt + 4 + random() % length] ^= uint8_t(1 + random() % 255);
  // The CRC covers the type and data, 4 + length bytes from typeAt, and is written back big-endian
  // right after the data.
  const uint32_t crc = uint32_t(crc32(crc32(0, nullptr, 0), &b[typeAt], uInt(4 + length)));
  for (int i = 0; i < 4; ++i) b[typeAt + 4 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
}

// Applies one of five kinds of damage, chosen at random; every seed is non-empty, so the modulo by
// b.size() is never by zero.
Bytes Mutate(const Bytes& seed, std::mt19937& random) {
  Bytes b = seed;
  switch (random() % 5) {
    case 0:  // cut short
      // The new size is below the old one, so at least one byte is cut; the result may be empty.
      b.resize(random() % b.size());
      break;
    case 1:  // a few flipped bits anywhere
      for (int n = 1 + int(random() % 4); n > 0; --n) b[random() % b.size()] ^= uint8_t(1 << (random() % 8));
      break;
    case 2: {  // a header field set to an extreme
      const uint8_t extremes[] = {0x00, 0xFF, 0x7F, 0x80, 0x01};
      // Only the first 64 bytes are hit, where the file headers sit.
      b[random() % std::min<size_t>(b.size(), 64)] = extremes[random() % 5];
      break;
    }
    case 3:  // bytes inserted or removed
      if (random() % 2) {
        b.insert(b.begin() + long(random() % b.size()), uint8_t(random()));
      } else {
        b.erase(b.begin() + long(random() % b.size()));
      }
      break;
    default:
      // Seeds whose first byte is 0x89, as every PNG's is, get damage that keeps the checksum; the
      // others get one random byte.
      if (seed[0] == 0x89) {
        DamageChunkKeepingCrc(b, random);
      } else {
        b[random() % b.size()] = uint8_t(random());
      }
      break;
  }
  return b;
}

TEST(PixmapFuzzReplay, DamagedPicturesAreRefusedOrDecodedWithoutCrashing) {
  const std::vector<Bytes> seeds = Seeds();
  // A fixed seed makes every run replay the same damaged inputs.
  std::mt19937 random(20240611);
  int decoded = 0, refused = 0;
  for (int round = 0; round < 300; ++round) {
    for (const Bytes& seed : seeds) {
      const Bytes input = Mutate(seed, random);
      // A crash or abort inside the entry point takes down the whole test binary; the decode is
      // then repeated here only to count the outcome.
      LLVMFuzzerTestOneInput(input.data(), input.size());
      std::string error;
      (platform::DecodePixmap(input, error).has_value() ? decoded : refused)++;
    }
  }
  // The corpus must exercise both outcomes, or it tests nothing.
  EXPECT_GT(decoded, 300);
  EXPECT_GT(refused, 300);
}

TEST(PixmapFuzzReplay, EveryPrefixOfEachSeedIsHandled) {
  for (const Bytes& seed : Seeds()) {
    for (size_t keep = 0; keep < seed.size(); ++keep) {
      // keep starts at 0, so the empty input is fed too, and stops one byte short of the whole
      // seed.
      LLVMFuzzerTestOneInput(seed.data(), keep);
    }
  }
}

}  // namespace
