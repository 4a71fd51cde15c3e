#pragma once
// The words of one line of a map source: bare words split at spaces and tabs, and
// quoted strings whose bytes outside printable ASCII are written as \xhh escapes.

#include <optional>
#include <string>
#include <vector>

namespace maptool {

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into tokens; no value and the reason in `error` when a quoted string
// is unterminated, holds a bad escape or runs into the next word.
std::optional<std::vector<Token>> SplitLine(const std::string& line, std::string& error);

// The canonical quoted form: printable ASCII as it is, \" and \\ for the quote and the
// backslash, \xhh (lower case) for every other byte.
std::string Quote(const std::string& bytes);

// A decimal integer with an optional minus sign that fits in 32 bits.
std::optional<long long> ParseInteger(const std::string& word, long long low, long long high);

}  // namespace maptool
