// The real client played under Xvfb the way a person plays it: keys held down,
// the pointer aimed, the buttons pressed over a few frames, and every step judged
// from screenshots polled until the screen shows it (a busy machine runs fewer
// frames, so nothing here counts on a frame rate).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "client/world/map_file.h"
#include "tests/window/client_window.h"
#include "tools/maptool/map_text.h"

namespace {

using platform::Pixmap;
using namespace window_test;

// The status bar's ammunition count and the "Level Up!" button beside it.
constexpr Box kAmmoText{523, 462, 547, 478};
constexpr Box kLevelUpButton{437, 457, 519, 479};
// The energy bar.
constexpr Box kEnergyBar{549, 445, 639, 453};
// The body of a "System Message" window, centred.
constexpr Box kSystemMessageBody{174, 207, 466, 288};

int Count(const Pixmap& shot, const Box& box, bool (*match)(uint32_t)) {
  return CountMatching(shot, box.x0, box.y0, box.x1, box.y1, match);
}

int Differing(const Pixmap& a, const Pixmap& b, const Box& box) {
  int changed = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) changed += a.Get(x, y) != b.Get(x, y) ? 1 : 0;
  return changed;
}

// After-images of a boosting player: green light added over the scenery, so only
// the green of the pixels grows.
int GreenGlow(const Pixmap& before, const Pixmap& after) {
  int glowing = 0;
  for (int y = kPlayTop; y < kPlayBottom; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint32_t a = before.Get(x, y), b = after.Get(x, y);
      glowing += platform::GreenOf(b) - platform::GreenOf(a) > 60 &&
                         std::abs(platform::RedOf(b) - platform::RedOf(a)) < 30 &&
                         std::abs(platform::BlueOf(b) - platform::BlueOf(a)) < 30
                     ? 1
                     : 0;
    }
  return glowing;
}
// The coins' and the banner letters' gold.
bool IsGold(uint32_t p) {
  return platform::RedOf(p) > 190 && platform::GreenOf(p) > 120 && platform::GreenOf(p) < 215 &&
         platform::BlueOf(p) < 100;
}
// The coins' dark rims, a brown nothing else on the hall's screen has.
bool IsCoinRim(uint32_t p) {
  const uint32_t rgb = p & 0xFFFFFFu;
  return rgb == 0x562C1Eu || rgb == 0x94541Eu;
}
// Lava, glowing orange.
bool IsLava(uint32_t p) {
  return platform::RedOf(p) > 200 && platform::GreenOf(p) > 60 && platform::GreenOf(p) < 200 &&
         platform::BlueOf(p) < 90;
}

bool ShowsSystemMessage(const Pixmap& shot) {
  return Count(shot, kSystemMessageBody, [](uint32_t p) { return (p & 0xFFFFFFu) == 0x303C52u; }) > 5000;
}

class PlayWindow : public ClientWindow {
 protected:
  void Hold(const std::string& key) { x.Run("xdotool keydown --window " + id + " " + key); }
  void Release(const std::string& key) { x.Run("xdotool keyup --window " + id + " " + key); }
  void Point(int px, int py) {
    x.Run("xdotool mousemove --window " + id + " " + std::to_string(px) + " " + std::to_string(py));
  }
  void ButtonDown(int button) { x.Run("xdotool mousedown " + std::to_string(button)); }
  void ButtonUp(int button) { x.Run("xdotool mouseup " + std::to_string(button)); }
  // A press held over a few frames, where the pointer is. The pointer then stays
  // put for a few frames more: a push button fires on the frame that sees the
  // button up with the pointer still over it, and a pointer moved away at once can
  // reach the client in that same frame.
  void Click(int button, int holdMs = 150) {
    ButtonDown(button);
    Wait(holdMs);
    ButtonUp(button);
    Wait(100);
  }

  Pixmap Look(const std::string& name) {
    auto shot = x.Screenshot(id, ShotPath(name));
    EXPECT_TRUE(shot.has_value()) << "no screenshot " << name;
    return shot.value_or(Pixmap{});
  }

