#pragma once
// Files for the sound tests: a fresh temporary folder per test, whole-file
// reads and little-endian fields.

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

// A new empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Empty when the file cannot be read.
std::vector<uint8_t> ReadBytes(const std::string& path);

// Zero when the field runs past the end, so a short file reads as zeros
// rather than past its end; callers check sizes first.
uint32_t Le16(const std::vector<uint8_t>& bytes, size_t at);
uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at);
std::string Tag(const std::vector<uint8_t>& bytes, size_t at, size_t length);

}  // namespace soundtest
