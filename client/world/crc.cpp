#include "client/world/crc.h"

#include "platform/stream.h"

namespace world {

void BuildCrcTable(CrcTable& table) {
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0u);
    table[n] = c;
  }
}

uint32_t Crc32(const CrcTable& table, const std::vector<uint8_t>& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = (crc >> 8) ^ table[(crc ^ b) & 0xFF];
  return ~crc;
}

uint32_t MapChecksum(const CrcTable& table, const std::string& path) {
  std::optional<platform::ByteReader> file = platform::ReadFile(path);
  return file ? Crc32(table, file->Bytes()) : 0;
}

}  // namespace world
