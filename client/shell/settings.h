#pragma once
// The player's choices, kept in the small binary file "user.cfg".

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

constexpr const char* kSettingsFile = "user.cfg";
constexpr int kMaxPlayerName = 15;
constexpr int kSuitColours = 16;

struct Settings {
  int displayMode = 0;   // 2 = a 640 x 480 window, otherwise full screen
  int driverChoice = 0;  // 1 = OpenGL, otherwise the second renderer
  int rateMode = 0;      // 1 = ask for 60 Hz
  int reservedA = 0;     // carried through unchanged
  int reservedB = 0;
  int soundOn = 0;
  std::string playerName;
  int suitColour = 1;
  std::string skinName;
};

// The file's bytes: six bytes, the name line, the colour byte, the skin line and
// the sound byte once more.
std::vector<uint8_t> EncodeSettings(const Settings& settings);
// Reads the items in file order over `settings`. An item the data does not reach
// keeps the value it had, so a short or empty file leaves defaults in place.
void DecodeSettings(const std::vector<uint8_t>& bytes, Settings& settings);

// A missing file keeps every value. Messages about bad values go to standard error.
void LoadSettings(Settings& settings, const std::string& path = kSettingsFile);
bool SaveSettings(const Settings& settings, const std::string& path = kSettingsFile);

}  // namespace shell
