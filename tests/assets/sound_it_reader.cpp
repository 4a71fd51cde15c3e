/*
 * Parses an Impulse Tracker module held in memory and checks every field it reads. ReadIt first
 * checks the 192-byte IMPM header and then reads the order list. It then follows the sample and
 * pattern offset tables, handing each offset to ReadSample or UnpackItPattern. Each of these
 * checks ranges with Fits before indexing the file. Any failure writes a message into error and
 * returns nullopt, leaving later entries unread. SongSeconds then works on a module that has
 * already been read, walking its orders to add up playing time.
 */
#include "tests/assets/sound_it_reader.h"

#include <set>
#include <utility>

#include "tests/assets/sound_test_files.h"

namespace soundtest {
namespace {

using assetgen::sound::ItCell;

constexpr size_t kHeaderSize = 192;
constexpr size_t kSampleHeaderSize = 80;

// Checking offset first keeps file.size() - offset from wrapping, and subtracting instead of
// adding keeps offset + length from overflowing; e.g. size 100, offset 90, length 20 fails because
// 20 > 10.
bool Fits(const std::vector<uint8_t>& file, uint64_t offset, uint64_t length) {
  return offset <= file.size() && length <= file.size() - offset;
}

// Reads the 80-byte IMPS sample header at `at`, and then its data only when flag bit 1 says data
// is present.
std::optional<ReadItSample> ReadSample(const std::vector<uint8_t>& file, size_t at, std::string& error) {
  if (!Fits(file, at, kSampleHeaderSize)) {
    error = "sample header past the end of the file";
    return std::nullopt;
  }
  if (Tag(file, at, 4) != "IMPS") {
    error = "sample header does not start with IMPS";
    return std::nullopt;
  }
  ReadItSample sample;
  sample.globalVolume = file[at + 0x11];
  sample.flags = file[at + 0x12];
  sample.defaultVolume = file[at + 0x13];
  // c_str() stops at the first zero byte, so the padding of the 26-byte name field never enters
  // the name.
  sample.name = Tag(file, at + 0x14, 26).c_str();
  sample.convert = file[at + 0x2E];
  sample.length = Le32(file, at + 0x30);
  sample.loopBegin = Le32(file, at + 0x34);
  sample.loopEnd = Le32(file, at + 0x38);
  sample.c5Speed = Le32(file, at + 0x3C);
  sample.sustainBegin = Le32(file, at + 0x40);
  sample.sustainEnd = Le32(file, at + 0x44);
  sample.dataOffset = Le32(file, at + 0x48);
  // Without the data-present bit, the header alone is returned and data stays empty.
  if ((sample.flags & 1) == 0) return sample;
  if (sample.flags & (4 | 8)) {
    error = "stereo or compressed sample data";
    return std::nullopt;
  }
  const bool wide = (sample.flags & 2) != 0;
  // Length counts samples, so 16-bit data needs twice the bytes (300 samples give 600 bytes); the
  // product is formed in 64 bits so it cannot wrap.
  if (!Fits(file, sample.dataOffset, static_cast<uint64_t>(sample.length) * (wide ? 2 : 1))) {
    error = "sample data of " + sample.name + " runs past the end of the file";
    return std::nullopt;
  }
  // A loop must be non-empty and may end exactly at the sample's length but not beyond; e.g.
  // length 300 accepts loopEnd 300 but rejects 301.
  if ((sample.Looped() && (sample.loopBegin >= sample.loopEnd || sample.loopEnd > sample.length)) ||
      (sample.SustainLooped() && (sample.sustainBegin >= sample.sustainEnd || sample.sustainEnd > sample.length))) {
    error = "loop of " + sample.name + " lies outside its data";
    return std::nullopt;
  }
  sample.data.resize(sample.length);
  for (uint32_t i = 0; i < sample.length; ++i) {
    // An 8-bit value is multiplied by 256, so -128 becomes -32768 and 127 becomes 32512.
    sample.data[i] = wide ? static_cast<int16_t>(Le16(file, sample.dataOffset + 2 * i))
                          : static_cast<int16_t>(static_cast<int8_t>(file[sample.dataOffset + i]) * 256);
  }
  return sample;
}

}  // namespace

// The pattern layout is a 16-bit packed length and a 16-bit row count, then four bytes that are
// not read, then the packed data. Only row counts from 32 to 200 are accepted.
std::optional<ReadItPattern> UnpackItPattern(const std::vector<uint8_t>& file, size_t offset, std::string& error) {
  if (!Fits(file, offset, 8)) {
    error = "pattern header past the end of the file";
    return std::nullopt;
  }
  const size_t length = Le16(file, offset);
  ReadItPattern pattern;
  pattern.rows = static_cast<int>(Le16(file, offset + 2));
  if (pattern.rows < 32 || pattern.rows > 200) {
    error = "pattern row count " + std::to_string(pattern.rows) + " out of range";
    return std::nullopt;
  }
  if (!Fits(file, offset + 8, length)) {
    error = "packed pattern runs past the end of the file";
    return std::nullopt;
  }
  pattern.cells.resize(static_cast<size_t>(pattern.rows));
  size_t pos = offset + 8;
  const size_t end = pos + length;
  // IT packing lets a channel reuse its previous mask and its previous note, sample, volume and
  // command, so both are remembered per channel across rows.
  std::array<uint8_t, 64> lastMask{};
  std::array<ItCell, 64> last{};
  // Reads stop at the declared packed length even when the file continues past it, so a length
  // that is too short shows up as data ending early.
  auto next = [&](uint8_t& value) {
    if (pos >= end) return false;
    value = file[pos++];
    return true;
  };
  int row = 0;
  while (row < pattern.rows) {
    uint8_t channelByte = 0;
    if (!next(channelByte)) {
      error = "packed data ends in row " + std::to_string(row) + " of " + std::to_string(pattern.rows);
      return std::nullopt;
    }
    // A zero byte closes the current row; the loop ends after the row count's worth of them.
    if (channelByte == 0) {
      ++row;
      continue;
    }
    // The low seven bits give the channel number counted from 1, and bit 0x80 says a new mask byte
    // follows; e.g. 0x82 is channel 2 (index 1) with a new mask.
    const int number = channelByte & 0x7F;
    if (number < 1 || number > 64) {
      error = "channel byte " + std::to_string(channelByte) + " names no channel";
      return std::nullopt;
    }
    const size_t channel = static_cast<size_t>(number - 1);
    uint8_t mask = lastMask[channel];
    if ((channelByte & 0x80) != 0 && !next(mask)) {
      error = "mask byte missing at the end of the packed data";
      return std::nullopt;
    }
    lastMask[channel] = mask;
    ItCell cell;
    uint8_t value = 0;
    // Once a read fails, complete stays false and the && skips every later read.
    bool complete = true;
    if (mask & 1) {
      complete = complete && next(value);
      // Notes 0 to 119 and the values 254 and 255 pass; anything from 120 to 253 is refused.
      if (value > 119 && value < 254) {
        error = "note " + std::to_string(value) + " out of range";
        return std::nullopt;
      }
      // Each value is stored in `last` as well, so a later cell with bit 16, 32, 64 or 128 repeats
      // it.
      cell.note = last[channel].note = value;
    }
    if (mask & 2) {
      complete = complete && next(value);
      cell.sample = last[channel].sample = value;
    }
    if (mask & 4) {
      complete = complete && next(value);
      cell.volume = last[channel].volume = value;
    }
    if (mask & 8) {
      uint8_t parameter = 0;
      complete = complete && next(value) && next(parameter);
      cell.command = last[channel].command = value;
      cell.parameter = last[channel].parameter = parameter;
    }
    if (!complete) {
      error = "a cell runs past the end of the packed data";
      return std::nullopt;
    }
    // The repeat bits are applied after the new values, so if bit 1 and bit 16 are both set, the
    // cell keeps the note just read.
    if (mask & 16) cell.note = last[channel].note;
    if (mask & 32) cell.sample = last[channel].sample;
    if (mask & 64) cell.volume = last[channel].volume;
    if (mask & 128) {
      cell.command = last[channel].command;
      cell.parameter = last[channel].parameter;
    }
    ItCell& slot = pattern.cells[static_cast<size_t>(row)][channel];
    // A slot already filled in this row means the same channel number came twice before the row
    // ended.
    if (!slot.IsEmpty()) {
      error = "channel " + std::to_string(number) + " appears twice in row " + std::to_string(row);
      return std::nullopt;
    }
    slot = cell;
  }
  // Bytes left inside the declared length after the last row end are refused, so the length must
  // match the packed rows exactly.
  if (pos != end) {
    error = std::to_string(end - pos) + " packed bytes left after the last row";
    return std::nullopt;
  }
  return pattern;
}

std::optional<ReadItModule> ReadIt(const std::vector<uint8_t>& file, std::string& error) {
  // At least 192 bytes are required before any header field is read, since the fixed offsets reach
  // up to 0xBF.
  if (file.size() < kHeaderSize || Tag(file, 0, 4) != "IMPM") {
    error = "no IMPM header";
    return std::nullopt;
  }
  ReadItModule module;
  module.name = Tag(file, 4, 26).c_str();
  module.orderCount = Le16(file, 0x20);
  module.instrumentCount = Le16(file, 0x22);
  module.sampleCount = Le16(file, 0x24);
  module.patternCount = Le16(file, 0x26);
  module.flags = Le16(file, 0x2C);
  module.globalVolume = file[0x30];
  module.mixVolume = file[0x31];
  module.speed = file[0x32];
  module.tempo = file[0x33];
  for (size_t c = 0; c < 64; ++c) {
    module.channelPan[c] = file[0x40 + c];
    module.channelVolume[c] = file[0x80 + c];
  }
  // The offset tables end here. For the tests' small song this is 192 + 4 orders + 4 * (0 + 2 + 2)
  // = 212. The sum is formed in 64 bits so large counts cannot wrap.
  const uint64_t tables = kHeaderSize + module.orderCount +
                          4ull * (module.instrumentCount + module.sampleCount + module.patternCount);
  if (tables > file.size()) {
    error = "order list and offset tables run past the end of the file";
    return std::nullopt;
  }
  module.orders.assign(file.begin() + kHeaderSize, file.begin() + static_cast<long>(kHeaderSize + module.orderCount));
  // Instrument offsets are skipped; the sample table starts after them, at 192 + 4 + 0 = 196 for a
  // four-order song with no instruments.
  const size_t sampleTable = kHeaderSize + module.orderCount + 4 * module.instrumentCount;
  const size_t patternTable = sampleTable + 4 * module.sampleCount;
  for (uint32_t i = 0; i < module.sampleCount; ++i) {
    const uint32_t offset = Le32(file, sampleTable + 4 * i);
    // An offset below the end of the tables would read a header out of the order list or offset
    // tables themselves.
    if (offset < tables) {
      error = "sample " + std::to_string(i) + " header overlaps the order list or offset tables";
      return std::nullopt;
    }
    const std::optional<ReadItSample> sample = ReadSample(file, offset, error);
    if (!sample) return std::nullopt;
    module.samples.push_back(*sample);
  }
  for (uint32_t i = 0; i < module.patternCount; ++i) {
    const uint32_t offset = Le32(file, patternTable + 4 * i);
    // A zero offset still appends a pattern, so index i in patterns keeps matching order numbers.
    if (offset == 0) {
      ReadItPattern empty;
      empty.rows = 64;
      empty.cells.resize(64);
      module.patterns.push_back(std::move(empty));
      continue;
    }
    if (offset < tables) {
      error = "pattern " + std::to_string(i) + " overlaps the order list or offset tables";
      return std::nullopt;
    }
    std::optional<ReadItPattern> pattern = UnpackItPattern(file, offset, error);
    if (!pattern) {
      // error already holds the unpacker's message; the pattern index is put in front of it.
      error = "pattern " + std::to_string(i) + ": " + error;
      return std::nullopt;
    }
    module.patterns.push_back(std::move(*pattern));
  }
  return module;
}

// Each row lasts 2.5 * speed / tempo seconds; e.g. speed 5 and tempo 150 give about 0.083 s, so a
// 64-row pattern takes about 5.3 s.
double SongSeconds(const ReadItModule& module) {
  int speed = module.speed;
  int tempo = module.tempo;
  double seconds = 0.0;
  size_t order = 0;
  int startRow = 0;
  std::set<std::pair<size_t, int>> visited;
  while (order < module.orders.size()) {
    const uint8_t number = module.orders[order];
    // Order 255 ends the song, while 254 and numbers beyond the read patterns are skipped and the
    // next order starts at row 0.
    if (number == 255) break;
    if (number == 254 || number >= module.patterns.size()) {
      ++order;
      startRow = 0;
      continue;
    }
    // The key is the pair (order, start row), so re-entering the same order at a different row
    // still counts as new time.
    if (!visited.insert({order, startRow}).second) break;  // back where it has been: the song loops
    const ReadItPattern& pattern = module.patterns[number];
    size_t nextOrder = order + 1;
    int nextRow = 0;
    bool leave = false;
    for (int row = startRow; row < pattern.rows && !leave; ++row) {
      for (const ItCell& cell : pattern.cells[static_cast<size_t>(row)]) {
        // Command 1 sets speed only when its parameter is above 0, and command 20 sets tempo only
        // from 32 upward.
        if (cell.command == 1 && cell.parameter > 0) speed = cell.parameter;
        if (cell.command == 20 && cell.parameter >= 32) tempo = cell.parameter;
        // All channels of the row are scanned before leaving. A B and a C in the same row
        // therefore combine into "order n at row m". A C alone keeps nextOrder at order + 1.
        if (cell.command == 2) {
          nextOrder = cell.parameter;
          leave = true;
        }
        if (cell.command == 3) {
          nextRow = cell.parameter;
          leave = true;
        }
      }
      // The row that holds a jump or break is still counted before leaving.
      seconds += 2.5 * speed / tempo;
    }
    order = nextOrder;
    startRow = nextRow;
  }
  return seconds;
}

}  // namespace soundtest
