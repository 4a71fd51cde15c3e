/*
 * Records each drawing call together with a copy of the draw state and the viewport in force,
 * while the window calls only set fields and counters; Open also decides whether Flip waits on a
 * FramePacer.
 */
#include "platform/headless/null_graphics.h"

namespace platform::headless {

void NullGraphics::ForgetDrawing() {
  images.clear();
  rects.clear();
  texts.clear();
}

std::vector<std::string> NullGraphics::TextsDrawn() const {
  std::vector<std::string> out;
  for (const DrawnText& t : texts) out.push_back(t.text);
  return out;
}

bool NullGraphics::Open(const GraphicsMode& m) {
  mode = m;
  // A mode of zero or negative size is still stored and the viewport still reset to it, but the
  // window counts as not open.
  open = m.width > 0 && m.height > 0;
  viewport_ = Rect{0, 0, m.width, m.height};
  // The old pacer is dropped on each Open, so a new mode without a rate, or a graphics made
  // without ticks, flips unpaced.
  pacer_.reset();
  if (ticks_ != nullptr && m.refreshRate > 0) pacer_ = std::make_unique<FramePacer>(*ticks_, m.refreshRate);
  return open;
}

void NullGraphics::Flip() {
  if (pacer_) pacer_->WaitForNextFrame();
  ++flips;
}

void NullGraphics::DesktopSize(int* w, int* h) {
  *w = desktopWidth;
  *h = desktopHeight;
}

void NullGraphics::PlaceWindow(int left, int top) {
  windowLeft = left;
  windowTop = top;
}

bool NullGraphics::ShowMessageBox(const std::string& t, const std::string& text, MessageBoxKind kind) {
  messages.push_back({t, text, kind});
  return messageAnswer;
}

void NullGraphics::DrawImage(const Image* image, float x, float y, int frame) {
  // Like the real screen, a missing image or frame draws nothing.
  if (image != nullptr && image->HasFrame(frame)) images.push_back({image, frame, x, y, state_, false, viewport_});
}

void NullGraphics::TileImage(const Image* image, int x, int y, int frame) {
  if (image != nullptr && image->HasFrame(frame)) images.push_back({image, frame, float(x), float(y), state_, true, viewport_});
}

void NullGraphics::GrabImage(Image& image, int x, int y, int frame) {
  // A missing frame leaves the image untouched; otherwise the frame is replaced by a
  // clear-coloured pixmap of the image's size and the revision is bumped.
  if (!image.HasFrame(frame)) return;
  image.frames[size_t(frame)] = GrabPixmap(x, y, image.width, image.height);
  ++image.revision;
}

Pixmap NullGraphics::GrabPixmap(int x, int y, int w, int h) {
  const Rgb& c = state_.clearColour;
  return Pixmap(w, h, Argb(c.r, c.g, c.b));
}

}  // namespace platform::headless
