#pragma once
// The player record and the 16-slot player table. Slot 0 is always the local player.

#include <array>
#include <memory>
#include <string>

namespace shell {

constexpr int kPlayerSlots = 16;

struct Camera;

struct Player {
  float x = 0;  // screen pixels for the local player, world pixels for the others
  float y = 0;
  int frame = 0;
  int facing = 0;  // 1 right, 0 left
  int animTime = 0;
  std::string name;
  int motion = 0;
  int weapon = 0;
  int aimMode = 0;
  int airborne = 0;
  float vSpeed = 0;
  int subFrame = 0;
  float health = 0;
  float energy = 0;
  int active = 0;
  int idleFrame = 0;
  int ping = 0;
  int lastPing = 0;
  int colour = 0;
  std::array<int, 16> stats{};
  std::array<int, 3> nameColour{};
  std::array<std::string, 3> chatLines;
  float bubbleAlpha = 0;
  int bubbleRising = 0;
  int bubbleTime = 0;
  int trailTime = 0;
  int fall = 0;
};

class PlayerTable {
 public:
  // Stores a new player in the slot the slot counter gives and advances the counter.
  // Null when the table is full.
  Player* Create(int x, int y, const std::string& name, int suitColour);
  // Puts a new record in a given slot (the network code's way); null outside the table.
  Player* CreateAt(int slot, int x, int y, const std::string& name, int suitColour);
  void Clear(int slot);

  bool IsEmptySlot(int slot) const { return At(slot) == nullptr; }
  // Null for an empty slot or a slot outside the table.
  Player* At(int slot) const;
  Player* Local() const { return At(0); }

 private:
  std::array<std::unique_ptr<Player>, kPlayerSlots> slots_;
  int nextSlot_ = 0;
};

// Between screen and world pixels along x: toWorld adds the view's position in
// the map, otherwise it is taken away.
float ScreenToWorldX(const Camera& camera, float x, bool toWorld);

}  // namespace shell
