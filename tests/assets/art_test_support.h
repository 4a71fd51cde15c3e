#pragma once
// Helpers for the art tests: questions about pictures.

#include <string>

#include "platform/pixmap.h"

namespace art_test {

constexpr uint32_t kMagenta = platform::Argb(255, 0, 255);
constexpr uint32_t kBlack = platform::Argb(0, 0, 0);

// The picture at dataDir/relativePath; an empty picture (and a test failure) when it
// cannot be loaded.
platform::Pixmap LoadArt(const std::string& dataDir, const std::string& relativePath);

// Ignores the alpha byte: the game masks by colour.
bool SameColour(uint32_t a, uint32_t b);
// The number of pixels of the w x h rectangle at (x, y) that are not the mask colour.
int ArtPixels(const platform::Pixmap& p, int x, int y, int w, int h, uint32_t mask);
// The same for cell `index` of a sheet of w x h cells numbered row by row.
int CellArtPixels(const platform::Pixmap& sheet, int index, int w, int h, uint32_t mask);

}  // namespace art_test
