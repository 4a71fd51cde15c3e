#pragma once
// The suit image set's recolouring: turns the template sheet of a suit into one of
// its colour variants, and assembles the preview strip of all sixteen variants.
// Pure pixel work on pixmaps, shared by the suit colour tool and the asset generator.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

namespace suitcolor {

// The sheet grid: 140 cells of 48 x 64, counted left to right, then top to bottom.
inline constexpr int kCellWidth = 48;
inline constexpr int kCellHeight = 64;
inline constexpr int kCellCount = 140;
inline constexpr int kPreviewCell = 13;       // the pose shown in the player set-up
inline constexpr int kColourSampleCell = 139;  // holds the name tag colour sample
inline constexpr int kColourSampleX = 40;      // the sample pixel inside that cell
inline constexpr int kColourSampleY = 56;

// Variant 1 is the template; the tool writes 2 to 16.
inline constexpr int kVariantCount = 16;
// The square of colour 1 in the bottom-right corner of every variant.
inline constexpr int kColourSquareSize = 16;
// The preview strip: one cell per variant in one row.
inline constexpr int kStripWidth = kCellWidth * kVariantCount;  // 768
inline constexpr int kStripHeight = kCellHeight;                 // 64
// The tool reads the recoloured sheet back from its 768 x 640 window, so a
// template must not be larger than that.
inline constexpr int kMaxSheetWidth = 768;
inline constexpr int kMaxSheetHeight = 640;

// Pixels of this colour are transparent in every suit image.
inline constexpr platform::Rgb kMaskColour{255, 0, 255};
inline constexpr uint32_t kMaskArgb = platform::Argb(255, 0, 255);

// The four colours of the template's recolourable areas, light to darkest.
inline constexpr std::array<platform::Rgb, 4> kKeyColours = {{
    {104, 107, 234},
    {50, 54, 216},
    {39, 39, 141},
    {22, 23, 56},
}};

// The four colours of a variant; colour k replaces key colour k.
struct SuitColours {
  std::array<platform::Rgb, 4> colours;
};

// The colours that leave the template's keys as they are (variant 1).
inline constexpr SuitColours kTemplateColours{kKeyColours};

struct CellPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CellPoint&) const = default;
};

// The top-left pixel of a cell in a sheet of the given width (whole cells per row
// = width / 48). A sheet narrower than one cell has no cells: the result is then
// (-1, -1), as is a negative cell number.
CellPoint CellOrigin(int sheetWidth, int cell);

// Whether the whole of the cell lies inside the picture.
bool HasCell(const platform::Pixmap& sheet, int cell);

// A colour as the drawing colour can hold it: each channel clamped to 0..255.
platform::Rgb ClampColour(platform::Rgb colour);

// The variant of a template: the template over an opaque mask-coloured background
// (pixels of alpha 0 and mask-coloured pixels become opaque mask colour, other
// pixels keep their colour, made opaque), every pixel whose colour is exactly key k
// becomes colour k (clamped), and a 16 x 16 square of colour 1 fills the
// bottom-right corner. The result has the template's size; an empty template gives
// an empty result.
platform::Pixmap MakeVariant(const platform::Pixmap& templateSheet, const SuitColours& colours);

// The preview strip (768 x 64, opaque): cell i is cell 13 of variants[i] (variant
// i + 1), shown over the mask colour. A missing variant (fewer than 16 given, or an
// empty picture) leaves its cell mask-coloured, and so does whatever part of cell 13
// lies outside a variant that is too small to hold it.
platform::Pixmap MakePreviewStrip(const std::vector<platform::Pixmap>& variants);

}  // namespace suitcolor
