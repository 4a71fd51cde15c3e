#pragma once
// Polled keyboard and mouse. Keys are Windows virtual-key numbers.

namespace platform {

namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kDelete = 46;
constexpr int k0 = 48;  // "0" to "9" are 48 to 57
constexpr int kA = 65;  // "A" to "Z" are 65 to 90
constexpr int kF1 = 112;  // F1 to F12 are 112 to 123
}  // namespace key

class Input {
 public:
  virtual ~Input() = default;
  // Presses since the last query of that key.
  virtual int KeyHit(int key) = 0;
  virtual bool KeyDown(int key) = 0;
  // The next typed character, 0 when none is waiting.
  virtual int NextChar() = 0;
  // Forgets pending key presses and typed characters.
  virtual void FlushKeys() = 0;

  virtual int MouseX() = 0;
  virtual int MouseY() = 0;
  // Button 1 left, 2 right, 3 middle. Presses since the last query of that button.
  virtual int MouseHit(int button) = 0;
  virtual bool MouseDown(int button) = 0;
  virtual void ShowPointer(bool shown) = 0;
};

}  // namespace platform
