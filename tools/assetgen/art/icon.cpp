// The window icons of the game and of the suit colour tool: Windows icon files
// holding 16 x 16 and 32 x 32 pictures, each stored as a PNG (an icon directory, its
// entries, then the PNG bytes). The same pictures, larger, are the icons the
// desktop's menus show.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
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

// The suit colour tool: four colour swatches in a square, a brush laid across them.
Pixmap PaintToolIconPicture(int size) {
  Pixmap icon(size, size, 0u);
  const float s = float(size) / 32.0f;
  const std::array<std::span<const Rgb>, 4> ramps{pal::kFire, pal::kCrystal, pal::kGrass, pal::kPlum};
  Pixmap swatches = NewLayer(size, size);
  for (int i = 0; i < 4; ++i) {
    const int left = int((2.0f + 15.0f * float(i % 2)) * s);
    const int top = int((2.0f + 15.0f * float(i / 2)) * s);
    const int side = int(13.0f * s);
    for (int y = top; y < top + side; ++y)
      for (int x = left; x < left + side; ++x) {
        // Lit from the top left, like every picture of the game.
        const float t = 0.75f - 0.5f * float((x - left) + (y - top)) / float(2 * side);
        Plot(swatches, x, y, RampAt(ramps[size_t(i)], t, x, y, 0.5f));
      }
  }
  Outline(swatches, pal::kInk);
  Composite(icon, swatches, 0, 0);
  // The brush: a wooden handle from the top right, a metal band, a white tip.
  Pixmap brush = NewLayer(size, size);
  const auto segment = [&](float from, float to, float halfWidth, Rgb colour) {
    const float ax = 29 * s - from * 22 * s, ay = 3 * s + from * 22 * s;
    const float bx = 29 * s - to * 22 * s, by = 3 * s + to * 22 * s;
    const float w = halfWidth * s;
    FillPolygon(brush, {{ax - w, ay - w}, {ax + w, ay + w}, {bx + w, by + w}, {bx - w, by - w}}, colour);
  };
  segment(0.0f, 0.55f, 1.6f, pal::kWood[3]);
  segment(0.55f, 0.72f, 2.2f, pal::kMetal[4]);
  segment(0.72f, 1.0f, 2.0f, pal::kWhite);
  Outline(brush, pal::kInk);
  Composite(icon, brush, 0, 0);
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

bool WriteIconFile(Pixmap (*paint)(int size), const std::string& dataDir, const std::string& relativePath) {
  const std::optional<std::string> icon = BuildIcon({paint(16), paint(32)});
  if (!icon) {
    std::fprintf(stderr, "assetgen: cannot encode the pictures of %s\n", relativePath.c_str());
    return false;
  }
  return SaveBytes(*icon, dataDir, relativePath);
}

}  // namespace

bool WriteIcon(const std::string& dataDir) { return WriteIconFile(PaintIconPicture, dataDir, "gfx/misc/icon1.ico"); }

// The tool runs in the folder of the suit folders and finds its icon there.
bool WriteToolIcon(const std::string& dataDir) {
  return WriteIconFile(PaintToolIconPicture, dataDir, "gfx/suits/qelo.ico");
}

// A desktop icon theme's sizes, each in its folder: SIZExSIZE/apps/NAME.png.
bool WriteDesktopIcons(const std::string& folder) {
  const struct {
    Pixmap (*paint)(int size);
    const char* name;
  } icons[] = {{PaintIconPicture, "vuroduv"}, {PaintToolIconPicture, "vuroduv-suitcolor"}};
  bool ok = true;
  for (const auto& icon : icons)
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const std::string path = std::to_string(size) + "x" + std::to_string(size) + "/apps/" + icon.name + ".png";
      const std::optional<std::vector<uint8_t>> png = platform::EncodePixmapPng(icon.paint(size), 9);
      if (!png) {
        std::fprintf(stderr, "assetgen: cannot encode %s\n", path.c_str());
        ok = false;
        continue;
      }
      ok = SaveBytes(std::string(png->begin(), png->end()), folder, path) && ok;
    }
  return ok;
}

}  // namespace assetgen::art
