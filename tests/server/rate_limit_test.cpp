/*
 * Checks a per-address token bucket built with a rate of 10 and a burst of 20.
 */
#include "server/rate_limit.h"

#include <gtest/gtest.h>

namespace {

// Counts how many of `tries` calls made at one instant are allowed.
int Allowed(server::RateLimiter& limit, uint32_t address, int tries, int64_t now) {
  int allowed = 0;
  for (int i = 0; i < tries; ++i) allowed += limit.Allow(address, now) ? 1 : 0;
  return allowed;
}

TEST(RateLimit, AnAddressGetsItsBurstThenItsRate) {
  server::RateLimiter limit(10, 20);
  EXPECT_EQ(Allowed(limit, 0x7F000001, 100, 1000), 20);
  // 500 units after the burst, 5 more pass, which is 10 per 1000 units.
  EXPECT_EQ(Allowed(limit, 0x7F000001, 100, 1500), 5);
  EXPECT_EQ(Allowed(limit, 0x7F000001, 100, 1500), 0);
  // A long pause refills the bucket up to the burst, no further.
  EXPECT_EQ(Allowed(limit, 0x7F000001, 100, 100000), 20);
}

TEST(RateLimit, AddressesHaveBucketsOfTheirOwn) {
  server::RateLimiter limit(10, 20);
  EXPECT_EQ(Allowed(limit, 0x7F000001, 100, 1000), 20);
  EXPECT_EQ(Allowed(limit, 0x7F000002, 100, 1000), 20);
  EXPECT_EQ(Allowed(limit, 0x7F000001, 1, 1000), 0);
}

}  // namespace
