#pragma once
// Writing a picture through the outside optimiser: the picture is saved as
// "tmp.png" in the current folder, "pngcrush tmp.png <output>" writes the
// optimised copy, and "tmp.png" is deleted.

#include <optional>
#include <string>

#include "platform/pixmap.h"
#include "platform/process.h"

namespace suitcolor {

inline constexpr const char* kScratchFile = "tmp.png";
inline constexpr const char* kOptimiser = "pngcrush";

// No value when `output` now holds the picture. Otherwise a sentence for the user
// saying what went wrong; then neither "tmp.png" nor a partial output is left,
// and whatever file was at `output` before is there as it was.
std::optional<std::string> SaveOptimised(const platform::Pixmap& picture, int compressionLevel,
                                         const std::string& output, platform::ProcessRunner& runner);

}  // namespace suitcolor
