/*
 * Produces the muzzle table text and writes it to disk, one line per gun-holding cell in ascending
 * cell order.
 */
#include "tools/assetgen/suits/chardata_writer.h"

#include <fstream>
#include <iostream>

#include "tools/assetgen/suits/suit_poses.h"
#include "tools/assetgen/suits/suit_template.h"

namespace assetgen::suits {

std::string CharDataText() {
  std::string text =
      "# Character data of the suit \"male\".\n"
      "# frame,x,y: the muzzle of the gun in that frame, in suit image pixels\n"
      "# (the game scales them by 1.5 and adds them to the player's position).\n";
  for (int cell : GunCells()) {
    // GunCells only lists cells that have a pose, so this dereference always has a value.
    const PixelPoint muzzle = MuzzleOfCell(*PoseOfCell(cell));
    text += std::to_string(cell) + "," + std::to_string(muzzle.x) + "," + std::to_string(muzzle.y) + "\n";
  }
  return text;
}

bool WriteCharData(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string text = CharDataText();
  out.write(text.data(), std::streamsize(text.size()));
  out.close();
  // Checked after close, so a failure to open, write or flush shows up here.
  if (!out) {
    std::cerr << "assetgen: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace assetgen::suits
