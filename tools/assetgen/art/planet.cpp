// The turning planet of the title screen: 55 frames (planet0000.bmp, planet0002.bmp, ...
// planet0108.bmp). The surface is noise on the sphere itself, turned a 55th of a full
// turn per frame, so the last frame leads seamlessly back to the first.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/title_layout.h"

namespace assetgen::art {

namespace {

constexpr int kFrames = 55;
constexpr float kTilt = 0.35f;  // axial tilt in radians

struct Vec3 {
  float x, y, z;
};

Vec3 Turn(Vec3 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

float SmoothStep(float a, float b, float v) {
  const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

struct Surface {
  float r, g, b;
};

Surface Blend(Surface a, Surface b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The ground colour at a point of the unit sphere in the planet's own frame.
Surface Ground(Vec3 p, bool& land) {
  const float height = FractalNoise3(p.x * 2.1f + 7.0f, p.y * 2.1f + 7.0f, p.z * 2.1f + 7.0f, 5, 301);
  const float latitude = std::abs(p.y);
  const float ice = SmoothStep(0.78f, 0.86f, latitude + 0.12f * (height - 0.5f));
  land = height > 0.53f;
  Surface s;
  if (!land) {
    const float depth = SmoothStep(0.3f, 0.53f, height);
    s = Blend({18, 34, 86}, {40, 96, 150}, depth);
  } else {
    const float rise = SmoothStep(0.53f, 0.75f, height);
    s = rise < 0.5f ? Blend({52, 112, 74}, {118, 132, 72}, rise * 2.0f)
                    : Blend({118, 132, 72}, {168, 124, 96}, (rise - 0.5f) * 2.0f);
  }
  return Blend(s, {222, 232, 246}, ice);
}

Pixmap PaintPlanetFrame(int index) {
  using namespace title;
  const float turn = 2.0f * std::numbers::pi_v<float> * float(index) / float(kFrames);
  const float sunLength = std::sqrt(kSunX * kSunX + kSunY * kSunY + kSunZ * kSunZ);
  Pixmap frame = NewLayer(kPlanetFrameSize, kPlanetFrameSize);
  for (int y = 0; y < kPlanetFrameSize; ++y) {
    for (int x = 0; x < kPlanetFrameSize; ++x) {
      const float nx = (float(x) + 0.5f - kPlanetCentre) / kPlanetRadius;
      const float ny = (float(y) + 0.5f - kPlanetCentre) / kPlanetRadius;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      const float nz = std::sqrt(1.0f - d);
      // Into the planet's frame: undo the tilt, then the turn.
      const float ct = std::cos(kTilt), st = std::sin(kTilt);
      const Vec3 upright{nx * ct + ny * st, -nx * st + ny * ct, nz};
      const Vec3 p = Turn(upright, turn);
      bool land = false;
      Surface s = Ground(p, land);
      // Clouds turn twice as fast as the ground; a whole number of turns keeps the loop.
      const Vec3 q = Turn(upright, turn * 2.0f);
      const float cloud = SmoothStep(0.56f, 0.7f, FractalNoise3(q.x * 2.6f + 3.0f, q.y * 5.0f + 3.0f, q.z * 2.6f + 3.0f, 4, 307));
      s = Blend(s, {236, 236, 246}, cloud * 0.85f);
      const float light = (nx * kSunX + ny * kSunY + nz * kSunZ) / sunLength;
      const float day = SmoothStep(-0.15f, 0.35f, light);
      const float shade = 0.12f + 0.95f * std::max(0.0f, light);
      Surface lit{s.r * shade, s.g * shade, s.b * shade};
      // Night side: a deep violet with the lights of towns on the land.
      Surface night{16, 12, 38};
      if (land && cloud < 0.3f &&
          FractalNoise3(p.x * 24.0f + 1.0f, p.y * 24.0f + 1.0f, p.z * 24.0f + 1.0f, 1, 311) > 0.74f)
        night = {230, 170, 90};
      Surface c = Blend(night, lit, day);
      // Atmosphere: a blue rim, strongest on the lit limb.
      const float rim = std::pow(1.0f - nz, 3.0f) * (0.35f + 0.65f * day);
      c = Blend(c, {110, 170, 255}, std::min(1.0f, rim * 1.4f));
      Plot(frame, x, y, Posterize(c.r, c.g, c.b, x, y, 10));
    }
  }
  Flatten(frame, palette::kMagenta);
  return frame;
}

}  // namespace

bool WritePlanetFrames(const std::string& dataDir) {
  bool ok = true;
  for (int i = 0; i < kFrames; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "gfx/movies/title/planet%04d.bmp", i * 2);
    ok = SaveBmp(PaintPlanetFrame(i), dataDir, name) && ok;
  }
  return ok;
}

}  // namespace assetgen::art
