#pragma once
// A headless game inside a fresh data folder, with the files a map needs: a small
// tile set with one animated tile, backgrounds, and maps written from records.

#include <string>
#include <vector>

#include "client/world/map_file.h"
#include "tests/shell/headless_game.h"
#include "tests/support/map_records.h"
#include "tests/support/temp_folder.h"

namespace world_test {

// The tile set "cave": 189 tiles; tile 5 is animated (4 frames of 100 ms), tile 7 is breakable.
constexpr int kAnimatedTile = 5;
constexpr int kAnimatedFrames = 4;
constexpr int kAnimatedDelay = 100;

using test_support::Cell;
using test_support::Enemy;
using test_support::Message;
using test_support::Room;

struct WorldFixture {
  WorldFixture();

  // Writes "maps/<name>.vxm" with the "cave" tile set and returns its path.
  std::string WriteMap(const std::string& name, const std::vector<world::MapRecord>& records);
  // Writes a background picture of one colour.
  void WriteBackground(const std::string& name, uint32_t argb);
  void Load(const std::vector<world::MapRecord>& records);

  test_support::TempFolder folder;
  HeadlessGame h;
  shell::Player* local = nullptr;
};

}  // namespace world_test
