#pragma once
// The figure's skeleton. A pose says where the body, feet and hands go; the rig
// turns it into every joint the drawing needs, including the gun's muzzle, so
// the picture and the character data come from the same numbers.
// Poses and rigs face right; left-facing cells are mirror images.

#include <optional>

#include "tools/assetgen/suits/suit_geometry.h"

namespace assetgen::suits {

enum class Eye { kOpen, kHalf, kClosed };

struct Pose {
  Vec hip{22.5f, 45.5f};  // centre of the pelvis
  float lean = 0;         // torso tilt in degrees, positive toward the front
  Vec headShift{0, 0};    // the head moved from its rest place on the neck
  Vec frontAnkle{25.0f, 60.3f};
  Vec backAnkle{20.0f, 60.3f};
  float frontToe = 0;  // foot tilt in degrees, positive = toes down
  float backToe = 0;
  // With an aim the gun arm is stretched toward it; without, the front hand sits
  // at `frontHand` from the front shoulder holding the gun at `gunAngle`.
  std::optional<float> aimAngle;
  Vec frontHand{7.5f, 6.0f};
  float gunAngle = 0;
  Vec backHand{-2.5f, 10.0f};  // from the back shoulder
  bool backHandOnGun = false;  // supports the gun under its barrel instead
  Eye eye = Eye::kOpen;
  bool threeQuarter = false;  // turned half toward the viewer (the preview pose)
};

struct Rig {
  Vec up, forward;  // the torso's axes
  Vec hip, neck, head;
  Vec frontShoulder, backShoulder;
  Vec frontHip, backHip;
  Vec frontKnee, backKnee, frontAnkle, backAnkle;
  float frontToe = 0, backToe = 0;
  Vec frontElbow, frontHand, backElbow, backHand;
  Vec gunDirection;  // along the barrel
  Vec gunBelow;      // toward the grip side
  Vec muzzle;        // tip of the barrel
  Eye eye = Eye::kOpen;
  bool threeQuarter = false;
  float lean = 0;
  float gunAngle = 0;
};

// Body measures in cell pixels.
inline constexpr float kThigh = 8.0f;
inline constexpr float kShin = 7.6f;
inline constexpr float kUpperArm = 6.0f;
inline constexpr float kForearm = 6.0f;
inline constexpr float kAimReach = 10.5f;  // shoulder to gripping hand, arm stretched

// Where the gun sits on the gripping hand, along the barrel and toward its top.
inline constexpr float kBarrelLift = 1.6f;
inline constexpr float kMuzzleReach = 9.8f;

Rig BuildRig(const Pose& pose);

// The muzzle as a cell pixel of the right-facing cell.
struct PixelPoint {
  int x = 0;
  int y = 0;
};
PixelPoint MuzzlePixel(const Rig& rig);

}  // namespace assetgen::suits
