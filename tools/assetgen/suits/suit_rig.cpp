#include "tools/assetgen/suits/suit_rig.h"

#include <algorithm>
#include <cmath>

namespace assetgen::suits {

Rig BuildRig(const Pose& pose) {
  Rig rig;
  rig.eye = pose.eye;
  rig.threeQuarter = pose.threeQuarter;
  rig.lean = pose.lean;
  rig.up = Direction(pose.lean - 90);
  rig.forward = Direction(pose.lean);
  rig.hip = pose.hip;

  // Turned toward the viewer, the shoulders and hips show further apart.
  const float spread = pose.threeQuarter ? 2.2f : 1.0f;
  rig.neck = rig.hip + rig.up * 15.0f;
  rig.head = rig.neck + rig.up * 6.0f + rig.forward * 0.8f + pose.headShift;
  rig.frontShoulder = rig.hip + rig.up * 10.0f + rig.forward * (1.5f * spread);
  rig.backShoulder = rig.hip + rig.up * 10.5f - rig.forward * (2.0f * spread);
  rig.frontHip = rig.hip + rig.forward * (1.2f * spread);
  rig.backHip = rig.hip - rig.forward * (1.2f * spread);

  // Knees bend to the front.
  const Vec kneeWay = {1.0f, -0.2f};
  rig.frontAnkle = pose.frontAnkle;
  rig.backAnkle = pose.backAnkle;
  rig.frontKnee = MiddleJoint(rig.frontHip, rig.frontAnkle, kThigh, kShin, kneeWay);
  rig.backKnee = MiddleJoint(rig.backHip, rig.backAnkle, kThigh, kShin, kneeWay);
  rig.frontToe = pose.frontToe;
  rig.backToe = pose.backToe;

  if (pose.aimAngle) {
    rig.gunAngle = *pose.aimAngle;
    const Vec aim = Direction(rig.gunAngle);
    // Aiming upward, the arm comes forward and the head leans back so the gun
    // clears the visor.
    const float upward = std::fmax(0.0f, -aim.y);
    rig.frontHand = rig.frontShoulder + aim * kAimReach + Vec{8.0f, 1.8f} * (upward * upward * upward);
    rig.head = rig.head + Vec{-1.6f, 0.5f} * upward;
  } else {
    rig.gunAngle = pose.gunAngle;
    rig.frontHand = rig.frontShoulder + pose.frontHand;
  }
  rig.gunDirection = Direction(rig.gunAngle);
  rig.gunBelow = Perpendicular(rig.gunDirection);
  rig.muzzle = rig.frontHand + rig.gunDirection * kMuzzleReach - rig.gunBelow * kBarrelLift;

  // Elbows bend down and back.
  const Vec elbowWay = {-0.6f, 1.0f};
  rig.frontElbow = MiddleJoint(rig.frontShoulder, rig.frontHand, kUpperArm, kForearm, elbowWay);
  rig.backHand = pose.backHandOnGun
                     ? rig.frontHand + rig.gunDirection * 4.5f - rig.gunBelow * 0.2f
                     : rig.backShoulder + pose.backHand;
  rig.backElbow = MiddleJoint(rig.backShoulder, rig.backHand, kUpperArm, kForearm, elbowWay);
  // A hand out of reach stays at the end of the stretched arm.
  const Vec reach = rig.backHand - rig.backShoulder;
  if (Length(reach) > kUpperArm + kForearm) {
    rig.backHand = rig.backShoulder + Normalised(reach) * (kUpperArm + kForearm);
  }
  return rig;
}

PixelPoint MuzzlePixel(const Rig& rig) {
  return {int(std::floor(rig.muzzle.x)), int(std::floor(rig.muzzle.y))};
}

}  // namespace assetgen::suits
