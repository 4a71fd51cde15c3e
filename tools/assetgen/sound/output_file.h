#pragma once
// Writing one generated file in one go.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

// Creates the parent folders as needed. On failure says why on standard error
// and returns false.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen::sound
