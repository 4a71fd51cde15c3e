#pragma once
// A game with a local player and suit sheets, updated by the player update alone
// so that a test sees exactly what one update draws and changes.

#include <gtest/gtest.h>

#include <vector>

#include "client/shell/player_control.h"
#include "tests/shell/headless_game.h"

class PlayerUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local = &h.AddLocalPlayer("Kai");
    // The clock starts at 0 with the first reading; timers count from there.
    GiveSheet(1);
  }

  // A suit sheet of the real size: 48 x 64 frames, 140 of them.
  const platform::Image* GiveSheet(int colour) {
    h.game.ui.suitSheets[size_t(colour)] = platform::CreateImage(48, 64, 140, 0);
    return h.game.ui.suitSheets[size_t(colour)].get();
  }

  shell::Player& AddRemote(int slot, float x, float y, int motion, int colour = 1) {
    shell::Player* p = h.game.players.CreateAt(slot, 0, 0, "P" + std::to_string(slot), colour);
    p->x = x;
    p->y = y;
    p->motion = motion;
    return *p;
  }

  void GoOnline(int playerCount) {
    h.game.shell.onlineMode = 1;
    h.game.net.playerCount = playerCount;
  }

  // Moves the clock on and runs the player update alone.
  void Update(uint32_t milliseconds = 16) {
    h.ticks.Advance(milliseconds);
    h.graphics.ForgetDrawing();
    shell::UpdateAllPlayers(h.game);
  }

  // The bodies drawn from one suit sheet, in drawing order.
  std::vector<platform::headless::DrawnImage> BodiesFrom(int colour) const {
    std::vector<platform::headless::DrawnImage> out;
    const platform::Image* sheet = h.game.ui.suitSheets[size_t(colour)].get();
    for (const auto& drawn : h.graphics.images)
      if (sheet != nullptr && drawn.image == sheet) out.push_back(drawn);
    return out;
  }

  HeadlessGame h;
  shell::Player* local = nullptr;
};
