#pragma once
// Where the title screen draws its pictures, so that the backdrop, the halo and the
// planet frames agree with each other: the planet frames are drawn at scale 2 at
// (412, 50) and the halo at (262, 70), both in screen pixels.

namespace assetgen::art::title {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

constexpr int kPlanetFrameSize = 96;
constexpr float kPlanetRadius = 45.0f;  // in frame pixels
constexpr float kPlanetCentre = 48.0f;  // in frame pixels, both axes
constexpr int kPlanetScreenX = 412;
constexpr int kPlanetScreenY = 50;
constexpr int kPlanetScale = 2;
// The planet's centre and radius on the screen.
constexpr float kPlanetScreenCentreX = float(kPlanetScreenX) + kPlanetCentre * float(kPlanetScale);
constexpr float kPlanetScreenCentreY = float(kPlanetScreenY) + kPlanetCentre * float(kPlanetScale);
constexpr float kPlanetScreenRadius = kPlanetRadius * float(kPlanetScale);

constexpr int kHaloScreenX = 262;
constexpr int kHaloScreenY = 70;

// The sun lights the planet from the lower left (screen directions, y down).
constexpr float kSunX = -0.62f;
constexpr float kSunY = 0.28f;
constexpr float kSunZ = 0.73f;

}  // namespace assetgen::art::title
