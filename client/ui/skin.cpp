// Widget skins: a folder of eight pictures under "gfx/skins/", seven palette
// colours among them. A skin is taken whole or not at all.

#include <iostream>

#include "client/net/message_log.h"
#include "client/shell/game.h"
#include "client/ui/skin_list.h"
#include "client/ui/toolkit.h"
#include "platform/files.h"

namespace ui {

namespace {

// Magenta is the mask colour for every part loaded, and it is also set on the graphics state.
constexpr platform::Rgb kMagenta{255, 0, 255};
constexpr int kFlagsForParts = platform::kImageMasked | platform::kImageMipmapped;  // 5
// The palette swatches are sampled at (8 + 16 i, 8), i = 0 to 6.
constexpr int kSwatchPitch = 16;
// The swatch centres lie at x = 8, 24 … 104 and y = 8.
constexpr int kSwatchCentre = 8;
constexpr int kPaletteRows = 7;

// The member pointer in slot lets one loop fill each field of Skin from its own file.
struct Part {
  const char* file;
  int cellW, cellH, frames;  // 0 x 0: one frame, the whole picture
  platform::ImageRef Skin::*slot;
  int flags;
};

// The parts are read in this order, and the first one missing or unreadable stops the whole load.
// The cursor alone is loaded without mipmaps.
constexpr Part kParts[] = {
    {"/bar.png", 0, 0, 1, &Skin::bar, kFlagsForParts},
    {"/x.png", 19, 15, 3, &Skin::close, kFlagsForParts},
    {"/buttons.png", 16, 15, 6, &Skin::titleButtons, kFlagsForParts},
    {"/check.png", 13, 13, 5, &Skin::check, kFlagsForParts},
    {"/tab.png", 0, 0, 1, &Skin::tab, kFlagsForParts},
    {"/button.png", 55, 22, 3, &Skin::button, kFlagsForParts},
    {"/cursor.png", 0, 0, 1, &Skin::cursor, platform::kImageMasked},
};

// A cell width of 0 loads the file as a single image. Otherwise it is cut into cells and the
// frames from 0 are loaded.
platform::ImageRef LoadPart(const std::string& path, const Part& part) {
  if (part.cellW == 0) return platform::LoadImage(path, part.flags, kMagenta);
  return platform::LoadAnimImage(path, part.cellW, part.cellH, 0, part.frames, part.flags, kMagenta);
}

// Fills `skin` from the folder; on a refusal says why in `reason` and leaves the
// half-built skin to be thrown away.
bool ReadSkin(const std::string& folder, Skin& skin, std::string& reason) {
  for (const Part& part : kParts) {
    const std::string path = folder + part.file;
    if (platform::FileType(path) != platform::FileKind::File) {
      // Adding 1 skips the leading "/", so the message reads "it has no x.png".
      reason = "it has no " + std::string(part.file + 1);
      return false;
    }
    skin.*part.slot = LoadPart(path, part);
    // An empty image reference means the file could not be read as a picture.
    if (!(skin.*part.slot)) {
      reason = std::string(part.file + 1) + " is not a picture";
      return false;
    }
  }
  const std::string colours = folder + "/colors.png";
  if (platform::FileType(colours) != platform::FileKind::File) {
    reason = "it has no colors.png";
    return false;
  }
  const auto swatches = platform::LoadPixmap(colours);
  if (!swatches) {
    reason = "colors.png is not a picture";
    return false;
  }
  // Checking only the farthest swatch, (104, 8), is enough to guard all seven reads.
  if (!swatches->Contains(kSwatchCentre + kSwatchPitch * (kPaletteRows - 1), kSwatchCentre)) {
    reason = "colors.png is too small for seven colour swatches";
    return false;
  }
  for (int i = 0; i < kPaletteRows; ++i) {
    const uint32_t pixel = swatches->Get(kSwatchCentre + kSwatchPitch * i, kSwatchCentre);
    skin.skinPalette[size_t(i)] = {platform::RedOf(pixel), platform::GreenOf(pixel), platform::BlueOf(pixel)};
  }
  return true;
}

}  // namespace

// The skin is built in a local Skin and moved into game.ui.skin only after every part has loaded,
// so a refusal leaves the skin in use untouched. Each refusal is written to stderr and to the
// message log.
bool LoadSkin(Game& game, const std::string& name) {
  // The mask colour is set before any checks, so it changes even when the skin is refused.
  game.graphics().State().maskColour = kMagenta;
  const std::string folder = "gfx/skins/" + name;
  Skin skin;
  std::string reason;
  // An empty name is refused before any folder is looked up.
  if (name.empty()) {
    reason = "no skin is named";
  } else if (platform::FileType(folder) != platform::FileKind::Folder) {
    reason = "there is no folder " + folder;
  } else if (ReadSkin(folder, skin, reason)) {
    game.ui.skin = std::move(skin);
    return true;
  }
  const std::string message = "Skin \"" + name + "\" refused: " + reason;
  std::cerr << message << "\n";
  net::AddMessage(game, message);
  return false;
}

// If the named skin fails, each other folder is tried in list order. The first one that loads is
// saved as the setting, and the result is false only when none loads.
bool LoadStartSkin(Game& game, const std::string& name) {
  if (LoadSkin(game, name)) return true;
  for (const std::string& other : ListSkinFolders())
    if (other != name && LoadSkin(game, other)) {
      std::cerr << "Using the skin \"" << other << "\" instead\n";
      game.settings.skinName = other;
      return true;
    }
  return false;
}

}  // namespace ui
