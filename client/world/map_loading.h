#pragma once
// The map loader's pieces: reading a map into the world tables, record by record.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/world/map_file.h"

struct Game;

namespace world {

// Loads a map already read into memory; `label` names it in messages. A file whose
// structure is broken is refused before anything changes, so the current map stays.
// Records the tables cannot hold are refused one by one and the rest loads.
void LoadMapFromBytes(Game& game, const std::vector<uint8_t>& bytes, const std::string& label);

// Puts one record into the world: the cell, its animation, its screen and its marker.
class MapCellWriter {
 public:
  MapCellWriter(Game& game, std::string label) : game_(game), label_(std::move(label)) {}

  void Write(const MapRecord& record);
  // Counts the refusals beyond those named one by one, if there were more.
  void ReportRefusals() const;

 private:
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
  std::string label_;
  int recordIndex_ = 0;
  int enemyCount_ = 0;
  int pickupCount_ = 0;
  int refusals_ = 0;
};

}  // namespace world
