#pragma once
// Small plane geometry for posing and drawing the suit figure. Coordinates are
// cell pixels with y pointing down; pixel (i, j) covers [i, i+1) x [j, j+1).

#include <cmath>
#include <numbers>

namespace assetgen::suits {

struct Vec {
  float x = 0;
  float y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec a) { return std::sqrt(Dot(a, a)); }
inline Vec Normalised(Vec a) {
  const float length = Length(a);
  return length > 1e-6f ? a * (1.0f / length) : Vec{1, 0};
}
// The unit vector of an angle in degrees: 0 = right, 90 = down.
inline Vec Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::cos(radians), std::sin(radians)};
}
// The vector turned a quarter clockwise on screen (right becomes down).
inline Vec Perpendicular(Vec a) { return {-a.y, a.x}; }
inline Vec Rotated(Vec a, float degrees) {
  const Vec d = Direction(degrees);
  return {a.x * d.x - a.y * d.y, a.x * d.y + a.y * d.x};
}

// The middle joint of a two-bone limb from `root` toward `target`. When the
// target is out of reach the limb points straight at it. Of the two possible
// bends the one whose joint lies further along `bendToward` is taken.
inline Vec MiddleJoint(Vec root, Vec target, float upper, float lower, Vec bendToward) {
  const Vec toTarget = target - root;
  const float reach = std::fmin(std::fmax(Length(toTarget), std::fabs(upper - lower) + 0.01f), upper + lower - 0.01f);
  const Vec along = Normalised(toTarget);
  const float cosine = (upper * upper + reach * reach - lower * lower) / (2 * upper * reach);
  const float sine = std::sqrt(std::fmax(0.0f, 1 - cosine * cosine));
  const Vec side = Perpendicular(along);
  const Vec first = root + (along * cosine + side * sine) * upper;
  const Vec second = root + (along * cosine - side * sine) * upper;
  return Dot(first - root, bendToward) >= Dot(second - root, bendToward) ? first : second;
}

}  // namespace assetgen::suits
