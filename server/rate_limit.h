#pragma once
// How fast one address can make the server work: a bucket of tokens per address,
// refilled at a steady rate up to a burst. The table has a fixed size, so a flood
// from many addresses costs no memory; an address that finds its slots taken
// replaces the one heard from longest ago.

#include <array>
#include <cstddef>
#include <cstdint>

namespace server {

class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  // Takes a token for one datagram from the address; false when its bucket is empty.
  bool Allow(uint32_t address, int64_t now);

 private:
  struct Bucket {
    uint32_t address = 0;
    bool used = false;
    double tokens = 0;
    int64_t last = 0;
  };
  static constexpr size_t kSets = 256;
  static constexpr size_t kWays = 4;

  double perSecond_;
  double burst_;
  std::array<std::array<Bucket, kWays>, kSets> table_{};
};

}  // namespace server
