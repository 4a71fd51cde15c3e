#pragma once
// Drawing on platform::Pixmap for the painters. While a picture is being painted a
// pixel with alpha 0 is empty; Flatten turns the empty pixels into the picture's mask
// colour at the end, so outlines and layering never confuse art with background.

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pixmap.h"
#include "tools/assetgen/art/colour.h"

namespace assetgen::art {

using platform::Pixmap;

// A picture of the given size with every pixel empty.
Pixmap NewLayer(int width, int height);
bool Filled(const Pixmap& p, int x, int y);
void Plot(Pixmap& p, int x, int y, Rgb colour);
Rgb ColourAt(const Pixmap& p, int x, int y);

void FillRect(Pixmap& p, int x, int y, int w, int h, Rgb colour);
// A one-pixel border just inside the rectangle.
void FrameRect(Pixmap& p, int x, int y, int w, int h, Rgb colour);
void DrawLine(Pixmap& p, int x0, int y0, int x1, int y1, Rgb colour);
// Pixels whose centres lie inside the ellipse.
void FillEllipse(Pixmap& p, float cx, float cy, float rx, float ry, Rgb colour);
// Pixels whose centres lie inside the polygon (even-odd rule).
void FillPolygon(Pixmap& p, const std::vector<std::pair<float, float>>& points, Rgb colour);
bool InsidePolygon(const std::vector<std::pair<float, float>>& points, float x, float y);

// The ramp colour for a brightness t in [0, 1], ordered-dithered between neighbours.
// `dither` is the share of each step that is dithered: 1 blends across the whole step,
// smaller values keep flat bands with a narrow dithered seam between them.
Rgb RampAt(std::span<const Rgb> ramp, float t, int x, int y, float dither = 1.0f);
// A continuous colour reduced to steps of `step` per channel with ordered dithering.
Rgb Posterize(float r, float g, float b, int x, int y, int step);

// Makes every empty pixel that touches a filled one (sideways or, with `diagonal`,
// corner to corner) the ink colour.
void Outline(Pixmap& p, Rgb ink, bool diagonal = false);
// Copies the filled pixels of `source` onto `target` with its top-left at (dx, dy).
void Composite(Pixmap& target, const Pixmap& source, int dx, int dy);
// The picture mirrored left to right.
Pixmap MirroredX(const Pixmap& p);
// Empty pixels become the mask colour; every pixel becomes fully opaque.
void Flatten(Pixmap& p, Rgb mask);
// Copies a cell into a strip or grid of equal cells, numbered row by row.
void PlaceCell(Pixmap& sheet, const Pixmap& cell, int index);

// Text in the built-in 5 x 7 pixel font; each font pixel becomes scale x scale pixels.
void DrawText(Pixmap& p, int x, int y, std::string_view text, Rgb colour, int scale = 1);
int TextWidth(std::string_view text, int scale = 1);

}  // namespace assetgen::art
