#pragma once
// The sixteen colour variants of the suit, each four colours from light to darkest.
// Variant 1 keeps the template's key colours; colour 1 of each is bright enough to
// serve as the player's name tag colour.

#include <array>
#include <string_view>

#include "suitcolor/recolour.h"

namespace assetgen::suits {

struct SuitScheme {
  std::string_view name;
  suitcolor::SuitColours colours;
};

const std::array<SuitScheme, suitcolor::kVariantCount>& SuitSchemes();

}  // namespace assetgen::suits
