#include "platform/sdl/sdl_graphics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/x11_full_screen.h"

namespace platform::sdl {
namespace {

// The index of a render driver by name, -1 when this SDL has none of that name.
int RenderDriverIndex(const char* name) {
  int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

}  // namespace

SdlGraphics::SdlGraphics(EventPump& pump, TickSource& ticks, WindowLayout& layout)
    : pump_(pump), ticks_(ticks), layout_(layout) {
  pump_.AddSink(this);
}

SdlGraphics::~SdlGraphics() {
  pump_.RemoveSink(this);
  Close();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGraphics::Open(const GraphicsMode& mode) {
  Close();
  if (mode.width <= 0 || mode.height <= 0) {
    std::fprintf(stderr, "graphics: cannot open a %dx%d screen\n", mode.width, mode.height);
    return false;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "graphics: no video: %s\n", SDL_GetError());
      return false;
    }
    videoStarted_ = true;
  }
  width_ = mode.width;
  height_ = mode.height;
  // Full screen takes the desktop's own mode and letterboxes the picture into
  // it, so it works whatever modes the display offers.
  Uint32 flags = mode.depth != 0 ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags);
  if (window_ == nullptr) {
    std::fprintf(stderr, "graphics: cannot open a window: %s\n", SDL_GetError());
    Close();
    return false;
  }
  if (!CreateRenderer(mode.driver)) {
    Close();
    return false;
  }
  backBuffer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (backBuffer_ == nullptr && RendererName() != "software") {
    // A renderer that cannot draw into a texture of this size is no use; the
    // software one always can.
    std::fprintf(stderr, "graphics: %s cannot make the back buffer (%s), drawing in software\n",
                 RendererName().c_str(), SDL_GetError());
    SDL_DestroyRenderer(renderer_);
    renderer_ = SDL_CreateRenderer(window_, RenderDriverIndex("software"), SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ != nullptr) {
      backBuffer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    }
  }
  if (backBuffer_ == nullptr) {
    std::fprintf(stderr, "graphics: cannot make the back buffer: %s\n", SDL_GetError());
    Close();
    return false;
  }
  life_ = std::make_shared<RendererLife>();
  life_->renderer = renderer_;
  SDL_SetTextureBlendMode(backBuffer_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(backBuffer_, SDL_ScaleModeNearest);
  backBufferSmooth_ = false;
  glyphs_ = CreateGlyphAtlas(renderer_);
  if (glyphs_ == nullptr) std::fprintf(stderr, "graphics: no font texture: %s\n", SDL_GetError());

  SDL_SetRenderTarget(renderer_, backBuffer_);
  viewport_ = Rect{0, 0, width_, height_};
  ApplyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (icon_) ApplyIcon();
  if (mode.depth != 0) FillScreenWithoutWindowManager(window_);
  UpdateLayout();
  if (mode.refreshRate > 0) pacer_ = std::make_unique<FramePacer>(ticks_, mode.refreshRate);
  return true;
}

bool SdlGraphics::CreateRenderer(Driver driver) {
  // "Direct3D" is the game's other choice; on this platform the software
  // renderer is the dependable one to offer beside OpenGL.
  const char* wanted = driver == Driver::OpenGL ? "opengl" : "software";
  // SDL's dummy video driver has no GL; asking would only fail.
  const char* video = SDL_GetCurrentVideoDriver();
  bool screenless = video != nullptr && std::strcmp(video, "dummy") == 0;
  if (screenless) wanted = "software";
  int index = RenderDriverIndex(wanted);
  if (index >= 0) renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) {
    // No GL on this display (a bare X server, the dummy video driver): take
    // whatever can draw into a texture.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, RenderDriverIndex("software"), 0);
  if (renderer_ == nullptr) {
    std::fprintf(stderr, "graphics: no renderer: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

void SdlGraphics::Close() {
  pacer_.reset();
  if (renderer_ != nullptr) {
    // Let go of the back buffer first: SDL leaks a queued command when it
    // destroys the texture that is still the render target.
    SDL_SetRenderTarget(renderer_, nullptr);
    // The renderer frees its textures; the images' copies learn it through `life_`.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    backBuffer_ = nullptr;
    glyphs_ = nullptr;
  }
  if (life_) life_->renderer = nullptr;
  life_.reset();
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

std::string SdlGraphics::RendererName() const {
  SDL_RendererInfo info;
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
  return info.name;
}

void SdlGraphics::Flip() {
  pump_.Pump();
  if (renderer_ == nullptr) return;
  // The window's own size, which SDL reports only while no texture is the target.
  SDL_SetRenderTarget(renderer_, nullptr);
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  WindowLayout fit = FitPicture(outputW, outputH, width_, height_);
  // The pointer is read against the picture as it is presented.
  layout_ = fit;
  // Whole multiples keep hard pixels; any other stretch is smoothed so that
  // pixel columns do not come out in uneven widths.
  bool smooth = fit.w % width_ != 0 || fit.h % height_ != 0;
  if (smooth != backBufferSmooth_) {
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(backBuffer_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    backBufferSmooth_ = smooth;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect where{fit.x, fit.y, fit.w, fit.h};
  SDL_RenderCopy(renderer_, backBuffer_, nullptr, &where);
  if (pacer_) pacer_->WaitForNextFrame();
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, backBuffer_);
  // Switching targets drops the clip rectangle.
  ApplyClip();
}

void SdlGraphics::SetViewport(const Rect& viewport) {
  viewport_ = viewport;
  ApplyClip();
}

void SdlGraphics::ApplyClip() {
  if (renderer_ == nullptr) return;
  SDL_Rect clip{viewport_.x, viewport_.y, std::max(viewport_.w, 0), std::max(viewport_.h, 0)};
  SDL_Rect screen{0, 0, width_, height_};
  SDL_Rect visible;
  // Drawing stops altogether when nothing of the viewport is on screen: some
  // SDL versions read an empty clip rectangle as "no clipping".
  viewportOnScreen_ = SDL_IntersectRect(&clip, &screen, &visible) == SDL_TRUE;
  if (viewportOnScreen_) SDL_RenderSetClipRect(renderer_, &visible);
}

void SdlGraphics::UpdateLayout() {
  if (renderer_ == nullptr) return;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderTarget(renderer_, target);
  // Switching targets drops the clip rectangle.
  ApplyClip();
  layout_ = FitPicture(w, h, width_, height_);
}

}  // namespace platform::sdl
