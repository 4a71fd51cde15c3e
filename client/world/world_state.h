#pragma once
// The world's process-wide tables and lists. The map loader fills them; the frame
// draws and updates them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/world/anim_tile.h"
#include "client/world/crc.h"
#include "client/world/effect.h"
#include "client/world/enemy.h"
#include "client/world/projectile.h"
#include "client/world/tile_map.h"
#include "client/world/tile_set.h"
#include "platform/image.h"

namespace world {

struct WorldState {
  TileMap tileMap;
  TileSet tileSet;
  // Per screen (sx, sy): 0 no tile, 1 some tile, 2 a room marker.
  std::vector<std::array<int, kScreenTableSide>> ScreenState =
      std::vector<std::array<int, kScreenTableSide>>(kScreenTableSide);
  // Per screen: left, right, top, bottom edges in tiles and the layout direction.
  std::vector<std::array<std::array<int, 5>, kScreenTableSide>> RoomBounds =
      std::vector<std::array<std::array<int, 5>, kScreenTableSide>>(kScreenTableSide);
  std::vector<std::array<std::string, kScreenTableSide>> RoomBackground =
      std::vector<std::array<std::string, kScreenTableSide>>(kScreenTableSide);
  std::vector<std::string> StartPoints;  // "x,y" of tiles, at most 32
  platform::ImageRef background;
  CrcTable crcTable{};

  ProjectileList projectiles;
  EffectList effects;
  EnemyList enemies;
  AnimTileList animTiles;
};

}  // namespace world
