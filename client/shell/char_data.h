#pragma once
// Muzzle points per suit frame, read from the suit's "chardata.cfg".

#include <array>
#include <string>

namespace shell {

constexpr int kCharDataFrames = 140;

// Row = frame number; column 0 the x offset, column 1 the y offset, in the suit
// image's own pixels. A row of two zeros means the frame has no entry.
struct CharData {
  std::array<std::array<int, 2>, kCharDataFrames> table{};

  void Clear() { table = {}; }
};

std::string CharDataPath(const std::string& suitName);

// Clears the table and reads the lines of `text` into it. Lines that are not
// "frame,x,y" with a frame 0 to 139 are passed over with a message on standard error.
void ParseCharData(const std::string& text, CharData& data);
// Clears the table and reads the suit's file; a missing file leaves it all zero.
void LoadCharData(CharData& data, const std::string& suitName);

}  // namespace shell
