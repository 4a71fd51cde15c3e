/*
 * Converts between map source text and the MapFile record list. TextReader splits the text into
 * lines and walks them through four phases: header, tile legend, layer grids and records. Grid
 * cells are kept in row order and other records in source order, each with its source line. Run
 * emits layer 0 cells, then layer 1 cells, then the records. CompileMapText round-trips the result
 * through the game's encoder and parser and maps a failure back to a source line. FormatMapText
 * writes the leading run of ordered cell records as per-screen character grids with a legend, and
 * every other record as its own line.
 */
#include "tools/maptool/map_text.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "tools/maptool/text_tokens.h"
#include "tools/maptool/tile_symbols.h"

namespace maptool {

using world::MapFile;
using world::MapRecord;

namespace {

constexpr char kMagic[] = "vuroduv-map";
constexpr int kVersion = 1;
// Screens that hold at least one cell of the table.
constexpr int kLastScreenColumn = (world::kMapColumns - 1) / world::kScreenColumns;
constexpr int kLastScreenRow = (world::kMapRows - 1) / world::kScreenRows;
constexpr long long kIntLow = std::numeric_limits<int32_t>::min();
constexpr long long kIntHigh = std::numeric_limits<int32_t>::max();

using CellKey = std::pair<int, int>;  // (y, x): row order

// Row-major order: lower y first, then lower x. Two records on the same cell are neither before
// the other.
bool RowOrderBefore(const MapRecord& a, const MapRecord& b) {
  return CellKey{a.y, a.x} < CellKey{b.y, b.x};
}

// ---- Writing ----

std::string Number(long long value) { return std::to_string(value); }

std::string At(const MapRecord& r) { return Number(r.x) + " " + Number(r.y); }

std::string RecordLine(const MapRecord& r) {
  if (r.layer == 1) {
    switch (r.value) {
      case world::kRoomMarker: {
        // A direction other than 0 or 1 is written as direction-N, while ReadRecord accepts only
        // rightwards and leftwards.
        std::string direction = r.room.direction == 0   ? "rightwards"
                                : r.room.direction == 1 ? "leftwards"
                                                        : "direction-" + Number(r.room.direction);
        return "room " + At(r) + " size " + Number(r.room.width) + " " + Number(r.room.height) + " up " +
               Number(r.room.up) + " " + direction + " " + Quote(r.room.background);
      }
      case world::kStartMarker:
        return "start " + At(r);
      case world::kEnemyMarker:
        return "enemy " + At(r) + " frame " + Number(r.enemyFrame);
      case world::kMessageMarker: {
        std::string line = "message " + At(r);
        for (const std::string& text : r.lines) line += " " + Quote(text);
        return line;
      }
      case world::kAmmoMarker:
        return "ammo " + At(r);
      case world::kOnlineStartMarker:
        return "online-start " + At(r);
      default:
        break;
    }
  }
  // Anything else, including a layer 1 value that matches no marker, is written as a plain cell
  // line.
  return "cell " + Number(r.layer) + " " + At(r) + " " + Number(r.value);
}

bool InsideMap(const MapRecord& r) {
  return r.x >= 0 && r.y >= 0 && r.x < world::kMapColumns && r.y < world::kMapRows;
}

// The end of the longest leading run of records that the grids can hold, and where
// its layer 1 part starts.
struct GridRun {
  size_t layer1Start = 0;
  size_t end = 0;
};

// Grows a run of layer 0 records, then layer 1 records, each strictly in row order, non-negative
// and inside the map. Strict order also rules out two records for one cell, so reading grids back
// in row order restores the same records in the same order. Example: layer 0 (0,0), layer 0 (1,0),
// layer 1 (0,0), layer 0 (2,0) gives layer1Start 2 and end 3.
GridRun FindGridRun(const std::vector<MapRecord>& records) {
  GridRun run;
  size_t i = 0;
  for (int layer = 0; layer <= 1; ++layer) {
    size_t start = i;
    while (i < records.size() && records[i].layer == layer && records[i].value >= 0 && InsideMap(records[i]) &&
           (i == start || RowOrderBefore(records[i - 1], records[i])))
      ++i;
    if (layer == 0) run.layer1Start = i;
  }
  run.end = i;
  return run;
}

std::string GridBlock(int layer, int sx, int sy, const std::vector<std::string>& rows) {
  std::string block = "layer " + Number(layer) + " screen " + Number(sx) + " " + Number(sy) + " origin " +
                      Number(sx * world::kScreenColumns) + " " + Number(sy * world::kScreenRows) + "\n";
  for (const std::string& row : rows) block += row + "\n";
  return block;
}

// The grid blocks of one layer by screen, (sy, sx) order.
std::map<CellKey, std::string> LayerBlocks(int layer, const std::vector<MapRecord>& cells,
                                          const std::map<int32_t, TileSymbol>& symbols) {
  std::map<CellKey, std::vector<std::string>> screens;  // (sy, sx) -> rows
  for (const MapRecord& r : cells) {
    // Keys are (sy, sx), so screens come out row by row. A screen seen for the first time starts
    // as all empty symbols.
    CellKey screen{r.y / world::kScreenRows, r.x / world::kScreenColumns};
    auto [it, added] = screens.try_emplace(screen);
    if (added)
      it->second.assign(world::kScreenRows, std::string(world::kScreenColumns, kEmptySymbol));
    // The value always has a symbol, because every value of the grid run was handed to
    // AssignSymbols.
    it->second[size_t(r.y % world::kScreenRows)][size_t(r.x % world::kScreenColumns)] = symbols.at(r.value).symbol;
  }
  std::map<CellKey, std::string> blocks;
  // GridBlock takes (sx, sy), the reverse of the key order.
  for (const auto& [screen, rows] : screens) blocks[screen] = GridBlock(layer, screen.second, screen.first, rows);
  return blocks;
}

// ---- Reading ----

class TextReader {
 public:
  // Splits at line feeds and drops one trailing carriage return per line. A final line feed adds
  // no empty line, because the loop stops at the end of the text.
  explicit TextReader(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
      start = end + 1;
    }
  }

