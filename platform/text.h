#pragma once
// The number and text rules shared by every part of the game.

#include <optional>
#include <string>

namespace platform {

// Trigonometry in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);
// The angle of (x, y) in degrees, -180 to 180, y first as in atan2.
double ATan2Deg(double y, double x);

// Real to integer: truncation toward zero (2.7 gives 2, -2.7 gives -2). Values beyond
// the int range saturate and NaN gives 0.
int Truncate(double value);

// An integer in plain decimal.
std::string IntText(long long value);
// A single-precision real with "%#.9g": nine significant digits, trailing zeros kept.
std::string RealText(float value);

// Text to integer: leading white space skipped, one optional sign, "$" hexadecimal,
// "%" binary, otherwise decimal; stops at the first character that does not fit;
// no digits give 0; arithmetic wraps at 32 bits.
int TextToInt(const std::string& text);

// 1-based positions; any argument is safe: a start below 1 counts as 1, and a range
// beyond the text gives what lies inside it (possibly nothing).
// Mid from `start` for `count` characters (all when count < 0).
std::string Mid(const std::string& text, int start, int count = -1);
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
// Position of `needle` at or after `start`, 0 when absent or empty.
int Instr(const std::string& text, const std::string& needle, int start = 1);
// Removes characters below 33 at both ends.
std::string Trim(const std::string& text);
// Changes A-Z only.
std::string Lower(const std::string& text);

// A number typed by a person or sent by a peer: decimal digits only (no sign, no
// spaces, at most nine), from `low` to `high`; no value for anything else.
std::optional<int> WholeNumber(const std::string& text, int low, int high);

}  // namespace platform
