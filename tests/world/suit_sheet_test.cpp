/*
 * Exercises ui::LoadSuitSheet, which reads gfx/suits/male/suit_c<colour>.png, cuts it into 140
 * cells of 48 by 64 and stores them in h.game.ui.suitSheets[colour]. It also sets the slot
 * player's nameColour from one sample pixel in the last cell. Each test runs in a fresh temporary
 * folder entered in SetUp, with one local player; WriteSheet writes the sheets a test needs
 * beforehand. Offline, a new sheet drops the previous one; online, the sheets of several colours
 * stay cached.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ui/toolkit.h"
#include "platform/pixmap.h"
#include "tests/shell/headless_game.h"
#include "tests/support/temp_folder.h"

namespace {

// A 10 x 14 sheet of 48 x 64 cells whose colour sample, pixel (40, 56) of cell 139,
// holds the given colour.
void WriteSheet(int colour, uint32_t sample) {
  // Ten columns by fourteen rows of 48 by 64 cells, all magenta, which the loader turns
  // see-through.
  platform::Pixmap sheet(480, 896, platform::Argb(255, 0, 255));
  // Cell 139 is the last cell, column 9 of row 13, so its pixel (40, 56) lies at (472, 888) on the
  // sheet.
  sheet.Set(9 * 48 + 40, 13 * 64 + 56, sample);
  std::filesystem::create_directories("gfx/suits/male");
  ASSERT_TRUE(platform::SavePixmapPng(sheet, "gfx/suits/male/suit_c" + std::to_string(colour) + ".png", 1));
}

class SuitSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Enter();
    local = &h.AddLocalPlayer();
  }
  std::array<int, 3> Load(int colour, int slot = 0) {
    ui::LoadSuitSheet(h.game, "male", colour, slot);
    // Returns the tag colour of the player in the slot, so the slot must hold a player.
    return h.game.players.At(slot)->nameColour;
  }

  test_support::TempFolder folder;
  HeadlessGame h;
  shell::Player* local = nullptr;
};

struct TagCase {
  std::array<int, 3> sample, tag;
};

TEST_F(SuitSheets, TheNameTagTakesTheSampleUnlessItIsTooDark) {
  // The sample is kept only when some channel is above 128; otherwise the tag falls back to grey
  // 128, 128, 128.
  const TagCase cases[] = {
      {{128, 20, 20}, {128, 128, 128}},  // 128 is still too dark: no channel is above it
      {{100, 100, 128}, {128, 128, 128}},
      {{129, 0, 0}, {129, 0, 0}},
      {{0, 0, 129}, {0, 0, 129}},
      {{0, 0, 0}, {128, 128, 128}},
      {{20, 200, 20}, {20, 200, 20}},
  };
  for (const TagCase& c : cases) {
    WriteSheet(4, platform::Argb(c.sample[0], c.sample[1], c.sample[2]));
    EXPECT_EQ(Load(4), c.tag) << c.sample[0] << "," << c.sample[1] << "," << c.sample[2];
  }
}

TEST_F(SuitSheets, LoadsAllCellsOfTheColourIntoItsCacheEntry) {
  WriteSheet(5, platform::Argb(200, 10, 10));
  Load(5);
  const platform::ImageRef& sheet = h.game.ui.suitSheets[5];
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->FrameCount(), 140);
  EXPECT_EQ(sheet->width, 48);
  EXPECT_EQ(sheet->height, 64);
  EXPECT_EQ(platform::AlphaOf(sheet->frames[0].Get(0, 0)), 0);  // magenta is see-through
}

TEST_F(SuitSheets, OfflineOnlyTheNewSheetIsKept) {
  WriteSheet(2, platform::Argb(200, 10, 10));
  WriteSheet(3, platform::Argb(10, 200, 10));
  Load(2);
  Load(3);
  // Offline the cache keeps just the latest colour, so loading colour 3 empties entry 2.
  EXPECT_FALSE(h.game.ui.suitSheets[2]);
  EXPECT_TRUE(h.game.ui.suitSheets[3]);
}

TEST_F(SuitSheets, OnlinePlayersOfOneColourShareTheLatestSheet) {
  h.game.shell.onlineMode = 1;
  WriteSheet(2, platform::Argb(200, 10, 10));
  WriteSheet(5, platform::Argb(10, 10, 200));
  // A second player in slot 3 wears colour 5, and online both entries 2 and 5 stay cached.
  h.game.players.CreateAt(3, 0, 0, "Other", 5);
  Load(2);
  Load(5);
  const platform::Image* first = h.game.ui.suitSheets[5].get();
  // Loading colour 5 for slot 3 reads the file again and gives that player the blue sample as its
  // tag.
  EXPECT_EQ(Load(5, 3), (std::array<int, 3>{10, 10, 200}));
  EXPECT_TRUE(h.game.ui.suitSheets[2]);
  ASSERT_TRUE(h.game.ui.suitSheets[5]);
  EXPECT_NE(h.game.ui.suitSheets[5].get(), first);  // loaded again, replacing the handle
}

TEST_F(SuitSheets, AMissingVariantLeavesTheEntryEmptyAndTheTagGrey) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Load(9), (std::array<int, 3>{128, 128, 128}));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gfx/suits/male/suit_c9.png"), std::string::npos);
  EXPECT_FALSE(h.game.ui.suitSheets[9]);
  h.Frame();  // the player without a sheet is simply not drawn
}

TEST_F(SuitSheets, ColourNumbersOutsideTheCacheAreRefused) {
  // The cache covers colours 1 to 16; 0, 17, negative and large numbers are refused with a message
  // and the grey tag.
  for (int colour : {0, 17, -3, 1000}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load(colour), (std::array<int, 3>{128, 128, 128})) << colour;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is not one of 1 to 16"), std::string::npos);
  }
}

TEST_F(SuitSheets, ASheetForAnEmptySlotStillLoads) {
  WriteSheet(6, platform::Argb(200, 10, 10));
  // Called directly because Load would read nameColour from slot 9, where no player exists.
  ui::LoadSuitSheet(h.game, "male", 6, 9);
  EXPECT_TRUE(h.game.ui.suitSheets[6]);
}

}  // namespace
