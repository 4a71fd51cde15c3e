#pragma once
// Shared pieces of the map tests: a byte builder that writes map files the long way
// (independent of the encoder), sample maps holding every marker kind, the rock tile
// kinds, and a runner for the maptool program.

#include <cstdint>
#include <string>
#include <vector>

#include "client/world/map_file.h"
#include "tests/support/map_records.h"

namespace map_test {

using Bytes = std::vector<uint8_t>;

// Little-endian numbers and CR LF lines, appended one by one.
struct RawMap {
  Bytes bytes;

  RawMap& Line(const std::string& text);
  RawMap& Int(int32_t value);
  RawMap& Byte(int value);
  RawMap& Raw(const std::string& text);
  // A cell record without payload.
  RawMap& Record(int32_t x, int32_t y, int layer, int32_t value);
};

// Record builders for the model.
using test_support::Cell;
using test_support::Enemy;
using test_support::Message;
using test_support::Room;

// A small map with tiles on both layers and one record of every marker kind.
world::MapFile SampleMap();
// A valid map whose records follow no grid order: repeated cells, layer 1 before layer 0,
// cleared cells, markers between tiles.
world::MapFile OddOrderMap();

// Kinds of the rock tile set's tiles (0 for plain tiles).
int RockKind(int32_t tile);
// A layer 1 cell that stops the player: anything but empty.
inline bool Solid(int32_t value) { return value >= 0; }

struct RunResult {
  int exitCode = -1;
  std::string errorOutput;
};
// Runs the maptool program built with the tests, standard error captured.
RunResult RunMaptool(const std::vector<std::string>& args, const std::string& scratchFolder);

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);

// The committed map sources, "<name>.txt" in tools/maps.
std::vector<std::string> MapSourceNames();
std::string MapSourcePath(const std::string& name);

}  // namespace map_test
