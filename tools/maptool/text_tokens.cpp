#include "tools/maptool/text_tokens.h"

#include <cstdint>

namespace maptool {

namespace {

// Gives 0 to 15 for a hex digit of either case, or -1, which the \x check treats as not a digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::vector<Token>> SplitLine(const std::string& line, std::string& error) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) {
      ++i;
      continue;
    }
    Token token;
    // A bare word runs to the next space or tab, so a quote inside it, as in ab"c, stays an
    // ordinary character.
    if (line[i] != '"') {
      while (i < line.size() && !IsSpace(line[i])) token.text.push_back(line[i++]);
      tokens.push_back(std::move(token));
      continue;
    }
    token.quoted = true;
    size_t opened = i++;
    bool closed = false;
    while (i < line.size()) {
      char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        token.text.push_back(c);
        continue;
      }
      // A backslash as the last character leaves closed false, so this is reported as an unclosed
      // string.
      if (i >= line.size()) break;
      char kind = line[i++];
      if (kind == '"' || kind == '\\') {
        token.text.push_back(kind);
      } else if (kind == 'x' && i + 1 < line.size() && HexDigit(line[i]) >= 0 && HexDigit(line[i + 1]) >= 0) {
        token.text.push_back(char(HexDigit(line[i]) * 16 + HexDigit(line[i + 1])));
        i += 2;
      } else {
        // i - 1 is the backslash's column counted from 1, matching the 1-based columns of the
        // other two errors.
        error = "column " + std::to_string(i - 1) + ": unknown escape \\" + std::string(1, kind) +
                " (use \\\", \\\\ or \\xhh)";
        return std::nullopt;
      }
    }
    if (!closed) {
      error = "column " + std::to_string(opened + 1) + ": the quoted string is not closed";
      return std::nullopt;
    }
    // "a"b is refused rather than being split into a quoted token and a bare word.
    if (i < line.size() && !IsSpace(line[i])) {
      error = "column " + std::to_string(i + 1) + ": a quoted string must be followed by a space";
      return std::nullopt;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::string Quote(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : bytes) {
    // Read as unsigned so that a high byte is not negative: char -1 becomes 255 and is written
    // "\xff".
    auto byte = uint8_t(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte >= 32 && byte < 127) {
      out.push_back(c);
    } else {
      out += "\\x";
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  out.push_back('"');
  return out;
}

std::optional<long long> ParseInteger(const std::string& word, long long low, long long high) {
  size_t i = 0;
  bool negative = false;
  if (i < word.size() && word[i] == '-') {
    negative = true;
    ++i;
  }
  // Empty text, a lone "-" or more than ten digits is refused. Ten digits stay below 10^10, so the
  // accumulation cannot overflow, and only the range check decides. "+5" fails in the digit loop.
  if (i == word.size() || word.size() - i > 10) return std::nullopt;
  long long value = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return std::nullopt;
    value = value * 10 + (word[i] - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace maptool
