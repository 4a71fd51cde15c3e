/*
 * Produces repeatable pseudo-random values: Hash folds the seed, then x, then y through Mix32, and
 * Hash01 scales it to [0, 1). The noise functions hash the integer corners of the cell holding a
 * point and blend them with eased weights, while the fractal versions sum octaves at doubling
 * frequency and halving weight. Scatter instead keeps its own state, stepping it linearly and
 * passing it through Mix32.
 */
#include "tools/assetgen/art/noise.h"

#include <cmath>

namespace assetgen::art {

namespace {

uint32_t Mix32(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352du;
  v ^= v >> 15;
  v *= 0x846ca68bu;
  v ^= v >> 16;
  return v;
}

int Wrap(int v, int period) {
  if (period <= 0) return v;
  // C++ % keeps the sign of v, so -1 % 4 gives -1, which is shifted to 3.
  int r = v % period;
  return r < 0 ? r + period : r;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

uint32_t Hash(int x, int y, int seed) {
  uint32_t h = Mix32(uint32_t(seed) * 0x9e3779b9u + 0x632be5abu);
  h = Mix32(h ^ (uint32_t(x) * 0x85ebca6bu));
  h = Mix32(h ^ (uint32_t(y) * 0xc2b2ae35u));
  return h;
}

// Keeps only the top 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) /
// 2^24, just below 1.
float Hash01(int x, int y, int seed) { return float(Hash(x, y, seed) >> 8) / float(1u << 24); }

float BayerThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The 0.5 offset puts entry 0 at 0.03125 and entry 15 at 0.96875.
  return (float(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
}

float ValueNoise(float x, float y, int seed, int periodX, int periodY) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = int(fx);
  const int iy = int(fy);
  const float tx = Smooth(x - fx);
  const float ty = Smooth(y - fy);
  // Corners are wrapped one by one, so with period 4 the corner at 4 samples 0.
  auto at = [&](int cx, int cy) { return Hash01(Wrap(cx, periodX), Wrap(cy, periodY), seed); };
  const float top = Lerp(at(ix, iy), at(ix + 1, iy), tx);
  const float bottom = Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
  return Lerp(top, bottom, ty);
}

float FractalNoise(float x, float y, int octaves, int seed, int periodX, int periodY) {
  float sum = 0.0f;
  float weight = 1.0f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed; the doubled periods match the doubled coordinates.
    sum += weight * ValueNoise(x, y, seed + i * 101, periodX, periodY);
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    periodX *= 2;
    periodY *= 2;
  }
  // With three octaves total is 1.75; zero octaves give 0.
  return total > 0.0f ? sum / total : 0.0f;
}

float ValueNoise3(float x, float y, float z, int seed) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const float fz = std::floor(z);
  const int ix = int(fx);
  const int iy = int(fy);
  const int iz = int(fz);
  const float tx = Smooth(x - fx);
  const float ty = Smooth(y - fy);
  const float tz = Smooth(z - fz);
  auto at = [&](int cx, int cy, int cz) { return Hash01(cx, cy, seed + cz * 7919); };
  float layer[2];
  for (int k = 0; k < 2; ++k) {
    const float top = Lerp(at(ix, iy, iz + k), at(ix + 1, iy, iz + k), tx);
    const float bottom = Lerp(at(ix, iy + 1, iz + k), at(ix + 1, iy + 1, iz + k), tx);
    layer[k] = Lerp(top, bottom, ty);
  }
  return Lerp(layer[0], layer[1], tz);
}

float FractalNoise3(float x, float y, float z, int octaves, int seed) {
  float sum = 0.0f;
  float weight = 1.0f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise3(x, y, z, seed + i * 131);
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    z *= 2.0f;
  }
  return total > 0.0f ? sum / total : 0.0f;
}

uint32_t Scatter::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return Mix32(state_);
}

float Scatter::Unit() { return float(Next() >> 8) / float(1u << 24); }

int Scatter::Int(int min, int max) {
  if (max <= min) return min;
  // Int(1, 6) gives 1 + Next() % 6.
  return min + int(Next() % uint32_t(max - min + 1));
}

}  // namespace assetgen::art
