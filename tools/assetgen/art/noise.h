#pragma once
// Stateless pseudo-random values for the painters: the same arguments always give the
// same value, so every picture comes out byte-identical on every run.

#include <cstdint>

namespace assetgen::art {

// A well-mixed 32-bit hash of a lattice point and a seed.
uint32_t Hash(int x, int y, int seed);
// The hash as a real in [0, 1).
float Hash01(int x, int y, int seed);

// The 4 x 4 ordered-dither threshold of a pixel, in (0, 1).
float BayerThreshold(int x, int y);

// Smooth value noise in [0, 1]. Coordinates are in lattice cells; the lattice repeats
// every periodX x periodY cells (0 = no repeat), which makes tileable textures.
float ValueNoise(float x, float y, int seed, int periodX = 0, int periodY = 0);
// Sum of octaves of value noise, each with twice the lattice density and half the
// weight of the one before, normalised to [0, 1]. Periods double with each octave.
float FractalNoise(float x, float y, int octaves, int seed, int periodX = 0, int periodY = 0);

// Value noise on a 3-D lattice in [0, 1] (used on the surface of spheres).
float ValueNoise3(float x, float y, float z, int seed);
float FractalNoise3(float x, float y, float z, int octaves, int seed);

// A small deterministic generator for scattering features (stars, pebbles, cracks).
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
  uint32_t Next();
  // A real in [0, 1).
  float Unit();
  // An integer in [min, max].
  int Int(int min, int max);
  float Real(float min, float max) { return min + (max - min) * Unit(); }

 private:
  uint32_t state_;
};

}  // namespace assetgen::art
