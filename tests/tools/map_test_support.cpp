/*
 * Test helpers for the map tools: a byte builder that assembles map-file bytes by hand, two fixed
 * sample maps, a tile-to-kind table for the rock set, a runner for the built maptool program, and
 * small file and folder utilities. RawMap calls chain, and each call appends to the one shared
 * byte vector in call order. RunMaptool sends the child's standard error to a file in the scratch
 * folder and reads that file back through ReadText once the child has ended. MapSourceNames and
 * MapSourcePath agree on the folder and the ".txt" suffix, so a name from the first always turns
 * back into a path.
 */
#include "map_test_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/assetgen/art/tileset_rock.h"

extern char** environ;

namespace map_test {

// Raw goes first so the line break follows the text, and CR LF is written as the bytes 13 and 10
// whatever the host's newline is.
RawMap& RawMap::Line(const std::string& text) {
  Raw(text);
  bytes.push_back(13);
  bytes.push_back(10);
  return *this;
}

// Casting to uint32_t first keeps the shifts defined for negative values; bytes go lowest first,
// so Int(258) appends 02 01 00 00 and Int(-2) appends FE FF FF FF.
RawMap& RawMap::Int(int32_t value) {
  auto u = uint32_t(value);
  for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(u >> (8 * i)));
  return *this;
}

// Only the low 8 bits are kept: Byte(256) appends 0 and Byte(-1) appends 255.
RawMap& RawMap::Byte(int value) {
  bytes.push_back(uint8_t(value));
  return *this;
}

RawMap& RawMap::Raw(const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  return *this;
}

// Thirteen bytes in all, in the order x (4), y (4), layer (1), value (4).
RawMap& RawMap::Record(int32_t x, int32_t y, int layer, int32_t value) {
  return Int(x).Int(y).Byte(layer).Int(value);
}

// The message lines hold an escaped quote, a backslash, high bytes and a control byte, and the two
// rooms differ in every field, one of them with an empty background, so text escaping and each
// room field are exercised.
world::MapFile SampleMap() {
  world::MapFile map;
  map.tileSetImage = "rock.png";
  map.header1 = 7;
  map.header2 = -70000;
  map.records = {
      Cell(0, 5, 0, 45),
      Cell(3, 5, 0, 64),
      Cell(2, 6, 1, 0),
      Cell(3, 6, 1, 1),
      Cell(520, 380, 1, 63),
      Room(1, 1, 2, 1, 0, 0, "sky.png"),
      Cell(4, 4, 1, world::kStartMarker),
      Enemy(6, 3, 18),
      Message(7, 2, "Arrows walk", "", "\"quoted\" \\ text", "\xe9t\xe9 \x01"),
      Cell(8, 3, 1, world::kAmmoMarker),
      Cell(9, 3, 1, world::kOnlineStartMarker),
      Room(60, 20, 1, 2, 1, 1, ""),
  };
  return map;
}

// Only the first record is a lone layer 1 tile in grid order; the eight later cell records and the
// markers between them break that order.
world::MapFile OddOrderMap() {
  world::MapFile map;
  map.tileSetImage = "other.bmp";
  map.header1 = 0;
  map.header2 = 1;
  map.records = {
      Cell(5, 5, 1, 3),
      Cell(1, 1, 0, 4),
      Cell(5, 5, 1, 9),     // the same cell again
      Cell(2, 1, 0, 4),     // layer 0 after layer 1
      Cell(1, 1, 0, 4),     // repeated back-layer cell
      Cell(5, 5, 1, -1),    // cleared
      Cell(4, 4, 1, world::kStartMarker),
      Cell(6, 4, 1, 500000),
      Enemy(10, 10, 0),
      Cell(0, 0, 0, 2),
      Message(3, 3, "", "", "", ""),
      Cell(40, 30, 1, 2),
      Room(2, 2, 0, 0, 0, 0, ""),
  };
  return map;
}

// Several tiles share one kind, and every value not listed, including -1 and unknown ids, falls
// through to kSolid.
int RockKind(int32_t tile) {
  using namespace tileset_rock;
  switch (tile) {
    case kSlopeLeft: return kSlopeRisingLeft;
    case kSlopeRight: return kSlopeRisingRight;
    case kCrackedStone:
    case kCrate:
    case kCrystal: return kBreakable;
    case kSpikes:
    case kEmbers:
    case kLava: return kHarmful;
    case kJumpPadTile: return kJumpPad;
    default: return kSolid;
  }
}

RunResult RunMaptool(const std::vector<std::string>& args, const std::string& scratchFolder) {
  RunResult result;
  std::string errorPath = scratchFolder + "/maptool-stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 2 in the child goes to a truncated file, so a run in a reused scratch folder never
  // shows an earlier run's errors.
  posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all = {MAPTOOL_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers point into the strings of all, which must stay alive and unchanged until
  // posix_spawn returns.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // argv[0] is the program path itself, and environ hands the test's own environment to the child.
  if (posix_spawn(&pid, MAPTOOL_PATH, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // exitCode stays -1 if the spawn fails, if waitpid fails, or if the child ends by a signal
    // rather than by exiting.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  // The file is read even after a failed spawn, and in that case the text may be empty.
  result.errorOutput = ReadText(errorPath);
  return result;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  // The unnamed stream closes at the end of the statement, so the bytes are on disk when WriteText
  // returns.
  std::ofstream(path, std::ios::binary) << text;
}

Bytes ReadBytes(const std::string& path) {
  std::string text = ReadText(path);
  return Bytes(text.begin(), text.end());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  WriteText(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> MapSourceNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(MAP_SOURCES_DIR)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified, so the names are sorted to give the tests a stable order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string MapSourcePath(const std::string& name) { return std::string(MAP_SOURCES_DIR) + "/" + name + ".txt"; }

}  // namespace map_test
