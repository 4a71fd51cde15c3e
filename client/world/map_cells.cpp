/*
 * MapCellWriter applies a map's records to the game's world, one cell per record, and refuses any
 * cell outside the map with a logged reason. Each written cell that animates gets its own
 * animation record, and screens that hold anything are marked. Marker cells are removed at once
 * and become rooms, start points, enemies, message triggers or ammo pickups. Refusals are counted:
 * the first five are printed to stderr with the map label and record number, and `ReportRefusals`
 * prints how many more there were, so it belongs after the last record.
 */
#include <iostream>

#include "client/shell/game.h"
#include "client/world/map_loading.h"
#include "client/world/projectile_create.h"
#include "client/world/tile_set_loading.h"

namespace world {

namespace {

// Refused records are named one by one up to this many; the rest are only counted.
constexpr int kNamedRefusals = 5;
// World pixels per cell; a record's cell (3, 5) lies at pixel (72, 120).
constexpr int kCellPixels = 24;

std::string CellText(const MapRecord& record) {
  return "(" + std::to_string(record.x) + ", " + std::to_string(record.y) + ")";
}

}  // namespace

MapCellWriter::MapCellWriter(Game& game, std::string label)
    : game_(game),
      cells_(game.world.tileMap),
      tileSet_(game.world.tileSet),
      screens_(game.world.ScreenState),
      label_(std::move(label)) {}

// Only these four fields of the member record `cell_` are set, so its other fields keep what
// earlier calls left in them.
void MapCellWriter::WriteOtherCell(int32_t x, int32_t y, int layer, int32_t value) {
  cell_.x = x;
  cell_.y = y;
  cell_.layer = layer;
  cell_.value = value;
  Write(cell_);
}

void MapCellWriter::Write(const MapRecord& record) {
  // Counted before the bounds test, so a refused record still has its place in the numbering that
  // the messages show.
  ++recordIndex_;
  if (!TileMap::InBounds(record.x, record.y, record.layer)) {
    Refuse([&] {
      return "cell " + CellText(record) + " on layer " + std::to_string(record.layer) + " lies outside the map's " +
             std::to_string(kMapColumns) + " x " + std::to_string(kMapRows) + " cells and two layers; record refused";
    });
    return;
  }
  WorldState& world = game_.world;
  // The cell is written before the marker test, because `HandleMarker` reads the marker back from
  // the map.
  world.tileMap.Set(record.x, record.y, record.layer, record.value);

  // Animated cells, on either layer, are drawn and stepped by their own records.
  if (record.value >= 0 && !world.tileSet.IsStill(record.value)) {
    EnsureTileAnimImage(world.tileSet, record.value);
    AnimTile tile;
    tile.x = record.x * kCellPixels;
    tile.y = record.y * kCellPixels;
    tile.lastStep = game_.Clock();
    tile.frames = TileAnimFrames(world.tileSet, record.value);
    tile.delay = TileAnimDelay(world.tileSet, record.value);
    tile.tile = record.value;
    world.animTiles.push_back(tile);
  }

  // Screen of the cell: cell (54, 20) is screen (2, 1). A room screen (2) keeps its mark, and
  // writing an empty cell never clears a 1.
  int& screen = world.ScreenState[size_t(record.x / kScreenColumns)][size_t(record.y / kScreenRows)];
  if (record.value != kEmptyCell && screen != 2) screen = 1;

  // A marker is taken out of the map as soon as it is written, so only the record
  // that writes one can find one there.
  if (record.layer == 1 && IsMarker(record.value)) HandleMarker(record);
}

void MapCellWriter::HandleMarker(const MapRecord& record) {
  const int32_t marker = game_.world.tileMap.At(record.x, record.y, 1);
  // Cleared before the handler runs, so the marker never stays in the map.
  game_.world.tileMap.Set(record.x, record.y, 1, kEmptyCell);
  switch (marker) {
    case kRoomMarker:
      EnterRoom(record);
      break;
    case kStartMarker:
      AddStartPoint(record);
      break;
    case kEnemyMarker:
      AddEnemy(record);
      break;
    case kMessageMarker:
      AddMessageTrigger(record);
      break;
    case kAmmoMarker:
      AddAmmoPickup(record);
      break;
    case kOnlineStartMarker:
      // This kind of start point counts only online; in Solo it is just removed.
      if (game_.shell.onlineMode > 0) AddStartPoint(record);
      break;
    default:
      break;
  }
}

void MapCellWriter::EnterRoom(const MapRecord& record) {
  WorldState& world = game_.world;
  const int sx = record.x / kScreenColumns;
  const int sy = record.y / kScreenRows;
  // The marker's screen is marked as a room even when the payload below is rejected.
  world.ScreenState[size_t(sx)][size_t(sy)] = 2;
  const RoomPayload& room = record.room;
  if (room.width == 0 || room.height == 0) return;
  if (room.direction != 0 && room.direction != 1) return;

  const int top = sy - room.up;
  // Direction 0 spreads the room right from the marker's screen, direction 1 left; `up` raises its
  // top. With sx 5 and width 3, direction 0 gives screens 5 to 7 and direction 1 gives 3 to 5.
  const int firstColumn = room.direction == 0 ? sx : sx - room.width + 1;
  const int lastColumn = room.direction == 0 ? sx + room.width - 1 : sx;
  if (!InScreenTable(firstColumn, top) || !InScreenTable(lastColumn, top + room.height - 1)) {
    Refuse([&] {
      return "the room at " + CellText(record) + " reaches screens outside 0 to " +
             std::to_string(kScreenTableSide - 1) + "; its screens keep their edges";
    });
    return;
  }
  std::string background = room.background;
  if (auto fault = MapFileNameFault(background)) {
    Refuse([&] { return "the room background \"" + background + "\" " + *fault + "; the room has none"; });
    // The room is still built, only without a background.
    background.clear();
  }
  // Edges in cells, the right one just past the room: screens 5 to 7 give left 135 and right 216.
  const int left = room.direction == 0 ? sx * kScreenColumns : (sx - room.width + 1) * kScreenColumns;
  const int right = room.direction == 0 ? (sx + room.width) * kScreenColumns : sx * kScreenColumns + kScreenColumns;
  const std::array<int, 5> bounds = {left, right, top * kScreenRows, (top + room.height) * kScreenRows,
                                     room.direction};
  for (int column = firstColumn; column <= lastColumn; ++column) {
    for (int row = top; row < top + room.height; ++row) {
      // Every screen of the room gets the same bounds and background.
      world.RoomBounds[size_t(column)][size_t(row)] = bounds;
      world.RoomBackground[size_t(column)][size_t(row)] = background;
    }
  }
}

void MapCellWriter::AddStartPoint(const MapRecord& record) {
  auto& points = game_.world.StartPoints;
  // One limit covers both start marker kinds together.
  if (points.size() >= size_t(kMaxStartPoints)) {
    Refuse([&] {
      return "start point " + CellText(record) + " is one more than the " + std::to_string(kMaxStartPoints) +
             " a map may hold; refused";
    });
    return;
  }
  // Stored as text "x,y" in cells, not pixels.
  points.push_back(std::to_string(record.x) + "," + std::to_string(record.y));
}

// Enemies live only where the server runs them too: alone, or in a server's enemy mode.
void MapCellWriter::AddEnemy(const MapRecord& record) {
  if (game_.shell.onlineMode > 0 && game_.net.gameMode != 2) return;
  Enemy enemy;
  enemy.x = float(record.x * kCellPixels);
  enemy.y = float(record.y * kCellPixels);
  enemy.homeX = record.x * kCellPixels;
  enemy.homeY = record.y * kCellPixels;
  enemy.frame = record.enemyFrame;
  enemy.exists = 1;
  // Same full health that `ReturnWhenDue` restores.
  enemy.health = 50;
  // Ids start at 1 and follow the order of enemy markers through this writer; kill messages carry
  // this id.
  enemy.enemyId = ++enemyCount_;
  game_.world.enemies.push_back(enemy);
}

// Online the lines have been read with the record and are dropped.
void MapCellWriter::AddMessageTrigger(const MapRecord& record) {
  if (game_.shell.onlineMode > 0) return;
  Projectile trigger = CreateProjectile(game_, record.x * kCellPixels, record.y * kCellPixels, 0, 0, 0, 0, 0,
                                        kMessageTrigger);
  trigger.lines = record.lines;
  game_.world.projectiles.push_back(trigger);
}

void MapCellWriter::AddAmmoPickup(const MapRecord& record) {
  // Placed at the middle of its cell, half of 24 pixels in.
  Projectile pickup = CreateProjectile(game_, record.x * kCellPixels + 12, record.y * kCellPixels + 12, 0, 0, 0, 0,
                                       0, kAmmoPickup);
  pickup.alpha = 1;
  // Pickups are numbered from 1 in the order their markers are written.
  pickup.netId = ++pickupCount_;
  game_.world.projectiles.push_back(pickup);
}

void MapCellWriter::Refuse(const std::function<std::string()>& why) {
  ++refusals_;
  // The reason is built only for refusals that get printed.
  if (refusals_ <= kNamedRefusals)
    std::cerr << "Map \"" << label_ << "\", record " << recordIndex_ << ": " << why() << "\n";
}

void MapCellWriter::ReportRefusals() const {
  // With 8 refusals, five were named and this reports "3 more records refused".
  if (refusals_ > kNamedRefusals)
    std::cerr << "Map \"" << label_ << "\": " << refusals_ - kNamedRefusals << " more records refused\n";
}

}  // namespace world
