/*
 * Implements the game's number and text rules as pure functions with no shared state: degree
 * trigonometry, saturating truncation, number formatting and parsing, and 1-based substring
 * helpers that clamp their arguments instead of throwing.
 */
#include "platform/text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace platform {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Bytes 0 to 32 count as blank, so every control character and the space are trimmed, while bytes
// from 128 up are kept.
bool IsBlank(char c) { return static_cast<unsigned char>(c) < 33; }

// The value of c as a digit of the base, or -1 when it is not one.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
  // Letters beyond the base are refused: 'g' in hexadecimal is 16 and '2' in binary is 2, so both
  // end the number.
  return value < base ? value : -1;
}

}  // namespace

double SinDeg(double degrees) { return std::sin(degrees * kRadiansPerDegree); }

double CosDeg(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

double ATan2Deg(double y, double x) { return std::atan2(y, x) / kRadiansPerDegree; }

int Truncate(double value) {
  // A plain cast of NaN or of a value beyond int is undefined; those saturate instead.
  if (std::isnan(value)) return 0;
  // The comparisons are made in double, so exactly 2147483647.0 and -2147483648.0 take these
  // branches rather than the cast.
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(value);
}

std::string IntText(long long value) { return std::to_string(value); }

std::string RealText(float value) {
  char text[64];
  // '#' keeps the point and trailing zeros, so 1.5f prints as 1.50000000.
  std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(value));
  return text;
}

int TextToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  // Unsigned arithmetic wraps at 32 bits by definition; signed overflow would not.
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    int digit = DigitValue(text[i], base);
    if (digit < 0) break;
    // Example: "$1F" gives 1, then 1*16 + 15 = 31; "-%101" gives 5, then -5; "$" alone gives 0.
    value = value * uint32_t(base) + uint32_t(digit);
  }
  // 0u - 5 is 0xFFFFFFFB, which becomes -5 as int32_t.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

std::string Mid(const std::string& text, int start, int count) {
  if (start < 1) start = 1;
  size_t from = size_t(start) - 1;
  // Example: Mid("hello", 2, 3) starts at index 1 and gives "ell"; a start of 9 gives "".
  if (from >= text.size() || count == 0) return "";
  if (count < 0) return text.substr(from);
  return text.substr(from, size_t(count));
}

std::string Left(const std::string& text, int count) {
  if (count <= 0) return "";
  // substr caps a count beyond the text at its length.
  return text.substr(0, size_t(count));
}

std::string Right(const std::string& text, int count) {
  if (count <= 0) return "";
  if (size_t(count) >= text.size()) return text;
  return text.substr(text.size() - size_t(count));
}

int Instr(const std::string& text, const std::string& needle, int start) {
  // An empty needle gives 0, not 1.
  if (needle.empty()) return 0;
  if (start < 1) start = 1;
  size_t from = size_t(start) - 1;
  if (from >= text.size()) return 0;
  size_t found = text.find(needle, from);
  // Example: Instr("abcabc", "c", 4) searches from index 3, finds index 5 and returns 6.
  return found == std::string::npos ? 0 : int(found) + 1;
}

std::string Trim(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string Lower(const std::string& text) {
  std::string lowered = text;
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return lowered;
}

std::optional<int> WholeNumber(const std::string& text, int low, int high) {
  // At most nine digits keeps the value below 1000000000, so value * 10 never overflows int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace platform
