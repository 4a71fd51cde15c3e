#pragma once
// The shared colours of the game's art: every picture draws from these ramps so that
// sprites, tiles, backgrounds and the interface read as one set. Shadows lean toward
// violet and highlights toward warm yellow.

#include <array>

#include "tools/assetgen/art/colour.h"

namespace assetgen::art::palette {

// Outline ink: a dark violet, never pure black (black is the tile set's mask).
constexpr Rgb kInk{22, 16, 38};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// Ramps run from the darkest shade to the brightest.
constexpr std::array<Rgb, 6> kStone{{{40, 38, 60}, {62, 60, 88}, {90, 88, 116}, {124, 122, 146}, {166, 164, 184}, {206, 204, 216}}};
constexpr std::array<Rgb, 5> kEarth{{{44, 26, 38}, {70, 40, 46}, {104, 62, 54}, {140, 90, 66}, {176, 124, 86}}};
constexpr std::array<Rgb, 5> kGrass{{{22, 52, 54}, {30, 84, 64}, {52, 120, 70}, {96, 160, 78}, {158, 200, 96}}};
constexpr std::array<Rgb, 6> kMetal{{{30, 38, 58}, {48, 62, 88}, {74, 94, 124}, {112, 134, 162}, {164, 184, 206}, {220, 232, 240}}};
constexpr std::array<Rgb, 5> kWood{{{56, 30, 34}, {90, 50, 40}, {128, 78, 50}, {166, 110, 64}, {204, 152, 92}}};
constexpr std::array<Rgb, 5> kGold{{{86, 44, 30}, {148, 84, 30}, {206, 140, 40}, {244, 196, 72}, {255, 238, 160}}};
constexpr std::array<Rgb, 6> kFire{{{84, 18, 36}, {160, 34, 36}, {222, 80, 36}, {252, 150, 48}, {255, 224, 120}, {255, 252, 220}}};
constexpr std::array<Rgb, 5> kCrystal{{{24, 40, 86}, {34, 88, 142}, {52, 150, 200}, {110, 210, 236}, {210, 248, 255}}};
constexpr std::array<Rgb, 6> kPlum{{{40, 20, 52}, {74, 34, 86}, {114, 52, 118}, {156, 80, 146}, {198, 124, 172}, {232, 176, 200}}};
constexpr std::array<Rgb, 5> kTeal{{{16, 46, 62}, {20, 86, 100}, {30, 136, 140}, {70, 196, 180}, {170, 240, 220}}};
constexpr std::array<Rgb, 8> kDusk{{{14, 12, 32}, {26, 20, 54}, {46, 30, 82}, {78, 44, 106}, {124, 60, 118}, {176, 84, 118}, {222, 122, 112}, {250, 172, 118}}};
constexpr std::array<Rgb, 5> kSmoke{{{48, 44, 58}, {80, 76, 92}, {120, 116, 130}, {170, 166, 176}, {224, 222, 228}}};

// The three weapon colours, shared by the shots and the weapon indicator.
constexpr std::array<Rgb, 3> kWeaponGlow{{{110, 240, 130}, {255, 176, 64}, {206, 120, 255}}};
constexpr std::array<Rgb, 3> kWeaponDeep{{{30, 130, 80}, {190, 80, 30}, {110, 50, 180}}};

}  // namespace assetgen::art::palette
