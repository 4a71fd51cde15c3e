#pragma once
// Replays a fuzz entry point over damaged copies of valid inputs: cut short, bits
// flipped, bytes replaced, runs repeated, and pure noise. The same cases on every run.

#include <cstdint>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz_replay {

using Bytes = std::vector<uint8_t>;

inline Bytes Damage(const Bytes& seed, std::mt19937& random) {
  Bytes bytes = seed;
  const int edits = 1 + int(random() % 4);
  for (int e = 0; e < edits; ++e) {
    const size_t at = bytes.empty() ? 0 : random() % bytes.size();
    switch (random() % 5) {
      case 0:
        bytes.resize(at);
        break;
      case 1:
        if (!bytes.empty()) bytes[at] ^= uint8_t(1u << (random() % 8));
        break;
      case 2:
        if (!bytes.empty()) bytes[at] = uint8_t(random());
        break;
      case 3:
        if (!bytes.empty()) bytes.insert(bytes.begin() + std::ptrdiff_t(at), 1 + random() % 64, bytes[at]);
        break;
      default:
        bytes.push_back(uint8_t(random()));
        break;
    }
  }
  return bytes;
}

// Runs every seed as it is, then `cases` damaged copies and some noise.
inline void Replay(const std::vector<Bytes>& seeds, int cases) {
  std::mt19937 random(4660);
  for (const Bytes& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size());
  for (int i = 0; i < cases; ++i) {
    const Bytes bytes = Damage(seeds[size_t(i) % seeds.size()], random);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  for (int i = 0; i < 500; ++i) {
    Bytes noise(random() % 2048);
    for (uint8_t& b : noise) b = uint8_t(random());
    LLVMFuzzerTestOneInput(noise.data(), noise.size());
  }
}

}  // namespace fuzz_replay
