// The Zarizoziriz: a plump, frog-like hopper with a golden crest and goggling eyes.
// Frames 0-11 face left and 18-29 are their mirror images; each creature stands on the
// bottom row of its 80 x 64 cell.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/palette.h"

namespace assetgen::art {

namespace {

namespace pal = palette;

constexpr int kCellWidth = 80;
constexpr int kCellHeight = 64;
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr int kFacingLeftFrames = 12;
constexpr int kMirrorOffset = 18;

enum class Feet { Planted, Dangling, Tucked, Reaching };
enum class Eyes { Open, Closed, Squint, Wide };
enum class Mouth { Grin, Open, Round };

struct Pose {
  float rx;          // body half-width
  float ry;          // body half-height
  float bottom;      // y of the body's lowest point
  float lean;        // pixels the top of the body leans forward (to the left)
  Feet feet;
  Eyes eyes;
  Mouth mouth;
  float look;        // pupil shift, negative = further left
};

// One pose per left-facing frame: idle and its short animation, the wind-up (also the
// long idle animation), then rising, top and falling.
constexpr std::array<Pose, kFacingLeftFrames> kPoses{{
    {25.0f, 19.0f, 59.0f, 0.0f, Feet::Planted, Eyes::Open, Mouth::Grin, -1.0f},
    {24.5f, 20.0f, 59.0f, 0.0f, Feet::Planted, Eyes::Open, Mouth::Grin, -1.0f},
    {25.0f, 19.0f, 59.0f, 0.0f, Feet::Planted, Eyes::Closed, Mouth::Grin, -1.0f},
    {25.5f, 18.5f, 59.0f, 0.0f, Feet::Planted, Eyes::Open, Mouth::Grin, 0.5f},
    {25.0f, 19.0f, 59.0f, -2.5f, Feet::Planted, Eyes::Open, Mouth::Open, -1.5f},
    {26.5f, 17.0f, 59.0f, 0.0f, Feet::Planted, Eyes::Open, Mouth::Grin, -1.0f},
    {28.0f, 15.5f, 59.0f, 1.0f, Feet::Planted, Eyes::Squint, Mouth::Grin, -1.0f},
    {29.5f, 14.0f, 59.0f, 2.0f, Feet::Planted, Eyes::Squint, Mouth::Open, -1.5f},
    {24.0f, 20.5f, 58.0f, 1.0f, Feet::Planted, Eyes::Wide, Mouth::Open, -1.5f},
    {21.0f, 23.0f, 53.0f, 2.0f, Feet::Dangling, Eyes::Wide, Mouth::Open, -1.5f},
    {25.5f, 19.0f, 55.0f, 0.0f, Feet::Tucked, Eyes::Open, Mouth::Grin, -1.0f},
    {22.0f, 21.5f, 54.0f, -1.0f, Feet::Reaching, Eyes::Wide, Mouth::Round, -0.5f},
}};

constexpr float kCentreX = 41.0f;
// Flat shade bands with narrow dithered seams read better at sprite size.
constexpr float kDither = 0.35f;

const std::array<Rgb, 4> kBelly{{{120, 72, 118}, {176, 120, 150}, {220, 170, 176}, {246, 212, 196}}};
const std::array<Rgb, 4> kSclera{{{170, 150, 150}, {222, 208, 190}, {250, 240, 214}, {255, 255, 244}}};

// Lambert light from the upper left and in front.
float Light(float nx, float ny, float nz) {
  constexpr float lx = -0.55f, ly = -0.65f, lz = 0.52f;
  const float length = std::sqrt(lx * lx + ly * ly + lz * lz);
  return std::max(0.0f, (nx * lx + ny * ly + nz * lz) / length);
}

struct Body {
  float cx, cy, rx, ry, bottom, lean;
  // Undoes the lean at row y so that the body ellipse can be tested upright.
  float Unlean(float x, float y) const { return x + lean * std::clamp((bottom - y) / (2.0f * ry), 0.0f, 1.0f); }
  float LeanAt(float y) const { return lean * std::clamp((bottom - y) / (2.0f * ry), 0.0f, 1.0f); }
};

void PaintShadedEllipse(Pixmap& layer, float cx, float cy, float rx, float ry, std::span<const Rgb> ramp,
                        float bias = 0.0f) {
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) {
      const float nx = (float(x) + 0.5f - cx) / rx;
      const float ny = (float(y) + 0.5f - cy) / ry;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      Plot(layer, x, y, RampAt(ramp, 0.12f + 0.9f * Light(nx, ny, std::sqrt(1.0f - d)) + bias, x, y, kDither));
    }
}

void PaintCrest(Pixmap& layer, const Body& body) {
  // Golden spines standing out of the back, from the crown towards the rear.
  constexpr float kAngles[] = {-105.0f, -72.0f, -42.0f, -14.0f};
  constexpr float kLengths[] = {6.0f, 8.0f, 7.0f, 5.0f};
  for (int i = 0; i < 4; ++i) {
    const float a = kAngles[i] * std::numbers::pi_v<float> / 180.0f;
    const float bx = body.cx + body.rx * 0.92f * std::cos(a);
    const float by = body.cy + body.ry * 0.92f * std::sin(a);
    const float ox = body.LeanAt(by);
    // Outward normal of the ellipse at that point.
    float nx = std::cos(a) / body.rx, ny = std::sin(a) / body.ry;
    const float n = std::sqrt(nx * nx + ny * ny);
    nx /= n;
    ny /= n;
    const float tx = -ny, ty = nx;  // along the outline
    const float half = 3.5f;
    const float reach = kLengths[i] + 3.0f;
    std::vector<std::pair<float, float>> spine{{bx - ox + tx * half, by + ty * half},
                                               {bx - ox + nx * reach + tx * 1.5f, by + ny * reach + ty * 1.5f},
                                               {bx - ox - tx * half, by - ty * half}};
    FillPolygon(layer, spine, pal::kGold[2]);
    // Lit leading edge.
    std::vector<std::pair<float, float>> edge{{bx - ox + tx * half, by + ty * half},
                                              {bx - ox + nx * reach + tx * 1.5f, by + ny * reach + ty * 1.5f},
                                              {bx - ox + tx * 0.5f, by + ty * 0.5f}};
    FillPolygon(layer, edge, pal::kGold[4]);
  }
}

void PaintBody(Pixmap& layer, const Body& body) {
  // Darker spots on the back, placed in the body's own coordinates so they deform with it.
  constexpr float kSpots[][3] = {{0.30f, -0.55f, 0.14f}, {0.62f, -0.18f, 0.11f}, {0.05f, -0.30f, 0.09f},
                                 {0.55f, 0.30f, 0.09f}};
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      const float ux = body.Unlean(float(x) + 0.5f, float(y) + 0.5f);
      const float nx = (ux - body.cx) / body.rx;
      const float ny = (float(y) + 0.5f - body.cy) / body.ry;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      const float light = Light(nx, ny, std::sqrt(1.0f - d));
      float t = 0.1f + 0.88f * light;
      bool spot = false;
      for (const auto& s : kSpots) {
        const float sx = (nx - s[0]) / s[2];
        const float sy = (ny - s[1]) / (s[2] * 1.2f);
        if (sx * sx + sy * sy <= 1.0f) spot = true;
      }
      // A pale belly on the lower front.
      const float bx = (nx + 0.28f) / 0.62f;
      const float by = (ny - 0.5f) / 0.55f;
      Rgb c;
      if (bx * bx + by * by <= 1.0f) c = RampAt(kBelly, 0.15f + light * 1.0f, x, y, kDither);
      else c = RampAt(pal::kPlum, spot ? t - 0.28f : t, x, y, kDither);
      Plot(layer, x, y, c);
    }
  }
}

