// PNG reading and writing through libpng.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/pixmap_codecs.h"

namespace platform {

// png_sig_cmp compares the first 8 bytes with the PNG signature. Shorter input is refused first,
// so the check never reads past the vector.
bool LooksLikePng(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

namespace {

// This is the write callback. It appends each block that libpng produces to the vector given as
// the io pointer, so the whole file builds up in memory.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    out->insert(out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;  // png_error jumps, so it must not be called inside the handler
  }
  // This is raised outside the catch. It hands control to the setjmp in WritePngRows, which
  // reports the text.
  if (!stored) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

// This is the error callback. It copies libpng's message into the caller's 200-byte buffer,
// cutting longer text, then jumps back to the setjmp point, because libpng expects an error
// handler never to return.
void KeepErrorText(png_structp png, png_const_charp message) {
  auto* text = static_cast<char*>(png_get_error_ptr(png));
  std::snprintf(text, 200, "%s", message);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Passed to png_set_chunk_malloc_max, this is the most memory libpng may take for a single chunk's
// data (1 MiB).
constexpr png_alloc_size_t kMaxAncillaryChunk = 1 << 20;
// Each name is four letters plus a NUL, so the 50-byte array divided by 5 gives the count of 10
// passed to png_set_keep_unknown_chunks.
constexpr png_byte kSkippedChunks[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0tIME\0pCAL\0sCAL\0hIST";

// Every chunk must end inside the data. libpng would otherwise take a chunk's length
// on trust and allocate it before finding the data missing.
bool ChunksFitInside(const std::vector<uint8_t>& bytes, std::string& error) {
  // The scan starts past the 8-byte signature. Each chunk has a 4-byte big-endian length, a 4-byte
  // type, its data and a 4-byte CRC, hence the 12.
  size_t at = 8;
  while (at < bytes.size()) {
    if (bytes.size() - at < 12) {
      error = "PNG: a chunk is cut short";
      return false;
    }
    const size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 |
                          size_t(bytes[at + 3]);
    // The test subtracts from the remaining size instead of adding at + 12 + length, so it cannot
    // overflow. With 100 bytes and at = 8, any length above 80 is refused.
    if (length > bytes.size() - at - 12) {
      error = "PNG: a chunk of " + std::to_string(length) + " bytes runs past the end of the data";
      return false;
    }
    // Bytes after IEND are not examined.
    if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  error = "PNG: no end chunk";
  return false;
}

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // If too few bytes remain, png_error longjmps to the setjmp in ReadPngRows instead of reading
  // past the end.
  if (length > reader->size - reader->at) png_error(png, "the data ends early");
  std::memcpy(out, reader->data + reader->at, length);
  reader->at += length;
}

// Only plain values live in this frame, because libpng leaves it by longjmp on error;
// the buffers belong to the caller. Sample values are taken as they are, with no gamma
// correction, as the game's pictures are drawn.
bool ReadPngRows(MemoryReader* reader, std::vector<uint8_t>* rgba, std::vector<png_bytep>* rows, int* width,
                 int* height, char* errorText) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, errorText, KeepErrorText, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Every later libpng failure resumes here with a nonzero result. The structs are freed, and the
  // caller's buffers are left as they were.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_user_limits(png, kMaxPixmapSide, kMaxPixmapSide);
  png_set_chunk_malloc_max(png, kMaxAncillaryChunk);
  // Text, colour profiles and the like are of no use to the game; skipping them keeps
  // their decompression out of reach of a forged file.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, int(sizeof kSkippedChunks / 5));
  png_set_read_fn(png, reader, ReadFromMemory);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  // This also enforces the total-pixel limit, which libpng's per-side limit does not cover. For
  // example, 16384 x 16384 passes libpng but is more than 16M pixels.
  if (!PixmapSizeAllowed(w, h)) png_error(png, "the picture is too large");
  const int colourType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  // These transforms bring every colour type to 8-bit R,G,B,A. If no alpha source exists, an
  // opaque filler byte is added after each pixel.
  if (bitDepth == 16) png_set_scale_16(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // After the transforms, each row must be exactly width x 4 bytes. Any other layout would overrun
  // the buffer sized below.
  if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");
  rgba->resize(size_t(w) * size_t(h) * 4);
  rows->resize(h);
  // Each row pointer addresses its own width x 4-byte line inside rgba, which the caller owns.
  for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = rgba->data() + size_t(y) * size_t(w) * 4;
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  *width = int(w);
  *height = int(h);
  return true;
}

// Only plain values live in this frame, because libpng leaves it by longjmp on error.
bool WritePngRows(png_bytepp rows, int width, int height, int level, std::vector<uint8_t>* out,
                  char* errorText) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, errorText, KeepErrorText, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendToVector, NoFlush);
  png_set_compression_level(png, level);
  // Stored data gains nothing from filtering, so level 0 skips it.
  if (level == 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  // The output is always 8-bit RGBA and not interlaced, whatever the pixmap held.
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<Pixmap> DecodePng(const std::vector<uint8_t>& bytes, std::string& error) {
  // The chunk scan runs before libpng sees the data, so an overlong length is refused before
  // anything is allocated.
  if (!ChunksFitInside(bytes, error)) return std::nullopt;
  MemoryReader reader{bytes.data(), bytes.size(), 0};
  std::vector<uint8_t> rgba;
  std::vector<png_bytep> rows;
  int width = 0, height = 0;
  // This default text remains when libpng fails before it reports a message, for example when its
  // structs cannot be created.
  char errorText[200] = "libpng failed";
  if (!ReadPngRows(&reader, &rgba, &rows, &width, &height, errorText)) {
    error = std::string("PNG: ") + errorText;
    return std::nullopt;
  }
  Pixmap pixmap(width, height);
  for (size_t i = 0; i < pixmap.pixels.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    pixmap.pixels[i] = Argb(p[0], p[1], p[2], p[3]);
  }
  return pixmap;
}

std::optional<std::vector<uint8_t>> EncodePng(const Pixmap& pixmap, int compressionLevel, std::string& error) {
  if (pixmap.Empty() || pixmap.pixels.size() != size_t(pixmap.width) * size_t(pixmap.height)) {
    error = "empty picture";
    return std::nullopt;
  }
  // Levels outside 0 to 9 are clamped: 12 becomes 9 and -1 becomes 0.
  const int level = std::clamp(compressionLevel, 0, 9);
  std::vector<uint8_t> rgba(pixmap.pixels.size() * 4);
  for (size_t i = 0; i < pixmap.pixels.size(); ++i) {
    const uint32_t c = pixmap.pixels[i];
    rgba[i * 4 + 0] = uint8_t(RedOf(c));
    rgba[i * 4 + 1] = uint8_t(GreenOf(c));
    rgba[i * 4 + 2] = uint8_t(BlueOf(c));
    rgba[i * 4 + 3] = uint8_t(AlphaOf(c));
  }
  // rgba and rows must stay alive through WritePngRows, which reads the pixels through these
  // pointers.
  std::vector<png_bytep> rows(size_t(pixmap.height));
  for (int y = 0; y < pixmap.height; ++y) rows[size_t(y)] = &rgba[size_t(y) * size_t(pixmap.width) * 4];
  std::vector<uint8_t> out;
  char errorText[200] = "libpng failed";
  if (!WritePngRows(rows.data(), pixmap.width, pixmap.height, level, &out, errorText)) {
    error = errorText;
    return std::nullopt;
  }
  return out;
}

}  // namespace platform
