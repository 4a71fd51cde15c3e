/*
 * Holds the map codec's out-of-line pieces: the checks and refusal texts that the templated walk
 * in map_walk.h calls, and the public entry points. WalkMap hands any std::function to
 * WalkMapWith. ParseMap walks strictly and gathers the records into a MapFile. EncodeMap writes a
 * model back in the order the walk reads it.
 */
#include "client/world/map_file.h"

#include <utility>

#include "client/world/map_walk.h"
#include "platform/stream.h"

namespace world {

namespace {

// File names end up inside "gfx/..." paths, so they may not leave their folder.
std::optional<std::string> FileNameFault(const std::string& name) {
  // An empty name passes, since a room background may be empty; a leading dot rules out "." and
  // ".." along with hidden names.
  if (!name.empty() && name[0] == '.') return "starts with a dot";
  for (char c : name) {
    // The cast stops bytes from 128 up, which a signed char holds as negative, from counting as
    // control characters.
    auto byte = uint8_t(c);
    if (c == '/' || c == '\\') return "holds a path separator";
    if (byte < 32 || byte == 127) return "holds a control character";
  }
  return std::nullopt;
}

}  // namespace

namespace map_walk {

std::optional<MapWalkResult> SizeFault(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return Fail("the map file is empty");
  if (bytes.size() > kMaxMapFileBytes)
    return Fail("the map file is " + std::to_string(bytes.size()) + " bytes, more than the " +
                std::to_string(kMaxMapFileBytes) + " a map may hold");
  return std::nullopt;
}

std::optional<std::string> TileSetImageFault(const std::string& name) {
  // For "rock.png" (size 8), index 4 holds the dot, so it passes. "rock.jpeg" has 'j' at index 5
  // and is refused. ".png" is refused for being shorter than five.
  if (name.size() < 5 || name[name.size() - 4] != '.')
    return "is not a file name with a four-character extension such as \".png\"";
  return FileNameFault(name);
}

// The screens a room covers must lie in the per-screen tables.
std::optional<std::string> RoomFault(const RoomPayload& room, int x, int y) {
  if (room.direction != 0 && room.direction != 1)
    return "room direction " + std::to_string(room.direction) + " is neither 0 (rightwards) nor 1 (leftwards)";
  if (room.width == 0 || room.height == 0) return std::nullopt;  // marks its screen only
  // Example: direction 1 and width 3 from screen column 2 span columns 0 to 2; up 1 and height 2
  // from screen row 4 span rows 3 to 4. Only those two corner screens are checked.
  int sx = x / kScreenColumns;
  int sy = y / kScreenRows;
  int top = sy - room.up;
  int bottom = top + room.height - 1;
  int left = room.direction == 0 ? sx : sx - room.width + 1;
  int right = room.direction == 0 ? sx + room.width - 1 : sx;
  if (!InScreenTable(left, top) || !InScreenTable(right, bottom))
    return "room of " + std::to_string(room.width) + " x " + std::to_string(room.height) + " screens reaching " +
           std::to_string(room.up) + " up from screen (" + std::to_string(sx) + ", " + std::to_string(sy) +
           ") leaves the screen table 0 to " + std::to_string(kScreenTableSide - 1);
  return std::nullopt;
}

std::string At(size_t offset) { return "byte offset " + std::to_string(offset); }

std::string RecordAt(size_t index, size_t offset) {
  // Records are named from 1 here, while failedRecord keeps the index from 0.
  return "record " + std::to_string(index + 1) + ", " + At(offset) + ": ";
}

MapWalkResult Fail(std::string message) {
  MapWalkResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace map_walk

std::string TileSetName(const std::string& tileSetImage) {
  return tileSetImage.size() >= 4 ? tileSetImage.substr(0, tileSetImage.size() - 4) : std::string();
}

std::optional<std::string> MapFileNameFault(const std::string& name) { return FileNameFault(name); }

MapWalkResult WalkMap(const std::vector<uint8_t>& bytes, MapReading reading, MapFile& header,
                      const MapRecordVisitor& visit) {
  // An empty std::function would throw when called, so the check-only visitor takes its place.
  if (!visit) return WalkMapWith(bytes, reading, header, NoRecordVisitor());
  return WalkMapWith(bytes, reading, header, visit);
}

MapParseResult ParseMap(const std::vector<uint8_t>& bytes) {
  MapFile map;
  MapWalkResult walk =
      WalkMap(bytes, MapReading::Strict, map, [&](const MapRecord& record) { map.records.push_back(record); });
  MapParseResult result;
  if (walk.Ok()) {
    // On a refusal, the model and any records gathered before the fault are dropped.
    result.map = std::move(map);
  } else {
    result.error = std::move(walk.error);
    result.failedRecord = walk.failedRecord;
  }
  return result;
}

std::vector<uint8_t> EncodeMap(const MapFile& map) {
  platform::ByteWriter out;
  out.WriteLine(map.tileSetImage);
  out.WriteInt(map.header1);
  out.WriteInt(map.header2);
  for (const MapRecord& record : map.records) {
    out.WriteInt(record.x);
    out.WriteInt(record.y);
    out.WriteByte(record.layer);
    out.WriteInt(record.value);
    // The payload follows the value alone, in the order ReadPayload reads it: W, H, U, D, then the
    // background line.
    switch (record.value) {
      case kRoomMarker:
        out.WriteByte(record.room.width);
        out.WriteByte(record.room.height);
        out.WriteByte(record.room.up);
        out.WriteByte(record.room.direction);
        out.WriteLine(record.room.background);
        break;
      case kEnemyMarker:
        out.WriteByte(record.enemyFrame);
        break;
      case kMessageMarker:
        for (const std::string& line : record.lines) out.WriteLine(line);
        break;
      default:
        break;
    }
  }
  return out.Bytes();
}

}  // namespace world
