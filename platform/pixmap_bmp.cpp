// Windows bitmap reading (uncompressed 1, 4, 8, 24 and 32 bits) and 24-bit writing.
#include <algorithm>
#include <cstring>

#include "platform/pixmap_codecs.h"

namespace platform {

namespace {

// The file header is 14 bytes; the pixel data offset sits at byte 10, and the info header follows
// at 14.
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
constexpr uint32_t kRgbCompression = 0;

// Little-endian reads with no bounds checks: ReadLayout first proves 18 bytes, then 14 +
// headerSize, which covers every field it reads.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

struct BmpLayout {
  long long width = 0;
  // Kept as long long, so negating the signed 32-bit height cannot overflow.
  long long height = 0;  // always positive here
  bool topDown = false;
  int bitsPerPixel = 0;
  size_t pixelOffset = 0;
  size_t paletteOffset = 0;
  size_t paletteEntries = 0;
  size_t paletteEntrySize = 4;
};

bool ReadLayout(const std::vector<uint8_t>& bytes, BmpLayout& layout, std::string& error) {
  if (bytes.size() < kFileHeaderSize + 4) {
    error = "BMP too short";
    return false;
  }
  layout.pixelOffset = U32(bytes, 10);
  const uint32_t headerSize = U32(bytes, kFileHeaderSize);
  // The core, info, OS/2 and V2 to V5 headers; anything else is no bitmap we know.
  const bool knownHeader = headerSize == kCoreHeaderSize || headerSize == 40 || headerSize == 52 ||
                           headerSize == 56 || headerSize == 64 || headerSize == 108 || headerSize == 124;
  if (!knownHeader) {
    error = "BMP header of unknown size " + std::to_string(headerSize);
    return false;
  }
  if (bytes.size() < kFileHeaderSize + headerSize) {
    error = "BMP header cut short";
    return false;
  }
  const size_t h = kFileHeaderSize;
  long long signedHeight = 0;
  uint32_t planes = 0, compression = kRgbCompression, coloursUsed = 0;
  // The core header has 16-bit unsigned sizes and 3-byte palette entries, and no compression or
  // colour-count field, so those keep RGB and 0.
  if (headerSize == kCoreHeaderSize) {
    layout.width = U16(bytes, h + 4);
    signedHeight = U16(bytes, h + 6);
    planes = U16(bytes, h + 8);
    layout.bitsPerPixel = int(U16(bytes, h + 10));
    layout.paletteEntrySize = 3;
  } else {
    layout.width = int32_t(U32(bytes, h + 4));
    // The int32_t cast restores the sign; a negative height marks rows stored top-down, so -10
    // gives height 10 and topDown true.
    signedHeight = int32_t(U32(bytes, h + 8));
    planes = U16(bytes, h + 12);
    layout.bitsPerPixel = int(U16(bytes, h + 14));
    compression = U32(bytes, h + 16);
    coloursUsed = U32(bytes, h + 32);
  }
  layout.topDown = signedHeight < 0;
  layout.height = signedHeight < 0 ? -signedHeight : signedHeight;
  if (planes != 1) {
    error = "BMP with " + std::to_string(planes) + " planes";
    return false;
  }
  if (compression != kRgbCompression) {
    error = "compressed BMP (method " + std::to_string(compression) + ") is not supported";
    return false;
  }
  const int bpp = layout.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) {
    error = "BMP of " + std::to_string(bpp) + " bits per pixel is not supported";
    return false;
  }
  if (!PixmapSizeAllowed(layout.width, layout.height)) {
    error = "BMP of " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
            " is empty or too large";
    return false;
  }
  if (bpp <= 8) {
    const size_t most = size_t(1) << bpp;
    // A colour count of 0, or one beyond 2^bpp, means a full palette: a 4-bit file claiming 20
    // colours gets 16.
    layout.paletteEntries = (coloursUsed == 0 || coloursUsed > most) ? most : coloursUsed;
    layout.paletteOffset = kFileHeaderSize + headerSize;
    // A palette cut short by the pixel data is read only as far as it goes.
    const size_t end = std::min(layout.pixelOffset, bytes.size());
    // Example: 8 bits, header 40, so the palette starts at 54; a pixel offset of 118 leaves room
    // for (118 - 54) / 4 = 16 entries, not 256.
    const size_t room = end > layout.paletteOffset ? (end - layout.paletteOffset) / layout.paletteEntrySize : 0;
    layout.paletteEntries = std::min(layout.paletteEntries, room);
  }
  return true;
}

}  // namespace

