/*
 * Builds the files of a suit folder and passes each to SaveOptimised, which writes it through the
 * optimiser and restores the old file on failure. WriteVariant recolours the folder's suit_c1.png.
 * WriteStrip reads all sixteen variants before building anything, so one that cannot be read stops
 * it before a write.
 */
#include "suitcolor/suit_files.h"

#include <vector>

#include "platform/pixmap.h"
#include "suitcolor/crushed_png.h"

namespace suitcolor {

namespace {

// The variant is written plainly for the optimiser to squeeze; the strip, read
// back from many files, is packed at once.
constexpr int kVariantCompression = 0;
constexpr int kStripCompression = 9;

}  // namespace

std::string VariantPath(const std::string& folder, int number) {
  return folder + "/suit_c" + std::to_string(number) + ".png";
}

std::string StripPath(const std::string& folder) { return folder + "/suit_full.png"; }

std::optional<std::string> WriteVariant(const std::string& folder, int number, const SuitColours& colours,
                                        platform::ProcessRunner& runner) {
  const std::string templatePath = VariantPath(folder, 1);
  const std::optional<platform::Pixmap> sheet = platform::LoadPixmap(templatePath);
  // A missing file and an empty picture give the same message.
  if (!sheet || sheet->Empty()) return templatePath + " could not be read";
  // Checked before recolouring, so an 800 x 640 template is refused.
  if (sheet->width > kMaxSheetWidth || sheet->height > kMaxSheetHeight) {
    return templatePath + " is larger than " + std::to_string(kMaxSheetWidth) + " x " +
           std::to_string(kMaxSheetHeight);
  }
  return SaveOptimised(MakeVariant(*sheet, colours), kVariantCompression, VariantPath(folder, number), runner);
}

std::optional<std::string> WriteStrip(const std::string& folder, platform::ProcessRunner& runner) {
  std::vector<platform::Pixmap> variants;
  for (int number = 1; number <= kVariantCount; ++number) {
    const std::string path = VariantPath(folder, number);
    std::optional<platform::Pixmap> variant = platform::LoadPixmap(path);
    if (!variant) return path + " could not be read";
    // On a 768-wide sheet cell 13 starts at 624, 0, so the sheet needs at least 672 x 64 pixels.
    if (!HasCell(*variant, kPreviewCell)) return path + " is too small to hold the preview pose";
    variants.push_back(std::move(*variant));
  }
  return SaveOptimised(MakePreviewStrip(variants), kStripCompression, StripPath(folder), runner);
}

}  // namespace suitcolor
