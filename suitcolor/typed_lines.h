#pragma once
// How the suit colour tool reads the lines typed at its prompts.

#include <optional>
#include <string>

#include "platform/image.h"

namespace suitcolor {

// The integer value of a line: leading blanks skipped, one optional sign, then the
// decimal digits that follow; anything else gives 0. Values beyond the int range
// stay at its ends.
int LineValue(const std::string& line);

// A colour line "red.green.blue": the value of the text before the first ".", of
// the text between it and the next ".", and of everything after that. No value
// when the line has fewer than two dots. The numbers are not range-checked.
std::optional<platform::Rgb> ReadColourLine(const std::string& line);

}  // namespace suitcolor