  MapTextResult Run() {
    if (!ReadAll()) {
      MapTextResult refused;
      refused.error = "line " + std::to_string(lineNumber_) + ": " + error_;
      return refused;
    }
    MapTextResult result;
    for (int layer = 0; layer <= 1; ++layer) {
      // Each cell key appears once per layer. recordLines runs in step with map_.records, so a
      // record index reported by the parser maps to a source line.
      for (const auto& [key, cell] : cells_[size_t(layer)]) {
        map_.records.push_back(cell.first);
        result.recordLines.push_back(cell.second);
      }
    }
    for (auto& [record, line] : records_) {
      map_.records.push_back(std::move(record));
      result.recordLines.push_back(line);
    }
    result.map = std::move(map_);
    return result;
  }

 private:
  enum class Phase { kHeader, kLegend, kGrids, kRecords };

  bool Refuse(std::string why) {
    error_ = std::move(why);
    return false;
  }

  bool ReadAll() {
    if (lines_.empty()) {
      lineNumber_ = 1;
      return Refuse("the map source is empty");
    }
    for (index_ = 0; index_ < lines_.size(); ++index_) {
      lineNumber_ = int(index_) + 1;
      auto tokens = SplitLine(lines_[index_], error_);
      if (!tokens) return false;
      if (index_ == 0) {
        if (tokens->size() != 2 || (*tokens)[0].quoted || (*tokens)[0].text != kMagic ||
            (*tokens)[1].text != Number(kVersion))
          return Refuse(std::string("a map source starts with \"") + kMagic + " " + Number(kVersion) + "\"");
        continue;
      }
      if (tokens->empty()) continue;
      if (!ReadLine(*tokens)) return false;
    }
    // Errors about a missing line point at the last line of the text.
    lineNumber_ = int(lines_.size());
    if (!sawTileSet_) return Refuse("the map source has no \"tileset\" line");
    if (!sawHeader_) return Refuse("the map source has no \"header\" line");
    return true;
  }

  bool Enter(Phase phase, const std::string& what) {
    // Phases only move forward, but lines of the same phase may repeat. So tileset and header can
    // come in either order, and tile lines may sit between them and the grids.
    if (phase < phase_)
      return Refuse("\"" + what + "\" comes too late: the order is header, tile lines, layer grids, records");
    phase_ = phase;
    return true;
  }

  bool ReadLine(const std::vector<Token>& tokens) {
    const Token& head = tokens[0];
    if (head.quoted) return Refuse("a line starts with a keyword, not a quoted string");
    const std::string& word = head.text;
    if (word == "tileset") return Enter(Phase::kHeader, word) && ReadTileSet(tokens);
    if (word == "header") return Enter(Phase::kHeader, word) && ReadHeader(tokens);
    if (word == "tile") return Enter(Phase::kLegend, word) && ReadTile(tokens);
    if (word == "layer") return Enter(Phase::kGrids, word) && ReadGrid(tokens);
    // Every other word enters the record phase before ReadRecord checks it.
    if (!Enter(Phase::kRecords, word)) return false;
    return ReadRecord(tokens);
  }