void PaintEye(Pixmap& layer, float cx, float cy, float r, const Pose& pose) {
  const std::array<Rgb, 3> lid{{pal::kPlum[2], pal::kPlum[3], pal::kPlum[4]}};
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      const float nx = (float(x) + 0.5f - cx) / r;
      const float ny = (float(y) + 0.5f - cy) / r;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      const float light = Light(nx, ny, std::sqrt(1.0f - d));
      // The lid covers the eye down to this height (in units of the radius).
      float lidLine = -1.2f;
      if (pose.eyes == Eyes::Closed) lidLine = 1.2f;
      if (pose.eyes == Eyes::Squint) lidLine = 0.05f;
      if (ny < lidLine) {
        Plot(layer, x, y, RampAt(lid, 0.2f + light, x, y, kDither));
        continue;
      }
      Plot(layer, x, y, RampAt(kSclera, 0.25f + 0.8f * light, x, y, kDither));
    }
  }
  if (pose.eyes == Eyes::Closed) {
    // The closed lid's seam.
    for (int dx = -int(r) + 2; dx <= int(r) - 2; ++dx)
      Plot(layer, int(cx) + dx, int(cy + 1.0f + 0.08f * float(dx * dx)), pal::kInk);
    return;
  }
  // Amber iris with a slit pupil, looking forward (to the left).
  const float ix = cx + pose.look - 1.0f;
  const float iy = cy + (pose.eyes == Eyes::Squint ? 1.5f : 0.5f);
  const float ir = pose.eyes == Eyes::Wide ? r * 0.42f : r * 0.55f;
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) {
      const float dx = float(x) + 0.5f - ix;
      const float dy = float(y) + 0.5f - iy;
      if (dx * dx + dy * dy > ir * ir) continue;
      const float ny = (float(y) + 0.5f - cy) / r;
      if (pose.eyes == Eyes::Squint && ny < 0.05f) continue;
      Rgb c = dy < 0.0f ? pal::kGold[3] : pal::kGold[2];
      if (std::abs(dx) < 0.8f && std::abs(dy) < ir * 0.85f) c = pal::kInk;
      Plot(layer, x, y, c);
    }
  if (pose.eyes != Eyes::Squint) {
    Plot(layer, int(cx - r * 0.45f), int(cy - r * 0.45f), pal::kWhite);
    Plot(layer, int(cx - r * 0.45f) + 1, int(cy - r * 0.45f), kSclera[3]);
  }
}

