#include "suitcolor/typed_lines.h"

#include <climits>

namespace suitcolor {

int LineValue(const std::string& line) {
  size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
  long long value = 0;
  // Saturating rather than wrapping: a long run of digits must not come round to
  // a small number that a prompt would then accept.
  const long long limit = negative ? -(long long)INT_MIN : INT_MAX;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    value = value * 10 + (line[at] - '0');
    if (value > limit) value = limit;
  }
  return int(negative ? -value : value);
}

std::optional<platform::Rgb> ReadColourLine(const std::string& line) {
  const size_t first = line.find('.');
  if (first == std::string::npos) return std::nullopt;
  const size_t second = line.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return platform::Rgb{LineValue(line.substr(0, first)), LineValue(line.substr(first + 1, second - first - 1)),
                       LineValue(line.substr(second + 1))};
}

}  // namespace suitcolor
