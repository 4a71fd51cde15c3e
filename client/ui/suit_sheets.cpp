/*
 * Loads a suit colour's animation sheet into the UI's per-colour table and takes the player's name
 * tag colour from one pixel of it. LoadSuitSheet checks the colour number, builds the path from
 * suit name and colour, and loads 140 cells of 48 x 64 with magenta masked, then samples the
 * sheet. ReleaseSuitSheet empties one entry. A bad colour number or a sheet that fails to load
 * leaves the tag grey.
 */
#include <iostream>

#include "client/shell/game.h"
#include "client/ui/toolkit.h"

namespace ui {

namespace {

constexpr int kCellWidth = 48;
constexpr int kCellHeight = 64;
constexpr int kSheetCells = 140;
// The colour sample: inside the square of the variant's first colour at the sheet's
// bottom-right corner.
constexpr int kSampleCell = 139;
constexpr int kSampleX = 40;
constexpr int kSampleY = 56;
// Name tags darker than this on every channel would not read against the scenery.
constexpr int kDarkestChannel = 128;
constexpr std::array<int, 3> kGrey = {128, 128, 128};

std::array<int, 3> SampleNameColour(platform::Image& sheet) {
  if (!sheet.HasFrame(kSampleCell)) return kGrey;
  const uint32_t pixel = sheet.LockFrame(kSampleCell).Get(kSampleX, kSampleY);
  sheet.UnlockFrame();
  const std::array<int, 3> colour = {platform::RedOf(pixel), platform::GreenOf(pixel), platform::BlueOf(pixel)};
  // Grey replaces the sample only when all three channels are at most 128: (200, 40, 40) is kept,
  // while (128, 100, 0) becomes grey.
  if (colour[0] <= kDarkestChannel && colour[1] <= kDarkestChannel && colour[2] <= kDarkestChannel) return kGrey;
  return colour;
}

}  // namespace

void LoadSuitSheet(Game& game, const std::string& suitName, int colour, int slot) {
  auto& sheets = game.ui.suitSheets;
  // Offline only the local player's sheet is needed.
  if (game.shell.onlineMode == 0)
    for (auto& sheet : sheets) sheet.reset();

  // The player may be null, and each write to it below is guarded.
  shell::Player* player = game.players.At(slot);
  // Colour 0 is refused along with 17 and up, since entry 0 of the sheet table is not used.
  if (colour < 1 || colour >= kSuitSheetSlots) {
    std::cerr << "Suit colour " << colour << " is not one of 1 to " << kSuitSheetSlots - 1
              << "; the player is drawn without a suit\n";
    if (player) player->nameColour = kGrey;
    return;
  }
  const std::string path = "gfx/suits/" + suitName + "/suit_c" + std::to_string(colour) + ".png";
  game.graphics().State().maskColour = {255, 0, 255};
  platform::ImageRef& sheet = sheets[size_t(colour)];
  sheet = platform::LoadAnimImage(path, kCellWidth, kCellHeight, 0, kSheetCells,
                                  platform::kImageMasked | platform::kImageFiltered, {255, 0, 255});
  if (!sheet) std::cerr << "The suit sheet \"" << path << "\" cannot be loaded; the player is drawn without a suit\n";
  if (player) player->nameColour = sheet ? SampleNameColour(*sheet) : kGrey;
}

void ReleaseSuitSheet(Game& game, int colour) {
  if (colour >= 1 && colour < kSuitSheetSlots) game.ui.suitSheets[size_t(colour)].reset();
}

}  // namespace ui
