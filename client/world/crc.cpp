#include "client/world/crc.h"

#include <bit>
#include <cstring>

#include "platform/stream.h"

namespace world {

void BuildCrcTable(CrcTable& table) {
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0u);
    table[0][n] = c;
  }
  for (size_t row = 1; row < table.size(); ++row)
    for (size_t n = 0; n < 256; ++n) table[row][n] = (table[row - 1][n] >> 8) ^ table[0][table[row - 1][n] & 0xFF];
}

uint32_t Crc32(const CrcTable& table, const uint8_t* bytes, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  // Eight bytes a step: the low four meet the running value, and each byte's table
  // row says how far from the end of the step it stands.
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
  for (; size > 0; ++bytes, --size) crc = (crc >> 8) ^ table[0][(crc ^ *bytes) & 0xFF];
  return ~crc;
}

uint32_t Crc32(const CrcTable& table, const std::vector<uint8_t>& bytes) {
  return Crc32(table, bytes.data(), bytes.size());
}

uint32_t MapChecksum(const CrcTable& table, const std::string& path) {
  std::optional<platform::ByteReader> file = platform::ReadFile(path);
  return file ? Crc32(table, file->Bytes()) : 0;
}

}  // namespace world
