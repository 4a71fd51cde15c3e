#pragma once
// The groups of pictures that make up the art of the data folder. Each writer returns
// false (after saying why on standard error) when one of its files cannot be written.

#include <string>

namespace assetgen::art {

bool WriteTitleImages(const std::string& dataDir);   // logo, title, halo, asteroids
bool WritePlanetFrames(const std::string& dataDir);  // gfx/movies/title/planet*.bmp
bool WriteHudImages(const std::string& dataDir);     // HUD, weapon indicator, mini map, chat tail, crosshair
bool WriteSpriteImages(const std::string& dataDir);  // shots, star, ammunition, level letters, dust, coin
bool WriteExplosion(const std::string& dataDir);     // gfx/misc/explode.png
bool WriteEnemy(const std::string& dataDir);         // gfx/misc/zarizoziriz.png
bool WriteTileSet(const std::string& dataDir);       // gfx/tiles/rock/
bool WriteSkins(const std::string& dataDir);         // gfx/skins/steel, gfx/skins/moss
bool WriteBackgrounds(const std::string& dataDir);   // gfx/misc/backgrounds/
bool WriteIcon(const std::string& dataDir);          // gfx/misc/icon1.ico
bool WriteToolIcon(const std::string& dataDir);      // gfx/suits/qelo.ico, the suit colour tool's
bool WriteDesktopIcons(const std::string& folder);   // SIZExSIZE/apps/vuroduv.png and the tool's

}  // namespace assetgen::art
