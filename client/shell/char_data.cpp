/*
 * Reads a suit's muzzle-point table from text lines of the form "frame,x,y". ParseCharData takes
 * the text from a string and LoadCharData takes it from the suit's file. Both clear the table
 * first and then use the same line parser, so any frame the input never names keeps a row of
 * zeros. Lines that cannot be used are skipped and reported on standard error.
 */
#include "client/shell/char_data.h"

#include <cstdio>
#include <string>

#include "platform/stream.h"
#include "platform/text.h"

namespace shell {

using platform::Instr;
using platform::Left;
using platform::Mid;
using platform::TextToInt;

std::string CharDataPath(const std::string& suitName) { return "gfx/suits/" + suitName + "/chardata.cfg"; }

namespace {

// Ignored lines are named one by one up to this many, the rest only counted, so that
// a damaged file cannot flood standard error.
constexpr int kNamedIgnoredLines = 5;

void ParseLines(platform::ByteReader& in, CharData& data) {
  int lineNumber = 0;
  int ignored = 0;
  auto ignore = [&](const std::string& why) {
    // lineNumber also counts blank and "#" lines, so each message names the line's real position
    // in the file.
    if (++ignored <= kNamedIgnoredLines) std::fprintf(stderr, "chardata.cfg line %d%s: ignored\n", lineNumber, why.c_str());
  };
  while (!in.AtEnd()) {
    const std::string line = in.ReadLine();
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const int p1 = Instr(line, ",");
    // Instr is 1-based, and a result of 0 means not found. A line with one comma or none leaves p2
    // at 0 and is ignored. Example: "12,5,7" gives p1 3 and p2 5, so frame is "12", x is Mid(line,
    // 4, 1) = "5" and y is "7".
    const int p2 = p1 > 0 ? Instr(line, ",", p1 + 1) : 0;
    if (p2 == 0) {
      ignore(" needs frame,x,y");
      continue;
    }
    const int frame = TextToInt(Left(line, p1 - 1));
    if (frame < 0 || frame >= kCharDataFrames) {
      ignore(": frame " + std::to_string(frame) + " is not 0 to " + std::to_string(kCharDataFrames - 1));
      continue;
    }
    data.table[size_t(frame)][0] = TextToInt(Mid(line, p1 + 1, p2 - p1 - 1));
    data.table[size_t(frame)][1] = TextToInt(Mid(line, p2 + 1));
  }
  if (ignored > kNamedIgnoredLines) std::fprintf(stderr, "chardata.cfg: %d more lines ignored\n", ignored - kNamedIgnoredLines);
}

}  // namespace

void ParseCharData(const std::string& text, CharData& data) {
  data.Clear();
  platform::ByteReader in(std::vector<uint8_t>(text.begin(), text.end()));
  ParseLines(in, data);
}

void LoadCharData(CharData& data, const std::string& suitName) {
  data.Clear();
  auto file = platform::ReadFile(CharDataPath(suitName));
  // The table was cleared before the read, so a missing file leaves every row at zero, which means
  // no muzzle point for any frame.
  if (!file) {
    std::fprintf(stderr, "%s is missing: no muzzle points\n", CharDataPath(suitName).c_str());
    return;
  }
  ParseLines(*file, data);
}

}  // namespace shell
