#pragma once
// SDL keys to the Windows virtual-key numbers the game asks about.

#include <SDL.h>

namespace platform::sdl {

// Left and right modifier keys have numbers of their own as well as the shared
// Shift/Control/Alt number.
namespace vk {
constexpr int kAlt = 18;
constexpr int kLeftShift = 160;
constexpr int kRightShift = 161;
constexpr int kLeftControl = 162;
constexpr int kRightControl = 163;
constexpr int kLeftAlt = 164;
constexpr int kRightAlt = 165;
}  // namespace vk

// The virtual-key number of a key, 0 when the game has no number for it.
// Letters and digits follow the keyboard layout, falling back to the key's
// position when the layout gives no Latin letter or digit.
int VirtualKey(SDL_Keycode key, SDL_Scancode scancode);

// The shared modifier number (16, 17 or 18) a side-specific one belongs to, else 0.
int SharedModifier(int virtualKey);

}  // namespace platform::sdl
