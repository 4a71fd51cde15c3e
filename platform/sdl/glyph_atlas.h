#pragma once
// The built-in font as one texture: white glyph pixels on transparency, so that
// colour and alpha modulation give text of any colour.

#include <SDL.h>

namespace platform::sdl {

// A row of all 96 glyphs, 8 x 16 each. Null when the renderer refuses it.
SDL_Texture* CreateGlyphAtlas(SDL_Renderer* renderer);

// Where a character's glyph lies in the atlas (unknown characters show "?").
SDL_Rect GlyphCell(unsigned char character);

}  // namespace platform::sdl
