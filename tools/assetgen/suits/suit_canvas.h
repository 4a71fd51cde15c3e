#pragma once
// A small canvas that draws the figure as shaded, outlined sprite art. Shapes are
// signed-distance primitives filled at pixel centres with hard edges (blended
// edges would make colours the suit colour tool cannot find); each filled pixel is
// lit as if the shape were a rounded solid. Shapes are grouped into parts, drawn
// back to front; at render time a one-pixel outline is put round the figure and
// where a part lies over a part behind it.

#include <optional>
#include <vector>

#include "platform/pixmap.h"
#include "tools/assetgen/suits/suit_geometry.h"
#include "tools/assetgen/suits/suit_palette.h"

namespace assetgen::suits {

struct Paint {
  Material material = Material::kSuit;
  // Steps toward the dark tone, for parts on the far side of the body.
  int darker = 0;
  // How far in from the edge the surface rounds off; 0 = the whole shape is round.
  float bevel = 0;
  // A single tone instead of lighting.
  std::optional<Tone> flat;
  // Only paints over pixels the current part already holds (details on a part).
  bool onPartOnly = false;
};

class FigureCanvas {
 public:
  FigureCanvas(int width, int height);

  // Shapes drawn after this belong to a new part in front of every earlier one.
  void BeginPart();

  // A limb segment from a to b whose radius runs from ra to rb.
  void Capsule(Vec a, Vec b, float ra, float rb, const Paint& paint);
  void Ellipse(Vec centre, float rx, float ry, float angleDegrees, const Paint& paint);
  // A box of half-size `half`, turned by the angle, with rounded corners.
  void Box(Vec centre, Vec half, float angleDegrees, float cornerRadius, const Paint& paint);
  // One pixel.
  void Pixel(int x, int y, Material material, Tone tone, bool onPartOnly = false);

  // The finished picture: mask colour where nothing is drawn.
  platform::Pixmap Render() const;

 private:
  struct Cell {
    Material material = Material::kEmpty;
    Tone tone = Tone::kMid;
    int part = -1;
  };
  template <typename Distance>
  void Fill(const Distance& distance, Vec boundsMin, Vec boundsMax, float roundDepth, const Paint& paint);
  Cell* At(int x, int y);
  const Cell* At(int x, int y) const;

  int width_;
  int height_;
  int part_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace assetgen::suits
