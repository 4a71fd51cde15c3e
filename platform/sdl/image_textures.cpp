/*
 * Keeps one renderer texture for each frame of an image and uploads a frame's pixels only when its
 * slot is stale. TexturesOf attaches an ImageTextures to the image, replaces it when it belongs to
 * another renderer, and marks every slot stale once the image's revision moves on. Frame then
 * creates, remakes or updates the slot's texture, and SetSmooth switches its scaling. Textures are
 * destroyed only while the shared renderer still exists.
 */
#include "platform/sdl/image_textures.h"

#include <cstdio>

namespace platform::sdl {

ImageTextures::~ImageTextures() { Resize(0); }

void ImageTextures::Resize(size_t frames) {
  while (slots_.size() > frames) {
    // Once the renderer is gone, SDL has already freed these textures, so only the slot is
    // dropped.
    if (slots_.back().texture != nullptr && life_->renderer != nullptr) SDL_DestroyTexture(slots_.back().texture);
    slots_.pop_back();
  }
  // New slots start stale, so the first Frame call on each one uploads.
  slots_.resize(frames);
}

void ImageTextures::MarkAllStale() {
  for (Slot& slot : slots_) slot.stale = true;
}

SDL_Texture* ImageTextures::Frame(const Image& image, int frame) {
  if (life_->renderer == nullptr || !image.HasFrame(frame)) return nullptr;
  // When the frame count changes, the slots are resized. Surviving slots keep their textures and
  // flags.
  if (slots_.size() != image.frames.size()) Resize(image.frames.size());
  Slot& slot = slots_[size_t(frame)];
  const Pixmap& pixels = image.frames[size_t(frame)];
  if (pixels.Empty()) return nullptr;
  if (!slot.stale) return slot.texture;  // null when the renderer refused it

  if (slot.texture != nullptr) {
    int w = 0, h = 0;
    SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
    // A texture of a different size cannot take the new pixels, so it is remade. One of the same
    // size is updated in place.
    if (w != pixels.width || h != pixels.height) {
      SDL_DestroyTexture(slot.texture);
      slot.texture = nullptr;
    }
  }
  if (slot.texture == nullptr) {
    slot.texture = SDL_CreateTexture(life_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     pixels.width, pixels.height);
    if (slot.texture == nullptr) {
      std::fprintf(stderr, "graphics: cannot make a %dx%d texture: %s\n", pixels.width, pixels.height,
                   SDL_GetError());
      // Not retried until the pixels change, so a refused image costs one message.
      slot.stale = false;
      return nullptr;
    }
    slot.smooth = false;
    SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeNearest);
  }
  // Pixmap pixels are 0xAARRGGBB words, which is SDL's ARGB8888.
  SDL_UpdateTexture(slot.texture, nullptr, pixels.pixels.data(), pixels.width * 4);
  slot.stale = false;
  return slot.texture;
}

void ImageTextures::SetSmooth(SDL_Texture* texture, int frame, bool smooth) {
  // Nothing happens unless the texture is the one the slot currently holds, for example after the
  // slot was remade.
  if (frame < 0 || size_t(frame) >= slots_.size() || slots_[size_t(frame)].texture != texture) return;
  Slot& slot = slots_[size_t(frame)];
  if (slot.smooth == smooth) return;
  // Draws already queued must keep the scaling they were queued with.
  SDL_RenderFlush(life_->renderer);
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  slot.smooth = smooth;
}

ImageTextures& TexturesOf(const Image& image, const std::shared_ptr<RendererLife>& life) {
  auto* textures = dynamic_cast<ImageTextures*>(image.texture.get());
  // A texture set of another renderer or another backend type is replaced, and the fresh set
  // starts with every slot stale.
  if (textures == nullptr || !textures->BelongsTo(life)) {
    auto fresh = std::make_shared<ImageTextures>(life);
    textures = fresh.get();
    image.texture = std::move(fresh);
    image.textureRevision = image.revision;
  }
  if (image.textureRevision != image.revision) {
    textures->MarkAllStale();
    image.textureRevision = image.revision;
  }
  return *textures;
}

}  // namespace platform::sdl
