// Which slots the update visits: Solo only the local player, online the known
// players from the top down, never past the table.

#include <vector>

#include "tests/shell/player_update_fixture.h"

namespace {

class PlayerVisits : public PlayerUpdateTest {
 protected:
  // Every other slot gets a walker moving 3 pixels right a frame from x = 100.
  void FillOtherSlots(int last = shell::kPlayerSlots - 1) {
    for (int slot = 1; slot <= last; ++slot) AddRemote(slot, 100, 100, 3).frame = 100 + slot;
  }
  std::vector<int> MovedSlots() const {
    std::vector<int> moved;
    for (int slot = 1; slot < shell::kPlayerSlots; ++slot) {
      const shell::Player* p = h.game.players.At(slot);
      if (p != nullptr && p->x != 100.0f) moved.push_back(slot);
    }
    return moved;
  }
};

TEST_F(PlayerVisits, SoloVisitsOnlyTheLocalPlayer) {
  FillOtherSlots();
  h.game.net.playerCount = 15;
  Update();
  EXPECT_TRUE(MovedSlots().empty());
  ASSERT_EQ(BodiesFrom(1).size(), 1u);
  EXPECT_EQ(BodiesFrom(1)[0].frame, local->frame);
}

TEST_F(PlayerVisits, OnlineVisitsFromPlayerCountPlusOneDownToTheLocalPlayer) {
  FillOtherSlots();
  GoOnline(3);
  Update();
  EXPECT_EQ(MovedSlots(), (std::vector<int>{1, 2, 3, 4}));
  ASSERT_EQ(BodiesFrom(1).size(), 5u);
  // Slot 4's walk frame was 104 before its first step, and the local player comes last.
  EXPECT_EQ(BodiesFrom(1).front().frame, 104);
  EXPECT_EQ(BodiesFrom(1).back().frame, local->frame);
}

TEST_F(PlayerVisits, APlayerCountPastTheTableStopsAtTheLastSlot) {
  FillOtherSlots();
  for (int count : {14, 15, 20, 1000000, 2147483647}) {
    GoOnline(count);
    for (int slot = 1; slot < shell::kPlayerSlots; ++slot) h.game.players.At(slot)->x = 100;
    Update();
    EXPECT_EQ(MovedSlots().size(), 15u) << count;
    // Each visited once: one step of 3 pixels.
    EXPECT_EQ(h.game.players.At(15)->x, 103.0f) << count;
    EXPECT_EQ(BodiesFrom(1).size(), 16u) << count;
  }
}

TEST_F(PlayerVisits, EmptyAndInactiveSlotsAreSkipped) {
  FillOtherSlots(5);
  h.game.players.Clear(2);
  h.game.players.At(4)->active = 0;
  GoOnline(4);
  Update();
  EXPECT_EQ(MovedSlots(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(BodiesFrom(1).size(), 4u);  // slots 5, 3, 1 and 0
}

TEST_F(PlayerVisits, AnInactiveLocalPlayerIsNeitherDrawnNorMoved) {
  local->active = 0;
  local->motion = 3;
  local->x = 100;
  local->y = 250;  // would scroll the view down
  Update();
  EXPECT_TRUE(BodiesFrom(1).empty());
  EXPECT_EQ(local->y, 250.0f);
  EXPECT_EQ(h.game.shell.camera.ScrollY, 0);
}

TEST_F(PlayerVisits, NoLocalPlayerIsNoFault) {
  h.game.players.Clear(0);
  AddRemote(1, 100, 100, 3);
  GoOnline(0);
  Update();
  EXPECT_EQ(MovedSlots(), (std::vector<int>{1}));
}

}  // namespace
