#pragma once
// The tile numbers of the "rock" tile set (gfx/tiles/rock/rock.png, 144 x 336,
// 189 cells of 16 x 16, nine to a row). The map sources and the tile art both use
// this table, so a tile keeps its meaning on both sides.

namespace tileset_rock {

// Kind codes of the tile set configuration.
constexpr int kSolid = 0;
constexpr int kSlopeRisingLeft = 1;
constexpr int kSlopeRisingRight = 2;
constexpr int kBreakable = 3;
constexpr int kHarmful = 5;
constexpr int kJumpPad = 6;

// Main-layer ground and walls (solid).
constexpr int kGrassTop = 0;
constexpr int kEarth = 1;
constexpr int kStoneBrick = 2;
constexpr int kMetalPlate = 3;
constexpr int kWoodPlank = 4;
constexpr int kStonePillar = 5;
constexpr int kDarkRock = 6;
constexpr int kGrassTopLeftEnd = 7;
constexpr int kGrassTopRightEnd = 8;
// Slopes, drawn as true diagonals across the whole cell.
constexpr int kSlopeLeft = 9;    // kind 1: high side on the left
constexpr int kSlopeRight = 10;  // kind 2: high side on the right
// Breakable blocks (kind 3) with their debris colours.
constexpr int kCrackedStone = 18;  // debris 150, 150, 150
constexpr int kCrate = 19;         // debris 150, 95, 40
constexpr int kCrystal = 20;       // debris 90, 220, 255
// Harmful (kind 5).
constexpr int kSpikes = 27;
constexpr int kEmbers = 28;
// Jump pad (kind 6).
constexpr int kJumpPadTile = 36;
// Back-layer scenery (layer 0 is never collided with).
constexpr int kBackBrick = 45;
constexpr int kBackRock = 46;
constexpr int kBackWindow = 47;
constexpr int kBackVine = 48;
constexpr int kBackPipeH = 49;
constexpr int kBackPipeV = 50;
constexpr int kBackGrassTuft = 51;
constexpr int kBackFlower = 52;
constexpr int kBackSign = 53;
// Animated tiles, each with its strip "<n>.png" of 16 x 16 frames.
constexpr int kLava = 63;         // kind 5, 4 frames, 150 ms, main layer
constexpr int kWaterfall = 64;    // kind 0, 4 frames, 120 ms, back layer
constexpr int kTorch = 65;        // kind 0, 4 frames, 100 ms, back layer
constexpr int kSignalLight = 66;  // kind 0, 2 frames, 500 ms, main layer

}  // namespace tileset_rock
