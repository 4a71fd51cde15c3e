#include "tools/assetgen/suits/suit_poses.h"

#include <cmath>
#include <numbers>

namespace assetgen::suits {

namespace {

constexpr float kGround = 60.3f;  // ankle height of a foot on the ground (soles on row 63)
constexpr int kWalkSteps = 6;

Pose Standing() { return Pose{}; }

// One of the six steps of the walk: each foot slides back on the ground for four
// steps and swings forward in the air for two; the far arm swings against the far
// leg and the body dips when the feet are furthest apart.
Pose Walking(int step) {
  Pose pose;
  const float phase = 2 * std::numbers::pi_v<float> * float(step) / kWalkSteps;
  const float c = std::cos(phase);
  const float s = std::sin(phase);
  pose.lean = 4;
  pose.hip.y += std::fabs(c) > 0.9f ? 1.0f : 0.0f;
  auto place = [](float cosine, float sine, Vec& ankle, float& toe) {
    const float lift = 3.4f * std::fmax(0.0f, -sine);
    ankle = {23.2f + 5.2f * cosine, kGround - lift};
    toe = lift > 0 ? 18.0f : (cosine < -0.9f ? 12.0f : 0.0f);
    if (cosine < -0.9f) ankle.y -= 0.8f;  // heel leaves the ground before the swing
  };
  place(c, s, pose.frontAnkle, pose.frontToe);
  place(-c, -s, pose.backAnkle, pose.backToe);
  pose.backHand = {-2.0f + 3.2f * c, 10.0f - std::fabs(c) * 0.6f};
  return pose;
}

Pose InAir() {
  Pose pose;
  pose.hip = {22.5f, 44.5f};
  pose.lean = 6;
  pose.frontAnkle = {26.5f, 53.5f};
  pose.frontToe = 30;
  pose.backAnkle = {17.5f, 56.5f};
  pose.backToe = 45;
  pose.backHand = {-5.0f, 7.0f};
  return pose;
}

// Kneeling on the far knee, toes tucked, the near foot flat in front.
Pose Crouching() {
  Pose pose;
  pose.hip = {21.0f, 52.5f};
  pose.lean = 6;
  pose.frontAnkle = {28.5f, kGround};
  pose.backAnkle = {14.0f, 57.8f};
  pose.backToe = 80;
  return pose;
}

Pose Blinking(Eye eye) {
  Pose pose = Standing();
  pose.eye = eye;
  return pose;
}

// The preview: turned half toward the viewer, feet apart, gun ready in both hands.
Pose Preview() {
  Pose pose;
  pose.threeQuarter = true;
  pose.hip = {22.5f, 45.5f};
  pose.frontAnkle = {28.0f, kGround};
  pose.backAnkle = {17.0f, kGround};
  pose.frontHand = {7.5f, 3.5f};
  pose.gunAngle = -60;
  pose.backHandOnGun = true;
  return pose;
}

Pose Aimed(Pose pose, float angle) {
  pose.aimAngle = angle;
  pose.backHandOnGun = true;
  return pose;
}

// The nine poses of a group (standing, six walking steps, air, crouch).
Pose GroupPose(int offset) {
  if (offset == 0) return Standing();
  if (offset <= kWalkSteps) return Walking(offset - 1);
  if (offset == 7) return InAir();
  return Crouching();
}

constexpr int kLeftOffset = 14;  // the left-facing set follows the right-facing one
constexpr int kPreviewCell = 13;

}  // namespace

const std::vector<AimGroup>& AimGroups() {
  static const std::vector<AimGroup> groups = {
      {28, 315, false}, {42, 315, true}, {56, 45, false}, {70, 45, true},
      {84, 0, false},   {98, 0, true},   {112, 270, false}, {126, 270, true},
  };
  return groups;
}

std::optional<CellPose> PoseOfCell(int cell) {
  if (cell == kPreviewCell) return CellPose{Preview(), false};
  for (int set = 0; set < 2; ++set) {
    const int offset = cell - set * kLeftOffset;
    const bool mirrored = set == 1;
    if (offset >= 0 && offset <= 8) return CellPose{GroupPose(offset), mirrored};
    if (offset == 9) return CellPose{Blinking(Eye::kHalf), mirrored};
    if (offset == 10) return CellPose{Blinking(Eye::kClosed), mirrored};
  }
  for (const AimGroup& group : AimGroups()) {
    const int offset = cell - group.base;
    if (offset >= 0 && offset <= 8) return CellPose{Aimed(GroupPose(offset), group.angle), group.mirrored};
  }
  return std::nullopt;
}

std::vector<int> GunCells() {
  std::vector<int> cells;
  for (int cell = 0; cell < 140; ++cell) {
    if (PoseOfCell(cell)) cells.push_back(cell);
  }
  return cells;
}

}  // namespace assetgen::suits
