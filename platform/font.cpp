#include "platform/font.h"

namespace platform {

// Generated at build time from Unifont (font.cmake).
extern const uint8_t kFontGlyphs[kGlyphCount][kGlyphHeight];

const uint8_t* GlyphRows(int character) {
  int index = character - kFirstGlyph;
  if (index < 0 || index >= kGlyphCount) index = '?' - kFirstGlyph;
  return kFontGlyphs[index];
}

}  // namespace platform
