/*
 * Checks the text and number helpers against tables of edge cases. These cover number reading and
 * writing, truncation, trigonometry in degrees, and the one-based substring and search functions.
 * The cases show how each helper treats empty text, negative or oversized arguments, control bytes
 * and bytes of 128 and above. Every input gets a defined result, with no failure or exception.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ToIntCase {
  std::string text;
  int expected;
};

void PrintTo(const ToIntCase& c, std::ostream* out) { *out << testing::PrintToString(c.text); }

class TextToInt : public testing::TestWithParam<ToIntCase> {};

TEST_P(TextToInt, FollowsTheReadingRule) { EXPECT_EQ(platform::TextToInt(GetParam().text), GetParam().expected); }

// Reading rules from the table: leading bytes up to space are skipped but 0xA0 is not; one sign
// may come before a $ hex or % binary prefix; digits are read until the first byte that does not
// fit, so "%102" is 2 and "12.9" is 12. The value keeps its low 32 bits: "4294967297" gives 1,
// "2147483648" gives INT32_MIN and "$1FFFFFFFF" gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToInt,
    testing::Values(ToIntCase{"  12", 12}, ToIntCase{"-7", -7}, ToIntCase{"+3", 3}, ToIntCase{"$ff", 255},
                    ToIntCase{"$FF", 255}, ToIntCase{"$Ab", 171}, ToIntCase{"%101", 5}, ToIntCase{"%102", 2},
                    ToIntCase{"12abc", 12}, ToIntCase{"abc", 0}, ToIntCase{"", 0}, ToIntCase{"$", 0},
                    ToIntCase{"%", 0}, ToIntCase{"-", 0}, ToIntCase{"-$10", -16}, ToIntCase{"+%11", 3},
                    ToIntCase{"4294967296", 0}, ToIntCase{"4294967297", 1}, ToIntCase{"2147483648", INT32_MIN},
                    ToIntCase{"-2147483648", INT32_MIN}, ToIntCase{"$FFFFFFFF", -1}, ToIntCase{"$1FFFFFFFF", -1},
                    ToIntCase{" \t 5", 5}, ToIntCase{"\r\n\x01 9", 9}, ToIntCase{"007", 7}, ToIntCase{"1 2", 1},
                    ToIntCase{"- 5", 0}, ToIntCase{"--5", 0}, ToIntCase{"+-5", 0}, ToIntCase{"$-5", 0},
                    ToIntCase{"$fg", 15}, ToIntCase{"12.9", 12}, ToIntCase{"\xA0" "5", 0},
                    ToIntCase{std::string("4\0" "2", 3), 4}));

// Each expected text has nine significant digits and always keeps the decimal point, as in
// "123456792.", and switches to an exponent for 1e10 and 1e-5. The text shows the stored float, so
// 0.1f prints as 0.100000001.
TEST(RealText, NineSignificantDigitsOfTheStoredFloat) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.100000001"},    {1.0f, "1.00000000"},        {-2.5f, "-2.50000000"},  {100.0f, "100.000000"},
      {1e10f, "1.00000000e+10"}, {0.0f, "0.00000000"},       {-0.0f, "-0.00000000"},  {1.0f / 3.0f, "0.333333343"},
      {123456789.0f, "123456792."}, {1e-5f, "9.99999975e-06"}, {16777216.0f, "16777216.0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(platform::RealText(value), text) << text;
}

TEST(IntText, PlainDecimal) {
  EXPECT_EQ(platform::IntText(0), "0");
  EXPECT_EQ(platform::IntText(-42), "-42");
  EXPECT_EQ(platform::IntText(2147483647), "2147483647");
  EXPECT_EQ(platform::IntText(-2147483648LL), "-2147483648");
}

// The result is cut toward zero, values beyond int clamp to its limits, and NaN gives 0.
TEST(Truncate, TowardZero) {
  EXPECT_EQ(platform::Truncate(2.7), 2);
  EXPECT_EQ(platform::Truncate(-2.7), -2);
  EXPECT_EQ(platform::Truncate(-0.5), 0);
  EXPECT_EQ(platform::Truncate(5.0), 5);
  EXPECT_EQ(platform::Truncate(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(platform::Truncate(-1e20), std::numeric_limits<int>::min());
  EXPECT_EQ(platform::Truncate(std::nan("")), 0);
}

TEST(Trigonometry, WorksInDegrees) {
  EXPECT_NEAR(platform::SinDeg(90), 1.0, 1e-12);
  EXPECT_NEAR(platform::SinDeg(30), 0.5, 1e-12);
  EXPECT_NEAR(platform::CosDeg(180), -1.0, 1e-12);
  EXPECT_NEAR(platform::CosDeg(60), 0.5, 1e-12);
  EXPECT_NEAR(platform::SinDeg(270), -1.0, 1e-12);
  // Screen angles: y grows downwards, so (0, 1) is 90 and (0, -1) is -90.
  EXPECT_NEAR(platform::ATan2Deg(1, 0), 90.0, 1e-12);
  EXPECT_NEAR(platform::ATan2Deg(-1, 0), -90.0, 1e-12);
  // The first argument is the y part: (0, -1) points left and gives 180, and (1, 1) gives 45.
  EXPECT_NEAR(platform::ATan2Deg(0, -1), 180.0, 1e-12);
  EXPECT_NEAR(platform::ATan2Deg(1, 1), 45.0, 1e-12);
  EXPECT_NEAR(platform::ATan2Deg(0, 1), 0.0, 1e-12);
}

struct MidCase {
  std::string text;
  int start;
  int count;
  std::string expected;
};

void PrintTo(const MidCase& c, std::ostream* out) {
  *out << "Mid(" << testing::PrintToString(c.text) << ", " << c.start << ", " << c.count << ")";
}

class MidText : public testing::TestWithParam<MidCase> {};

TEST_P(MidText, OneBasedAndSafe) {
  const MidCase& c = GetParam();
  EXPECT_EQ(platform::Mid(c.text, c.start, c.count), c.expected);
}

// Start is one-based and a start below 1 counts as 1 without shortening count, so ("hello", 0, 2)
// is "he". A negative count means the rest of the text, a count of 0 gives nothing, and a start
// past the end gives "". The INT32 extremes check that start plus count cannot overflow.
INSTANTIATE_TEST_SUITE_P(
    Table, MidText,
    testing::Values(MidCase{"hello", 1, 2, "he"}, MidCase{"hello", 2, 3, "ell"}, MidCase{"hello", 5, 1, "o"},
                    MidCase{"hello", 3, -1, "llo"}, MidCase{"hello", 4, 100, "lo"}, MidCase{"hello", 6, 1, ""},
                    MidCase{"hello", 100, -1, ""}, MidCase{"hello", 0, 2, "he"}, MidCase{"hello", -5, -1, "hello"},
                    MidCase{"hello", 2, 0, ""}, MidCase{"hello", 2, -7, "ello"}, MidCase{"", 1, 1, ""},
                    MidCase{"hello", INT32_MAX, INT32_MAX, ""}, MidCase{"hello", INT32_MIN, INT32_MAX, "hello"}));

TEST(MidText, CountDefaultsToTheRest) { EXPECT_EQ(platform::Mid("abcdef", 4), "def"); }

// A count below 1 gives an empty result, and a count beyond the length gives the whole text.
TEST(LeftRight, TakeFromTheEndsAndStaySafe) {
  EXPECT_EQ(platform::Left("hello", 2), "he");
  EXPECT_EQ(platform::Left("hello", 0), "");
  EXPECT_EQ(platform::Left("hello", -3), "");
  EXPECT_EQ(platform::Left("hello", 99), "hello");
  EXPECT_EQ(platform::Right("hello", 2), "lo");
  EXPECT_EQ(platform::Right("hello", 0), "");
  EXPECT_EQ(platform::Right("hello", -1), "");
  EXPECT_EQ(platform::Right("hello", 5), "hello");
  EXPECT_EQ(platform::Right("hello", INT32_MAX), "hello");
  EXPECT_EQ(platform::Right("", 1), "");
}

struct InstrCase {
  std::string text;
  std::string needle;
  int start;
  int expected;
};

void PrintTo(const InstrCase& c, std::ostream* out) {
  *out << "Instr(" << testing::PrintToString(c.text) << ", " << testing::PrintToString(c.needle) << ", " << c.start
       << ")";
}

class InstrText : public testing::TestWithParam<InstrCase> {};

TEST_P(InstrText, OneBasedPositionOrZero) {
  const InstrCase& c = GetParam();
  EXPECT_EQ(platform::Instr(c.text, c.needle, c.start), c.expected);
}

// The result is one-based, and 0 means not found. A start below 1 counts as 1, a start past the
// end finds nothing, and an empty needle gives 0. ("abcabc", "bc", 3) skips the match at 2 and
// finds the one at 5.
INSTANTIATE_TEST_SUITE_P(
    Table, InstrText,
    testing::Values(InstrCase{"a:b:c", ":", 1, 2}, InstrCase{"a:b:c", ":", 2, 2}, InstrCase{"a:b:c", ":", 3, 4},
                    InstrCase{"a:b:c", ":", 5, 0}, InstrCase{"a:b:c", "c", 5, 5}, InstrCase{"a:b:c", "x", 1, 0},
                    InstrCase{"a:b:c", ":", 0, 2}, InstrCase{"a:b:c", ":", -9, 2}, InstrCase{"a:b:c", ":", 99, 0},
                    InstrCase{"a:b:c", "", 1, 0}, InstrCase{"", "a", 1, 0}, InstrCase{"abc", "abcd", 1, 0},
                    InstrCase{"abcabc", "bc", 3, 5}, InstrCase{"abc", "a", INT32_MAX, 0}));

TEST(InstrText, StartDefaultsToOne) { EXPECT_EQ(platform::Instr("xyz", "z"), 3); }

// Only bytes 0 to 32 are trimmed, and only from the two ends; the space inside "a b" and the
// punctuation around "!x!" stay.
TEST(TrimText, RemovesControlsAndSpacesAtBothEndsOnly) {
  EXPECT_EQ(platform::Trim("  a b  "), "a b");
  EXPECT_EQ(platform::Trim("\t\r\n\x01x\x1F "), "x");
  EXPECT_EQ(platform::Trim("   "), "");
  EXPECT_EQ(platform::Trim(""), "");
  EXPECT_EQ(platform::Trim(std::string("\0a\0", 3)), "a");
  // Bytes of 128 and above are characters, not blanks.
  EXPECT_EQ(platform::Trim("\xA0x\xE9"), "\xA0x\xE9");
  EXPECT_EQ(platform::Trim("!x!"), "!x!");
}

TEST(LowerText, ChangesOnlyAtoZ) {
  EXPECT_EQ(platform::Lower("Hello WORLD 123 [\\]@"), "hello world 123 [\\]@");
  // The bytes 0xC9 and 0xC0 are left alone; only ASCII letters change case.
  EXPECT_EQ(platform::Lower("\xC9\xC0Z"), "\xC9\xC0z");
  EXPECT_EQ(platform::Lower(""), "");
}

// Only plain digits are accepted, with no sign or spaces, and the value must lie within the
// inclusive bounds 1 to 65535. So "0" and "65536" are refused while "007" is 7, and digit strings
// far too long give nullopt instead of wrapping.
TEST(WholeNumberText, TakesOnlyPlainDigitsWithinTheRange) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"8080", 8080}, {"1", 1}, {"65535", 65535}, {"007", 7}, {"999999999", std::nullopt},
      {"0", std::nullopt}, {"65536", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt},
      {"+5", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"12ab", std::nullopt},
      {"1000000000", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::WholeNumber(c.text, 1, 65535), c.value);
  }
  // The same "999999999" that is refused above is accepted once the upper bound allows it.
  EXPECT_EQ(platform::WholeNumber("999999999", 0, 999999999), 999999999);
}

}  // namespace
