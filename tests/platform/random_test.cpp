/*
 * Checks the seeded generator `platform::Random` from outside, through equal and unequal draw
 * sequences. Seed 0 and the default constructor must match seed 4660, and reseeding must replay a
 * sequence. Distinct seeds must give distinct sequences. `Real` must stay in a half-open range
 * whose excluded end is its second argument, and `Int` must reach both ends inclusively in either
 * order. Most checks draw a fixed count from a fixed seed, so a failure repeats on every run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

using platform::Random;

// Each loop step draws one `Int` and one `Real`, so a count of 200 yields 400 values. Storing both
// kinds as doubles in one vector lets a single equality check compare both kinds of draw at once.
std::vector<double> Sequence(Random& random, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(random.Int(-1000000, 1000000));
    values.push_back(random.Real(0.0f, 1.0f));
  }
  return values;
}

TEST(RandomSeed, ZeroActsAs4660) {
  Random zero(0);
  Random other(4660);
  Random byDefault;
  std::vector<double> expected = Sequence(other, 200);
  EXPECT_EQ(Sequence(zero, 200), expected);
  EXPECT_EQ(Sequence(byDefault, 200), expected);
}

TEST(RandomSeed, ReseedingRepeatsTheSequence) {
  Random random(77);
  std::vector<double> first = Sequence(random, 100);
  random.Seed(77);
  EXPECT_EQ(Sequence(random, 100), first);
  random.Seed(0);
  Random fresh(4660);
  EXPECT_EQ(Sequence(random, 100), Sequence(fresh, 100));
}

TEST(RandomSeed, DifferentSeedsDiffer) {
  std::map<std::vector<double>, int> seen;
  // Seed 0 is left out because it equals 4660. The map is keyed by the whole 40-value sequence, so
  // a size of 7 means no two of the seven seeds produced the same draws.
  for (int seed : {1, 2, 3, 4660, -1, 1000000, std::numeric_limits<int>::min()}) {
    Random random(seed);
    seen[Sequence(random, 20)]++;
  }
  EXPECT_EQ(seen.size(), 7u);
}

struct RealRange {
  float min;
  float max;
};

// Lets gtest print a parameter in failure messages as "[min, max)".
void PrintTo(const RealRange& r, std::ostream* out) { *out << "[" << r.min << ", " << r.max << ")"; }

class RandomReal : public testing::TestWithParam<RealRange> {};

TEST_P(RandomReal, StaysInsideAndNeverGivesMax) {
  const RealRange& range = GetParam();
  Random random(12345);
  for (int i = 0; i < 20000; ++i) {
    float value = random.Real(range.min, range.max);
    ASSERT_GE(value, range.min);
    ASSERT_LT(value, range.max);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandomReal,
    testing::Values(RealRange{0.0f, 1.0f}, RealRange{-5.0f, 5.0f}, RealRange{0.0f, 360.0f}, RealRange{-3.0f, -2.0f},
                    // Adjacent floats: only min itself fits.
                    RealRange{1.0f, std::nextafter(1.0f, 2.0f)}, RealRange{1e8f, 1e8f + 8.0f},
                    // Where the step to max is coarse, rounding up to max is likely.
                    RealRange{16777216.0f, 16777220.0f}, RealRange{-1e30f, 1e30f}));

// With the ends reversed, the first argument 5 may be returned and the second argument 1 never is,
// so the excluded end is the second argument, not the larger one.
TEST(RandomReal, ReversedEndsNeverGiveTheSecond) {
  Random random(9);
  for (int i = 0; i < 20000; ++i) {
    float value = random.Real(5.0f, 1.0f);
    ASSERT_GT(value, 1.0f);
    ASSERT_LE(value, 5.0f);
  }
}

TEST(RandomReal, SpreadsOverTheRange) {
  Random random(4);
  int buckets[10] = {};
  const int draws = 50000;
  // `int()` truncates each draw to a bucket from 0 to 9. Because `Real` never returns 10.0, the
  // index never reaches 10.
  for (int i = 0; i < draws; ++i) buckets[int(random.Real(0.0f, 10.0f))]++;
  for (int count : buckets) {
    // 50000 draws expect 5000 per bucket, and the bounds are ±10%: 50000 / 10 * 9 / 10 = 4500 and
    // 50000 / 10 * 11 / 10 = 5500.
    EXPECT_GT(count, draws / 10 * 9 / 10);
    EXPECT_LT(count, draws / 10 * 11 / 10);
  }
}

TEST(RandomInt, BothEndsReachedAndNothingOutside) {
  Random random(5);
  std::map<int, int> counts;
  // 60000 rolls over six faces expect 10000 each, checked within 9000 and 11000 below.
  for (int i = 0; i < 60000; ++i) counts[random.Int(1, 6)]++;
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, 1);
  EXPECT_EQ(counts.rbegin()->first, 6);
  for (const auto& [value, count] : counts) {
    EXPECT_GT(count, 9000) << value;
    EXPECT_LT(count, 11000) << value;
  }
}

TEST(RandomInt, EndsInEitherOrder) {
  Random random(6);
  std::map<int, int> counts;
  // Reversed ends still give all six values from -2 to 3 inclusive.
  for (int i = 0; i < 10000; ++i) counts[random.Int(3, -2)]++;
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, -2);
  EXPECT_EQ(counts.rbegin()->first, 3);
}

TEST(RandomInt, SingleValueAndWholeRange) {
  Random random(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Int(42, 42), 42);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The span of this range is wider than an `int` can hold, so the test only asks that both
    // signs turn up in 1000 draws.
    int value = random.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
  for (int i = 0; i < 1000; ++i) {
    // A range at the very top of `int` must never give a value below its lower end.
    int value = random.Int(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max());
    EXPECT_GE(value, std::numeric_limits<int>::max() - 1);
  }
}

}  // namespace
