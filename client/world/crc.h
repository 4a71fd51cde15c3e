#pragma once
// The standard reflected CRC-32 (polynomial 0xEDB88320, as zlib and PNG use it),
// with which a client checks that it holds the same map file as its server.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace world {

using CrcTable = std::array<uint32_t, 256>;

void BuildCrcTable(CrcTable& table);
// Initial value 0xFFFFFFFF, the result complemented.
uint32_t Crc32(const CrcTable& table, const std::vector<uint8_t>& bytes);
// The checksum of every byte of a map file; 0 when the file cannot be opened.
uint32_t MapChecksum(const CrcTable& table, const std::string& path);

}  // namespace world
