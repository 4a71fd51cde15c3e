#pragma once
// The asset generator: writes every file of the game's data folder from code.
// Each writer is deterministic: the same bytes on every run.

#include <string>

namespace assetgen {

// Each returns false (after saying why on standard error) when a file cannot be written.
bool WriteSounds(const std::string& dataDir);   // sfx/*.wav
bool WriteMusic(const std::string& dataDir);    // sfx/SMET2.IT
bool WriteArt(const std::string& dataDir);      // gfx/misc, gfx/movies, gfx/tiles, gfx/skins, backgrounds, icons
bool WriteSuits(const std::string& dataDir);    // gfx/suits/male
bool WriteDefaultSettings(const std::string& dataDir);  // user.cfg when missing, and the snaps folder
// Not part of the data folder: the icons an installed game shows in the desktop's
// menus, as an icon theme lays them out (SIZExSIZE/apps/vuroduv.png).
bool WriteDesktopIcons(const std::string& folder);

}  // namespace assetgen
