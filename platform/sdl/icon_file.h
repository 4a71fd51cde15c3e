#pragma once
// Windows icon (.ico) files: the picture for the window's icon. Pure decoding,
// no window system involved.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform::sdl {

// Decodes the largest picture of an icon file. Entries may hold PNG data or a
// 32-bit or 24-bit bitmap with its AND mask. No value when the file is not an
// icon or its largest picture cannot be decoded; `error` then says why.
std::optional<Pixmap> DecodeIcon(const std::vector<uint8_t>& bytes, std::string& error);

// Reads and decodes an icon file.
std::optional<Pixmap> LoadIcon(const std::string& path, std::string& error);

}  // namespace platform::sdl
