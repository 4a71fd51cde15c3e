/*
 * Small readers for the sound tests: a whole file as bytes, and little-endian 16- and 32-bit
 * fields and fixed-length text tags taken from a byte vector, each giving zero or an empty result
 * instead of reading past the end.
 */
#include "tests/assets/sound_test_files.h"

#include <fstream>
#include <iterator>

namespace soundtest {

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint32_t Le16(const std::vector<uint8_t>& bytes, size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return bytes[at] | (static_cast<uint32_t>(bytes[at + 1]) << 8);
}

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
  if (at + 4 > bytes.size()) return 0;
  // Two 16-bit halves with the low half first, so bytes 01 02 03 04 give 0x04030201.
  return Le16(bytes, at) | (Le16(bytes, at + 2) << 16);
}

std::string Tag(const std::vector<uint8_t>& bytes, size_t at, size_t length) {
  if (at + length > bytes.size()) return "";
  return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
}

}  // namespace soundtest
