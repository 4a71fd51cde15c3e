/*
 * Builds the suit's template sheet cell by cell. Each cell's pose from PoseOfCell becomes a rig,
 * which is drawn on a figure canvas and rendered. Mirrored cells are then flipped left to right.
 * MuzzleOfCell applies the same flip to the muzzle pixel, so the character data agrees with the
 * picture. Cells without a pose stay mask colour.
 */
#include "tools/assetgen/suits/suit_template.h"

#include "suitcolor/recolour.h"
#include "tools/assetgen/suits/suit_canvas.h"
#include "tools/assetgen/suits/suit_figure.h"

namespace assetgen::suits {

namespace {

platform::Pixmap MirrorImage(const platform::Pixmap& picture) {
  platform::Pixmap mirror(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    // Column x lands at width - 1 - x, so in a 48-pixel-wide cell column 0 goes to 47 and column
    // 47 to 0.
    for (int x = 0; x < picture.width; ++x) mirror.Set(picture.width - 1 - x, y, picture.Get(x, y));
  }
  return mirror;
}

}  // namespace

platform::Pixmap DrawCell(int cell) {
  const std::optional<CellPose> cellPose = PoseOfCell(cell);
  if (!cellPose) return platform::Pixmap(suitcolor::kCellWidth, suitcolor::kCellHeight, suitcolor::kMaskArgb);
  FigureCanvas canvas(suitcolor::kCellWidth, suitcolor::kCellHeight);
  DrawFigure(BuildRig(cellPose->pose), canvas);
  platform::Pixmap picture = canvas.Render();
  return cellPose->mirrored ? MirrorImage(picture) : picture;
}

PixelPoint MuzzleOfCell(const CellPose& cellPose) {
  PixelPoint muzzle = MuzzlePixel(BuildRig(cellPose.pose));
  // This is the same flip as MirrorImage: a muzzle at x 40 in the right-facing cell sits at x 7
  // once mirrored (48 - 1 - 40).
  if (cellPose.mirrored) muzzle.x = suitcolor::kCellWidth - 1 - muzzle.x;
  return muzzle;
}

platform::Pixmap DrawTemplateSheet() {
  const int width = kSheetColumns * suitcolor::kCellWidth;
  platform::Pixmap sheet(width, kSheetRows * suitcolor::kCellHeight, suitcolor::kMaskArgb);
  for (int cell = 0; cell < suitcolor::kCellCount; ++cell) {
    const suitcolor::CellPoint origin = suitcolor::CellOrigin(width, cell);
    sheet.Blit(DrawCell(cell), 0, 0, suitcolor::kCellWidth, suitcolor::kCellHeight, origin.x, origin.y);
  }
  return sheet;
}

}  // namespace assetgen::suits
