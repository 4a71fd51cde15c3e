#pragma once
// The shell's process-wide values: clock, frame timing, camera, control flags,
// the player's progress and the network pacing. One instance lives in the Game.

#include "client/shell/control_state.h"
#include "client/shell/game_clock.h"

namespace shell {

constexpr int kLocalSlot = 0;
constexpr const char* kSuitName = "male";

// Where the view is: the map cell at the top-left of the screen, the pixel offset
// inside it and the world-to-screen offset, plus the room it is bounded by.
struct Camera {
  int camTileX = 0;
  int camTileY = 0;
  int ScrollX = 0;
  int ScrollY = 0;
  int OffsetX = 0;
  int OffsetY = 0;
  int backdropX = 0;
  int backdropY = 0;
  int roomLeft = 0;
  int roomRight = 0;
  int roomTop = 0;
  int roomBottom = 0;
  int leftLock = 0;
  int rightLock = 0;
  int topLock = 0;
  int bottomLock = 0;
};

// What the player has earned and bought.
struct Progress {
  float bonusHealth = 0;
  float bonusEnergy = 0;
  int ammo = 0;
  int money = 0;
  int level = 1;
  int experience = 0;
  int statusPoints = 0;
  float power = 1.0f;
};

struct NetPacing {
  int netSequence = 0;
  int lastKeepAlive = 0;
  int lastPositionSend = 0;
  int positionInterval = 100;
  int positionUnanswered = 0;
};

struct ShellState {
  bool started = false;  // start-up runs once
  // Set by the menus' "Quit" once the settings are saved; the title screen and the
  // frame loop end at it.
  int quitRequested = 0;
  GameClock clock;
  DeltaTimer timer = DeltaTimer::Create(60);
  double frameDelta = 0;

  int onlineMode = 0;
  int leftClick = 0;
  int rightClick = 0;
  int aimAngle = 0;

  Camera camera;
  // The offsets as they were before the players moved this frame; effects follow them.
  int prevOffsetX = 0;
  int prevOffsetY = 0;
  // The local player's frame, read by the effects to place muzzle flashes.
  int muzzleFrame = 0;

  int fpsShown = 0;
  int fpsFrames = 0;
  int fpsNextSecond = 0;

  int chatTyping = 0;
  int boosting = 0;
  int runSpeed = 3;
  Control control;
  int spawnX = 0;
  int spawnY = 0;

  Progress progress;

  int levelUpPending = 0;
  int levelUpButton = 0;
  int levelBannerStep = 0;
  int levelBannerTimer = 0;

  NetPacing net;
};

}  // namespace shell
