#pragma once
// The window and 2-D drawing. Game code reaches the screen only through this.

#include <string>

#include "platform/draw_state.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace platform {

enum class Driver { OpenGL, Direct3D };

struct GraphicsMode {
  int width = 640;
  int height = 480;
  int depth = 0;         // 0 = a window, otherwise full screen at that depth
  int refreshRate = -1;  // above 0: ask for that rate and pace flips to it
  Driver driver = Driver::OpenGL;
};

enum class MessageBoxKind { Ok, YesNo };

class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual bool Open(const GraphicsMode& mode) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Clear() = 0;  // with the state's clear colour, inside the viewport
  // Presents the frame, paced to the refresh rate when one was asked for.
  virtual void Flip() = 0;

  // Window dressing.
  virtual void SetWindowTitle(const std::string& title) = 0;
  virtual void SetWindowIcon(const std::string& iconPath) = 0;
  // After this the window's close command does nothing.
  virtual void RemoveCloseCommand() = 0;
  virtual void DesktopSize(int* width, int* height) = 0;
  virtual void PlaceWindow(int left, int top) = 0;
  // True for OK or Yes.
  virtual bool ShowMessageBox(const std::string& title, const std::string& text, MessageBoxKind kind) = 0;

  // Drawing outside the viewport is clipped.
  virtual void SetViewport(const Rect& viewport) = 0;
  virtual Rect Viewport() const = 0;

  DrawState& State() { return state_; }
  const DrawState& State() const { return state_; }

  // Draws a frame at (x, y) less the handle, with the state's rotation, scale,
  // colour, alpha and blend. A null image or a missing frame draws nothing.
  virtual void DrawImage(const Image* image, float x, float y, int frame) = 0;
  // Fills the viewport with copies of a frame aligned to (x, y).
  virtual void TileImage(const Image* image, int x, int y, int frame) = 0;
  virtual void DrawRect(int x, int y, int w, int h) = 0;
  // Text in the built-in 8 x 16 font, in the state's colour and alpha.
  virtual void DrawText(int x, int y, const std::string& text) = 0;

  // Copies the screen rectangle at (x, y) of the image's size into a frame.
  virtual void GrabImage(Image& image, int x, int y, int frame) = 0;
  virtual Pixmap GrabPixmap(int x, int y, int w, int h) = 0;

  static int TextWidth(const std::string& text) { return 8 * int(text.size()); }
  static int TextHeight(const std::string&) { return 16; }

 protected:
  DrawState state_;
};

}  // namespace platform
