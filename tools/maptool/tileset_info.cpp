/*
 * Loads a tile set folder: the image, the configuration text and one strip image per animated
 * tile. ReadTileSetConfig scans the configuration line by line. It takes tile kinds from lines
 * before any ".Particles" header and frame counts from lines after an ".Animation" header.
 * LoadTileSetInfo then loads a strip for each tile that has a frame count. Missing files only
 * leave fields empty, and configFound records whether the configuration was read.
 */
#include "tools/maptool/tileset_info.h"

#include <vector>

#include "client/world/map_file.h"
#include "platform/stream.h"

namespace maptool {

namespace {

// Always returns at least one field: "" gives one empty field and "a,,b" gives three. Fields are
// not trimmed.
std::vector<std::string> SplitCommas(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',') fields.emplace_back();
    else fields.back().push_back(c);
  }
  return fields;
}

// ".Particles" and ".Animation" are exactly ten characters, so ".Animations" also matches. A line
// shorter than ten never matches.
bool StartsWith(const std::string& line, const char* header) {
  // Headers are told by their first ten characters.
  return line.compare(0, 10, header, 10) == 0;
}

}  // namespace

// A tile missing from the table has kind 0.
int TileSetInfo::KindOf(int tile) const {
  auto it = kinds.find(tile);
  return it == kinds.end() ? 0 : it->second;
}

// Examples: "$1F" gives 31, "%101" gives 5, " -12x" gives -12, and "abc" gives 0, since 'a' is
// worth 10 and is not a decimal digit.
long long ConfigInteger(const std::string& field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  int base = 10;
  if (i < field.size() && field[i] == '$') base = 16, ++i;
  else if (i < field.size() && field[i] == '%') base = 2, ++i;
  long long value = 0;
  for (; i < field.size(); ++i) {
    char c = field[i];
    // 99 exceeds every base, so any other character ends the number.
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
    if (digit >= base) break;
    // Once the value reaches 2^40, further digits are consumed but not added, so the result cannot
    // overflow.
    if (value < (1LL << 40)) value = value * base + digit;
  }
  return negative ? -value : value;
}

void ReadTileSetConfig(const std::string& text, TileSetInfo& info) {
  bool inParticles = false;
  bool inAnimations = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line;
    for (size_t i = start; i < end; ++i) {
      // Dropping '\r' lets CRLF files read the same as LF files.
      if (text[i] != '\r') line.push_back(text[i]);
    }
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    bool particleHeader = StartsWith(line, ".Particles");
    bool animationHeader = StartsWith(line, ".Animation");
    // The flags are never reset, so a section runs to the end of the text.
    inParticles = inParticles || particleHeader;
    inAnimations = inAnimations || animationHeader;
    std::vector<std::string> fields = SplitCommas(line);
    // A later line for the same tile overwrites the earlier kind.
    if (!inParticles && fields.size() >= 2) info.kinds[int(ConfigInteger(fields[0]))] = int(ConfigInteger(fields[1]));
    // Animation rows need at least three fields. Field 1 is the frame count, and the header line
    // itself is excluded.
    if (inAnimations && !animationHeader && fields.size() >= 3)
      info.animationFrames[int(ConfigInteger(fields[0]))] = int(ConfigInteger(fields[1]));
  }
}

TileSetInfo LoadTileSetInfo(const std::string& dataFolder, const std::string& tileSetImage) {
  TileSetInfo info;
  std::string set = world::TileSetName(tileSetImage);
  std::string folder = dataFolder + "/gfx/tiles/" + set + "/";
  info.image = platform::LoadPixmap(folder + tileSetImage);
  if (auto config = platform::ReadFile(folder + set + ".cfg")) {
    info.configFound = true;
    const std::vector<uint8_t>& bytes = config->Bytes();
    ReadTileSetConfig(std::string(bytes.begin(), bytes.end()), info);
  }
  // Tile 42 loads "42.png". If that file is missing, the tile gets no strip but keeps its frame
  // count.
  for (const auto& [tile, frames] : info.animationFrames) {
    if (auto strip = platform::LoadPixmap(folder + std::to_string(tile) + ".png")) info.animationStrips[tile] = *strip;
  }
  return info;
}

}  // namespace maptool
