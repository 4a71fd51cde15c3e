/*
 * Builds a whole WAV file in memory: a 44-byte header, then each 16-bit mono sample.
 */
#include "tools/assetgen/sound/wav_writer.h"

#include "tools/assetgen/sound/byte_writer.h"

namespace assetgen::sound {

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, uint32_t sampleRate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample;

  ByteWriter out;
  out.Text("RIFF", 4);
  // Counts all bytes after this field: 4 (WAVE) + 24 (fmt chunk) + 8 (data header) + data; 100
  // samples give 36 + 200 = 236.
  out.U32(36 + dataBytes);
  out.Text("WAVE", 4);
  out.Text("fmt ", 4);
  out.U32(16);
  out.U16(1);  // integer PCM
  out.U16(kChannels);
  out.U32(sampleRate);
  out.U32(sampleRate * kChannels * kBytesPerSample);
  out.U16(kChannels * kBytesPerSample);
  out.U16(16);
  out.Text("data", 4);
  out.U32(dataBytes);
  for (int16_t sample : samples) out.U16(static_cast<uint16_t>(sample));
  return out.Take();
}

}  // namespace assetgen::sound
