/*
 * Builds one texture that holds every built-in glyph side by side, and finds where a character's
 * glyph lies in it. CreateGlyphAtlas turns each glyph's rows (one byte per row, with the leftmost
 * pixel in the top bit) into opaque white words on a transparent background. GlyphCell returns the
 * rectangle of the matching cell.
 */
#include "platform/sdl/glyph_atlas.h"

#include <vector>

#include "platform/font.h"

namespace platform::sdl {

SDL_Texture* CreateGlyphAtlas(SDL_Renderer* renderer) {
  const int width = kGlyphWidth * kGlyphCount;
  std::vector<Uint32> pixels(size_t(width) * kGlyphHeight, 0);
  for (int g = 0; g < kGlyphCount; ++g) {
    const uint8_t* rows = GlyphRows(kFirstGlyph + g);
    for (int y = 0; y < kGlyphHeight; ++y) {
      for (int x = 0; x < kGlyphWidth; ++x) {
        // Bit 7 is column 0. Unset bits keep the value 0, which is fully transparent.
        if ((rows[y] >> (7 - x)) & 1) pixels[size_t(y) * width + size_t(g * kGlyphWidth + x)] = 0xFFFFFFFFu;
      }
    }
  }
  SDL_Texture* atlas =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, kGlyphHeight);
  if (atlas == nullptr) return nullptr;
  SDL_UpdateTexture(atlas, nullptr, pixels.data(), width * 4);
  // Nearest scaling keeps glyph edges hard when text is drawn larger than 8 x 16.
  SDL_SetTextureScaleMode(atlas, SDL_ScaleModeNearest);
  return atlas;
}

SDL_Rect GlyphCell(unsigned char character) {
  int glyph = (character >= kFirstGlyph && character < kFirstGlyph + kGlyphCount) ? character - kFirstGlyph
                                                                                   : '?' - kFirstGlyph;
  return SDL_Rect{glyph * kGlyphWidth, 0, kGlyphWidth, kGlyphHeight};
}

}  // namespace platform::sdl
