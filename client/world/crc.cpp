#include "client/world/crc.h"

#include <bit>
#include <cstring>

#include "platform/stream.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace world {

namespace {

uint32_t ByteByByte(const CrcTable& table, uint32_t crc, const uint8_t* bytes, size_t size) {
  for (; size > 0; ++bytes, --size) crc = (crc >> 8) ^ table[0][(crc ^ *bytes) & 0xFF];
  return crc;
}

#if defined(__x86_64__)
// Carry-less multiplication folds 64 bytes a step into four 16-byte lanes, then the
// lanes into one; the 16 bytes left, taken as message bytes after a register of zero,
// leave the same register as everything folded into them. The constants are x to the
// powers 4 * 128 + 32, 4 * 128 - 32, 128 + 32 and 128 - 32, modulo the polynomial,
// in the reflected bit order.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i lanes, __m128i constants, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(lanes, constants, 0x00);
  const __m128i high = _mm_clmulepi64_si128(lanes, constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse4.1"))) uint32_t Folded(const CrcTable& table, uint32_t crc, const uint8_t* bytes,
                                                         size_t size) {
  const __m128i byFour = _mm_set_epi64x(0x1c6e41596LL, 0x154442bd4LL);
  const __m128i byOne = _mm_set_epi64x(0x0ccaa009eLL, 0x1751997d0LL);
  auto load = [](const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  __m128i a = _mm_xor_si128(load(bytes), _mm_cvtsi32_si128(int(crc)));
  __m128i b = load(bytes + 16);
  __m128i c = load(bytes + 32);
  __m128i d = load(bytes + 48);
  bytes += 64;
  size -= 64;
  for (; size >= 64; bytes += 64, size -= 64) {
    a = Fold(a, byFour, load(bytes));
    b = Fold(b, byFour, load(bytes + 16));
    c = Fold(c, byFour, load(bytes + 32));
    d = Fold(d, byFour, load(bytes + 48));
  }
  a = Fold(Fold(Fold(a, byOne, b), byOne, c), byOne, d);
  for (; size >= 16; bytes += 16, size -= 16) a = Fold(a, byOne, load(bytes));
  uint8_t rest[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(rest), a);
  return ByteByByte(table, ByteByByte(table, 0, rest, 16), bytes, size);
}

bool CanFold() { return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1"); }
#endif

// Eight bytes a step: the low four meet the running value, and each byte's table
// row says how far from the end of the step it stands.
uint32_t ByEightBytes(const CrcTable& table, uint32_t crc, const uint8_t* bytes, size_t size) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; size >= 8; bytes += 8, size -= 8) {
      uint32_t low = 0;
      uint32_t high = 0;
      std::memcpy(&low, bytes, 4);
      std::memcpy(&high, bytes + 4, 4);
      low ^= crc;
      crc = table[7][low & 0xFF] ^ table[6][(low >> 8) & 0xFF] ^ table[5][(low >> 16) & 0xFF] ^ table[4][low >> 24] ^
            table[3][high & 0xFF] ^ table[2][(high >> 8) & 0xFF] ^ table[1][(high >> 16) & 0xFF] ^
            table[0][high >> 24];
    }
  }
  return ByteByByte(table, crc, bytes, size);
}

}  // namespace

void BuildCrcTable(CrcTable& table) {
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0u);
    table[0][n] = c;
  }
  for (size_t row = 1; row < table.size(); ++row)
    for (size_t n = 0; n < 256; ++n) table[row][n] = (table[row - 1][n] >> 8) ^ table[0][table[row - 1][n] & 0xFF];
}

uint32_t Crc32ByTable(const CrcTable& table, const uint8_t* bytes, size_t size) {
  return ~ByEightBytes(table, 0xFFFFFFFFu, bytes, size);
}

uint32_t Crc32Continued(const CrcTable& table, uint32_t crc, const uint8_t* bytes, size_t size) {
  const uint32_t running = ~crc;
#if defined(__x86_64__)
  if (size >= 64 && CanFold()) return ~Folded(table, running, bytes, size);
#endif
  return ~ByEightBytes(table, running, bytes, size);
}

uint32_t Crc32(const CrcTable& table, const uint8_t* bytes, size_t size) {
  return Crc32Continued(table, 0, bytes, size);
}

uint32_t Crc32(const CrcTable& table, const std::vector<uint8_t>& bytes) {
  return Crc32(table, bytes.data(), bytes.size());
}

// A piece at a time: a whole map file is megabytes, and memory made afresh to hold
// it costs more to touch than the checksum costs to take.
uint32_t MapChecksum(const CrcTable& table, const std::string& path) {
  uint32_t crc = 0;
  const bool whole = platform::ReadFileInPieces(
      path, [&](const uint8_t* bytes, size_t size) { crc = Crc32Continued(table, crc, bytes, size); });
  return whole ? crc : 0;
}

}  // namespace world
