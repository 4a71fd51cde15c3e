#include "client/shell/game.h"
#include "client/world/map_loading.h"
#include "client/world/map_walk.h"
#include "client/world/tile_set_loading.h"
#include "client/world/world_frame.h"
#include "platform/stream.h"

#include <iostream>

namespace world {

namespace {

// Everything a new map replaces. The room tables are not cleared: a screen outside
// every room of the new map keeps what an earlier map set there.
void EmptyWorld(Game& game) {
  WorldState& world = game.world;
  world.tileMap.Clear();
  for (auto& column : world.ScreenState) column.fill(0);
  world.projectiles.clear();
  world.effects.clear();
  world.enemies.clear();
  world.animTiles.clear();
  world.StartPoints.clear();
  shell::Camera& camera = game.shell.camera;
  camera.camTileX = camera.camTileY = 0;
  camera.ScrollX = camera.ScrollY = 0;
  camera.OffsetX = camera.OffsetY = 0;
}

// Hands the walk's records to the writer, plain cells by the short way.
struct WriterVisitor {
  MapCellWriter& writer;
  void operator()(const MapRecord& record) const { writer.Write(record); }
  void Cell(int32_t x, int32_t y, int layer, int32_t value) const { writer.WriteCell(x, y, layer, value); }
};

}  // namespace

void LoadMapFromBytes(Game& game, const std::vector<uint8_t>& bytes, const std::string& label) {
  // A first walk over the bytes only checks that the file is whole, so that a broken
  // file costs nothing: the map in play stays.
  MapFile header;
  const MapWalkResult check = WalkMapWith(bytes, MapReading::Lenient, header, NoRecordVisitor());
  if (!check.Ok()) {
    std::cerr << "Map \"" << label << "\" refused: " << check.error << "; the current map stays\n";
    return;
  }

  EmptyWorld(game);
  LoadTileSet(game.world.tileSet, header.tileSetImage, game.graphics().State().maskColour);
  MapCellWriter writer(game, label);
  WalkMapWith(bytes, MapReading::Lenient, header, WriterVisitor{writer});
  writer.ReportRefusals();
  SpawnLocalPlayer(game);
}

void LoadMap(Game& game, const std::string& path) {
  if (path.empty()) return;
  std::optional<platform::ByteReader> file = platform::ReadFile(path);
  if (!file) {
    std::cerr << "Map \"" << path << "\" cannot be opened; the current map stays\n";
    return;
  }
  LoadMapFromBytes(game, file->Bytes(), path);
}

}  // namespace world
