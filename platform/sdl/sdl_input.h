#pragma once
// Keyboard and mouse from SDL events, kept as the polled state the game asks for.

#include <array>
#include <deque>

#include "platform/input.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/window_layout.h"

namespace platform::sdl {

class SdlInput : public Input, public EventSink {
 public:
  // `layout` maps window positions to screen pixels; the graphics keep it current.
  SdlInput(EventPump& pump, const WindowLayout& layout);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  int KeyHit(int key) override;
  bool KeyDown(int key) override;
  int NextChar() override;
  void FlushKeys() override;
  int MouseX() override;
  int MouseY() override;
  int MouseHit(int button) override;
  bool MouseDown(int button) override;
  void ShowPointer(bool shown) override;

  void HandleEvent(const SDL_Event& event) override;

  // Typed characters beyond this many wait nowhere: the newest are dropped.
  static constexpr size_t kMaxQueuedChars = 256;

 private:
  static constexpr int kKeyCount = 256;
  static constexpr int kButtonCount = 4;  // index 1 left, 2 right, 3 middle

  void KeyChanged(int virtualKey, bool down, bool repeat);
  void QueueChar(int code);
  void MouseMoved(int windowX, int windowY);

  EventPump& pump_;
  const WindowLayout& layout_;
  std::array<bool, kKeyCount> keyDown_{};
  std::array<int, kKeyCount> keyHits_{};
  std::deque<int> chars_;
  std::array<bool, kButtonCount> buttonDown_{};
  std::array<int, kButtonCount> buttonHits_{};
  int mouseX_ = 0;
  int mouseY_ = 0;
};

}  // namespace platform::sdl
