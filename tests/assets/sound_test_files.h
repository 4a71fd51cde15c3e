#pragma once
// Files for the sound tests: whole-file reads and little-endian fields.

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

// Empty when the file cannot be read.
std::vector<uint8_t> ReadBytes(const std::string& path);

// Zero when the field runs past the end, so a short file reads as zeros
// rather than past its end; callers check sizes first.
uint32_t Le16(const std::vector<uint8_t>& bytes, size_t at);
uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at);
std::string Tag(const std::vector<uint8_t>& bytes, size_t at, size_t length);

}  // namespace soundtest
