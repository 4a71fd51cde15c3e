// The window icon: a Windows icon file holding 16 x 16 and 32 x 32 pictures, each
// stored as a PNG (an icon directory, its entries, then the PNG bytes).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/palette.h"

namespace assetgen::art {

namespace {

namespace pal = palette;

void PutU16(std::string& out, uint32_t v) {
  out += char(v & 255);
  out += char((v >> 8) & 255);
}
void PutU32(std::string& out, uint32_t v) {
  PutU16(out, v & 0xffff);
  PutU16(out, v >> 16);
}

Pixmap PaintIconPicture(int size) {
  // A small planet with a gold "V" over it, on a transparent background.
  Pixmap icon(size, size, 0u);
  const float s = float(size) / 32.0f;
  const float cx = 16.0f * s, cy = 16.0f * s, r = 14.0f * s;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float nx = (float(x) + 0.5f - cx) / r, ny = (float(y) + 0.5f - cy) / r;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      const float light = std::max(0.0f, -0.5f * nx - 0.45f * ny + 0.74f * std::sqrt(1.0f - d));
      Plot(icon, x, y, RampAt(pal::kTeal, 0.1f + light, x, y, 0.5f));
    }
  // The V: two thick strokes meeting at the bottom.
  Pixmap v = NewLayer(size, size);
  const std::vector<std::pair<float, float>> left{{6 * s, 6 * s}, {12 * s, 6 * s}, {17 * s, 24 * s}, {14 * s, 27 * s}};
  const std::vector<std::pair<float, float>> right{{20 * s, 6 * s}, {26 * s, 6 * s}, {18 * s, 27 * s}, {15 * s, 24 * s}};
  FillPolygon(v, left, pal::kGold[3]);
  FillPolygon(v, right, pal::kGold[2]);
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y)
      if (Filled(v, x, y) && !Filled(v, x, y - 1)) Plot(v, x, y, pal::kGold[4]);
  Outline(v, pal::kInk);
  Composite(icon, v, 0, 0);
  return icon;
}

// No value when a picture cannot be encoded. The PNGs keep real alpha, which an icon
// needs and the data folder's other pictures (masked by colour) do not use.
std::optional<std::string> BuildIcon(const std::vector<Pixmap>& pictures) {
  std::vector<std::string> pngs;
  for (const Pixmap& p : pictures) {
    const std::optional<std::vector<uint8_t>> png = platform::EncodePixmapPng(p, 9);
    if (!png) return std::nullopt;
    pngs.emplace_back(png->begin(), png->end());
  }
  std::string out;
  PutU16(out, 0);  // reserved
  PutU16(out, 1);  // icon
  PutU16(out, uint32_t(pictures.size()));
  uint32_t offset = 6 + 16 * uint32_t(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    out += char(pictures[i].width & 255);  // 0 would mean 256
    out += char(pictures[i].height & 255);
    out += char(0);  // no palette
    out += char(0);
    PutU16(out, 1);   // colour planes
    PutU16(out, 32);  // bits per pixel
    PutU32(out, uint32_t(pngs[i].size()));
    PutU32(out, offset);
    offset += uint32_t(pngs[i].size());
  }
  for (const std::string& png : pngs) out += png;
  return out;
}

}  // namespace

bool WriteIcon(const std::string& dataDir) {
  const std::optional<std::string> icon = BuildIcon({PaintIconPicture(16), PaintIconPicture(32)});
  if (!icon) {
    std::fprintf(stderr, "assetgen: cannot encode the icon's pictures\n");
    return false;
  }
  return SaveBytes(*icon, dataDir, "gfx/misc/icon1.ico");
}

}  // namespace assetgen::art
