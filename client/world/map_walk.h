#pragma once
// The walk over a map file's bytes, written once as a template over what takes each
// record. A full map holds some 400,000 records, and a loader whose per-record work is
// compiled into the loop reads one several times faster than through a std::function.
// WalkMap in map_file.h is the same walk for any std::function.

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/world/map_file.h"
#include "platform/stream.h"

namespace world {

// A visitor is called as `visit(record)` for each record. One that also has
// `visit.Cell(x, y, layer, value)` gets the records that carry no payload that way
// instead, straight from the bytes: most records of a map are such plain cells.

// Passed as the visitor, makes the walk a check alone.
struct NoRecordVisitor {
  void operator()(const MapRecord&) const {}
  void Cell(int32_t, int32_t, int, int32_t) const {}
};

namespace map_walk {

constexpr size_t kIntBytes = 4;
// x, y, layer and value.
constexpr size_t kRecordBytes = 3 * kIntBytes + 1;

// The texts of refusals, kept out of the template.
std::optional<MapWalkResult> SizeFault(const std::vector<uint8_t>& bytes);
std::optional<std::string> TileSetImageFault(const std::string& name);
std::optional<std::string> RoomFault(const RoomPayload& room, int x, int y);
std::string At(size_t offset);
std::string RecordAt(size_t index, size_t offset);
MapWalkResult Fail(std::string message);

// Only markers on layer 1 are followed by more bytes.
inline bool CarriesPayload(int layer, int32_t value) {
  return layer == 1 && (value == kRoomMarker || value == kEnemyMarker || value == kMessageMarker);
}

// Walks the bytes in place, checking before every read that the value is all there
// (the platform's stream reader would quietly pad a short file with zeros). Lines
// follow the platform's line rule.
class MapReader {
 public:
  explicit MapReader(const std::vector<uint8_t>& bytes)
      : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

  size_t Offset() const { return pos_; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Has(size_t count) const { return text_.size() - pos_ >= count; }
  size_t Remaining() const { return text_.size() - pos_; }
  // Little-endian; callers check Has first, and bytes past the end would read as zero.
  int32_t Int() {
    if (!Has(4) || std::endian::native != std::endian::little) {
      uint32_t value = 0;
      for (int i = 0; i < 4; ++i) value |= uint32_t(NextByte()) << (8 * i);
      return int32_t(value);
    }
    int32_t value = 0;
    std::memcpy(&value, text_.data() + pos_, 4);
    pos_ += 4;
    return value;
  }
  int Byte() { return NextByte(); }
  // The fields of the record that starts here, which must be all there.
  int32_t XAhead() const { return IntAt(pos_); }
  int32_t YAhead() const { return IntAt(pos_ + 4); }
  int LayerAhead() const { return uint8_t(text_[pos_ + 2 * 4]); }
  int32_t ValueAhead() const { return IntAt(pos_ + 2 * 4 + 1); }
  void Skip(size_t count) { pos_ += count; }

  // A line runs to its line feed; carriage returns in it are dropped when it is
  // read, as everywhere in the game. A zero byte inside a line, or data that ends
  // before the line feed, is refused with the reason, and nothing is consumed.
  std::optional<std::string> LineFault() const {
    for (size_t i = pos_; i < text_.size(); ++i) {
      if (text_[i] == 0) return "holds a zero byte at " + At(i);
      if (text_[i] == '\n') return std::nullopt;
    }
    return "has no line end before the end of the file";
  }
  std::string Line() { return platform::ReadTextLine(text_, pos_); }

 private:
  uint8_t NextByte() { return pos_ < text_.size() ? uint8_t(text_[pos_++]) : 0; }
  int32_t IntAt(size_t at) const {
    uint8_t bytes[4];
    std::memcpy(bytes, text_.data() + at, 4);
    return int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
  }

  std::string_view text_;
  size_t pos_ = 0;
};

template <class Visitor>
class Parser {
 public:
  Parser(const std::vector<uint8_t>& bytes, MapReading reading, Visitor& visit)
      : in_(bytes), strict_(reading == MapReading::Strict), visit_(visit) {}

  // Fills the header fields of `header` and hands each record to the visitor.
  MapWalkResult Run(MapFile& header) {
    if (auto fault = in_.LineFault()) return Fail("line 1 (the tile set image name) " + *fault);
    header.tileSetImage = in_.Line();
    if (auto fault = TileSetImageFault(header.tileSetImage))
      return Fail("line 1: the tile set image name \"" + header.tileSetImage + "\" " + *fault);
    if (!in_.Has(2 * kIntBytes)) return Fail("the two header values are cut short at " + At(in_.Offset()));
    header.header1 = in_.Int();
    header.header2 = in_.Int();
    if (in_.AtEnd()) return Fail("the map holds no cell records (the file ends at " + At(in_.Offset()) + ")");
    while (!in_.AtEnd()) {
      if constexpr (kTakesCells) {
        if (!strict_ && in_.Has(kRecordBytes)) {
          const int layer = in_.LayerAhead();
          const int32_t value = in_.ValueAhead();
          if (!CarriesPayload(layer, value)) {
            visit_.Cell(in_.XAhead(), in_.YAhead(), layer, value);
            in_.Skip(kRecordBytes);
            ++recordCount_;
            continue;
          }
        }
      }
      if (!ReadRecord()) {
        MapWalkResult refused = Fail(error_);
        refused.failedRecord = failedRecord_;
        return refused;
      }
    }
    if (strict_ && startPoints_ > kMaxStartPoints)
      return Fail("the map holds " + std::to_string(startPoints_) + " start points, more than " +
                  std::to_string(kMaxStartPoints));
    return {};
  }

