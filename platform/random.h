#pragma once
// The random generator. Seed 0 is replaced by 4660.

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(int seed = 4660) { Seed(seed); }
  void Seed(int seed);
  // A real in [min, max).
  float Real(float min, float max);
  // An integer in [min, max], both ends included (the ends may come in either order).
  int Int(int min, int max);

 private:
  uint64_t state_ = 0;
  uint32_t Next();
};

}  // namespace platform