  // Looks again and again until `seen` holds, for up to `seconds`; the last look is
  // kept under `name`.
  std::optional<Pixmap> WaitFor(const std::string& name, int seconds, const std::function<bool(const Pixmap&)>& seen) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      auto shot = x.Screenshot(id, ShotPath(name));
      if (shot && shot->width == 640 && seen(*shot)) return shot;
      if (!x.IsRunning(client)) return std::nullopt;
      Wait(100);
    }
    return std::nullopt;
  }

  // Space held: green after-images trail the moving player (walking, or jumping
  // when `jumping`), and it is held until the energy bar has shrunk. `rested` is
  // the screen just before.
  void Boost(const std::string& name, const Pixmap& rested, bool jumping) {
    Hold("space");
    std::optional<Pixmap> trail;
    for (int look = 0; look < 20 && !trail; ++look) {
      if (jumping && look % 4 == 0) Click(3, 300);
      Pixmap s = Look(name + "-boost.png");
      if (GreenGlow(rested, s) > 300) trail = s;
    }
    auto spent = WaitFor(name + "-boosted.png", 10, [&](const Pixmap& s) {
      return Count(s, kEnergyBar, IsBlue) < Count(rested, kEnergyBar, IsBlue) - 20;
    });
    Release("space");
    EXPECT_TRUE(trail) << "no after-images";
    EXPECT_TRUE(spent) << "no energy spent";
  }

  // The system messages of the map's screens open as the view reaches them. The
  // close box is pressed until the message is gone: the first press may only give
  // the window the focus, and a busy machine runs few frames in a press.
  bool CloseSystemMessage() {
    for (int tries = 0; tries < 6; ++tries) {
      if (!ShowsSystemMessage(Look("play-message.png"))) return true;
      Point(320 + 296 / 2 - 10, 240 - (85 + 15) / 2 + 5);
      Click(1, 300);
      Point(600, 100);
      Wait(300);
    }
    return !ShowsSystemMessage(Look("play-message.png"));
  }

  std::string id;
};

// ---------------------------------------------------------------------------
// The first map, as a new player meets it.

// Solo play starts at one of the first map's two start points; the test wants the
// left one, with the hill, the ammunition above it and the lava pit, and loads the
// map again with "/map new" until the player is put there.
// The crates' lit edges, colours of theirs alone.
bool IsCrate(uint32_t p) {
  const uint32_t rgb = p & 0xFFFFFFu;
  return rgb == 0xF0C270u || rgb == 0xE3AA59u;
}
// Any colour of a crate's wood: also the ground's, but the ground lies below them.
bool IsCrateWood(uint32_t p) {
  switch (p & 0xFFFFFFu) {
    case 0xF0C270u: case 0xE3AA59u: case 0x48241Cu: case 0x64331Fu: case 0xA8622Eu: case 0x884824u:
    case 0xB06830u: case 0xD5A55Eu: case 0xAC652Fu: case 0x9C582Au:
      return true;
    default:
      return false;
  }
}

Box CrateBox(const Pixmap& shot, const Box& within = {0, kPlayTop, 640, kPlayBottom}) {
  Box box;
  for (int y = within.y0; y < within.y1; ++y)
    for (int x = within.x0; x < within.x1; ++x)
      if (IsCrate(shot.Get(x, y))) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x + 1);
        box.y1 = std::max(box.y1, y + 1);
      }
  return box;
}

// The Zarizozirizs' pinks and purples.
bool IsZarizoziriz(uint32_t p) {
  const uint32_t rgb = p & 0xFFFFFFu;
  return rgb == 0xC67CACu || rgb == 0xB07896u || rgb == 0x9C5092u || rgb == 0x723476u;
}

struct Span {
  int x0 = 640, x1 = -1;
  bool Empty() const { return x1 < x0; }
};
// The lava's pixels just under the ground's surface.
Span LavaSpan(const Pixmap& shot) {
  Span span;
  for (int y = 365; y < 385; ++y)
    for (int x = 0; x < 640; ++x)
      if (IsLava(shot.Get(x, y))) {
        span.x0 = std::min(span.x0, x);
        span.x1 = std::max(span.x1, x);
      }
  return span;
}

bool OnTheFirstScreen(const Pixmap& shot) { return CountMatching(shot, 420, 360, 520, 385, IsLava) > 1000; }