 private:
  static constexpr bool kTakesCells = requires(Visitor& visit) { visit.Cell(0, 0, 0, 0); };

  bool Refuse(size_t offset, const std::string& why) {
    error_ = RecordAt(size_t(recordCount_), offset) + why;
    failedRecord_ = recordCount_;
    return false;
  }

  bool ReadByte(const char* field, int& value) {
    if (!in_.Has(1)) return Refuse(in_.Offset(), std::string("cut short in its ") + field);
    value = in_.Byte();
    return true;
  }

  bool ReadLine(const std::string& field, std::string& value) {
    if (auto fault = in_.LineFault()) return Refuse(in_.Offset(), field + " " + *fault);
    value = in_.Line();
    return true;
  }

  // One record is reused for the whole walk: a map holds hundreds of thousands, and
  // making each afresh, with its payload texts, was most of the time a walk took.
  // A payload is put back to its defaults once the record that carried it is gone.
  MapRecord& NextRecord() {
    if (record_.layer == 1 && IsMarker(record_.value)) {
      record_.room = RoomPayload();
      record_.enemyFrame = 0;
      record_.lines = {};
    }
    return record_;
  }

  bool ReadRecord() {
    MapRecord& record = NextRecord();
    const size_t start = in_.Offset();
    if (!in_.Has(kRecordBytes)) return RefuseCutRecord(start);
    const int32_t x = in_.Int();
    const int32_t y = in_.Int();
    const int layer = in_.Byte();
    const int32_t value = in_.Int();
    record.x = x;
    record.y = y;
    record.layer = layer;
    record.value = value;
    if (!strict_) return (!CarriesPayload(layer, value) || ReadPayload(record)) && Visit(record);
    if (x < 0 || x >= kMapColumns)
      return Refuse(start, "x " + std::to_string(x) + " lies outside 0 to " + std::to_string(kMapColumns - 1));
    if (y < 0 || y >= kMapRows)
      return Refuse(start + kIntBytes,
                    "y " + std::to_string(y) + " lies outside 0 to " + std::to_string(kMapRows - 1));
    const size_t layerAt = start + 2 * kIntBytes;
    const size_t valueAt = layerAt + 1;
    if (layer != 0 && layer != 1) return Refuse(layerAt, "layer " + std::to_string(layer) + " is neither 0 nor 1");
    if (value < kOnlineStartMarker) return Refuse(valueAt, "unknown marker code " + std::to_string(value));
    if (layer == 0 && value < kEmptyCell)
      return Refuse(valueAt, "marker code " + std::to_string(value) + " on layer 0 (markers belong on layer 1)");
    return ReadPayload(record) && Visit(record);
  }

  // Names the field in which the file ends.
  bool RefuseCutRecord(size_t start) {
    const size_t left = in_.Remaining();
    if (left < kIntBytes) return Refuse(start, "cut short in its x value");
    if (left < 2 * kIntBytes) return Refuse(start + kIntBytes, "cut short in its y value");
    if (left < 2 * kIntBytes + 1) return Refuse(start + 2 * kIntBytes, "cut short in its layer byte");
    return Refuse(start + 2 * kIntBytes + 1, "cut short in its cell value");
  }

  bool Visit(const MapRecord& record) {
    visit_(record);
    ++recordCount_;
    return true;
  }

  // Only layer 1 holds markers, so only there does a value carry a payload.
  bool ReadPayload(MapRecord& record) {
    if (record.layer != 1) return true;
    switch (record.value) {
      case kRoomMarker: {
        RoomPayload& room = record.room;
        const size_t payloadAt = in_.Offset();
        if (!ReadByte("room width", room.width) || !ReadByte("room height", room.height) ||
            !ReadByte("room reach upwards", room.up) || !ReadByte("room direction", room.direction))
          return false;
        if (auto fault = RoomFault(room, record.x, record.y); fault && strict_) return Refuse(payloadAt, *fault);
        const size_t nameAt = in_.Offset();
        if (!ReadLine("the room background name", room.background)) return false;
        if (auto fault = MapFileNameFault(room.background); fault && strict_)
          return Refuse(nameAt, "the room background name \"" + room.background + "\" " + *fault);
        return true;
      }
      case kEnemyMarker: {
        const size_t frameAt = in_.Offset();
        if (!ReadByte("enemy frame byte", record.enemyFrame)) return false;
        if (strict_ && record.enemyFrame >= kEnemyFrameCount)
          return Refuse(frameAt, "enemy frame " + std::to_string(record.enemyFrame) + " is not below " +
                                     std::to_string(kEnemyFrameCount));
        return true;
      }
      case kMessageMarker:
        for (int i = 0; i < kMessageLineCount; ++i) {
          if (!ReadLine("message line " + std::to_string(i + 1), record.lines[size_t(i)])) return false;
        }
        return true;
      case kStartMarker:
      case kOnlineStartMarker:
        ++startPoints_;
        return true;
      default:
        return true;
    }
  }

  MapReader in_;
  MapRecord record_;
  bool strict_;
  Visitor& visit_;
  int recordCount_ = 0;
  int startPoints_ = 0;
  std::string error_;
  int failedRecord_ = -1;
};

}  // namespace map_walk

// WalkMap for a visitor known where it is called: `visit(const MapRecord&)` is called
// for each record in file order; NoRecordVisitor makes the walk a check alone.
template <class Visitor>
MapWalkResult WalkMapWith(const std::vector<uint8_t>& bytes, MapReading reading, MapFile& header, Visitor&& visit) {
  if (auto refused = map_walk::SizeFault(bytes)) return std::move(*refused);
  return map_walk::Parser<std::remove_reference_t<Visitor>>(bytes, reading, visit).Run(header);
}

}  // namespace world
