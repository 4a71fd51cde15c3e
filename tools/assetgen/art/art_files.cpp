/*
 * Saves generated pictures, raw bytes and text below the data folder. Each saver joins the data
 * folder and relative path with "/", has PrepareFolder create the parent folders, and writes the
 * file. On any failure it reports the path on standard error and returns false. SaveText is
 * SaveBytes with the text as its bytes.
 */
#include "tools/assetgen/art/art_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace assetgen::art {

namespace {

// PNG files are written with the strongest compression: the data folder ships with the game.
constexpr int kPngCompression = 9;

// Only the parent folders are made, and folders that already exist are not an error. The
// error_code overload reports failures instead of throwing.
bool PrepareFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (error) {
    std::fprintf(stderr, "assetgen: cannot create the folder of %s: %s\n", path.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

bool SavePng(const platform::Pixmap& picture, const std::string& dataDir, const std::string& relativePath) {
  const std::string path = dataDir + "/" + relativePath;
  if (!PrepareFolder(path)) return false;
  if (!platform::SavePixmapPng(picture, path, kPngCompression)) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool SaveBmp(const platform::Pixmap& picture, const std::string& dataDir, const std::string& relativePath) {
  const std::string path = dataDir + "/" + relativePath;
  if (!PrepareFolder(path)) return false;
  if (!platform::SavePixmapBmp(picture, path)) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool SaveBytes(const std::string& bytes, const std::string& dataDir, const std::string& relativePath) {
  const std::string path = dataDir + "/" + relativePath;
  if (!PrepareFolder(path)) return false;
  // trunc replaces any older file, and binary keeps the bytes unchanged without newline
  // translation.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // Closing before the check lets a failure while flushing show in the stream state too, not only
  // a failed open or write.
  out.close();
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The text goes out byte for byte, so its line endings stay as the caller wrote them.
bool SaveText(const std::string& text, const std::string& dataDir, const std::string& relativePath) {
  return SaveBytes(text, dataDir, relativePath);
}

}  // namespace assetgen::art
