#pragma once
// Small maps for the local player's physics and control. A map is drawn in
// characters on the main layer from the map's top-left cell; the view rests on
// that one-screen room (columns 0 to 26, rows 0 to 18, ScrollX 8), so cell
// (c, r) is drawn at (c * 24 - 8, r * 24) and a player standing on row r has
// y = r * 24 - 96.
//
//   .  empty
//   #  solid                   \  slope rising to the left
//   B  breakable (solid)       /  slope rising to the right
//   ^  hurting                 J  jump pad
//   |  solid post whose picture fills only its leftmost 6 screen pixels
//   ?  solid tile with no picture in the tile set

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/shell/control_parts.h"
#include "client/shell/player_control.h"
#include "tests/shell/headless_game.h"

namespace control_test {

struct TileLegend {
  char symbol;
  int tile;
  int kind;
};

inline const std::vector<TileLegend>& Legend() {
  static const std::vector<TileLegend> legend = {
      {'#', 0, 0}, {'\\', 1, 1}, {'/', 2, 2}, {'^', 3, 5}, {'J', 4, 6}, {'B', 5, 3}, {'|', 6, 0}, {'?', 9, 0},
  };
  return legend;
}

constexpr int kPictureFrames = 7;  // tile 9 has no picture
constexpr int kPostWidth = 4;      // opaque columns of the post's 16 x 16 picture

// The tile set: 16 x 16 pictures, drawn at 1.5 like the game's.
inline void InstallTileSet(Game& game) {
  auto& set = game.world.tileSet;
  set.image = platform::CreateImage(16, 16, kPictureFrames, 0);
  for (int frame = 0; frame < kPictureFrames; ++frame) {
    platform::Pixmap& pixels = set.image->LockFrame(frame);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (frame != 6 || x < kPostWidth) pixels.Set(x, y, platform::Argb(120, 120, 120));
    set.image->UnlockFrame();
  }
  set.tileCount = 10;
  set.TileKind.assign(10, 0);
  set.TileAnim.assign(10, "");
  for (const TileLegend& entry : Legend()) set.TileKind[size_t(entry.tile)] = entry.kind;
}

// Writes the rows on the main layer from cell (0, 0). Returns false on a character
// the legend does not know.
inline bool DrawMap(Game& game, const std::vector<std::string>& rows) {
  game.world.tileMap.Clear();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char symbol = rows[r][c];
      if (symbol == '.') continue;
      bool known = false;
      for (const TileLegend& entry : Legend()) {
        if (entry.symbol != symbol) continue;
        game.world.tileMap.Set(int(c), int(r), 1, entry.tile);
        known = true;
      }
      if (!known) return false;
    }
  }
  return true;
}

// The view at rest on the one-screen room at the map's top-left corner.
inline void RestView(Game& game) {
  shell::Camera& camera = game.shell.camera;
  camera = shell::Camera{};
  camera.ScrollX = 8;
  camera.OffsetX = -8;
  camera.roomRight = 27;
  camera.roomBottom = 19;
  camera.leftLock = 1;
  camera.topLock = 1;
  camera.bottomLock = 1;
}

// The sounds the control plays, so that a test can count them.
inline void LoadControlSounds(HeadlessGame& h) {
  auto& sounds = h.game.resources.sounds;
  sounds.jump = h.audio.LoadSound("sfx/jump.wav");
  sounds.shot = h.audio.LoadSound("sfx/shot.wav");
  sounds.dash = h.audio.LoadSound("sfx/dash.wav");
  h.game.settings.soundOn = 1;
}

// y of a player whose feet rest on the top of row `row`.
inline float StandingY(int row) { return float(row * 24 - 96); }

// Key names of the scripts; -1 for a name it does not know.
inline int KeyCode(const std::string& name) {
  static const std::vector<std::pair<std::string, int>> keys = {
      {"left", 37}, {"up", 38},    {"right", 39}, {"down", 40}, {"a", 65}, {"d", 68}, {"s", 83}, {"w", 87},
      {"shift", 16}, {"space", 32}, {"t", 84},    {"1", 49},    {"2", 50}, {"3", 51}, {"4", 52},
  };
  for (const auto& [keyName, code] : keys)
    if (keyName == name) return code;
  return -1;
}

// A headless game with the local player, the legend's tile set and a resting view.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local = &h.AddLocalPlayer("Kai");
    InstallTileSet(h.game);
    RestView(h.game);
    LoadControlSounds(h);
  }

  void Map(const std::vector<std::string>& rows) { ASSERT_TRUE(DrawMap(h.game, rows)); }
  void StandAt(float x, int row) {
    local->x = x;
    local->y = StandingY(row);
    local->motion = 1;
    local->facing = 1;
    local->fall = 0;
  }
  // One physics step with the clock moved on.
  void Physics(uint32_t milliseconds = 16) {
    h.ticks.Advance(milliseconds);
    shell::TilePhysics(h.game);
  }
  void Control(uint32_t milliseconds = 16) {
    h.ticks.Advance(milliseconds);
    shell::PlayerControl(h.game);
  }

  HeadlessGame h;
  shell::Player* local = nullptr;
};

}  // namespace control_test