void PaintFoot(Pixmap& layer, float cx, float bottom, float bias) {
  PaintShadedEllipse(layer, cx, bottom - 3.5f, 7.5f, 4.0f, pal::kPlum, bias);
  // Three pale claws on the front of the foot.
  for (int i = 0; i < 3; ++i) Plot(layer, int(cx) - 7 + i * 2, int(bottom) - 1, kBelly[3]);
}

void PaintLeg(Pixmap& layer, float x0, float y0, float x1, float y1, float bias) {
  // A thick limb from the body to the foot, as a row of overlapping circles.
  for (int i = 0; i <= 8; ++i) {
    const float t = float(i) / 8.0f;
    PaintShadedEllipse(layer, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 3.5f, 3.5f, pal::kPlum, bias);
  }
}

void PaintMouth(Pixmap& cell, const Body& body, const Pose& pose) {
  const float lean = body.LeanAt(body.cy + body.ry * 0.2f);
  const float x0 = body.cx - lean - body.rx * 0.97f;
  const float x1 = body.cx - lean - body.rx * 0.35f;
  const float y0 = body.cy + body.ry * 0.08f;
  const Rgb throat{70, 18, 44};
  const Rgb tongue{220, 96, 128};
  if (pose.mouth == Mouth::Round) {
    FillEllipse(cell, x0 + 6.0f, y0 + 3.0f, 3.0f, 3.5f, pal::kInk);
    FillEllipse(cell, x0 + 6.0f, y0 + 3.5f, 2.0f, 2.5f, throat);
    return;
  }
  const int left = int(x0);
  const int right = int(x1);
  for (int x = left; x <= right; ++x) {
    const float t = float(x - left) / float(std::max(1, right - left));
    // The grin curves up at the corner near the front.
    const int y = int(y0 + 5.0f * std::sin(t * std::numbers::pi_v<float> * 0.5f) - (t < 0.15f ? 2.0f : 0.0f));
    if (pose.mouth == Mouth::Open) {
      const int open = int(5.0f * std::sin(t * std::numbers::pi_v<float>));
      for (int k = 1; k <= open; ++k) Plot(cell, x, y + k, k > open - 2 ? tongue : throat);
      Plot(cell, x, y + open + 1, pal::kInk);
    }
    Plot(cell, x, y, pal::kInk);
  }
  // Two small fangs hang from the upper lip.
  for (float f : {0.3f, 0.6f}) {
    const int fx = left + int(f * float(right - left));
    const int fy = int(y0 + 5.0f * std::sin(f * std::numbers::pi_v<float> * 0.5f)) + 1;
    Plot(cell, fx, fy, pal::kWhite);
    if (pose.mouth == Mouth::Open) Plot(cell, fx, fy + 1, kSclera[2]);
  }
}

