// Drawing into the back buffer and reading it back.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/sdl_graphics.h"

namespace platform::sdl {
namespace {

Uint8 Channel(int value) { return Uint8(std::clamp(value, 0, 255)); }
Uint8 AlphaByte(float alpha) { return Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)); }

// The distance to step back from `origin` to the first tile edge at or before `edge`.
int FirstTileEdge(int edge, int origin, int size) {
  int into = (edge - origin) % size;
  if (into < 0) into += size;
  return edge - into;
}

}  // namespace

SDL_BlendMode SdlGraphics::Blend() const {
  switch (state_.blend) {
    case BlendMode::Solid:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Light:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Shade:
      return SDL_BLENDMODE_MOD;
    case BlendMode::Mask:
    case BlendMode::Alpha:
    default:
      // Masked pixels carry zero alpha, so blending also does the mask test.
      return SDL_BLENDMODE_BLEND;
  }
}

void SdlGraphics::Modulate(SDL_Texture* texture) const {
  SDL_SetTextureColorMod(texture, Channel(state_.colour.r), Channel(state_.colour.g), Channel(state_.colour.b));
  SDL_SetTextureAlphaMod(texture, AlphaByte(state_.alpha));
  SDL_SetTextureBlendMode(texture, Blend());
}

void SdlGraphics::Clear() {
  if (!CanDraw()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const Rgb& c = state_.clearColour;
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
  // A fill, not SDL_RenderClear, because clearing keeps to the viewport.
  SDL_Rect area{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
  SDL_RenderFillRect(renderer_, &area);
}

void SdlGraphics::DrawImage(const Image* image, float x, float y, int frame) {
  if (!CanDraw() || image == nullptr || !image->HasFrame(frame)) return;
  float sx = state_.scaleX;
  float sy = state_.scaleY;
  if (sx == 0.0f || sy == 0.0f) return;
  ImageTextures& textures = TexturesOf(*image, life_);
  SDL_Texture* texture = textures.Frame(*image, frame);
  if (texture == nullptr) return;
  const Pixmap& pixels = image->frames[size_t(frame)];

  // The handle lands on (x, y) and is the pivot of scaling and turning; a
  // negative scale mirrors the picture about it.
  float ax = std::fabs(sx);
  float ay = std::fabs(sy);
  float pivotX = float(sx > 0 ? image->handleX : pixels.width - image->handleX) * ax;
  float pivotY = float(sy > 0 ? image->handleY : pixels.height - image->handleY) * ay;
  SDL_FRect where{x - pivotX, y - pivotY, float(pixels.width) * ax, float(pixels.height) * ay};
  int mirror = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);

  Modulate(texture);
  // Pixel art stays crisp at its own size; filtered images smooth out only
  // when they are actually scaled or turned.
  bool transformed = ax != 1.0f || ay != 1.0f || state_.rotation != 0.0f;
  textures.SetSmooth(texture, frame, (image->flags & kImageFiltered) != 0 && transformed);
  if (state_.rotation == 0.0f && mirror == 0) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &where);
  } else {
    SDL_FPoint pivot{pivotX, pivotY};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &where, double(state_.rotation), &pivot,
                      SDL_RendererFlip(mirror));
  }
}

void SdlGraphics::TileImage(const Image* image, int x, int y, int frame) {
  if (!CanDraw() || image == nullptr || !image->HasFrame(frame)) return;
  SDL_Texture* texture = TexturesOf(*image, life_).Frame(*image, frame);
  if (texture == nullptr) return;
  const Pixmap& pixels = image->frames[size_t(frame)];
  Modulate(texture);
  // Tiles keep the picture's own size; scale, turn and handle do not apply.
  SDL_Rect screen{0, 0, width_, height_};
  SDL_Rect view{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&view, &screen, &area)) return;
  int left = FirstTileEdge(area.x, x, pixels.width);
  int top = FirstTileEdge(area.y, y, pixels.height);
  for (int ty = top; ty < area.y + area.h; ty += pixels.height) {
    for (int tx = left; tx < area.x + area.w; tx += pixels.width) {
      SDL_Rect where{tx, ty, pixels.width, pixels.height};
      SDL_RenderCopy(renderer_, texture, nullptr, &where);
    }
  }
}

void SdlGraphics::DrawRect(int x, int y, int w, int h) {
  if (!CanDraw() || w <= 0 || h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, Blend());
  const Rgb& c = state_.colour;
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), AlphaByte(state_.alpha));
  SDL_Rect area{x, y, w, h};
  SDL_RenderFillRect(renderer_, &area);
}

void SdlGraphics::DrawText(int x, int y, const std::string& text) {
  if (!CanDraw() || glyphs_ == nullptr || text.empty()) return;
  Modulate(glyphs_);
  // Solid would paint the glyph cells' transparent background; text always blends.
  if (state_.blend == BlendMode::Solid || state_.blend == BlendMode::Mask) {
    SDL_SetTextureBlendMode(glyphs_, SDL_BLENDMODE_BLEND);
  }
  int penX = x;
  for (char c : text) {
    SDL_Rect cell = GlyphCell(static_cast<unsigned char>(c));
    SDL_Rect where{penX, y, cell.w, cell.h};
    if (where.x < width_ && where.x + where.w > 0) SDL_RenderCopy(renderer_, glyphs_, &cell, &where);
    penX += cell.w;
  }
}

Pixmap SdlGraphics::GrabPixmap(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return Pixmap();
  // What lies off the screen reads as opaque black.
  Pixmap grabbed(w, h, Argb(0, 0, 0));
  if (renderer_ == nullptr) return grabbed;
  SDL_Rect wanted{x, y, w, h};
  SDL_Rect screen{0, 0, width_, height_};
  SDL_Rect part;
  if (!SDL_IntersectRect(&wanted, &screen, &part)) return grabbed;
  std::vector<Uint32> rows(size_t(part.w) * size_t(part.h));
  if (SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, rows.data(), part.w * 4) != 0) {
    std::fprintf(stderr, "graphics: cannot read the screen: %s\n", SDL_GetError());
    return grabbed;
  }
  for (int row = 0; row < part.h; ++row) {
    for (int col = 0; col < part.w; ++col) {
      grabbed.Set(part.x - x + col, part.y - y + row, rows[size_t(row) * size_t(part.w) + size_t(col)] | 0xFF000000u);
    }
  }
  return grabbed;
}

void SdlGraphics::GrabImage(Image& image, int x, int y, int frame) {
  if (!image.HasFrame(frame)) return;
  Pixmap& target = image.frames[size_t(frame)];
  int w = target.Empty() ? image.width : target.width;
  int h = target.Empty() ? image.height : target.height;
  Pixmap grabbed = GrabPixmap(x, y, w, h);
  if (grabbed.Empty()) return;
  // A masked image treats the mask colour as see-through, as if it had been loaded.
  if ((image.flags & kImageMasked) != 0) {
    const Rgb& mask = state_.maskColour;
    uint32_t maskPixel = Argb(mask.r, mask.g, mask.b);
    for (uint32_t& p : grabbed.pixels) {
      if (p == maskPixel) p &= 0x00FFFFFFu;
    }
  }
  target = std::move(grabbed);
  ++image.revision;
}

}  // namespace platform::sdl
