// The .vxm codec: records and payloads written byte for byte, read back the same way the
// platform's stream reads them, and every kind of broken file refused with a message that
// points at the record and the byte.
#include <gtest/gtest.h>

#include <climits>

#include "client/world/map_file.h"
#include "map_test_support.h"
#include "platform/stream.h"

namespace {

using map_test::Bytes;
using map_test::Cell;
using map_test::RawMap;
using world::MapFile;
using world::MapRecord;

// One codec case: a record and the exact bytes expected after its 13-byte prefix of x (4), y (4),
// layer (1) and value (4).
struct EncodeCase {
  const char* name;
  MapRecord record;
  Bytes payload;  // the bytes after x, y, layer and value
};

// The smallest header: the tile set name as a CR LF line and both header ints zero, 10 + 8 = 18
// bytes.
RawMap Header() { return RawMap().Line("rock.png").Int(0).Int(0); }

TEST(MapFileCodec, EveryRecordKindIsWrittenByteForByteAndReadBack) {
  // Payload layouts: a room writes width, height, up and direction as one byte each, then its
  // background as a CR LF line even when empty. An enemy writes one frame byte, a message writes
  // four lines, and the other kinds write nothing.
  const EncodeCase cases[] = {
      {"back tile", Cell(3, 4, 0, 45), {}},
      {"main tile", Cell(520, 380, 1, 188), {}},
      {"cleared cell", Cell(0, 0, 1, -1), {}},
      {"room", map_test::Room(30, 40, 2, 3, 1, 1, "cave.png"),
       {2, 3, 1, 1, 'c', 'a', 'v', 'e', '.', 'p', 'n', 'g', 13, 10}},
      {"room without background", map_test::Room(30, 40, 0, 0, 0, 0, ""), {0, 0, 0, 0, 13, 10}},
      {"start", Cell(5, 6, 1, world::kStartMarker), {}},
      {"enemy", map_test::Enemy(7, 8, 18), {18}},
      {"message", map_test::Message(1, 2, "ab", "", "\xff", "z"), {'a', 'b', 13, 10, 13, 10, 0xff, 13, 10, 'z', 13, 10}},
      {"ammo", Cell(9, 9, 1, world::kAmmoMarker), {}},
      {"online start", Cell(10, 11, 1, world::kOnlineStartMarker), {}},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    MapFile map;
    map.tileSetImage = "rock.png";
    map.header1 = 0x01020304;
    map.header2 = -2;
    // A plain tile follows every case, so the parser must stop exactly at the end of the payload
    // for the second record to read back.
    map.records = {c.record, Cell(1, 1, 0, 2)};
    // The distinct bytes in 0x01020304 and the negative -2 show up any mismatch in byte order or
    // sign between RawMap and EncodeMap.
    RawMap expected = RawMap().Line("rock.png").Int(0x01020304).Int(-2);
    expected.Record(c.record.x, c.record.y, c.record.layer, c.record.value);
    expected.bytes.insert(expected.bytes.end(), c.payload.begin(), c.payload.end());
    expected.Record(1, 1, 0, 2);

    EXPECT_EQ(world::EncodeMap(map), expected.bytes);
    world::MapParseResult parsed = world::ParseMap(expected.bytes);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    // Comparing whole maps also covers the tile set name and both header ints.
    EXPECT_EQ(*parsed.map, map);
  }
}

TEST(MapFileCodec, ParsedFieldsMatchThePlatformStreamReadingTheFileInOrder) {
  MapFile map = map_test::SampleMap();
  Bytes bytes = world::EncodeMap(map);
  world::MapParseResult parsed = world::ParseMap(bytes);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;

  // The loader's own way through the file, with the platform reader.
  platform::ByteReader in(bytes);
  // Each parsed field must equal the next value the platform reader takes from the same bytes, in
  // the order the loader reads them.
  EXPECT_EQ(in.ReadLine(), parsed.map->tileSetImage);
  EXPECT_EQ(in.ReadInt(), parsed.map->header1);
  EXPECT_EQ(in.ReadInt(), parsed.map->header2);
  size_t index = 0;
  // Records are read until the reader reaches the end, always at least one; the assertion stops
  // the loop if the bytes hold more records than the parser returned.
  do {
    ASSERT_LT(index, parsed.map->records.size());
    const MapRecord& r = parsed.map->records[index++];
    EXPECT_EQ(in.ReadInt(), r.x);
    EXPECT_EQ(in.ReadInt(), r.y);
    EXPECT_EQ(in.ReadByte(), r.layer);
    EXPECT_EQ(in.ReadInt(), r.value);
    if (r.value == world::kRoomMarker) {
      EXPECT_EQ(in.ReadByte(), r.room.width);
      EXPECT_EQ(in.ReadByte(), r.room.height);
      EXPECT_EQ(in.ReadByte(), r.room.up);
      EXPECT_EQ(in.ReadByte(), r.room.direction);
      EXPECT_EQ(in.ReadLine(), r.room.background);
    } else if (r.value == world::kEnemyMarker) {
      EXPECT_EQ(in.ReadByte(), r.enemyFrame);
    } else if (r.value == world::kMessageMarker) {
      for (const std::string& line : r.lines) EXPECT_EQ(in.ReadLine(), line);
    }
  } while (!in.AtEnd());
  // The count must also match the map that was encoded, so no record was dropped or split.
  EXPECT_EQ(index, map.records.size());
}

TEST(MapFileCodec, AcceptsTheLoadersEdgeCases) {
  // A map whose only record is a start marker.
  Bytes onlyStart = Header().Record(4, 4, 1, world::kStartMarker).bytes;
  ASSERT_TRUE(world::ParseMap(onlyStart).Ok());
  // A room of zero width only marks its screen; D = 1, W = 2 at screen column 5 reaches column 4.
  Bytes rooms = Header()
                    .Record(0, 0, 1, world::kRoomMarker).Byte(0).Byte(3).Byte(0).Byte(0).Line("")
                    .Record(5 * 27 + 3, 2, 1, world::kRoomMarker).Byte(2).Byte(1).Byte(0).Byte(1).Line("x.png")
                    .bytes;
  world::MapParseResult parsed = world::ParseMap(rooms);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_EQ(parsed.map->records[1].room.direction, 1);
  // The same cell twice keeps both records in file order.
  Bytes twice = Header().Record(2, 2, 1, 5).Record(2, 2, 1, 6).bytes;
  parsed = world::ParseMap(twice);
  ASSERT_TRUE(parsed.Ok());
  ASSERT_EQ(parsed.map->records.size(), 2u);
  // The second record keeps value 6, so the later record was not merged into the earlier one.
  EXPECT_EQ(parsed.map->records[1].value, 6);
  // 32 start points of both kinds together are allowed.
  RawMap many = Header();
  // 16 of each kind makes 32 start points, the most allowed; the refusal cases below show that 33
  // fail.
  for (int i = 0; i < 16; ++i) many.Record(i, 1, 1, world::kStartMarker).Record(i, 2, 1, world::kOnlineStartMarker);
  EXPECT_TRUE(world::ParseMap(many.bytes).Ok());
}

struct RefusalCase {
  const char* name;
  Bytes bytes;
  std::vector<std::string> mentions;  // parts the message must hold
  int failedRecord;
};

// Keeps the first `keep` bytes, giving a file cut short at a chosen offset.
Bytes Cut(Bytes bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// Line ends as the game reads them: up to the line feed, carriage returns dropped.
TEST(MapFileCodec, ReadsBareLineFeedsAndDropsCarriageReturns) {
  const Bytes crlf = RawMap()
                         .Line("rock.png")
                         .Int(0)
                         .Int(0)
                         .Record(3, 3, 1, world::kMessageMarker)
                         .Line("a")
                         .Line("b")
                         .Line("c")
                         .Line("d")
                         .bytes;
  // Carriage returns inside the name, doubled before a line feed, or at the start of a line are
  // all dropped, so this file must read as the same map as the CR LF one.
  const Bytes loose = RawMap()
                          .Raw("ro\rck.png\n")
                          .Int(0)
                          .Int(0)
                          .Record(3, 3, 1, world::kMessageMarker)
                          .Raw("a\n")
                          .Raw("b\r\r\n")
                          .Raw("c\n")
                          .Raw("\rd\n")
                          .bytes;
  const auto strict = world::ParseMap(crlf);
  const auto read = world::ParseMap(loose);
  ASSERT_TRUE(strict.Ok()) << strict.error;
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_TRUE(*read.map == *strict.map);
  // Encoding writes CR LF again, so the loose file comes back as exactly the strict bytes.
  EXPECT_EQ(world::EncodeMap(*read.map), crlf);
}

TEST(MapFileCodec, RefusesBrokenFilesNamingRecordAndOffset) {
  // Offsets count from the file start: record 1 begins at 18, its y at 22, its layer at 26 and its
  // value at 27, as the cases below expect.
  const size_t kHeader = 10 + 8;  // "rock.png" CR LF and two ints
  Bytes oneRecord = Header().Record(1, 2, 1, 3).bytes;
  Bytes room = Header().Record(30, 25, 1, world::kRoomMarker).Byte(1).Byte(1).Byte(0).Byte(0).Line("sky.png").bytes;
  Bytes message = Header().Record(3, 3, 1, world::kMessageMarker).Line("a").Line("b").Line("c").Line("d").bytes;
  RawMap tooManyStarts = Header();
  // Odd i gives a start point and even i an online start, 33 in all, one over the limit.
  for (int i = 0; i < 33; ++i) tooManyStarts.Record(i, 1, 1, i % 2 ? world::kStartMarker : world::kOnlineStartMarker);

  // A value cut short is reported at the offset where it begins: cutting at 20 names the x at 18.
  // failedRecord counts from 0 and is -1 for faults outside a record, while messages count from 1.
  // So the enemy in the second record gives record 2, offset 31 + 13 = 44, and failedRecord 1.
  // Direction 1 makes a room reach leftward, so width 2 at screen column 0 needs a column left of
  // the table.
  const std::vector<RefusalCase> cases = {
      {"empty file", {}, {"empty"}, -1},
      {"no line end", RawMap().Raw("rock.png").bytes, {"line 1", "no line end"}, -1},
      {"zero byte in name", RawMap().Raw(std::string("ro\0k.png\r\n", 10)).Int(0).Int(0).Record(1, 1, 1, 1).bytes,
       {"line 1", "zero byte", "byte offset 2"}, -1},
      {"name without extension", RawMap().Line("rock").Int(0).Int(0).Record(1, 1, 1, 1).bytes, {"four-character"}, -1},
      {"name with a folder", RawMap().Line("a/rock.png").Int(0).Int(0).Record(1, 1, 1, 1).bytes, {"separator"}, -1},
      {"name leaving the folder", RawMap().Line("..png").Int(0).Int(0).Record(1, 1, 1, 1).bytes, {"dot"}, -1},
      {"header cut short", Cut(oneRecord, 10 + 5), {"header", "byte offset 10"}, -1},
      {"no records", Cut(oneRecord, kHeader), {"no cell records"}, -1},
      {"cut in x", Cut(oneRecord, kHeader + 2), {"record 1", "byte offset 18", "x value"}, 0},
      {"cut in y", Cut(oneRecord, kHeader + 6), {"record 1", "byte offset 22", "y value"}, 0},
      {"cut before layer", Cut(oneRecord, kHeader + 8), {"record 1", "byte offset 26", "layer"}, 0},
      {"cut in value", Cut(oneRecord, kHeader + 11), {"record 1", "byte offset 27", "cell value"}, 0},
      {"cut in room size", Cut(room, kHeader + 13 + 1), {"record 1", "byte offset 32", "room height"}, 0},
      {"cut in room reach", Cut(room, kHeader + 13 + 2), {"byte offset 33", "room reach upwards"}, 0},
      {"cut in room direction", Cut(room, kHeader + 13 + 3), {"byte offset 34", "room direction"}, 0},
      {"room name without end", Cut(room, room.size() - 2), {"room background", "no line end"}, 0},
      {"room name leaving the folder",
       Header().Record(30, 25, 1, world::kRoomMarker).Byte(1).Byte(1).Byte(0).Byte(0).Line("../x.png").bytes,
       {"background", "dot"}, 0},
      {"room direction 2", Header().Record(30, 25, 1, world::kRoomMarker).Byte(1).Byte(1).Byte(0).Byte(2).Line("").bytes,
       {"direction 2"}, 0},
      {"room above the top", Header().Record(30, 25, 1, world::kRoomMarker).Byte(1).Byte(3).Byte(2).Byte(0).Line("").bytes,
       {"screen table"}, 0},
      {"room left of the table", Header().Record(3, 2, 1, world::kRoomMarker).Byte(2).Byte(1).Byte(0).Byte(1).Line("").bytes,
       {"screen table"}, 0},
      {"room right of the table",
       Header().Record(19 * 27, 2, 1, world::kRoomMarker).Byte(90).Byte(1).Byte(0).Byte(0).Line("").bytes,
       {"screen table"}, 0},
      {"enemy without frame", Header().Record(1, 1, 0, 0).Record(5, 5, 1, world::kEnemyMarker).bytes,
       {"record 2", "byte offset 44", "enemy frame"}, 1},
      {"enemy frame too big", Header().Record(5, 5, 1, world::kEnemyMarker).Byte(40).bytes, {"enemy frame 40"}, 0},
      {"message of three lines", Cut(message, message.size() - 3), {"message line 4"}, 0},
      {"x too big", Header().Record(521, 0, 1, 1).bytes, {"record 1", "byte offset 18", "x 521"}, 0},
      {"x negative", Header().Record(1, 1, 1, 1).Record(-1, 0, 1, 1).bytes, {"record 2", "byte offset 31", "x -1"}, 1},
      {"y too big", Header().Record(0, 381, 1, 1).bytes, {"byte offset 22", "y 381"}, 0},
      {"layer 2", Header().Record(0, 0, 2, 1).bytes, {"byte offset 26", "layer 2"}, 0},
      {"layer 255", Header().Record(0, 0, 255, 1).bytes, {"layer 255"}, 0},
      {"marker on layer 0", Header().Record(0, 0, 0, world::kStartMarker).bytes, {"byte offset 27", "layer 0"}, 0},
      {"unknown marker", Header().Record(0, 0, 1, -8).bytes, {"unknown marker code -8"}, 0},
      {"lowest integer", Header().Record(0, 0, 1, INT_MIN).bytes, {"unknown marker code"}, 0},
      {"33 start points", tooManyStarts.bytes, {"33 start points"}, -1},
      {"text file", RawMap().Raw("vuroduv-map 1\ntileset \"rock.png\"\n").bytes, {"line 1"}, -1},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    world::MapParseResult result = world::ParseMap(c.bytes);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.empty());
    // Each listed part must appear somewhere in the message; their order is not checked.
    for (const std::string& part : c.mentions) EXPECT_NE(result.error.find(part), std::string::npos) << result.error;
    EXPECT_EQ(result.failedRecord, c.failedRecord) << result.error;
  }
}

TEST(MapFileCodec, RefusesHugeGarbageQuickly) {
  // A valid start followed by a megabyte of noise: refused at the first bad record.
  Bytes garbage = Header().Record(1, 1, 1, 1).bytes;
  // A fixed-seed linear congruential generator, keeping the top byte of each step, gives the same
  // megabyte of noise on every run.
  uint32_t state = 12345;
  for (int i = 0; i < 1 << 20; ++i) {
    state = state * 1664525u + 1013904223u;
    garbage.push_back(uint8_t(state >> 24));
  }
  world::MapParseResult result = world::ParseMap(garbage);
  EXPECT_FALSE(result.Ok());
  // Record 1 is valid, so the refusal must come at the first noisy record rather than after
  // walking the rest.
  EXPECT_NE(result.error.find("record 2"), std::string::npos) << result.error;

  // Past the size limit nothing is walked at all.
  Bytes oversized(world::kMaxMapFileBytes + 1, 0);
  result = world::ParseMap(oversized);
  EXPECT_FALSE(result.Ok());
  EXPECT_NE(result.error.find("more than"), std::string::npos) << result.error;
}

TEST(MapFileCodec, TileSetNameDropsTheExtension) {
  EXPECT_EQ(world::TileSetName("rock.png"), "rock");
  EXPECT_EQ(world::TileSetName("my set.bmp"), "my set");
  // The last four characters are dropped; a name shorter than that gives an empty result.
  EXPECT_EQ(world::TileSetName("ab"), "");
}

TEST(MapFileCodec, MarkerCodesAreMinusTwoToMinusSeven) {
  // Values -1, 0 and 1 and values below -7 are not markers; -1 is the cleared cell of the first
  // test.
  for (int32_t v = -9; v <= 1; ++v) EXPECT_EQ(world::IsMarker(v), v <= -2 && v >= -7) << v;
}

}  // namespace
