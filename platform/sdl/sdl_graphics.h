#pragma once
// The window and 2-D drawing on an SDL renderer. Everything is drawn into a
// back-buffer texture of the screen's size; Flip copies it into the window
// (letterboxed when the window is larger, as in full screen) and presents it,
// so reading pixels back always sees exactly the game's screen.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/frame_pacer.h"
#include "platform/graphics.h"
#include "platform/sdl/image_textures.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/window_layout.h"

namespace platform::sdl {

class SdlGraphics : public Graphics, public EventSink {
 public:
  // `layout` is kept current for the input's mouse coordinates.
  SdlGraphics(EventPump& pump, TickSource& ticks, WindowLayout& layout);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  bool Open(const GraphicsMode& mode) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear() override;
  void Flip() override;

  void SetWindowTitle(const std::string& title) override;
  void SetWindowIcon(const std::string& iconPath) override;
  void RemoveCloseCommand() override;
  void DesktopSize(int* width, int* height) override;
  void PlaceWindow(int left, int top) override;
  bool ShowMessageBox(const std::string& title, const std::string& text, MessageBoxKind kind) override;

  void SetViewport(const Rect& viewport) override;
  Rect Viewport() const override { return viewport_; }

  void DrawImage(const Image* image, float x, float y, int frame) override;
  void TileImage(const Image* image, int x, int y, int frame) override;
  void DrawRect(int x, int y, int w, int h) override;
  void DrawText(int x, int y, const std::string& text) override;

  void GrabImage(Image& image, int x, int y, int frame) override;
  Pixmap GrabPixmap(int x, int y, int w, int h) override;

  void HandleEvent(const SDL_Event& event) override;

  // True once the window was asked to close while its close command was still
  // there; the owner decides what to do about it.
  bool CloseRequested() const { return closeRequested_; }
  bool IsOpen() const { return renderer_ != nullptr; }
  // The SDL renderer in use ("opengl", "software", ...), "" when closed.
  std::string RendererName() const;
  SDL_Window* Window() const { return window_; }
  // The picture last set as the window's icon, null when none was.
  const Pixmap* IconPicture() const { return icon_ ? &*icon_ : nullptr; }

 private:
  void Close();
  bool CreateRenderer(Driver driver);
  bool CanDraw() const { return renderer_ != nullptr && viewportOnScreen_; }
  void ApplyClip();
  void ApplyIcon();
  void UpdateLayout();
  void Modulate(SDL_Texture* texture) const;
  SDL_BlendMode Blend() const;

  EventPump& pump_;
  TickSource& ticks_;
  WindowLayout& layout_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* backBuffer_ = nullptr;
  SDL_Texture* glyphs_ = nullptr;
  bool backBufferSmooth_ = false;
  std::shared_ptr<RendererLife> life_;
  std::unique_ptr<FramePacer> pacer_;
  int width_ = 0;
  int height_ = 0;
  Rect viewport_;
  bool viewportOnScreen_ = true;
  std::string title_;
  std::optional<Pixmap> icon_;
  bool closeRemoved_ = false;
  bool closeRequested_ = false;
};

}  // namespace platform::sdl
