#pragma once
// Graphics with no screen: every drawing call is recorded with the state it
// was made in, so a test can check what a frame would have shown.

#include <memory>
#include <string>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/graphics.h"

namespace platform::headless {

struct DrawnImage {
  const Image* image;
  int frame;
  float x, y;
  DrawState state;
  bool tiled;  // by TileImage
  Rect viewport;  // the clip in force
};
struct DrawnRect {
  int x, y, w, h;
  DrawState state;
};
struct DrawnText {
  int x, y;
  std::string text;
  DrawState state;
};
struct ShownMessage {
  std::string title, text;
  MessageBoxKind kind;
};

class NullGraphics : public Graphics {
 public:
  // With `ticks`, a refresh rate paces Flip on them as the real screen would.
  explicit NullGraphics(TickSource* ticks = nullptr) : ticks_(ticks) {}

  // Settings a test may change.
  int desktopWidth = 1024, desktopHeight = 768;
  bool messageAnswer = true;  // what every message box answers

  // What happened.
  GraphicsMode mode;
  bool open = false;
  int flips = 0, clears = 0;
  std::vector<DrawnImage> images;
  std::vector<DrawnRect> rects;
  std::vector<DrawnText> texts;
  std::vector<ShownMessage> messages;
  std::string title, iconPath;
  bool closeRemoved = false;
  int windowLeft = -1, windowTop = -1;

  // Forgets the drawing calls (not the window's state), e.g. between frames.
  void ForgetDrawing();
  // The texts drawn, in order, for quick checks.
  std::vector<std::string> TextsDrawn() const;

  bool Open(const GraphicsMode& m) override;
  int Width() const override { return mode.width; }
  int Height() const override { return mode.height; }
  void Clear() override { ++clears; }
  void Flip() override;
  void SetWindowTitle(const std::string& t) override { title = t; }
  void SetWindowIcon(const std::string& path) override { iconPath = path; }
  void RemoveCloseCommand() override { closeRemoved = true; }
  void DesktopSize(int* w, int* h) override;
  void PlaceWindow(int left, int top) override;
  bool ShowMessageBox(const std::string& t, const std::string& text, MessageBoxKind kind) override;
  void SetViewport(const Rect& v) override { viewport_ = v; }
  Rect Viewport() const override { return viewport_; }
  void DrawImage(const Image* image, float x, float y, int frame) override;
  void TileImage(const Image* image, int x, int y, int frame) override;
  void DrawRect(int x, int y, int w, int h) override { rects.push_back({x, y, w, h, state_}); }
  void DrawText(int x, int y, const std::string& text) override { texts.push_back({x, y, text, state_}); }
  // Grabs read the clear colour, as from a freshly cleared screen.
  void GrabImage(Image& image, int x, int y, int frame) override;
  Pixmap GrabPixmap(int x, int y, int w, int h) override;

 private:
  TickSource* ticks_;
  std::unique_ptr<FramePacer> pacer_;
  Rect viewport_{0, 0, 640, 480};
};

}  // namespace platform::headless
