#pragma once
// The text form of a map (see FORMAT.md): a header, a legend of tile characters, the
// two layers as per-screen character grids and the markers one per line. The text
// compiles to the records in this order: the layer 0 grid cells row by row, the
// layer 1 grid cells row by row, then the record lines in the order written.

#include <optional>
#include <string>
#include <vector>

#include "client/world/map_file.h"

namespace maptool {

struct MapTextResult {
  std::optional<world::MapFile> map;
  // The source line (counted from 1) each record came from.
  std::vector<int> recordLines;
  std::string error;  // "line N: ..." when refused
};

// Reads a map source. Checks the text's own rules only; the record ranges are checked
// by encoding and parsing the result (CompileMapText does both).
MapTextResult ParseMapText(const std::string& text);

// ParseMapText, then every record through the binary parser, so a source is refused
// exactly when its map would be. The error names the source line.
MapTextResult CompileMapText(const std::string& text);

// The canonical text of a map. Grids are used for the longest leading run of records
// that fits them (layer 0 tiles in row order, then layer 1 tiles in row order); every
// record after it is written as its own line, so the text compiles back to the same
// records in the same order.
std::string FormatMapText(const world::MapFile& map);

}  // namespace maptool
