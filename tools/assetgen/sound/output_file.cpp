/*
 * Writes a byte vector to a path in one go, creating missing parent folders first. Every failure
 * is printed to standard error with the path and turned into a false result: folder creation,
 * opening, a short write, or a failed close.
 */
#include "tools/assetgen/sound/output_file.h"

#include <cstdio>
#include <filesystem>

namespace assetgen::sound {

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (error) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", parent.string().c_str(),
                 error.message().c_str());
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  // An empty vector skips fwrite and still produces an empty file.
  const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
  // The close result is checked because buffered data may fail to reach the file only when it is
  // flushed at close.
  const bool closed = std::fclose(file) == 0;
  if (written != bytes.size() || !closed) {
    std::fprintf(stderr, "assetgen: writing %s failed\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen::sound
