/*
 * Keeps keyboard and mouse state from SDL events: a held flag and a hit counter for each virtual
 * key and each button, and a bounded queue of typed character codes. Every query first calls
 * PumpCheaply so the state is current, and hit queries return the count and reset it to zero.
 * Mouse positions are mapped from window to picture coordinates through the layout the graphics
 * keeps up to date. A side-specific modifier also drives its shared Shift, Control or Alt number.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/sdl/key_codes.h"
#include "platform/sdl/typed_text.h"

namespace platform::sdl {
namespace {

// SDL numbers the middle button 2 and the right 3; the game the other way round.
int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

// Editing keys reach the typed-character queue as their control codes.
int ControlCode(int virtualKey) {
  switch (virtualKey) {
    case key::kBackspace:
    case key::kTab:
    case key::kEnter:
    case key::kEscape:
      return virtualKey;
    default:
      return 0;
  }
}

}  // namespace

SdlInput::SdlInput(EventPump& pump, const WindowLayout& layout) : pump_(pump), layout_(layout) {
  pump_.AddSink(this);
}

SdlInput::~SdlInput() { pump_.RemoveSink(this); }

// Returns the presses since the last ask and resets the count; a key outside the table gives 0.
int SdlInput::KeyHit(int key) {
  pump_.PumpCheaply();
  if (key < 0 || key >= kKeyCount) return 0;
  int hits = keyHits_[size_t(key)];
  keyHits_[size_t(key)] = 0;
  return hits;
}

bool SdlInput::KeyDown(int key) {
  pump_.PumpCheaply();
  if (key < 0 || key >= kKeyCount) return false;
  return keyDown_[size_t(key)];
}

// First in, first out; 0 when nothing is queued.
int SdlInput::NextChar() {
  pump_.PumpCheaply();
  if (chars_.empty()) return 0;
  int code = chars_.front();
  chars_.pop_front();
  return code;
}

// Held flags are kept, so a key still held reads as down.
void SdlInput::FlushKeys() {
  pump_.PumpCheaply();
  keyHits_.fill(0);
  chars_.clear();
}

int SdlInput::MouseX() {
  pump_.PumpCheaply();
  return mouseX_;
}

int SdlInput::MouseY() {
  pump_.PumpCheaply();
  return mouseY_;
}

int SdlInput::MouseHit(int button) {
  pump_.PumpCheaply();
  // Index 0 is unused; buttons run from 1 to kButtonCount - 1.
  if (button < 1 || button >= kButtonCount) return 0;
  int hits = buttonHits_[size_t(button)];
  buttonHits_[size_t(button)] = 0;
  return hits;
}

bool SdlInput::MouseDown(int button) {
  pump_.PumpCheaply();
  if (button < 1 || button >= kButtonCount) return false;
  return buttonDown_[size_t(button)];
}

void SdlInput::ShowPointer(bool shown) {
  // Does nothing before the video subsystem is up.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = event.type == SDL_KEYDOWN;
      int virtualKey = VirtualKey(event.key.keysym.sym, event.key.keysym.scancode);
      // A key without a number is not tracked, and ControlCode(0) gives 0, so nothing is queued
      // for it either.
      if (virtualKey != 0) KeyChanged(virtualKey, down, event.key.repeat != 0);
      // Held editing keys repeat in the typed text, as they do in any text field.
      if (down && ControlCode(virtualKey) != 0) QueueChar(ControlCode(virtualKey));
      break;
    }
    case SDL_TEXTINPUT:
      for (int code : TypedCodes(event.text.text)) QueueChar(code);
      break;
    case SDL_MOUSEMOTION:
      MouseMoved(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Button events move the pointer too, so a click reads the right position even without a
      // motion event.
      MouseMoved(event.button.x, event.button.y);
      int button = GameButton(event.button.button);
      if (button == 0) break;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A hit counts only when the button goes from up to down, so two downs in a row count once.
      if (down && !buttonDown_[size_t(button)]) ++buttonHits_[size_t(button)];
      buttonDown_[size_t(button)] = down;
      break;
    }
    default:
      break;
  }
}

void SdlInput::KeyChanged(int virtualKey, bool down, bool repeat) {
  if (virtualKey <= 0 || virtualKey >= kKeyCount) return;
  int shared = SharedModifier(virtualKey);
  // A hit is a fresh press; the keyboard's own repeat does not count.
  if (down && !repeat && !keyDown_[size_t(virtualKey)]) {
    ++keyHits_[size_t(virtualKey)];
    // With left Shift held, pressing right Shift counts a hit for right Shift but none for the
    // shared Shift, which is already down.
    if (shared != 0 && !keyDown_[size_t(shared)]) ++keyHits_[size_t(shared)];
  }
  keyDown_[size_t(virtualKey)] = down;
  if (shared != 0) {
    // The shared number stays down while either side is held.
    bool either = false;
    // Scans the six side-specific numbers; releasing left Shift while right Shift is held leaves
    // the shared Shift down.
    for (int side = vk::kLeftShift; side <= vk::kRightAlt; ++side) {
      if (SharedModifier(side) == shared && keyDown_[size_t(side)]) either = true;
    }
    keyDown_[size_t(shared)] = either;
  }
}

void SdlInput::QueueChar(int code) {
  // Codes beyond kMaxQueuedChars are dropped.
  if (chars_.size() < kMaxQueuedChars) chars_.push_back(code);
}

// Writes the picture coordinates straight into mouseX_ and mouseY_.
void SdlInput::MouseMoved(int windowX, int windowY) { WindowToPicture(layout_, windowX, windowY, &mouseX_, &mouseY_); }

}  // namespace platform::sdl
