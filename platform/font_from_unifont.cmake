# Writes the C++ table of the built-in font from a Unifont .hex file.
# Usage: cmake -DHEX_FILE=unifont.hex -DOUTPUT=font_glyphs.cpp -P font_from_unifont.cmake
# Each line of the file is "XXXX:" and 32 hex digits for an 8 x 16 glyph (16 rows of
# one byte, top row first, the high bit leftmost), or 64 digits for a wide glyph.
if(NOT EXISTS "${HEX_FILE}")
  message(FATAL_ERROR "Unifont file ${HEX_FILE} is missing (Debian package 'unifont').")
endif()

file(STRINGS "${HEX_FILE}" lines REGEX "^00[2-7][0-9A-Fa-f]:[0-9A-Fa-f]+$")

set(body "")
set(found 0)
foreach(code RANGE 32 127)
  math(EXPR code_hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${code_hex}" 2 -1 digits)
  string(TOUPPER "${digits}" digits)
  set(key "00${digits}")
  set(glyph "")
  foreach(line IN LISTS lines)
    string(TOUPPER "${line}" upper)
    if(upper MATCHES "^${key}:([0-9A-F]+)$")
      set(glyph "${CMAKE_MATCH_1}")
      break()
    endif()
  endforeach()
  string(LENGTH "${glyph}" length)
  if(NOT length EQUAL 32)
    # Absent or double-width: only DEL may be missing; it stays blank.
    if(NOT code EQUAL 127)
      message(FATAL_ERROR "Unifont file ${HEX_FILE} has no 8 x 16 glyph for character ${code}.")
    endif()
    set(glyph "00000000000000000000000000000000")
  else()
    math(EXPR found "${found} + 1")
  endif()
  string(REGEX REPLACE "([0-9A-F][0-9A-F])" "0x\\1," row_bytes "${glyph}")
  string(APPEND body "    {${row_bytes}},  // ${code}\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${HEX_FILE}; do not edit.
#include <cstdint>

#include \"platform/font.h\"

namespace platform {

extern const uint8_t kFontGlyphs[kGlyphCount][kGlyphHeight] = {
${body}};

}  // namespace platform
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
message(STATUS "Built-in font: ${found} glyphs taken from ${HEX_FILE}")
