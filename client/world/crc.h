#pragma once
// The standard reflected CRC-32 (polynomial 0xEDB88320, as zlib and PNG use it),
// with which a client checks that it holds the same map file as its server.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace world {

// Row 0 is the classic byte table; rows 1 to 7 let the checksum take eight bytes a
// step (a byte's effect carried 1 to 7 bytes further), which a whole map file needs.
using CrcTable = std::array<std::array<uint32_t, 256>, 8>;

void BuildCrcTable(CrcTable& table);
// Initial value 0xFFFFFFFF, the result complemented. Uses the processor's carry-less
// multiplication where it has one, the table otherwise: the same checksum either way.
uint32_t Crc32(const CrcTable& table, const uint8_t* bytes, size_t size);
// Carries on a checksum over more bytes: Crc32Continued(crc of A, B) is the checksum
// of A followed by B, and a crc of 0 starts afresh (as zlib's crc32 does).
uint32_t Crc32Continued(const CrcTable& table, uint32_t crc, const uint8_t* bytes, size_t size);
// The same checksum by the table alone, on any processor.
uint32_t Crc32ByTable(const CrcTable& table, const uint8_t* bytes, size_t size);
uint32_t Crc32(const CrcTable& table, const std::vector<uint8_t>& bytes);
// The checksum of every byte of a map file; 0 when the file cannot be opened or read.
uint32_t MapChecksum(const CrcTable& table, const std::string& path);

}  // namespace world
