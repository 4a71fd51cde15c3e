#include "suitcolor/recolour.h"

#include <algorithm>

namespace suitcolor {

namespace {

uint32_t OpaqueOf(platform::Rgb colour) { return platform::Argb(colour.r, colour.g, colour.b); }

platform::Rgb RgbOf(uint32_t argb) {
  return {platform::RedOf(argb), platform::GreenOf(argb), platform::BlueOf(argb)};
}

// What a masked picture shows when drawn over a mask-coloured screen: its
// transparent and mask-coloured pixels show the screen, the rest show their
// colour at full strength.
uint32_t OverMask(uint32_t argb) {
  if (platform::AlphaOf(argb) == 0) return kMaskArgb;
  return argb | 0xFF000000u;
}

}  // namespace

CellPoint CellOrigin(int sheetWidth, int cell) {
  const int columns = sheetWidth / kCellWidth;
  if (columns <= 0 || cell < 0) return {-1, -1};
  return {(cell % columns) * kCellWidth, (cell / columns) * kCellHeight};
}

bool HasCell(const platform::Pixmap& sheet, int cell) {
  const CellPoint origin = CellOrigin(sheet.width, cell);
  if (origin.x < 0) return false;
  return origin.x + kCellWidth <= sheet.width && origin.y + kCellHeight <= sheet.height;
}

platform::Rgb ClampColour(platform::Rgb colour) {
  // The drawing colour holds one byte per channel; clamping keeps a typed 300 the
  // brightest red instead of letting it wrap round to a dark one.
  return {std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255), std::clamp(colour.b, 0, 255)};
}

platform::Pixmap MakeVariant(const platform::Pixmap& templateSheet, const SuitColours& colours) {
  if (templateSheet.Empty()) return {};
  std::array<uint32_t, 4> replacement{};
  for (size_t k = 0; k < replacement.size(); ++k) replacement[k] = OpaqueOf(ClampColour(colours.colours[k]));

  platform::Pixmap variant(templateSheet.width, templateSheet.height);
  for (size_t i = 0; i < variant.pixels.size(); ++i) {
    // Keys are compared on the composed picture, and every replacement is written
    // to the output only, so a colour equal to another key is never replaced twice.
    const uint32_t shown = OverMask(templateSheet.pixels[i]);
    const platform::Rgb rgb = RgbOf(shown);
    uint32_t out = shown;
    for (size_t k = 0; k < kKeyColours.size(); ++k) {
      if (rgb == kKeyColours[k]) {
        out = replacement[k];
        break;
      }
    }
    variant.pixels[i] = out;
  }

  const int left = variant.width - kColourSquareSize;
  const int top = variant.height - kColourSquareSize;
  for (int y = top; y < top + kColourSquareSize; ++y) {
    for (int x = left; x < left + kColourSquareSize; ++x) variant.Set(x, y, replacement[0]);
  }
  return variant;
}

platform::Pixmap MakePreviewStrip(const std::vector<platform::Pixmap>& variants) {
  platform::Pixmap strip(kStripWidth, kStripHeight, kMaskArgb);
  const size_t count = std::min(variants.size(), size_t(kVariantCount));
  for (size_t i = 0; i < count; ++i) {
    const platform::Pixmap& variant = variants[i];
    const CellPoint origin = CellOrigin(variant.width, kPreviewCell);
    if (variant.Empty() || origin.x < 0) continue;
    const int left = int(i) * kCellWidth;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        if (!variant.Contains(origin.x + x, origin.y + y)) continue;
        strip.Set(left + x, y, OverMask(variant.Get(origin.x + x, origin.y + y)));
      }
    }
  }
  return strip;
}

}  // namespace suitcolor
