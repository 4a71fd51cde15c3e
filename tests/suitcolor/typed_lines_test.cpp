// Reading the lines typed at the suit colour tool's prompts.

#include "suitcolor/typed_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using platform::Rgb;
using suitcolor::LineValue;
using suitcolor::ReadColourLine;

TEST(LineValue, ReadsAnOptionalSignAndTheDigitsAfterLeadingBlanks) {
  struct Case {
    const char* line;
    int value;
  };
  // Leading blanks and tabs are skipped and one sign is taken. Digits stop at the first non-digit.
  // A line with no digits reads 0, and values past the int range clamp to INT_MAX or INT_MIN.
  const Case cases[] = {
      {"2", 2},        {"16", 16},      {"  7", 7},     {"\t12", 12},   {"+5", 5},
      {"-3", -3},      {"5abc", 5},     {"3.4", 3},     {"1 6", 1},     {"abc", 0},
      {"", 0},         {" ", 0},        {"+", 0},       {"-", 0},       {"+-4", 0},
      {"x5", 0},       {"$10", 0},      {"%11", 0},     {"0016", 16},   {"-0", 0},
      {"4294967298", INT_MAX},           {"-99999999999", INT_MIN},      {"2147483647", INT_MAX},
  };
  for (const Case& c : cases) {
    // The trace names the line being read, since the loop's failures would otherwise look alike.
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    EXPECT_EQ(LineValue(c.line), c.value);
  }
}

TEST(ReadColourLine, SplitsAtTheFirstTwoDots) {
  struct Case {
    const char* line;
    std::optional<Rgb> colour;
  };
  // Fewer than two dots gives no colour. Each field is read as LineValue reads a line, so empty or
  // non-numeric fields give 0, and "3.4" after the second dot gives 3.
  const Case cases[] = {
      {"255.255.255", Rgb{255, 255, 255}},
      {"10.20.30", Rgb{10, 20, 30}},
      {"1.2.3.4", Rgb{1, 2, 3}},  // the text after the second dot, "3.4", reads as 3
      {"..", Rgb{0, 0, 0}},
      {" 1. 2. 3", Rgb{1, 2, 3}},
      {"300.-5.1000", Rgb{300, -5, 1000}},  // not range-checked
      {"a.b.c", Rgb{0, 0, 0}},
      {"12..", Rgb{12, 0, 0}},
      {".7.", Rgb{0, 7, 0}},
      {"255.0", std::nullopt},
      {".", std::nullopt},
      {"255", std::nullopt},
      {" ", std::nullopt},
      {"", std::nullopt},
      {"255,255,255", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\"");
    // Comparing optionals also fails when one side has a colour and the other has none.
    EXPECT_EQ(ReadColourLine(c.line), c.colour);
  }
}

}  // namespace
