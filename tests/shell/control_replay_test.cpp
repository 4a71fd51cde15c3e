// Replays of the local player's play: each file under replays/ holds a small map,
// the input to give frame by frame and, after "expect", the state the game must
// be in after each frame. The whole game frame runs on the headless platform.
//
// A file's lines:
//   # ...                          a note
//   map / rows of the map / end    the main layer, see control_fixture.h
//   room LEFT RIGHT                the room's columns, when wider than one screen
//   player X Y FACING              where the local player starts (standing)
//   ammo N                         ammunition at the start
//   muzzle X Y                     the muzzle point of every suit frame
//   at FRAME ACTION ...            input before that frame runs (frames count from 0):
//                                  press KEY, release KEY, hit KEY,
//                                  buttondown N, buttonup N, mouse X Y
//   frames N                       how many frames to run
//   expect                         the dump follows, one line per frame
//
// Run with VURODUV_REWRITE_REPLAYS=1 to write what the game does now after
// "expect" (then read the difference before keeping it).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/shell/control_fixture.h"

namespace control_test {
namespace {

constexpr const char* kReplayDir = VURODUV_REPLAY_DIR;

struct Action {
  std::string verb;
  std::vector<std::string> args;
};

struct Replay {
  std::vector<std::string> head;  // every line before "expect", kept for rewriting
  std::vector<std::string> rows;
  int roomLeft = 0;
  int roomRight = 27;
  float x = 0, y = 0;
  int facing = 1;
  int ammo = 0;
  int muzzleX = 0, muzzleY = 0;
  std::multimap<int, Action> actions;
  int frames = 0;
  std::vector<std::string> expected;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Reads a replay; an error names the line it could not read.
bool ReadReplay(const std::string& path, Replay& replay, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  bool inMap = false, inExpect = false;
  for (std::string line; std::getline(in, line);) {
    if (inExpect) {
      if (!line.empty()) replay.expected.push_back(line);
      continue;
    }
    replay.head.push_back(line);
    if (inMap) {
      if (line == "end") {
        inMap = false;
      } else {
        replay.rows.push_back(line);
      }
      continue;
    }
    const auto w = Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    try {
      if (w[0] == "map") {
        inMap = true;
      } else if (w[0] == "room" && w.size() == 3) {
        replay.roomLeft = std::stoi(w[1]);
        replay.roomRight = std::stoi(w[2]);
      } else if (w[0] == "player" && w.size() == 4) {
        replay.x = std::stof(w[1]);
        replay.y = std::stof(w[2]);
        replay.facing = std::stoi(w[3]);
      } else if (w[0] == "ammo" && w.size() == 2) {
        replay.ammo = std::stoi(w[1]);
      } else if (w[0] == "muzzle" && w.size() == 3) {
        replay.muzzleX = std::stoi(w[1]);
        replay.muzzleY = std::stoi(w[2]);
      } else if (w[0] == "at" && w.size() >= 3) {
        replay.actions.emplace(std::stoi(w[1]), Action{w[2], std::vector<std::string>(w.begin() + 3, w.end())});
      } else if (w[0] == "frames" && w.size() == 2) {
        replay.frames = std::stoi(w[1]);
      } else if (w[0] == "expect") {
        inExpect = true;
      } else {
        error = "cannot read: " + line;
        return false;
      }
    } catch (const std::exception&) {
      error = "not a number in: " + line;
      return false;
    }
  }
  return true;
}

bool Apply(HeadlessGame& h, const Action& action, std::string& error) {
  auto& input = h.input;
  const auto& a = action.args;
  const int key = a.empty() ? -1 : KeyCode(a[0]);
  if (action.verb == "press" && key >= 0) {
    input.PressKey(key);
  } else if (action.verb == "release" && key >= 0) {
    input.ReleaseKey(key);
  } else if (action.verb == "hit" && key >= 0) {
    input.HitKey(key);
  } else if (action.verb == "buttondown" && a.size() == 1) {
    input.ClickButton(std::stoi(a[0]));
    input.HoldButton(std::stoi(a[0]));
  } else if (action.verb == "buttonup" && a.size() == 1) {
    input.HoldButton(std::stoi(a[0]), false);
  } else if (action.verb == "mouse" && a.size() == 2) {
    input.MoveMouse(std::stoi(a[0]), std::stoi(a[1]));
  } else {
    error = "unknown action " + action.verb;
    return false;
  }
  return true;
}

std::string Dump(int frame, const HeadlessGame& h) {
  const Game& game = h.game;
  const shell::Player& p = *game.players.Local();
  const auto& c = game.shell.control;
  const auto& cam = game.shell.camera;
  char line[320];
  std::snprintf(line, sizeof line,
                "%d x=%.2f y=%.2f motion=%d frame=%d face=%d fall=%d air=%d vs=%.2f wall=%d slope=%d,%d aim=%d hp=%.2f en=%.2f "
                "ammo=%d fired=%d cam=%d,%d,%d,%d",
                frame, double(p.x), double(p.y), p.motion, p.frame, p.facing, p.fall, p.airborne, double(p.vSpeed),
                c.wallState, c.slopePush[0], c.slopePush[1], p.aimMode, double(p.health), double(p.energy),
                game.shell.progress.ammo, h.audio.Plays("sfx/shot.wav"), cam.camTileX, cam.ScrollX, cam.camTileY,
                cam.ScrollY);
  return line;
}

std::vector<std::string> Play(const Replay& replay, std::string& error) {
  HeadlessGame h;
  shell::Player& local = h.AddLocalPlayer("Kai");
  InstallTileSet(h.game);
  RestView(h.game);
  LoadControlSounds(h);
  h.game.shell.camera.roomLeft = replay.roomLeft;
  h.game.shell.camera.roomRight = replay.roomRight;
  if (!DrawMap(h.game, replay.rows)) error = "a map character the legend does not know";
  local.x = replay.x;
  local.y = replay.y;
  local.facing = replay.facing;
  local.motion = replay.facing;
  h.game.shell.progress.ammo = replay.ammo;
  for (auto& row : h.game.charData.table) row = {replay.muzzleX, replay.muzzleY};
  h.game.shell.control.lastShot = h.game.Clock() - 750;
  h.input.MoveMouse(320, 200);

  std::vector<std::string> dump;
  for (int frame = 0; frame < replay.frames && error.empty(); ++frame) {
    auto [first, last] = replay.actions.equal_range(frame);
    for (auto it = first; it != last; ++it)
      if (!Apply(h, it->second, error)) break;
    h.Frame(16);
    dump.push_back(Dump(frame, h));
  }
  return dump;
}

void Rewrite(const std::string& path, const Replay& replay, const std::vector<std::string>& dump) {
  std::ofstream out(path, std::ios::trunc);
  for (const auto& line : replay.head) out << line << "\n";
  for (const auto& line : dump) out << line << "\n";
}

class ControlReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(ControlReplay, PlaysAsRecorded) {
  const std::string path = std::string(kReplayDir) + "/" + GetParam() + ".txt";
  Replay replay;
  std::string error;
  ASSERT_TRUE(ReadReplay(path, replay, error)) << error;
  const std::vector<std::string> dump = Play(replay, error);
  ASSERT_TRUE(error.empty()) << error;
  if (const char* rewrite = std::getenv("VURODUV_REWRITE_REPLAYS"); rewrite && std::string(rewrite) == "1") {
    Rewrite(path, replay, dump);
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_EQ(dump.size(), replay.expected.size()) << "frames run and frames expected differ";
  for (size_t i = 0; i < dump.size(); ++i) {
    // The first difference says most; the ones after follow from it.
    ASSERT_EQ(dump[i], replay.expected[i]) << "first difference at frame " << i;
  }
}

std::vector<std::string> ReplayNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kReplayDir))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Replays, ControlReplay, ::testing::ValuesIn(ReplayNames()),
                         [](const auto& named) {
                           std::string name = named.param;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace control_test
