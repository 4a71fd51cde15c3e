#pragma once
// The map loader's pieces: reading a map into the world tables, record by record.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/world/map_file.h"
#include "client/world/tile_map.h"
#include "client/world/tile_set.h"

struct Game;

namespace world {

// Loads a map already read into memory; `label` names it in messages. A file whose
// structure is broken is refused before anything changes, so the current map stays.
// Records the tables cannot hold are refused one by one and the rest loads.
void LoadMapFromBytes(Game& game, const std::vector<uint8_t>& bytes, const std::string& label);

// Puts one record into the world: the cell, its animation, its screen and its marker.
class MapCellWriter {
 public:
  MapCellWriter(Game& game, std::string label);

  void Write(const MapRecord& record);
  // A record that carries no payload. Most records of a map are still tiles or empty
  // cells inside the map, and take the short way here; a full map is some 400,000.
  [[gnu::always_inline]] void WriteCell(int32_t x, int32_t y, int layer, int32_t value) {
    if (TileMap::InBounds(x, y, layer) && (value == kEmptyCell || tileSet_.IsStill(value))) {
      ++recordIndex_;
      cells_.Set(x, y, layer, value);
      int& screen = screens_[size_t(x / kScreenColumns)][size_t(y / kScreenRows)];
      if (value != kEmptyCell && screen != 2) screen = 1;
      return;
    }
    WriteOtherCell(x, y, layer, value);
  }
  // Counts the refusals beyond those named one by one, if there were more.
  void ReportRefusals() const;

 private:
  // Cells outside the map, animated tiles and markers without a payload.
  void WriteOtherCell(int32_t x, int32_t y, int layer, int32_t value);
  void HandleMarker(const MapRecord& record);
  void EnterRoom(const MapRecord& record);
  void AddStartPoint(const MapRecord& record);
  void AddEnemy(const MapRecord& record);
  void AddMessageTrigger(const MapRecord& record);
  void AddAmmoPickup(const MapRecord& record);
  // Counts a record refused in part or whole, and names it and why while few have
  // been; the text is only made for those, as a broken map may refuse every record.
  void Refuse(const std::function<std::string()>& why);

  Game& game_;
  TileMap& cells_;
  const TileSet& tileSet_;
  std::vector<std::array<int, kScreenTableSide>>& screens_;
  std::string label_;
  MapRecord cell_;  // the record WriteCell hands on, which never carries a payload
  int recordIndex_ = 0;
  int enemyCount_ = 0;
  int pickupCount_ = 0;
  int refusals_ = 0;
};

}  // namespace world
