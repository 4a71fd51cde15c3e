/*
 * Limits datagrams per address with token buckets in a fixed table. An address is hashed to one of
 * kSets sets of kWays buckets. It reuses its own bucket there, or else takes a free one or the
 * bucket heard from longest ago. A bucket refills by the time elapsed since it was last used, up
 * to burst_.
 */
#include "server/rate_limit.h"

#include <algorithm>

namespace server {

namespace {

size_t SetOf(uint32_t address) {
  // Spreads neighbouring addresses over the sets.
  uint32_t h = address * 2654435761u;
  // Multiplying by this odd constant mixes the low bits into the high ones, and the top 8 bits
  // select the set; the % kSets in Allow keeps the index in range.
  return size_t(h >> 24);
}

}  // namespace

bool RateLimiter::Allow(uint32_t address, int64_t now) {
  std::array<Bucket, kWays>& set = table_[SetOf(address) % kSets];
  Bucket* bucket = nullptr;
  for (Bucket& b : set)
    if (b.used && b.address == address) bucket = &b;
  if (!bucket) {
    bucket = &set[0];
    // Stops at the first free bucket; with none free, it takes the one with the oldest last, and
    // that address loses its history.
    for (Bucket& b : set) {
      if (!b.used) {
        bucket = &b;
        break;
      }
      if (b.last < bucket->last) bucket = &b;
    }
    *bucket = {address, true, burst_, now};
  }
  // A clock that goes backwards counts as no time passed. With perSecond 2 and burst 4, a new
  // address gets 4 quick datagrams; the fifth is refused, and 500 ms later one more is allowed.
  const double elapsed = double(std::max<int64_t>(0, now - bucket->last)) / 1000.0;
  bucket->tokens = std::min(burst_, bucket->tokens + elapsed * perSecond_);
  bucket->last = now;
  if (bucket->tokens < 1) return false;
  bucket->tokens -= 1;
  return true;
}

}  // namespace server
