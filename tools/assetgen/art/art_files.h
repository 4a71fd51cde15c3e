#pragma once
// Saving the painted pictures and text files into the data folder. Each saver makes the
// missing folders and says on standard error why a file could not be written.

#include <string>

#include "platform/pixmap.h"

namespace assetgen::art {

// `relativePath` is below the data folder, e.g. "gfx/misc/star.png".
bool SavePng(const platform::Pixmap& picture, const std::string& dataDir, const std::string& relativePath);
bool SaveBmp(const platform::Pixmap& picture, const std::string& dataDir, const std::string& relativePath);
bool SaveText(const std::string& text, const std::string& dataDir, const std::string& relativePath);
bool SaveBytes(const std::string& bytes, const std::string& dataDir, const std::string& relativePath);

}  // namespace assetgen::art
