/*
 * Seeds the settings fuzz replay with three starting files: ordinary encoded settings, the same
 * settings with a long player name, and an empty file.
 */
#include <gtest/gtest.h>

#include "client/shell/settings.h"
#include "tests/fuzz/fuzz_replay.h"

namespace {

TEST(SettingsFuzz, DamagedFilesLoadSafely) {
  shell::Settings s;
  s.displayMode = 2;
  s.driverChoice = 1;
  s.rateMode = 1;
  s.soundOn = 1;
  s.playerName = "Kai";
  s.suitColour = 5;
  s.skinName = "steel";
  shell::Settings longName = s;
  longName.playerName = "A very long name indeed";
  fuzz_replay::Replay({shell::EncodeSettings(s), shell::EncodeSettings(longName), {}}, 20000);
}

}  // namespace
