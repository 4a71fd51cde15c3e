#pragma once
// The .vxm map file: a tile set image name, two header values the game never reads,
// then cell records, some of them followed by a marker payload. This one codec is
// shared by the game's map loader and the map tool, so both refuse the same files.
//
// Layout (numbers little-endian; a line runs to a line feed, carriage returns are
// dropped, and the encoder ends each with CR LF; one byte per character):
//   line   tile set image name, e.g. "rock.png"
//   int32  header1, int32 header2
//   records to the end of the file, at least one:
//     int32 x (0 to 520), int32 y (0 to 380), uint8 layer (0 or 1), int32 value,
//     then the payload of a marker value (layer 1 only):
//       -2 room:    uint8 W, H, U, D; line background image name (may be empty)
//       -4 enemy:   uint8 initial image frame
//       -5 message: four lines

#include <array>
#include <cstddef>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/world/map_dimensions.h"

namespace world {

// The enemy image has this many frames; the marker's frame byte picks one of them.
constexpr int kEnemyFrameCount = 32;
// A map this large is refused before it is walked: the biggest map the tables can
// hold, every cell of both layers written once, is a few megabytes.
constexpr size_t kMaxMapFileBytes = size_t(64) * 1024 * 1024;

// Cell values below 0 besides kEmptyCell. Markers are meaningful on layer 1 only.
constexpr int32_t kRoomMarker = -2;
constexpr int32_t kStartMarker = -3;
constexpr int32_t kEnemyMarker = -4;
constexpr int32_t kMessageMarker = -5;
constexpr int32_t kAmmoMarker = -6;
constexpr int32_t kOnlineStartMarker = -7;

constexpr int kMessageLineCount = 4;

// The payload of a room marker.
struct RoomPayload {
  int width = 0;      // W, screens
  int height = 0;     // H, screens
  int up = 0;         // U, screens the room reaches above the marker's screen
  int direction = 0;  // D, 0 laid out rightwards from the marker's screen, 1 leftwards
  std::string background;  // image file name under gfx/misc/backgrounds/, may be empty

  bool operator==(const RoomPayload&) const = default;
};

// One cell record. Only the payload field of the record's own marker is meaningful;
// the parser leaves the others at their defaults and the encoder ignores them.
struct MapRecord {
  int x = 0;
  int y = 0;
  int layer = 0;
  int32_t value = kEmptyCell;
  RoomPayload room;                                   // value -2
  int enemyFrame = 0;                                 // value -4
  std::array<std::string, kMessageLineCount> lines;   // value -5

  bool operator==(const MapRecord&) const = default;
};

struct MapFile {
  std::string tileSetImage;
  int32_t header1 = 0;
  int32_t header2 = 0;
  std::vector<MapRecord> records;

  bool operator==(const MapFile&) const = default;
};

// Either a map or the reason it was refused, naming the record (counted from 1)
// and the byte offset where the fault lies.
struct MapParseResult {
  std::optional<MapFile> map;
  std::string error;
  // The index (from 0) of the refused record; -1 when the fault lies elsewhere.
  int failedRecord = -1;

  bool Ok() const { return map.has_value(); }
};

// Reads a whole map file. Strict about what the game could not use: every line must
// reach its line feed without a zero byte, coordinates, layers, marker codes and
// payloads must be in range, and a file with no record is refused. Lines ending in a
// bare line feed are read like CR LF ones, so such a file encodes back with CR LF. Never reads past the bytes; time is linear in their number.
MapParseResult ParseMap(const std::vector<uint8_t>& bytes);

// How much a walk over a map file checks. Strict refuses the whole file for any value
// the game could not use. Lenient checks only the file's structure (lines, record
// lengths, the payloads of layer-1 markers, a usable tile set name) and hands on every
// record as it stands, for a reader that judges each record itself, so that one bad
// record does not cost the whole map.
enum class MapReading { Strict, Lenient };

struct MapWalkResult {
  std::string error;      // empty when the whole file was read
  int failedRecord = -1;  // the index (from 0) of the refused record, -1 when the fault lies elsewhere
  bool Ok() const { return error.empty(); }
};

using MapRecordVisitor = std::function<void(const MapRecord&)>;

// Reads the header into `header` (its records are left alone) and hands each record
// to `visit` in file order; an empty `visit` makes the walk a check alone. A refused
// file may have visited some records first.
MapWalkResult WalkMap(const std::vector<uint8_t>& bytes, MapReading reading, MapFile& header,
                      const MapRecordVisitor& visit);

// Why a file name taken from a map cannot be used inside a game folder, if it cannot:
// a leading dot, a path separator or a control character.
std::optional<std::string> MapFileNameFault(const std::string& name);

// Writes the map in file order. A model that ParseMap produced encodes back to the
// same bytes.
std::vector<uint8_t> EncodeMap(const MapFile& map);

// True for the marker codes -2 to -7.
inline bool IsMarker(int32_t value) { return value <= kRoomMarker && value >= kOnlineStartMarker; }
// The tile set folder name: the image name less its four-character extension.
std::string TileSetName(const std::string& tileSetImage);

}  // namespace world