bool LooksLikeBmp(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<Pixmap> DecodeBmp(const std::vector<uint8_t>& bytes, std::string& error) {
  BmpLayout layout;
  if (!ReadLayout(bytes, layout, error)) return std::nullopt;
  const size_t width = size_t(layout.width);
  const size_t height = size_t(layout.height);
  // Rows are padded to whole 4-byte words: 5 pixels at 24 bits is 120 bits, (120 + 31) / 32 * 4 =
  // 16 bytes.
  const size_t stride = (width * size_t(layout.bitsPerPixel) + 31) / 32 * 4;
  // Dividing the bytes left by stride avoids forming stride * height, which could overflow.
  if (layout.pixelOffset > bytes.size() || (bytes.size() - layout.pixelOffset) / stride < height) {
    error = "BMP pixel data cut short";
    return std::nullopt;
  }

  // Always 256 opaque black entries, so any index the pixel bits can hold stays inside the table,
  // and indices past the file's palette read black.
  std::vector<uint32_t> palette(size_t(1) << 8, Argb(0, 0, 0));
  for (size_t i = 0; i < layout.paletteEntries; ++i) {
    const uint8_t* p = &bytes[layout.paletteOffset + i * layout.paletteEntrySize];
    palette[i] = Argb(p[2], p[1], p[0]);
  }

  Pixmap pixmap{int(width), int(height)};
  bool anyAlpha = false;
  for (size_t row = 0; row < height; ++row) {
    const uint8_t* line = &bytes[layout.pixelOffset + row * stride];
    // Bottom-up files store the last picture row first.
    const size_t y = layout.topDown ? row : height - 1 - row;
    uint32_t* out = &pixmap.pixels[y * width];
    switch (layout.bitsPerPixel) {
      case 1:
      case 4:
      case 8: {
        const int bpp = layout.bitsPerPixel;
        const int perByte = 8 / bpp;
        const uint8_t valueMask = uint8_t((1 << bpp) - 1);
        for (size_t x = 0; x < width; ++x) {
          // Pixels fill each byte from its high bits: at 4 bits, x 3 is the low nibble of byte 1
          // (shift 0), and at 1 bit, x 0 is bit 7.
          const int shift = 8 - bpp * (int(x % size_t(perByte)) + 1);
          out[x] = palette[(line[x / size_t(perByte)] >> shift) & valueMask];
        }
        break;
      }
      case 24:
        for (size_t x = 0; x < width; ++x) out[x] = Argb(line[x * 3 + 2], line[x * 3 + 1], line[x * 3]);
        break;
      case 32:
        for (size_t x = 0; x < width; ++x) {
          const uint8_t* p = &line[x * 4];
          out[x] = Argb(p[2], p[1], p[0], p[3]);
          // Records whether any pixel carries a nonzero fourth byte, which decides the opaque fix
          // below.
          anyAlpha = anyAlpha || p[3] != 0;
        }
        break;
    }
  }
  // Most 32-bit writers leave the fourth byte at zero; such a picture is meant opaque.
  if (layout.bitsPerPixel == 32 && !anyAlpha) {
    for (uint32_t& c : pixmap.pixels) c |= 0xFF000000u;
  }
  return pixmap;
}

std::vector<uint8_t> EncodeBmp24(const Pixmap& pixmap) {
  // Example: width 5 gives 15 bytes of colour, padded to (15 + 3) / 4 * 4 = 16.
  const uint32_t stride = (uint32_t(pixmap.width) * 3 + 3) / 4 * 4;
  const uint32_t dataSize = stride * uint32_t(pixmap.height);
  const uint32_t offset = 14 + 40;
  std::vector<uint8_t> b;
  b.reserve(offset + dataSize);
  b.push_back('B');
  b.push_back('M');
  // The file size is both headers plus the padded rows, followed by a reserved zero and the pixel
  // data offset.
  Put32(b, offset + dataSize);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(pixmap.width));
  Put32(b, uint32_t(pixmap.height));  // positive: rows stored bottom-up
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, kRgbCompression);
  Put32(b, dataSize);
  Put32(b, 2835);  // 72 dots per inch
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  // Rows are written bottom-up to match the positive height written above; only blue, green and
  // red are kept, so alpha is dropped.
  for (int y = pixmap.height - 1; y >= 0; --y) {
    const size_t rowStart = b.size();
    for (int x = 0; x < pixmap.width; ++x) {
      const uint32_t c = pixmap.Get(x, y);
      b.push_back(uint8_t(BlueOf(c)));
      b.push_back(uint8_t(GreenOf(c)));
      b.push_back(uint8_t(RedOf(c)));
    }
    // Pads each row with zero bytes up to the stride.
    b.resize(rowStart + stride, 0);
  }
  return b;
}

}  // namespace platform
