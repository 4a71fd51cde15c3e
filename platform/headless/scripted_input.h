#pragma once
// Input that a test scripts: keys held and hit, typed characters, the mouse.
// Needs no window, so game code runs headless under it.

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "platform/input.h"

namespace platform::headless {

class ScriptedInput : public Input {
 public:
  // What a test does.
  void HoldKey(int key, bool down = true);        // held state only
  void HitKey(int key, int presses = 1);          // presses waiting for KeyHit
  void PressKey(int key);                         // a hit, and held from now on
  void ReleaseKey(int key) { HoldKey(key, false); }
  void Type(const std::string& text);             // each byte becomes one typed code
  void TypeCode(int code);                        // e.g. key::kEnter, key::kBackspace
  void MoveMouse(int x, int y);
  void HoldButton(int button, bool down = true);
  void ClickButton(int button, int presses = 1);  // presses waiting for MouseHit
  // Called with a running count each time the game reads the left button's presses,
  // which it does once at the top of every frame: a test scripts input frame by
  // frame through code that runs its own loop (the title screen).
  void SetFrameScript(std::function<void(int frame)> script) { frameScript_ = std::move(script); }
  bool PointerShown() const { return pointerShown_; }
  int Flushes() const { return flushes_; }

  // Input.
  int KeyHit(int key) override;
  bool KeyDown(int key) override;
  int NextChar() override;
  void FlushKeys() override;
  int MouseX() override { return mouseX_; }
  int MouseY() override { return mouseY_; }
  int MouseHit(int button) override;
  bool MouseDown(int button) override;
  void ShowPointer(bool shown) override { pointerShown_ = shown; }

 private:
  static constexpr int kKeyCount = 256;
  static constexpr int kButtonCount = 4;
  static bool ValidKey(int key) { return key >= 0 && key < kKeyCount; }
  static bool ValidButton(int button) { return button >= 1 && button < kButtonCount; }

  std::array<bool, kKeyCount> down_{};
  std::array<int, kKeyCount> hits_{};
  std::deque<int> chars_;
  std::array<bool, kButtonCount> buttonDown_{};
  std::array<int, kButtonCount> buttonHits_{};
  int mouseX_ = 0;
  int mouseY_ = 0;
  bool pointerShown_ = true;
  int flushes_ = 0;
  std::function<void(int)> frameScript_;
  int scriptedFrames_ = 0;
};

}  // namespace platform::headless
