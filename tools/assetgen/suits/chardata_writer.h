#pragma once
// The suit's character data: the muzzle point of every cell that holds the gun,
// taken from the same rig the picture is drawn from.

#include <string>

namespace assetgen::suits {

// The text of chardata.cfg: comment lines, then "frame,x,y" lines.
std::string CharDataText();

// False (after saying why on standard error) when the file cannot be written.
bool WriteCharData(const std::string& path);

}  // namespace assetgen::suits