  bool Expect(const std::vector<Token>& tokens, size_t count, const std::string& form) {
    if (tokens.size() != count) return Refuse("expected \"" + form + "\"");
    return true;
  }

  bool Int(const Token& token, long long low, long long high, const std::string& what, long long& value) {
    // A quoted token never counts as a number, even when it holds digits.
    auto parsed = token.quoted ? std::nullopt : ParseInteger(token.text, low, high);
    if (!parsed)
      return Refuse(what + " \"" + token.text + "\" is not a whole number from " + Number(low) + " to " +
                    Number(high));
    value = *parsed;
    return true;
  }

  bool Keyword(const Token& token, const std::string& word) {
    if (token.quoted || token.text != word) return Refuse("expected the word \"" + word + "\" here");
    return true;
  }

  // Quoted strings become lines of the map file, which end at a line feed and
  // drop carriage returns: such bytes, or a zero byte, would not read back.
  bool Quoted(const Token& token, const std::string& what, std::string& value) {
    if (!token.quoted) return Refuse(what + " must be a quoted string");
    // The three-byte string includes the zero byte, which a plain literal would end before.
    if (token.text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
      return Refuse(what + " holds a line break or a zero byte, which a map line cannot hold");
    value = token.text;
    return true;
  }

  bool ReadTileSet(const std::vector<Token>& tokens) {
    if (sawTileSet_) return Refuse("a second \"tileset\" line");
    sawTileSet_ = true;
    return Expect(tokens, 2, "tileset \"<image file name>\"") && Quoted(tokens[1], "the tile set", map_.tileSetImage);
  }

  bool ReadHeader(const std::vector<Token>& tokens) {
    if (sawHeader_) return Refuse("a second \"header\" line");
    sawHeader_ = true;
    long long first = 0, second = 0;
    if (!Expect(tokens, 3, "header <int> <int>") || !Int(tokens[1], kIntLow, kIntHigh, "header value", first) ||
        !Int(tokens[2], kIntLow, kIntHigh, "header value", second))
      return false;
    map_.header1 = int32_t(first);
    map_.header2 = int32_t(second);
    return true;
  }

  bool ReadTile(const std::vector<Token>& tokens) {
    if (tokens.size() != 3 && tokens.size() != 4) return Refuse("expected \"tile <character> <number> [name]\"");
    const Token& symbol = tokens[1];
    if (symbol.quoted || symbol.text.size() != 1 || !UsableSymbol(symbol.text[0]))
      return Refuse("a tile character is one printable character other than \".\"");
    long long tile = 0;
    if (!Int(tokens[2], 0, kIntHigh, "tile number", tile)) return false;
    // emplace fails when the character already has a tile. Two characters may still share one tile
    // number.
    if (!legend_.emplace(symbol.text[0], int32_t(tile)).second)
      return Refuse("the character \"" + symbol.text + "\" already has a tile");
    return true;
  }

  bool ReadGrid(const std::vector<Token>& tokens) {
    const std::string form = "layer <0|1> screen <sx> <sy> origin <x> <y>";
    long long layer = 0, sx = 0, sy = 0, ox = 0, oy = 0;
    if (!Expect(tokens, 8, form) || !Int(tokens[1], 0, 1, "the layer", layer) || !Keyword(tokens[2], "screen") ||
        !Int(tokens[3], 0, kLastScreenColumn, "the screen column", sx) ||
        !Int(tokens[4], 0, kLastScreenRow, "the screen row", sy) || !Keyword(tokens[5], "origin") ||
        !Int(tokens[6], kIntLow, kIntHigh, "the origin x", ox) || !Int(tokens[7], kIntLow, kIntHigh, "the origin y", oy))
      return false;
    int left = int(sx) * world::kScreenColumns;
    int top = int(sy) * world::kScreenRows;
    // The origin repeats what the screen implies and must agree with it: screen (2, 1) has its
    // origin at (2 * kScreenColumns, kScreenRows).
    if (ox != left || oy != top)
      return Refuse("screen (" + Number(sx) + ", " + Number(sy) + ") has its origin at cell " + Number(left) + " " +
                    Number(top));
    // Each layer of each screen may be given once, so no cell is set twice on one layer through
    // the grids.
    if (!grids_.insert({int(layer), int(sx), int(sy)}).second)
      return Refuse("layer " + Number(layer) + " of screen (" + Number(sx) + ", " + Number(sy) + ") is given twice");
    for (int row = 0; row < world::kScreenRows; ++row) {
      // The rows are the next kScreenRows lines, taken raw and not tokenized. Afterwards index_ is
      // on the last row, which ReadAll's loop then steps past.
      ++index_;
      lineNumber_ = int(index_) + 1;
      if (index_ >= lines_.size())
        return Refuse("the grid ends early: a screen has " + Number(world::kScreenRows) + " rows");
      const std::string& text = lines_[index_];
      if (text.size() != size_t(world::kScreenColumns))
        return Refuse("a grid row holds " + Number(world::kScreenColumns) + " characters, this one " +
                      Number(long(text.size())));
      for (int column = 0; column < world::kScreenColumns; ++column) {
        char c = text[size_t(column)];
        if (c == kEmptySymbol) continue;
        auto tile = legend_.find(c);
        if (tile == legend_.end())
          return Refuse("column " + Number(column + 1) + ": \"" + std::string(1, c) + "\" is not in the tile legend");
        int x = left + column;
        int y = top + row;
        // A screen in the last column or row can reach past the map's edge when the map is not a
        // whole number of screens. Cells there must stay empty.
        if (x >= world::kMapColumns || y >= world::kMapRows)
          return Refuse("column " + Number(column + 1) + ": cell " + Number(x) + " " + Number(y) +
                        " lies outside the map");
        MapRecord record;
        record.x = x;
        record.y = y;
        record.layer = int(layer);
        record.value = tile->second;
        // Keyed by (y, x), so Run emits cells in row order whatever order the grids came in. Each
        // cell carries the line number of its row.
        cells_[size_t(layer)][CellKey{y, x}] = {record, lineNumber_};
      }
    }
    return true;
  }

  bool Cell(const std::vector<Token>& tokens, size_t at, MapRecord& record) {
    long long x = 0, y = 0;
    if (!Int(tokens[at], kIntLow, kIntHigh, "x", x) || !Int(tokens[at + 1], kIntLow, kIntHigh, "y", y)) return false;
    record.x = int(x);
    record.y = int(y);
    // Markers live on layer 1. The cell keyword overwrites the layer afterwards with its own.
    record.layer = 1;
    return true;
  }

  bool ReadRecord(const std::vector<Token>& tokens) {
    const std::string& word = tokens[0].text;
    MapRecord record;
    long long value = 0;
    if (word == "cell") {
      long long layer = 0;
      // A cell line accepts layers up to 255, the value -1 and positions outside the map, none of
      // which a grid can express. CompileMapText's round trip through the game's parser judges
      // these.
      if (!Expect(tokens, 5, "cell <layer> <x> <y> <value>") || !Int(tokens[1], 0, 255, "the layer", layer) ||
          !Cell(tokens, 2, record) || !Int(tokens[4], -1, kIntHigh, "the cell value", value))
        return false;
      record.layer = int(layer);
      record.value = int32_t(value);
    } else if (word == "start" || word == "online-start" || word == "ammo") {
      if (!Expect(tokens, 3, word + " <x> <y>") || !Cell(tokens, 1, record)) return false;
      record.value = word == "start" ? world::kStartMarker
                     : word == "ammo" ? world::kAmmoMarker
                                      : world::kOnlineStartMarker;
    } else if (word == "enemy") {
      if (!Expect(tokens, 5, "enemy <x> <y> frame <n>") || !Cell(tokens, 1, record) || !Keyword(tokens[3], "frame") ||
          !Int(tokens[4], 0, 255, "the frame", value))
        return false;
      record.value = world::kEnemyMarker;
      record.enemyFrame = int(value);
    } else if (word == "message") {
      if (!Expect(tokens, 7, "message <x> <y> \"line\" \"line\" \"line\" \"line\"") || !Cell(tokens, 1, record))
        return false;
      // The four quoted tokens after x and y fill record.lines in turn.
      for (size_t i = 0; i < record.lines.size(); ++i) {
        if (!Quoted(tokens[3 + i], "a message line", record.lines[i])) return false;
      }
      record.value = world::kMessageMarker;
    } else if (word == "room") {
      const std::string form = "room <x> <y> size <w> <h> up <u> rightwards|leftwards \"background\"";
      long long w = 0, h = 0, up = 0;
      if (!Expect(tokens, 10, form) || !Cell(tokens, 1, record) || !Keyword(tokens[3], "size") ||
          !Int(tokens[4], 0, 255, "the room width", w) || !Int(tokens[5], 0, 255, "the room height", h) ||
          !Keyword(tokens[6], "up") || !Int(tokens[7], 0, 255, "the reach upwards", up) ||
          !Quoted(tokens[9], "the background", record.room.background))
        return false;
      const Token& direction = tokens[8];
      if (direction.quoted || (direction.text != "rightwards" && direction.text != "leftwards"))
        return Refuse("a room is laid out \"rightwards\" or \"leftwards\"");
      record.value = world::kRoomMarker;
      record.room.width = int(w);
      record.room.height = int(h);
      record.room.up = int(up);
      // Only leftwards and rightwards reach this line, so anything not leftwards is direction 0.
      record.room.direction = direction.text == "leftwards" ? 1 : 0;
    } else {
      return Refuse("unknown keyword \"" + word + "\"");
    }
    // Records keep their source order and line number for Run and for the line numbers in errors.
    records_.push_back({std::move(record), lineNumber_});
    return true;
  }

  std::vector<std::string> lines_;
  size_t index_ = 0;
  int lineNumber_ = 0;
  std::string error_;
  Phase phase_ = Phase::kHeader;
  bool sawTileSet_ = false;
  bool sawHeader_ = false;
  MapFile map_;
  std::map<char, int32_t> legend_;
  std::set<std::array<int, 3>> grids_;
  std::array<std::map<CellKey, std::pair<MapRecord, int>>, 2> cells_;
  std::vector<std::pair<MapRecord, int>> records_;
};

}  // namespace

MapTextResult ParseMapText(const std::string& text) { return TextReader(text).Run(); }

MapTextResult CompileMapText(const std::string& text) {
  MapTextResult result = ParseMapText(text);
  if (!result.map) return result;
  // Encodes the map and parses it again with the game's own reader, so anything the loader would
  // refuse fails here. failedRecord indexes map.records, which recordLines follows.
  world::MapParseResult check = world::ParseMap(world::EncodeMap(*result.map));
  if (check.Ok()) return result;
  MapTextResult refused;
  // A record index that is negative or past recordLines gives a map-wide error without a line
  // number.
  if (check.failedRecord >= 0 && size_t(check.failedRecord) < result.recordLines.size())
    refused.error = "line " + std::to_string(result.recordLines[size_t(check.failedRecord)]) + ": " + check.error;
  else
    refused.error = "map: " + check.error;
  return refused;
}

std::string FormatMapText(const MapFile& map) {
  const std::vector<MapRecord>& records = map.records;
  // Only the leading grid run goes into grids, and its tile values choose the legend characters.
  GridRun run = FindGridRun(records);
  std::vector<int32_t> tiles;
  for (size_t i = 0; i < run.end; ++i) tiles.push_back(records[i].value);
  auto symbols = AssignSymbols(map.tileSetImage, tiles);
  if (!symbols) run = GridRun{};  // more distinct tiles than characters: every record gets its own line

  std::vector<std::string> sections;
  sections.push_back(std::string(kMagic) + " " + Number(kVersion) + "\ntileset " + Quote(map.tileSetImage) +
                     "\nheader " + Number(map.header1) + " " + Number(map.header2) + "\n");
  // When the run is empty, or AssignSymbols failed, neither the legend nor any grid is written.
  if (run.end > 0) {
    std::string legend;
    for (const auto& [tile, symbol] : *symbols) {
      legend += "tile " + std::string(1, symbol.symbol) + " " + Number(tile);
      if (!symbol.name.empty()) legend += " " + symbol.name;
      legend += "\n";
    }
    sections.push_back(legend);
    std::vector<MapRecord> layer0(records.begin(), records.begin() + long(run.layer1Start));
    std::vector<MapRecord> layer1(records.begin() + long(run.layer1Start), records.begin() + long(run.end));
    // Screen by screen, the main layer above its back layer, so one screen reads as a whole.
    std::map<CellKey, std::string> back = LayerBlocks(0, layer0, *symbols);
    std::map<CellKey, std::string> main = LayerBlocks(1, layer1, *symbols);
    std::set<CellKey> screens;
    for (const auto& [screen, block] : back) screens.insert(screen);
    for (const auto& [screen, block] : main) screens.insert(screen);
    for (const CellKey& screen : screens) {
      if (main.count(screen)) sections.push_back(main[screen]);
      if (back.count(screen)) sections.push_back(back[screen]);
    }
  }
  if (run.end < records.size()) {
    std::string lines;
    for (size_t i = run.end; i < records.size(); ++i) lines += RecordLine(records[i]) + "\n";
    sections.push_back(lines);
  }
  std::string text;
  for (size_t i = 0; i < sections.size(); ++i) {
    // Each section already ends in a line feed, so the extra one leaves a blank line between
    // sections.
    if (i > 0) text += "\n";
    text += sections[i];
  }
  return text;
}

}  // namespace maptool