Pixmap PaintFrame(const Pose& pose) {
  Body body{kCentreX, pose.bottom - pose.ry, pose.rx, pose.ry, pose.bottom, pose.lean};
  Pixmap cell = NewLayer(kCellWidth, kCellHeight);
  auto addPart = [&](Pixmap part) {
    Outline(part, pal::kInk);
    Composite(cell, part, 0, 0);
  };
  // Feet positions: planted under the body, or hanging when in the air.
  float frontX = body.cx - body.rx * 0.5f, backX = body.cx + body.rx * 0.5f;
  float frontBottom = 63.0f, backBottom = 63.0f;
  switch (pose.feet) {
    case Feet::Planted: break;
    case Feet::Dangling: frontX += 6.0f; backX += 8.0f; frontBottom = 62.0f; break;
    case Feet::Tucked: frontX -= 4.0f; backX += 4.0f; frontBottom = backBottom = pose.bottom + 3.0f; break;
    case Feet::Reaching: frontX -= 1.0f; backX += 1.0f; break;
  }
  // Back limb and crest behind the body.
  {
    Pixmap part = NewLayer(kCellWidth, kCellHeight);
    if (pose.feet != Feet::Planted && pose.feet != Feet::Tucked)
      PaintLeg(part, backX - 2.0f, body.bottom - 4.0f, backX, backBottom - 4.0f, -0.25f);
    PaintFoot(part, backX, backBottom, -0.25f);
    addPart(part);
  }
  {
    Pixmap part = NewLayer(kCellWidth, kCellHeight);
    PaintCrest(part, body);
    addPart(part);
  }
  {
    // The far eye sits behind the body's crown, the near one in front of it.
    Pixmap part = NewLayer(kCellWidth, kCellHeight);
    const float ey = body.cy - body.ry - 1.5f;
    PaintEye(part, body.cx - body.LeanAt(ey) - body.rx * 0.08f, ey, 6.0f, pose);
    addPart(part);
  }
  {
    Pixmap part = NewLayer(kCellWidth, kCellHeight);
    PaintBody(part, body);
    addPart(part);
  }
  {
    Pixmap part = NewLayer(kCellWidth, kCellHeight);
    const float ey = body.cy - body.ry * 0.72f;
    PaintEye(part, body.cx - body.LeanAt(ey) - body.rx * 0.45f, ey, 7.5f, pose);
    addPart(part);
  }
  {
    Pixmap part = NewLayer(kCellWidth, kCellHeight);
    if (pose.feet == Feet::Dangling || pose.feet == Feet::Reaching)
      PaintLeg(part, frontX + 2.0f, body.bottom - 4.0f, frontX, frontBottom - 4.0f, 0.0f);
    PaintFoot(part, frontX, frontBottom, 0.0f);
    addPart(part);
  }
  PaintMouth(cell, body, pose);
  return cell;
}

}  // namespace

bool WriteEnemy(const std::string& dataDir) {
  Pixmap sheet = NewLayer(kCellWidth * kColumns, kCellHeight * kRows);
  for (int frame = 0; frame < kFacingLeftFrames; ++frame) {
    const Pixmap left = PaintFrame(kPoses[size_t(frame)]);
    PlaceCell(sheet, left, frame);
    PlaceCell(sheet, MirroredX(left), frame + kMirrorOffset);
  }
  Flatten(sheet, pal::kMagenta);
  return SavePng(sheet, dataDir, "gfx/misc/zarizoziriz.png");
}

}  // namespace assetgen::art
