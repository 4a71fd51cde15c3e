// Writes the pictures of the title screen.

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/logo.h"
#include "tools/assetgen/art/title_images.h"

namespace assetgen::art {

// Each SavePng runs even when an earlier one failed, because the call sits left of the &&; the
// result is true only when all four pictures are saved.
bool WriteTitleImages(const std::string& dataDir) {
  bool ok = SavePng(PaintLogo(), dataDir, "gfx/misc/logo.png");
  ok = SavePng(PaintTitleBackdrop(), dataDir, "gfx/misc/title.png") && ok;
  ok = SavePng(PaintHalo(), dataDir, "gfx/misc/halo.png") && ok;
  ok = SavePng(PaintAsteroids(), dataDir, "gfx/misc/asteroids.png") && ok;
  return ok;
}

}  // namespace assetgen::art
