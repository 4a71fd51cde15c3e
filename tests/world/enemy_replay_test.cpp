// A replay: an enemy on a floor in Solo, idling, winding up, hopping away from the
// player and landing, frame by frame from a fixed seed. The run is written as text
// and compared with the expectation checked in beside this file; any change in the
// chain of rules (or in the order of random draws) shows up as a difference.

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "tests/world/gameplay_fixture.h"

namespace {

using world_test::Gameplay;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class EnemyReplay : public Gameplay {};

TEST_F(EnemyReplay, IdleWindUpHopAndLanding) {
  Floor(8, 0, 60);
  local->x = 20;
  local->y = 100;
  world::Enemy& e = AddEnemy(300, 5 * 24);

  std::ostringstream run;
  run << std::fixed << std::setprecision(2);
  int hops = 0;
  int lastAirborne = 0;
  for (int frame = 1; frame <= 600 && hops < 3; ++frame) {
    Step();
    run << frame << ": x " << e.x << " y " << e.y << " v " << e.vSpeed << " air " << e.airborne << " action "
        << e.action << " frame " << e.frame << " facing " << e.facing << " landing " << e.landing << " dust "
        << CountEffects(world::kDust) << "\n";
    if (lastAirborne == 1 && e.airborne == 0) ++hops;
    lastAirborne = e.airborne;
  }
  ASSERT_EQ(hops, 3) << "three hops within ten seconds";

  const std::filesystem::path expected = std::filesystem::path(VURODUV_REPLAY_DIR) / "enemy_hop.txt";
  const std::filesystem::path actual = std::filesystem::path(VURODUV_REPLAY_OUT) / "enemy_hop.txt";
  std::filesystem::create_directories(actual.parent_path());
  std::ofstream(actual, std::ios::binary) << run.str();
  EXPECT_EQ(ReadText(expected), run.str()) << "the run differs from " << expected << "; it was written to " << actual
                                            << " for comparison";
}

}  // namespace
