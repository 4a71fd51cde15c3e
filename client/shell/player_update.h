#pragma once
// The pieces of one player's update, in the order `UpdateAllPlayers` runs them.
// Each piece works on the player's working copy; the record takes the copy back at
// the end, so a change the camera's screen entry makes to the record itself (the
// snapped y) is what the copy returns to at a flip.

struct Game;

namespace shell {

struct Player;

// The fields the update changes and stores back into the record at the end.
struct PlayerWork {
  float x = 0;
  float y = 0;
  int frame = 0;
  int motion = 0;
  float vSpeed = 0;
  int subFrame = 0;
  int facing = 0;
  int trailTime = 0;
  float bubbleAlpha = 0;
  int bubbleRising = 0;

  static PlayerWork From(const Player& player);
  void StoreInto(Player& player) const;
};

// Where a player is drawn: its own position for the local player, the world
// position plus the view offset for the others.
struct ScreenSpot {
  float x = 0;
  float y = 0;
};

// Draws the bubble and steps its fade. Returns how far the name tag is lifted.
int UpdateSpeechBubble(Game& game, Player& player, PlayerWork& work, bool isLocal, ScreenSpot spot, int now);
void DrawNameTag(Game& game, const Player& player, ScreenSpot spot, int lift);
// Draws the suited body and returns the frame drawn.
int DrawPlayerBody(Game& game, Player& player, PlayerWork& work, bool isLocal, ScreenSpot spot, int now);
// Frames, facing and the per-frame movement of the motion state.
void ApplyMotionState(Game& game, Player& player, PlayerWork& work, bool isLocal, int now);
void DropBoostTrail(Game& game, PlayerWork& work, bool isLocal, int drawnFrame, int now);
// Moves the view after the local player; may enter a neighbouring screen.
void FollowWithCamera(Game& game, Player& local, PlayerWork& work);

}  // namespace shell
