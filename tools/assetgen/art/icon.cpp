// The window icon: a Windows icon file holding 16 x 16 and 32 x 32 pictures, each
// stored as a PNG (an icon directory, its entries, then the PNG bytes).

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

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
void PutU32BigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 255);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32BigEndian(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  PutU32BigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// A straightforward RGBA PNG: an icon needs real alpha, which the data folder's other
// pictures (masked by colour) do not use.
std::string EncodeRgbaPng(const Pixmap& picture) {
  std::string raw;
  for (int y = 0; y < picture.height; ++y) {
    raw += char(0);  // no filter
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t p = picture.Get(x, y);
      raw += char(platform::RedOf(p));
      raw += char(platform::GreenOf(p));
      raw += char(platform::BlueOf(p));
      raw += char(platform::AlphaOf(p));
    }
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 9);
  packed.resize(packedSize);
  std::string header;
  PutU32BigEndian(header, uint32_t(picture.width));
  PutU32BigEndian(header, uint32_t(picture.height));
  header += char(8);  // bit depth
  header += char(6);  // RGBA
  header += std::string(3, '\0');
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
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

std::string BuildIcon(const std::vector<Pixmap>& pictures) {
  std::vector<std::string> pngs;
  for (const Pixmap& p : pictures) pngs.push_back(EncodeRgbaPng(p));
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
  return SaveBytes(BuildIcon({PaintIconPicture(16), PaintIconPicture(32)}), dataDir, "gfx/misc/icon1.ico");
}

}  // namespace assetgen::art
