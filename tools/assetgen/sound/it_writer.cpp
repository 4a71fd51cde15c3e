/*
 * Turns an ItModule into the bytes of an Impulse Tracker file in sample mode. EncodeIt first runs
 * Check, which returns the first broken limit as text, and stops if there is one. It then packs
 * every pattern with PackItPattern and works out the offset of every section before writing. Only
 * then do WriteHeader, the order list, the offset tables, WriteSampleHeader, the packed patterns
 * and the raw sample data go into one ByteWriter, in exactly the order the offsets assumed.
 */
#include "tools/assetgen/sound/it_writer.h"

#include <array>

#include "tools/assetgen/sound/byte_writer.h"

namespace assetgen::sound {
namespace {

// Must equal what WriteHeader writes: 64 fixed bytes, then 64 channel pans, then 64 channel
// volumes.
constexpr size_t kHeaderSize = 192;
// Must equal what WriteSampleHeader writes: 48 bytes of names, flags and volumes, then eight
// 32-bit fields.
constexpr size_t kSampleHeaderSize = 80;
// A 16-bit packed length, a 16-bit row count and 4 reserved bytes, all written by PackItPattern.
constexpr size_t kPatternHeaderSize = 8;
// This limit counts the end-of-song marker that EncodeIt appends, so at most 255 orders come from
// the module.
constexpr int kMaxOrders = 256;
constexpr int kMaxSamples = 99;
constexpr int kMaxPatterns = 200;
constexpr int kMinRows = 32;
constexpr int kMaxRows = 200;
constexpr uint16_t kTrackerVersion = 0x0214;

// Bits of a cell's mask byte; each set bit means that field follows in the packed row.
enum : uint8_t {
  kMaskNote = 1,
  kMaskSample = 2,
  kMaskVolume = 4,
  kMaskCommand = 8,
};

enum : uint8_t {
  kSampleHasData = 1,
  kSample16Bit = 2,
  kSampleLoop = 16,
  kSampleSustainLoop = 32,
};

// A cell whose fields are all at their "none" values gets mask 0 and is left out of the packed
// pattern entirely.
uint8_t MaskOf(const ItCell& cell) {
  uint8_t mask = 0;
  if (cell.note != kItNoNote) mask |= kMaskNote;
  if (cell.sample != 0) mask |= kMaskSample;
  if (cell.volume != kItNoVolume) mask |= kMaskVolume;
  if (cell.command != kItNoCommand) mask |= kMaskCommand;
  return mask;
}

// Sample numbers are 1-based, so sampleCount itself is a valid number and 0 means no sample. The
// command and parameter are not range-checked.
bool CellIsValid(const ItCell& cell, size_t sampleCount) {
  const bool noteOk = cell.note == kItNoNote || (cell.note >= 0 && cell.note <= 119) ||
                      cell.note == kItNoteCut || cell.note == kItNoteOff;
  const bool sampleOk = cell.sample >= 0 && static_cast<size_t>(cell.sample) <= sampleCount;
  const bool volumeOk = cell.volume == kItNoVolume || (cell.volume >= 0 && cell.volume <= 64);
  return noteOk && sampleOk && volumeOk;
}

// A loop that is switched off passes whatever its points hold. The end is exclusive: with 1000
// samples of data, 0..1000 passes and 0..1001 fails.
bool LoopIsValid(bool on, uint32_t begin, uint32_t end, size_t length) {
  return !on || (begin < end && end <= length);
}

// Returns an empty string when the module fits the format, otherwise a message for the first
// failure found.
std::string Check(const ItModule& module) {
  const size_t channels = module.channelPan.size();
  if (channels == 0 || channels > kItMaxChannels) return "channel count out of range";
  if (module.channelVolume.size() != channels) return "channel volumes do not match the pans";
  // The +1 reserves room for the end marker that EncodeIt appends after the module's own orders.
  if (module.orders.empty() || module.orders.size() + 1 > kMaxOrders) return "order count out of range";
  if (module.samples.size() > kMaxSamples) return "too many samples";
  if (module.patterns.empty() || module.patterns.size() > kMaxPatterns) return "pattern count out of range";
  for (uint8_t order : module.orders) {
    if (order == kItEndOfSong) return "the order list holds the end marker before its end";
    // The value 254 passes without naming a pattern; any other value must index an existing
    // pattern.
    if (order != 254 && order >= module.patterns.size()) return "an order names a missing pattern";
  }
  for (const ItSample& sample : module.samples) {
    if (sample.data.empty()) return "sample " + sample.name + " has no data";
    if (sample.defaultVolume > 64 || sample.globalVolume > 64) return "sample " + sample.name + " volume above 64";
    if (!LoopIsValid(sample.loop, sample.loopBegin, sample.loopEnd, sample.data.size()) ||
        !LoopIsValid(sample.sustainLoop, sample.sustainBegin, sample.sustainEnd, sample.data.size())) {
      return "sample " + sample.name + " has a loop outside its data";
    }
  }
  for (const ItPattern& pattern : module.patterns) {
    // Every pattern must have as many channels as the song has pans, because packing writes
    // 1-based channel numbers straight from the pattern.
    if (pattern.rows() < kMinRows || pattern.rows() > kMaxRows) return "pattern row count out of range";
    if (static_cast<size_t>(pattern.channels()) != channels) return "pattern channel count differs from the song";
    for (int row = 0; row < pattern.rows(); ++row) {
      for (int channel = 0; channel < pattern.channels(); ++channel) {
        if (!CellIsValid(pattern.At(row, channel), module.samples.size())) return "a pattern cell is out of range";
      }
    }
  }
  return "";
}

// The name is cut to 25 characters inside a 26-byte field, so it is always followed by at least
// one zero byte.
void WriteHeader(ByteWriter& out, const ItModule& module) {
  out.Text("IMPM", 4);
  out.Text(module.name.substr(0, 25), 26);
  out.U8(4);   // row highlight: beat
  out.U8(16);  // row highlight: bar
  // This count includes the end marker that EncodeIt appends.
  out.U16(static_cast<uint32_t>(module.orders.size() + 1));
  out.U16(0);  // no instruments: sample mode
  out.U16(static_cast<uint32_t>(module.samples.size()));
  out.U16(static_cast<uint32_t>(module.patterns.size()));
  out.U16(kTrackerVersion);
  out.U16(kTrackerVersion);
  out.U16(1 | 8);  // stereo, linear slides
  out.U16(0);      // no song message
  // U8 keeps only the low byte of each int setting.
  out.U8(static_cast<uint32_t>(module.globalVolume));
  out.U8(static_cast<uint32_t>(module.mixVolume));
  out.U8(static_cast<uint32_t>(module.initialSpeed));
  out.U8(static_cast<uint32_t>(module.initialTempo));
  out.U8(static_cast<uint32_t>(module.separation));
  out.U8(0);   // pitch wheel depth
  out.U16(0);  // message length
  out.U32(0);  // message offset
  out.U32(0);  // reserved
  for (size_t channel = 0; channel < kItMaxChannels; ++channel) {
    // Channels past the song's are switched off so players do not mix them.
    out.U8(channel < module.channelPan.size() ? static_cast<uint32_t>(module.channelPan[channel]) : 32 + 128);
  }
  // Channels past the song's get full volume 64; the pan table has already switched them off.
  for (size_t channel = 0; channel < kItMaxChannels; ++channel) {
    out.U8(channel < module.channelVolume.size() ? static_cast<uint32_t>(module.channelVolume[channel]) : 64);
  }
}

// Writes exactly kSampleHeaderSize bytes. The 16-bit flag is always set because the data is int16.
// The data-present flag is always set because Check rejects samples with no data.
void WriteSampleHeader(ByteWriter& out, const ItSample& sample, uint32_t dataOffset) {
  out.Text("IMPS", 4);
  out.Text(sample.fileName.substr(0, 12), 12);
  out.U8(0);
  out.U8(sample.globalVolume);
  uint8_t flags = kSampleHasData | kSample16Bit;
  if (sample.loop) flags |= kSampleLoop;
  if (sample.sustainLoop) flags |= kSampleSustainLoop;
  out.U8(flags);
  out.U8(sample.defaultVolume);
  out.Text(sample.name.substr(0, 25), 26);
  out.U8(1);   // signed samples
  out.U8(32);  // default pan, not used
  // The length and loop points count samples, not bytes; the data itself takes twice as many
  // bytes.
  out.U32(static_cast<uint32_t>(sample.data.size()));
  // Loop points of a loop that is switched off are written as zero, whatever the sample holds.
  out.U32(sample.loop ? sample.loopBegin : 0);
  out.U32(sample.loop ? sample.loopEnd : 0);
  out.U32(sample.c5Speed);
  out.U32(sample.sustainLoop ? sample.sustainBegin : 0);
  out.U32(sample.sustainLoop ? sample.sustainEnd : 0);
  out.U32(dataOffset);
  out.U32(0);  // no auto-vibrato
}

}  // namespace

// For each non-empty cell this writes a channel byte, which is the 1-based channel with bit 0x80
// set when the mask changes. The new mask follows if it changed, then the fields the mask names.
// Example: the first note and sample on channel 2 give 0x83, 0x03, note, sample; the same pair on
// a later row gives 0x03, note, sample.
std::vector<uint8_t> PackItPattern(const ItPattern& pattern) {
  ByteWriter rows;
  // A channel's mask byte may be left out when it repeats the channel's last one.
  std::array<int, kItMaxChannels> lastMask;
  // -1 never equals a real mask, so each channel's first non-empty cell always writes its mask.
  lastMask.fill(-1);
  for (int row = 0; row < pattern.rows(); ++row) {
    for (int channel = 0; channel < pattern.channels(); ++channel) {
      const ItCell& cell = pattern.At(row, channel);
      const uint8_t mask = MaskOf(cell);
      if (mask == 0) continue;
      const bool newMask = lastMask[static_cast<size_t>(channel)] != mask;
      rows.U8(static_cast<uint32_t>(channel + 1) | (newMask ? 0x80u : 0u));
      if (newMask) rows.U8(mask);
      lastMask[static_cast<size_t>(channel)] = mask;
      if (mask & kMaskNote) rows.U8(static_cast<uint32_t>(cell.note));
      if (mask & kMaskSample) rows.U8(static_cast<uint32_t>(cell.sample));
      if (mask & kMaskVolume) rows.U8(static_cast<uint32_t>(cell.volume));
      if (mask & kMaskCommand) {
        rows.U8(cell.command);
        rows.U8(cell.parameter);
      }
    }
    // A zero byte ends every row, so a row of empty cells packs to that single byte.
    rows.U8(0);
  }
  ByteWriter out;
  // The length excludes this 8-byte header; EncodeIt rejects patterns whose rows exceed 16 bits.
  out.U16(static_cast<uint32_t>(rows.Size()));
  out.U16(static_cast<uint32_t>(pattern.rows()));
  out.U32(0);
  out.Append(rows.Bytes());
  return out.Take();
}

std::optional<std::vector<uint8_t>> EncodeIt(const ItModule& module, std::string& error) {
  error = Check(module);
  if (!error.empty()) return std::nullopt;

  std::vector<std::vector<uint8_t>> packed;
  for (const ItPattern& pattern : module.patterns) {
    packed.push_back(PackItPattern(pattern));
    // Each packed pattern is at least its 8-byte header, so the subtraction cannot underflow.
    if (packed.back().size() - kPatternHeaderSize > 0xFFFF) {
      error = "a packed pattern is longer than 65535 bytes";
      return std::nullopt;
    }
  }

  // Everything's place is known before writing: header, orders, offset
  // tables, sample headers, patterns, then the sample data.
  const size_t ordersAt = kHeaderSize;
  // Example with 1 order, 1 sample and 1 pattern: orders at 192, sample offsets at 194, pattern
  // offsets at 198, sample headers at 202 and the pattern at 282.
  const size_t sampleOffsetsAt = ordersAt + module.orders.size() + 1;
  const size_t patternOffsetsAt = sampleOffsetsAt + 4 * module.samples.size();
  const size_t sampleHeadersAt = patternOffsetsAt + 4 * module.patterns.size();
  size_t position = sampleHeadersAt + kSampleHeaderSize * module.samples.size();
  std::vector<size_t> patternAt;
  for (const auto& bytes : packed) {
    patternAt.push_back(position);
    position += bytes.size();
  }
  std::vector<size_t> sampleDataAt;
  for (const ItSample& sample : module.samples) {
    sampleDataAt.push_back(position);
    // Two bytes for each 16-bit sample.
    position += sample.data.size() * 2;
  }
  // Every offset is stored in a 32-bit field, so the end of the file must fit in one.
  if (position > 0xFFFFFFFFu) {
    error = "the module is larger than 4 GiB";
    return std::nullopt;
  }

  // The writes below must follow the same order and sizes as the offsets computed above, or every
  // stored offset points at the wrong bytes.
  ByteWriter out;
  WriteHeader(out, module);
  for (uint8_t order : module.orders) out.U8(order);
  out.U8(kItEndOfSong);
  for (size_t i = 0; i < module.samples.size(); ++i) {
    out.U32(static_cast<uint32_t>(sampleHeadersAt + kSampleHeaderSize * i));
  }
  for (size_t at : patternAt) out.U32(static_cast<uint32_t>(at));
  for (size_t i = 0; i < module.samples.size(); ++i) {
    WriteSampleHeader(out, module.samples[i], static_cast<uint32_t>(sampleDataAt[i]));
  }
  for (const auto& bytes : packed) out.Append(bytes);
  for (const ItSample& sample : module.samples) {
    // Casting to uint16_t keeps the two's-complement bit pattern, which U16 then writes
    // little-endian.
    for (int16_t value : sample.data) out.U16(static_cast<uint16_t>(value));
  }
  return out.Take();
}

}  // namespace assetgen::sound