TEST_F(PlayWindow, OnTheFirstMapANewPlayerCrossesTheLavaAndShootsItsWayToTheNextScreen) {
  id = StartSolo(kDataDir);
  ASSERT_FALSE(id.empty());
  Point(600, 100);
  Wait(500);
  std::optional<Pixmap> first = Look("play-new-start.png");
  for (int tries = 0; tries < 12 && !OnTheFirstScreen(*first); ++tries) {
    OpenChatAndType(id, "/map new");
    x.Run("xdotool key --window " + id + " Return");
    Wait(1000);
    Point(600, 100);
    first = Look("play-new-start.png");
  }
  ASSERT_TRUE(OnTheFirstScreen(*first)) << "the left start point was never chosen";
  // Its "System Message" tells how to play; it is closed to see the player.
  ASSERT_TRUE(CloseSystemMessage()) << "the message stays open";
  const Pixmap start = Look("play-new-start.png");
  const Box standing = SuitBox(start, 0);
  ASSERT_FALSE(standing.Empty()) << "no player";

  // Walking right in short steps over the hill takes the ammunition pickup on its
  // top (the count in the status bar changes from 0) and comes to the lava pit's
  // edge. There a jump, held for height, carries the player over the pit while the
  // right key stays down.
  std::optional<Pixmap> ammo, edge;
  Box before;
  for (int step = 0; step < 200 && !edge; ++step) {
    const Pixmap s = Look("play-new-edge.png");
    if (!ammo && Differing(start, s, kAmmoText) > 10) {
      ammo = s;
      std::filesystem::copy_file(ShotPath("play-new-edge.png"), ShotPath("play-new-ammo.png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    // The next screen's message opens as the view comes near it; it would hide the
    // jump.
    if (ShowsSystemMessage(s)) {
      EXPECT_TRUE(CloseSystemMessage()) << "the message stays open";
      continue;
    }
    before = SuitBox(s, 0);
    const Span lava = LavaSpan(s);
    ASSERT_FALSE(before.Empty()) << "the player is gone";
    if (!lava.Empty()) {
      // The suit's blues end some 20 pixels before its feet do.
      ASSERT_LT(before.x1, lava.x0 + 40) << "the player walked into the lava";
      if (before.x1 >= lava.x0 - 30) edge = s;
    }
    if (edge) break;
    Hold("Right");
    Wait(80);
    Release("Right");
  }
  EXPECT_TRUE(ammo) << "no ammunition taken";
  ASSERT_TRUE(edge) << "the player did not reach the lava";
  Hold("Right");
  Click(3, 400);
  auto jump = WaitFor("play-new-jump.png", 5, [&](const Pixmap& s) {
    const Box b = SuitBox(s, 0);
    return !b.Empty() && b.y1 < before.y1 - 20;
  });
  EXPECT_TRUE(jump) << "the player did not leave the ground";
  // Past the pit the right key is let go, and the player comes down on the far
  // side.
  auto past = WaitFor("play-new-past.png", 10, [](const Pixmap& s) {
    const Span lava = LavaSpan(s);
    return !lava.Empty() && lava.x1 < SuitBox(s, 0).x0;
  });
  Release("Right");
  EXPECT_TRUE(past) << "the jump did not carry the player over the lava";
  Box last;
  auto across = WaitFor("play-new-across.png", 10, [&](const Pixmap& s) {
    const Box b = SuitBox(s, 0);
    const Span lava = LavaSpan(s);
    const bool still = !b.Empty() && b.x0 == last.x0 && b.y1 == last.y1;
    last = b;
    // Standing still, and too far right to be in the pit, whose walls would hold it.
    return still && (lava.Empty() || b.x1 > lava.x1 + 15);
  });
  EXPECT_TRUE(across) << "the player did not land beyond the lava";

  // Space boosts the jumps of a player standing on the far side (once the next
  // screen's message, which the view has reached, is closed).
  EXPECT_TRUE(CloseSystemMessage()) << "the message stays open";
  Boost("play-new", Look("play-new-rested.png"), true);

  // Shift draws the beam gun: the suit shows another picture.
  Point(630, 250);
  Wait(300);
  const Pixmap away = Look("play-new-weapon-away.png");
  Hold("Shift_L");
  Wait(150);
  Release("Shift_L");
  Wait(400);
  const Pixmap drawn = Look("play-new-weapon.png");
  const Box suit = SuitBox(drawn, 10);
  EXPECT_GT(Differing(away, drawn, suit), 200) << "the suit still looks the same";

  // The left button fires one shot: its sparks fly and the count goes down.
  Click(1);
  Wait(100);
  const Pixmap fired = Look("play-new-fire.png");
  // (From 29 to 28 only a few pixels of the last digit change.)
  EXPECT_GT(Differing(drawn, fired, kAmmoText), 2) << "the ammunition count did not change";

  // Further right, crates under a rock pillar close the way. The player walks in
  // short steps to a few paces short of them: the map's Zarizoziriz, hopping away
  // from the player, often waits there.
  std::optional<Pixmap> near;
  for (int step = 0; step < 200 && !near; ++step) {
    const Pixmap s = Look("play-new-crates.png");
    const Box b = SuitBox(s, 0);
    const Box crates = CrateBox(s);
    // Near enough to see the whole tower, its right column too.
    if (!b.Empty() && !crates.Empty() && crates.x0 - b.x1 < 180 && crates.x1 < 632) {
      near = s;
      break;
    }
    Hold("Right");
    Wait(150);
    Release("Right");
  }
  ASSERT_TRUE(near) << "the player did not come to the crates";
  // The tower is two crates wide; a Zarizoziriz in front may hide its left column,
  // never its right one.
  Box tower = CrateBox(*near);
  tower.x0 = std::min(tower.x0, tower.x1 - 48);

  // Weapon 2 (key 3); the lowest crate still standing in the three rows in the
  // player's way is shot each time, until the way is open (a Zarizoziriz in
  // between takes the shots until it dies).
  Key(id, "3");
  bool open = false;
  for (int shot = 0; shot < 28 && !open; ++shot) {
    const Pixmap s = Look("play-new-crate-shot.png");
    open = true;
    for (int k = 0; k < 3 && open; ++k) {
      const Box band{tower.x0 - 4, tower.y1 - 24 * (k + 1) + 2, tower.x1 + 4, tower.y1 - 24 * k - 2};
      const bool crate = Count(s, band, IsCrateWood) > 40;
      // A Zarizoziriz standing in front may hide what is left of the row.
      const bool hidden = Count(s, band, IsZarizoziriz) > 20;
      if (!crate && !hidden) continue;
      open = false;
      // The nearer column first: a shot at the farther one would end in the nearer.
      const bool nearColumn = Count(s, {band.x0, band.y0, tower.x0 + 24, band.y1}, IsCrateWood) > 20;
      Point(nearColumn || hidden ? tower.x0 + 12 : tower.x0 + 36, tower.y1 - 12 - 24 * k);
      Wait(100);
      Click(1);
      Wait(700);
    }
  }
  EXPECT_TRUE(open) << "crates still stand in the player's way";

  // Through the gap to the edge of the room, where the view flips to the cave of the
  // next screen and the player comes in at its left side.
  Point(630, 200);
  Hold("Right");
  bool wentRight = false;
  auto flipped = WaitFor("play-new-flip.png", 40, [&](const Pixmap& s) {
    const Box b = SuitBox(s, 0);
    last = b;
    if (b.x0 > 450) wentRight = true;
    return wentRight && !b.Empty() && b.x1 < 150;
  });
  Release("Right");
  EXPECT_TRUE(flipped) << "the view did not flip; the player was last seen at x " << last.x0 << " to " << last.x1;
  EXPECT_TRUE(x.IsRunning(client));
}

// ---------------------------------------------------------------------------
// A small map of the test's own, where each step is a place on the way: a step
// to jump, two ammunition pickups, a stack of crates under a rock pillar that only
// shots open, the edge of the screen, and a low hall with three Zarizozirizs
// hopping against its far wall.
const char* const kTrialMap = R"(vuroduv-map 1
tileset "rock.png"
header 0 0

tile R 6 dark-rock
tile C 19 crate

layer 1 screen 0 0 origin 0 0
RRRRRRRRRRRRRRRRRRRRRRRRRRR
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................R....
R.....................C....
R.....................C....
R.......R.............C....
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR

layer 1 screen 1 0 origin 27 0
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
....................RRRRRRR
....................RRRRRRR
....................RRRRRRR
....................RRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRRRRRRRRR

room 0 0 size 1 1 up 0 rightwards "sky.png"
room 27 0 size 1 1 up 0 rightwards "cave.png"
start 3 13
ammo 12 13
ammo 15 13
enemy 35 12 frame 0
enemy 37 12 frame 0
enemy 39 12 frame 0
)";

// Where things are on the screen (the view rests 8 pixels into a screen).
constexpr Box kHallFloor{0, 262, 640, 362};
constexpr Box kBannerBand{0, 190, 640, 235};
// "Player Status" as "Level Up!" opens it, and its Zenny line.
constexpr Box kStatusSheet{224, 147, 417, 348};
constexpr Box kZennyLine{229, 250, 400, 266};
constexpr int kCrateColumn = 22;
constexpr int CellLeft(int column) { return column * 24 - 8; }

TEST_F(PlayWindow, OnASmallMapAPlayerFightsItsWayToALevelUp) {
  PlayFolder folder;
  // The data folder's maps are replaced by a folder holding only the trial map,
  // under the name Solo play starts on.
  const maptool::MapTextResult trial = maptool::CompileMapText(kTrialMap);
  ASSERT_TRUE(trial.map) << trial.error;
  folder.UseOwnMap(world::EncodeMap(*trial.map), {"new.vxm"});

  id = StartSolo(folder.Path());
  ASSERT_FALSE(id.empty());
  Point(600, 100);
  auto start = WaitFor("play-trial-start.png", 15, [](const Pixmap& s) { return !SuitBox(s, 0).Empty(); });
  ASSERT_TRUE(start) << "no player on the trial map";
  const Box standing = SuitBox(*start, 0);

  // Walking right, the player is stopped by the step.
  Hold("Right");
  std::optional<Pixmap> blocked;
  int lastX = standing.x0;
  for (int look = 0; look < 60 && !blocked; ++look) {
    Pixmap s = Look("play-trial-step.png");
    const Box b = SuitBox(s, 0);
    if (b.x0 > standing.x0 + 40 && b.x0 == lastX) blocked = s;
    lastX = b.x0;
    Wait(200);
  }
  ASSERT_TRUE(blocked) << "the player was not stopped by the step";
  EXPECT_LT(SuitBox(*blocked, 0).x1, CellLeft(8) + 30);

  // The right button jumps it over the step, held for a higher jump.
  Click(3, 400);
  auto jump = WaitFor("play-trial-jump.png", 5, [&](const Pixmap& s) {
    const Box b = SuitBox(s, 0);
    return !b.Empty() && b.y1 < standing.y1 - 20;
  });
  EXPECT_TRUE(jump) << "no jump";
  auto over = WaitFor("play-trial-over.png", 10, [&](const Pixmap& s) { return SuitBox(s, 0).x0 > CellLeft(9); });
  ASSERT_TRUE(over) << "the player did not get over the step";

  // Space boosts over the two pickups, which fill the ammunition.
  Boost("play-trial", Look("play-trial-rested.png"), false);
  auto ammo = WaitFor("play-trial-ammo.png", 10, [&](const Pixmap& s) { return Differing(*start, s, kAmmoText) > 10; });
  ASSERT_TRUE(ammo) << "no ammunition taken";

  // The crates under the pillar stop the player.
  auto crates = WaitFor("play-trial-crates.png", 15, [](const Pixmap& s) {
    return SuitBox(s, 0).x1 > CellLeft(kCrateColumn) - 50;
  });
  ASSERT_TRUE(crates) << "the player did not reach the crates";
  Wait(500);
  Release("Right");
  const Pixmap atCrates = Look("play-trial-crates.png");
  EXPECT_LT(SuitBox(atCrates, 0).x1, CellLeft(kCrateColumn) + 4) << "the crates did not stop the player";

  // Step back, draw the gun with Shift and shoot each crate, bottom up.
  Hold("Left");
  WaitFor("play-trial-back.png", 10, [](const Pixmap& s) { return SuitBox(s, 0).x1 < CellLeft(kCrateColumn) - 120; });
  Release("Left");
  Point(CellLeft(kCrateColumn) + 12, 12 * 24 + 12);
  Wait(200);
  const Pixmap away = Look("play-trial-weapon-away.png");
  Hold("Shift_L");
  Wait(150);
  Release("Shift_L");
  Wait(400);
  const Pixmap drawn = Look("play-trial-weapon.png");
  EXPECT_GT(Differing(away, drawn, SuitBox(drawn, 10)), 200) << "the gun was not drawn";

  for (int row : {14, 13, 12}) {
    SCOPED_TRACE(row);
    const Box cell{CellLeft(kCrateColumn) + 2, row * 24 + 2, CellLeft(kCrateColumn) + 22, row * 24 + 22};
    bool broken = false;
    for (int shot = 0; shot < 4 && !broken; ++shot) {
      Point(CellLeft(kCrateColumn) + 12, row * 24 + 12);
      Wait(100);
      Click(1);
      Wait(700);
      const Pixmap after = Look("play-trial-crate-" + std::to_string(row) + ".png");
      broken = Differing(drawn, after, cell) > (cell.x1 - cell.x0) * (cell.y1 - cell.y0) / 2;
    }
    EXPECT_TRUE(broken) << "the crate still stands";
  }
  EXPECT_GT(Differing(*ammo, Look("play-trial-shot.png"), kAmmoText), 10) << "the shots used no ammunition";

  // Through the opened gap to the screen's edge, where the view flips to the next
  // screen and the player comes in at its left side.
  Point(630, 11 * 24 + 54);
  Hold("Right");
  bool wentRight = false;
  auto flipped = WaitFor("play-trial-flip.png", 20, [&](const Pixmap& s) {
    const Box b = SuitBox(s, 0);
    if (b.x0 > 450) wentRight = true;
    return wentRight && !b.Empty() && b.x1 < 150;
  });
  ASSERT_TRUE(flipped) << "the view did not flip";
  Release("Right");

  // The hall: weapon 2 (key 3), the gun level with the Zarizozirizs, the button held
  // down. A kill leaves an explosion and coins; three kills raise the level, the
  // banner's letters fly in and "Level Up!" shows in the status bar.
  Key(id, "3");
  const Pixmap hall = Look("play-trial-hall.png");
  const int gunHeight = 11 * 24 + 54;  // the shoulder of a player standing on row 15
  Point(635, gunHeight);
  ButtonDown(1);
  auto kill = WaitFor("play-trial-kill.png", 40, [](const Pixmap& s) { return Count(s, kHallFloor, IsCoinRim) > 10; });
  EXPECT_TRUE(kill) << "no coins: no Zarizoziriz was killed";
  auto levelUp = WaitFor("play-trial-level-up.png", 60, [&](const Pixmap& s) {
    return Differing(hall, s, kLevelUpButton) > 300;
  });
  ButtonUp(1);
  ASSERT_TRUE(levelUp) << "no \"Level Up!\" button";
  // The banner's letters fly past at the height of 200 for about a second and a half.
  std::optional<Pixmap> banner = *levelUp;
  if (Count(*banner, kBannerBand, IsGold) <= 40)
    banner = WaitFor("play-trial-banner.png", 3, [](const Pixmap& s) { return Count(s, kBannerBand, IsGold) > 40; });
  EXPECT_TRUE(banner) << "no banner letters";
  // The coins of the last kill lie on the floor, once they have stopped bouncing.
  auto fallen = WaitFor("play-trial-coins.png", 5, [](const Pixmap& s) { return Count(s, kHallFloor, IsCoinRim) > 10; });
  EXPECT_TRUE(fallen) << "no coins on the floor";
  const Pixmap coins = fallen ? *fallen : Look("play-trial-coins.png");

  // "Level Up!" opens the player's status: the new level, points to spend and the
  // Zenny so far.
  Point(478, 468);
  std::optional<Pixmap> status;
  for (int tries = 0; tries < 3 && !status; ++tries) {
    Click(1);
    Wait(500);
    const Pixmap s = Look("play-trial-status.png");
    if (Differing(coins, s, kStatusSheet) > 20000) status = s;
  }
  ASSERT_TRUE(status) << "\"Level Up!\" did not open Player Status";

  // A click on the status bar gives the keys back to play; walking into the coins
  // collects them, and the sheet's Zenny line changes.
  Point(100, 470);
  Click(1);
  Point(635, 300);
  Hold("Right");
  auto paid = WaitFor("play-trial-paid.png", 30, [&](const Pixmap& s) { return Differing(*status, s, kZennyLine) > 10; });
  EXPECT_TRUE(paid) << "no Zenny for the coins";
  // On to the hall's far wall, past every coin still lying there (those behind the
  // sheet cannot be seen).
  auto collected = WaitFor("play-trial-collected.png", 30, [](const Pixmap& s) {
    return Count(s, {0, 262, 222, 362}, IsCoinRim) + Count(s, {419, 262, 640, 362}, IsCoinRim) == 0 &&
           SuitBox(s, 0).x1 > CellLeft(19);
  });
  Release("Right");
  EXPECT_TRUE(collected) << "coins left on the floor";
  EXPECT_TRUE(x.IsRunning(client));
}

}  // namespace
