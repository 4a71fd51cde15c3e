/*
 * Translates SDL key events into the game's key numbers. VirtualKey tries the letter, digit and
 * F-key ranges, then the keypad digits and the named-key table. Only when none of these match does
 * it fall back to the physical position of letter and digit keys. SharedModifier folds the left
 * and right shift, control and alt keys into one modifier number each.
 */
#include "platform/sdl/key_codes.h"

#include "platform/input.h"

namespace platform::sdl {
namespace {

struct KeyPair {
  SDL_Keycode sdl;
  int vk;
};

// Keys whose number does not follow from a range.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, key::kBackspace},
    {SDLK_TAB, key::kTab},
    {SDLK_RETURN, key::kEnter},
    {SDLK_KP_ENTER, key::kEnter},
    {SDLK_RETURN2, key::kEnter},
    {SDLK_ESCAPE, key::kEscape},
    {SDLK_SPACE, key::kSpace},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, key::kLeft},
    {SDLK_UP, key::kUp},
    {SDLK_RIGHT, key::kRight},
    {SDLK_DOWN, key::kDown},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, key::kDelete},
    {SDLK_LSHIFT, vk::kLeftShift},
    {SDLK_RSHIFT, vk::kRightShift},
    {SDLK_LCTRL, vk::kLeftControl},
    {SDLK_RCTRL, vk::kRightControl},
    {SDLK_LALT, vk::kLeftAlt},
    {SDLK_RALT, vk::kRightAlt},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    // The US-layout punctuation keys (the OEM numbers).
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// Listed one by one so the result does not depend on how SDL numbers these keys. Index i gives 96
// + i.
constexpr SDL_Keycode kKeypadDigits[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                         SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};

// Reached only for keys whose keycode fits no range or table. It maps letters and digits by their
// scancode position.
int ByPosition(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return key::kA + (scancode - SDL_SCANCODE_A);
  // Scancodes run from 1 to 9 and then 0, unlike keycodes, so 0 is handled separately.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return key::k0 + 1 + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return key::k0;
  return 0;
}

}  // namespace

int VirtualKey(SDL_Keycode sdlKey, SDL_Scancode scancode) {
  // Letter keycodes are lowercase, so 'a' through 'z' map in order onto the game's letter range.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return key::kA + (sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return key::k0 + (sdlKey - SDLK_0);
  // F13 and higher match nothing here, fall through both tables, and end at ByPosition, which
  // returns 0.
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return key::kF1 + (sdlKey - SDLK_F1);
  for (int i = 0; i < 10; ++i) {
    if (sdlKey == kKeypadDigits[i]) return 96 + i;
  }
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.sdl == sdlKey) return pair.vk;
  }
  // A result of 0 means the event has no game key.
  return ByPosition(scancode);
}

// Returns 0 for any key that is not one of the six side-specific modifiers.
int SharedModifier(int virtualKey) {
  switch (virtualKey) {
    case vk::kLeftShift:
    case vk::kRightShift:
      return key::kShift;
    case vk::kLeftControl:
    case vk::kRightControl:
      return key::kControl;
    case vk::kLeftAlt:
    case vk::kRightAlt:
      return vk::kAlt;
    default:
      return 0;
  }
}

}  // namespace platform::sdl
