/*
 * Lets a test script keyboard and mouse input: Hold, Hit, Type and Click calls set state that the
 * query methods read, and a hit count is consumed by the read that returns it. A frame script,
 * when set, runs from each MouseHit(1) with a running count, so a test can change the input
 * between polls.
 */
#include "platform/headless/scripted_input.h"

namespace platform::headless {

void ScriptedInput::HoldKey(int key, bool down) {
  if (ValidKey(key)) down_[size_t(key)] = down;
}

void ScriptedInput::HitKey(int key, int presses) {
  if (ValidKey(key) && presses > 0) hits_[size_t(key)] += presses;
}

void ScriptedInput::PressKey(int key) {
  HitKey(key, 1);
  HoldKey(key, true);
}

void ScriptedInput::Type(const std::string& text) {
  for (char c : text) chars_.push_back(static_cast<unsigned char>(c));
}

// Only the low 8 bits are queued, so 0x141 is read back as 0x41.
void ScriptedInput::TypeCode(int code) { chars_.push_back(code & 255); }

void ScriptedInput::MoveMouse(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void ScriptedInput::HoldButton(int button, bool down) {
  if (ValidButton(button)) buttonDown_[size_t(button)] = down;
}

void ScriptedInput::ClickButton(int button, int presses) {
  if (ValidButton(button) && presses > 0) buttonHits_[size_t(button)] += presses;
}

int ScriptedInput::KeyHit(int key) {
  if (!ValidKey(key)) return 0;
  int hits = hits_[size_t(key)];
  hits_[size_t(key)] = 0;
  return hits;
}

bool ScriptedInput::KeyDown(int key) { return ValidKey(key) && down_[size_t(key)]; }

int ScriptedInput::NextChar() {
  if (chars_.empty()) return 0;
  int code = chars_.front();
  chars_.pop_front();
  return code;
}

// Held keys are not released here; only pending hits and typed characters are dropped.
void ScriptedInput::FlushKeys() {
  hits_.fill(0);
  chars_.clear();
  ++flushes_;
}

int ScriptedInput::MouseHit(int button) {
  // The script runs before the button is checked and its hits read, so clicks it adds are returned
  // by this same call.
  if (button == 1 && frameScript_) frameScript_(scriptedFrames_++);
  if (!ValidButton(button)) return 0;
  int hits = buttonHits_[size_t(button)];
  buttonHits_[size_t(button)] = 0;
  return hits;
}

bool ScriptedInput::MouseDown(int button) { return ValidButton(button) && buttonDown_[size_t(button)]; }

}  // namespace platform::headless
