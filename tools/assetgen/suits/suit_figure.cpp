/*
 * Turns a posed rig into the suited figure by calling the canvas shape methods in a fixed
 * back-to-front order. Each body piece opens its own part with BeginPart, so the canvas outlines
 * it where it overlaps anything drawn earlier. Details painted with onPartOnly stay inside the
 * current part. The far limbs pass darker 1 and the gun arm -1, shifting their lit tones one step.
 */
#include "tools/assetgen/suits/suit_figure.h"

#include <cmath>

namespace assetgen::suits {

namespace {

constexpr float kRadToDeg = 57.29578f;

float AngleOf(Vec v) { return std::atan2(v.y, v.x) * kRadToDeg; }

// Small Paint builders; Flat defaults to onPartOnly, so flat details land only on pixels the
// current part already covers.
Paint Suit(int darker = 0, float bevel = 0) { return {Material::kSuit, darker, bevel, {}, false}; }
Paint Of(Material material, int darker = 0, float bevel = 0) { return {material, darker, bevel, {}, false}; }
Paint Flat(Material material, Tone tone, bool onPartOnly = true) { return {material, 0, 0, tone, onPartOnly}; }

void DrawArm(FigureCanvas& canvas, Vec shoulder, Vec elbow, Vec hand, int darker) {
  canvas.BeginPart();
  canvas.Capsule(shoulder, elbow, 2.2f, 2.0f, Suit(darker));
  canvas.Capsule(elbow, hand, 2.2f, 2.5f, Suit(darker));
  canvas.Ellipse(elbow, 1.3f, 1.3f, 0, Of(Material::kMetal, darker));
}

void DrawHand(FigureCanvas& canvas, Vec hand, int darker) {
  // A part of its own, so the hand is outlined over the sleeve and, for the front hand, over the
  // gun.
  canvas.BeginPart();
  canvas.Ellipse(hand, 2.1f, 2.1f, 0, Of(Material::kMetal, darker));
}

void DrawLeg(FigureCanvas& canvas, Vec hip, Vec knee, Vec ankle, float toe, Vec forward, int darker) {
  canvas.BeginPart();
  canvas.Capsule(hip, knee, 3.1f, 2.6f, Suit(darker));
  canvas.Capsule(knee, ankle, 2.5f, 2.3f, Suit(darker));
  // Boot: a shaft over the lower shin and a foot turned by the toe angle.
  const Vec shin = Normalised(ankle - knee);
  // The boot shaft runs 1.6 pixels back up the shin from the ankle.
  canvas.Capsule(ankle - shin * 1.6f, ankle, 2.4f, 2.4f, Of(Material::kBoot, darker));
  // Positive toe angles turn the foot clockwise on screen, dipping the toe; with toe 0 the foot
  // sits at ankle + (1.8, 2.0) and the sole at ankle + (1.8, 3.4).
  const Vec footAxis = Rotated(forward, toe);
  const Vec footDown = Perpendicular(footAxis);
  const float footAngle = AngleOf(footAxis);
  canvas.Box(ankle + footAxis * 1.8f + footDown * 2.0f, {3.5f, 1.7f}, footAngle, 1.2f,
             Of(Material::kBoot, darker, 1.2f));
  // The sole is a dark strip that, being flat and onPartOnly, shows only over the boot already in
  // this part.
  canvas.Box(ankle + footAxis * 1.8f + footDown * 3.4f, {3.8f, 0.5f}, footAngle, 0,
             Flat(Material::kBoot, Tone::kDark));
  canvas.Ellipse(knee + forward * 0.9f, 2.0f, 2.0f, 0, Of(Material::kMetal, darker));
}

void DrawTorso(FigureCanvas& canvas, const Rig& rig) {
  const float wide = rig.threeQuarter ? 1.0f : 0.0f;
  // Backpack first, so the torso's edge is outlined over it.
  canvas.BeginPart();
  canvas.Box(rig.hip + rig.up * 10.5f - rig.forward * (6.4f - 2.0f * wide), {2.4f, 4.6f}, rig.lean, 1.2f,
             Of(Material::kMetal, 1, 1.5f));
  canvas.BeginPart();
  canvas.Box(rig.hip + rig.up * 3.5f, {5.0f + wide, 4.0f}, rig.lean, 2.0f, Suit(0, 2.5f));
  canvas.Box(rig.hip + rig.up * 10.0f + rig.forward * 0.6f, {6.3f + 1.2f * wide, 5.6f}, rig.lean, 2.6f, Suit(0, 2.6f));
  // Chest plate seam and the belt.
  canvas.Box(rig.hip + rig.up * 7.0f + rig.forward * 0.6f, {5.0f + wide, 0.45f}, rig.lean, 0,
             {Material::kSuit, 0, 0, Tone::kDark, true});
  canvas.Box(rig.hip + rig.up * 0.8f, {5.4f + wide, 1.3f}, rig.lean, 0.6f, Of(Material::kMetal, 0, 1.0f));
  // The buckle sits 3 pixels forward in profile and on the centre line when turned to the viewer.
  canvas.Box(rig.hip + rig.up * 0.8f + rig.forward * (3.0f - 3.0f * wide), {1.1f, 0.9f}, rig.lean, 0,
             Flat(Material::kGlow, Tone::kMid));
}

void DrawHead(FigureCanvas& canvas, const Rig& rig) {
  canvas.BeginPart();
  const Vec head = rig.head;
  canvas.Ellipse(head, 6.0f, 6.0f, 0, Suit());
  // The visor sits on the front of the helmet, or across it when turned to the viewer.
  const Vec visorCentre = head + (rig.threeQuarter ? Vec{1.6f, 0.4f} : Vec{3.4f, 0.4f});
  const Vec visorHalf = rig.threeQuarter ? Vec{4.4f, 2.2f} : Vec{3.4f, 2.2f};
  // A slightly larger box in the outline tone, drawn first, leaves a 0.8-pixel frame round the
  // visor that follows.
  canvas.Box(visorCentre, visorHalf + Vec{0.8f, 0.8f}, 0, 1.4f, Flat(Material::kSuit, Tone::kOutline));
  canvas.Box(visorCentre, visorHalf, 0, 1.0f, {Material::kVisor, 0, 1.2f, {}, true});
  // Ear piece on the side.
  if (!rig.threeQuarter) canvas.Ellipse(head + Vec{-1.8f, 0.8f}, 1.7f, 1.7f, 0, Of(Material::kMetal));
  // The eye light behind the visor closes to a line, then goes out.
  const float eyeX = visorCentre.x + (rig.threeQuarter ? 1.2f : 0.6f);
  // Eye pixels snap to the cell containing the point; open draws two rows, half only the lower
  // row, and closed nothing.
  const int ex = int(std::floor(eyeX));
  const int ey = int(std::floor(visorCentre.y));
  if (rig.eye == Eye::kOpen) {
    for (int dx = 0; dx < 2; ++dx) {
      canvas.Pixel(ex + dx, ey - 1, Material::kGlow, Tone::kLight, true);
      canvas.Pixel(ex + dx, ey, Material::kGlow, Tone::kMid, true);
    }
  } else if (rig.eye == Eye::kHalf) {
    for (int dx = 0; dx < 2; ++dx) canvas.Pixel(ex + dx, ey, Material::kGlow, Tone::kMid, true);
  }
  if (rig.threeQuarter && rig.eye == Eye::kOpen) {
    // In the three-quarter view a second open eye shows 4 pixels to the left.
    canvas.Pixel(ex - 4, ey - 1, Material::kGlow, Tone::kLight, true);
    canvas.Pixel(ex - 4, ey, Material::kGlow, Tone::kMid, true);
  }
}

void DrawGun(FigureCanvas& canvas, const Rig& rig) {
  canvas.BeginPart();
  const Vec along = rig.gunDirection;
  const Vec below = rig.gunBelow;
  const Vec hand = rig.frontHand;
  const float angle = rig.gunAngle;
  // The grip hangs below the hand; the body, barrel and glow are lifted above it by kBarrelLift
  // along the gun's perpendicular.
  canvas.Box(hand + below * 0.8f, {1.0f, 1.8f}, angle, 0.5f, Of(Material::kGun));
  canvas.Box(hand + along * 2.4f - below * kBarrelLift, {5.2f, 1.9f}, angle, 0.9f, Of(Material::kGun, 0, 1.2f));
  canvas.Capsule(hand + along * 7.0f - below * kBarrelLift, hand + along * (kMuzzleReach - 0.8f) - below * kBarrelLift,
                 1.15f, 1.15f, Of(Material::kGun));
  // Energy cell along the body and the emitter ring at the muzzle.
  canvas.Box(hand + along * 1.6f - below * (kBarrelLift + 0.2f), {2.0f, 0.6f}, angle, 0,
             Flat(Material::kGlow, Tone::kMid));
  canvas.Ellipse(hand + along * (kMuzzleReach - 0.9f) - below * kBarrelLift, 0.9f, 0.9f, 0,
                 Flat(Material::kGlow, Tone::kLight));
}

}  // namespace

void DrawFigure(const Rig& rig, FigureCanvas& canvas) {
  // Back to front: far arm, far leg, body, near leg, head, gun arm, gun, hand, pad.
  DrawArm(canvas, rig.backShoulder, rig.backElbow, rig.backHand, 1);
  DrawHand(canvas, rig.backHand, 1);
  if (rig.threeQuarter) {
    // The three-quarter view adds a far shoulder pad behind the torso.
    canvas.BeginPart();
    canvas.Ellipse(rig.backShoulder + rig.up * 1.0f, 3.8f, 3.5f, 0, Suit(1));
  }
  DrawLeg(canvas, rig.backHip, rig.backKnee, rig.backAnkle, rig.backToe, Vec{1, 0}, 1);
  DrawTorso(canvas, rig);
  DrawLeg(canvas, rig.frontHip, rig.frontKnee, rig.frontAnkle, rig.frontToe, Vec{1, 0}, 0);
  DrawHead(canvas, rig);
  DrawArm(canvas, rig.frontShoulder, rig.frontElbow, rig.frontHand, -1);
  DrawGun(canvas, rig);
  DrawHand(canvas, rig.frontHand, 0);
  canvas.BeginPart();
  // The front shoulder pad is the last part, covering the joint of the gun arm.
  canvas.Ellipse(rig.frontShoulder + rig.up * 1.0f, 4.2f, 3.8f, rig.lean, Suit());
}

}  // namespace assetgen::suits
