#include "platform/random.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

// PCG32 (O'Neill): a 64-bit linear congruential step with a permuted 32-bit output.
constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;
constexpr int kZeroSeedReplacement = 4660;

}  // namespace

void Random::Seed(int seed) {
  if (seed == 0) seed = kZeroSeedReplacement;
  state_ = 0;
  Next();
  state_ += uint64_t(uint32_t(seed));
  Next();
}

uint32_t Random::Next() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  uint32_t shifted = uint32_t(((old >> 18) ^ old) >> 27);
  uint32_t rotation = uint32_t(old >> 59);
  return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

float Random::Real(float min, float max) {
  // 24 random bits fill a float's mantissa exactly: unit is in [0, 1).
  double unit = double(Next() >> 8) / double(1u << 24);
  float value = float(double(min) + (double(max) - double(min)) * unit);
  // Rounding to float can land on max itself; the nearest float on min's side is the
  // largest value the range allows.
  if (value == max && min != max) value = std::nextafter(max, min);
  return value;
}

int Random::Int(int min, int max) {
  if (min > max) std::swap(min, max);
  uint64_t span = uint64_t(int64_t(max) - int64_t(min)) + 1;  // 1 to 2^32
  uint64_t draw = Next();
  if (span < (uint64_t(1) << 32)) {
    // Draws past the last whole multiple of span would favour the low values.
    uint64_t limit = ((uint64_t(1) << 32) / span) * span;
    while (draw >= limit) draw = Next();
    draw %= span;
  }
  return int(int64_t(min) + int64_t(draw));
}

}  // namespace platform
