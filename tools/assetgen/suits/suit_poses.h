#pragma once
// Which pose each cell of the suit sheet holds. The game picks cells by number:
// 0 standing, 1-6 walking, 7 in the air, 8 crouching, 9-10 blinking (facing
// right), 14-24 the same facing left, 13 the preview pose, and eight aiming
// groups, each base = standing, +1..+6 walking, +7 in the air, +8 crouching.

#include <optional>
#include <vector>

#include "tools/assetgen/suits/suit_rig.h"

namespace assetgen::suits {

struct CellPose {
  Pose pose;      // facing right
  bool mirrored;  // drawn facing left, as the mirror image of the pose
};

// The pose of a cell; no value for cells the game never shows.
std::optional<CellPose> PoseOfCell(int cell);

// Every cell that shows the figure holding the gun, in ascending order.
std::vector<int> GunCells();

// The bases of the aiming groups with their aim, facing right (the left-facing
// group of the same aim is its mirror image).
struct AimGroup {
  int base;
  float angle;  // degrees, 0 = right, 90 = down
  bool mirrored;
};
const std::vector<AimGroup>& AimGroups();

}  // namespace assetgen::suits
