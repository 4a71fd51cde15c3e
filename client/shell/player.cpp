/*
 * Keeps up to sixteen player records, each owned by its slot. Create fills slots in counter order
 * and never returns to a cleared slot. CreateAt puts a fresh record with starting values into a
 * chosen slot, replacing any record there, and At gives null for empty or outside slots.
 * ScreenToWorldX shifts x by the camera's pixel position.
 */
#include "client/shell/player.h"

#include "client/shell/shell_state.h"

namespace shell {

Player* PlayerTable::Create(int x, int y, const std::string& name, int suitColour) {
  if (nextSlot_ >= kPlayerSlots) return nullptr;
  return CreateAt(nextSlot_++, x, y, name, suitColour);
}

Player* PlayerTable::CreateAt(int slot, int x, int y, const std::string& name, int suitColour) {
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  auto player = std::make_unique<Player>();
  player->x = float(x);
  player->y = float(y);
  player->facing = 1;
  player->frame = 13;
  player->motion = -1;
  player->weapon = 0;
  player->health = 100;
  player->energy = 50;
  player->name = name;
  player->colour = suitColour;
  player->bubbleRising = 1;
  player->active = 1;
  // Assigning destroys any record already in the slot, so pointers to the old record dangle
  // afterwards.
  slots_[size_t(slot)] = std::move(player);
  return slots_[size_t(slot)].get();
}

void PlayerTable::Clear(int slot) {
  if (slot >= 0 && slot < kPlayerSlots) slots_[size_t(slot)].reset();
}

Player* PlayerTable::At(int slot) const {
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  return slots_[size_t(slot)].get();
}

float ScreenToWorldX(const Camera& camera, float x, bool toWorld) {
  // With camTileX 2 and ScrollX 5 the view sits at 2*24+5 = 53, so screen x 10 becomes world x 63.
  const float view = float(camera.camTileX * 24 + camera.ScrollX);
  return toWorld ? x + view : x - view;
}

}  // namespace shell
