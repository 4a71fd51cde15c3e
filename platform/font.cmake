# The built-in font's 96 glyphs (characters 32 to 127) come from GNU Unifont, read at
# build time from Debian's `unifont` package into a generated table.
set(VURODUV_UNIFONT_HEX /usr/share/unifont/unifont.hex CACHE FILEPATH "Unifont glyph file (hex format)")
if(NOT EXISTS ${VURODUV_UNIFONT_HEX})
  message(FATAL_ERROR "The built-in font needs ${VURODUV_UNIFONT_HEX}: install the Debian package "
                      "'unifont' (scripts/install-deps.sh) or set VURODUV_UNIFONT_HEX.")
endif()

set(VURODUV_FONT_TABLE ${CMAKE_CURRENT_BINARY_DIR}/generated/font_glyphs.cpp)
add_custom_command(
  OUTPUT ${VURODUV_FONT_TABLE}
  COMMAND ${CMAKE_COMMAND} -DHEX_FILE=${VURODUV_UNIFONT_HEX} -DOUTPUT=${VURODUV_FONT_TABLE}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/font_from_unifont.cmake
  DEPENDS ${VURODUV_UNIFONT_HEX} ${CMAKE_CURRENT_SOURCE_DIR}/font_from_unifont.cmake
  COMMENT "Generating the built-in font from Unifont"
  VERBATIM)
target_sources(vuroduv_platform_core PRIVATE ${VURODUV_FONT_TABLE})
