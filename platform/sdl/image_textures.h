#pragma once
// The renderer's copies of an image's frames, made when first drawn and
// refreshed when the image's pixels change.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/image.h"

namespace platform::sdl {

// Shared by a renderer and every texture made on it. SDL frees a renderer's
// textures with the renderer, so once `renderer` is null they must not be
// freed again; textures of an earlier renderer are simply made anew.
struct RendererLife {
  SDL_Renderer* renderer = nullptr;
};

class ImageTextures : public BackendTexture {
 public:
  explicit ImageTextures(std::shared_ptr<RendererLife> life) : life_(std::move(life)) {}
  ~ImageTextures() override;
  ImageTextures(const ImageTextures&) = delete;
  ImageTextures& operator=(const ImageTextures&) = delete;

  bool BelongsTo(const std::shared_ptr<RendererLife>& life) const { return life_ == life; }
  void MarkAllStale();
  // The texture of a frame, uploaded from the image when missing or stale.
  // Null when the renderer refuses it.
  SDL_Texture* Frame(const Image& image, int frame);
  // Chooses smooth or blocky scaling for the next draw of a frame's texture.
  void SetSmooth(SDL_Texture* texture, int frame, bool smooth);

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    bool stale = true;
    bool smooth = false;
  };
  void Resize(size_t frames);
  std::shared_ptr<RendererLife> life_;
  std::vector<Slot> slots_;
};

// The textures of an image on the renderer of `life`, replacing those of any
// other renderer and marking them stale when the image's revision moved on.
ImageTextures& TexturesOf(const Image& image, const std::shared_ptr<RendererLife>& life);

}  // namespace platform::sdl
