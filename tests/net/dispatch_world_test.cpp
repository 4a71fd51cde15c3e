// Incoming messages about the shared world: shots of other players, enemy jumps,
// and shots, enemies, pickups and tiles gone elsewhere.
#include <gtest/gtest.h>

#include <limits>

#include "tests/net/dispatch_fixture.h"

namespace {

using net_test::DispatchTest;

// Base for the world-message tests; its helpers put an enemy or a projectile straight into the
// game world before a message arrives, and hand back the stored element so the test can watch it
// change.
class DispatchWorld : public DispatchTest {
 protected:
  // Every enemy made here starts at (240, 120), so a jump is seen to move it only if x and y
  // become the values the message carries.
  world::Enemy& AddEnemy(int enemyId) {
    world::Enemy e;
    e.enemyId = enemyId;
    e.x = 240;
    e.y = 120;
    h.game.world.enemies.push_back(e);
    return h.game.world.enemies.back();
  }
  // Alpha starts at 1, so the respawn test can see the ammo message set it to 0.
  world::Projectile& AddProjectile(int kind, int netId) {
    world::Projectile p;
    p.kind = kind;
    p.netId = netId;
    p.alpha = 1;
    h.game.world.projectiles.push_back(p);
    return h.game.world.projectiles.back();
  }
};

// The cases fit side = code / 3 and level = code % 3: code 5 gives side 1 and level 2, and code 2
// gives side 0 and level 2.
TEST_F(DispatchWorld, ShotOfAnotherPlayerFliesWithItsShooterShotId) {
  struct Case {
    int code, side, level;
  };
  int sendId = 100;
  // Each relay has its own SendID (100 to 103), so the acknowledgement of each case can be told
  // apart.
  for (const Case c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 1, 0}, Case{5, 1, 2}}) {
    SCOPED_TRACE(c.code);
    // Clearing first leaves exactly one projectile per relay, and front() is that one.
    h.game.world.projectiles.clear();
    // Fields after the SendID: x 300, y 200, angle 45, the shot code, power 2.5 and the shooter's
    // own shot ID 4242, which the local copy keeps.
    Deliver(wire::ShotRelay{sendId, 300, 200, 45, c.code, 2.5f, 4242});
    EXPECT_EQ(Acked().back(), sendId);
    sendId += 1;
    ASSERT_EQ(h.game.world.projectiles.size(), 1u);
    const world::Projectile& shot = h.game.world.projectiles.front();
    EXPECT_EQ(shot.kind, world::kBeamShot);
    EXPECT_EQ(shot.side, c.side);
    EXPECT_EQ(shot.level, c.level);
    EXPECT_EQ(shot.power, 2.5f);
    EXPECT_EQ(shot.ownerShotId, 4242);
    EXPECT_EQ(shot.x, 300);
    EXPECT_EQ(shot.a, 45);
  }
}

// Both enemies carry ID 7, and the test checks that only the first one found takes the jump.
TEST_F(DispatchWorld, EnemyJumpSetsTheEnemyInMotion) {
  world::Enemy& first = AddEnemy(7);
  world::Enemy& second = AddEnemy(7);
  struct Case {
    int direction, frame;
  };
  int sendId = 110;
  // Direction 0 sets frame 5 and direction 1 sets frame 23. Direction 2 keeps the 23 left by the
  // case before it, so the cases must run in this order.
  for (const Case c : {Case{0, 5}, Case{1, 23}, Case{2, 23}}) {
    SCOPED_TRACE(c.direction);
    // Fields after the SendID: x 333, y 444, enemy ID 7, vertical speed -6.5 and the direction.
    Deliver(wire::EnemyJump{sendId++, 333, 444, 7, -6.5f, c.direction});
    EXPECT_EQ(first.x, 333);
    EXPECT_EQ(first.y, 444);
    EXPECT_EQ(first.action, 2);
    EXPECT_EQ(first.vSpeed, -6.5f);
    EXPECT_EQ(first.facing, c.direction);
    EXPECT_EQ(first.frame, c.frame);  // a direction of 2 leaves the frame as it was
    EXPECT_EQ(Logged().back(), "Received Zarizoziriz jump for ID: 7");
  }
  // The second enemy with ID 7 keeps action 0, so the handler stops at the first match.
  EXPECT_EQ(second.action, 0);
  // Logged and confirmed even when no enemy has that ID.
  Deliver(wire::EnemyJump{120, 1, 1, 99, 0.0f, 0});
  EXPECT_EQ(Logged().back(), "Received Zarizoziriz jump for ID: 99");
  EXPECT_EQ(Acked().back(), 120);
}

// Of three projectiles with netId 31, only one beam shot goes: the ammo pickup with the same netId
// stays, and so does the second beam shot. The count drops from 3 to 2.
TEST_F(DispatchWorld, DeletedShotIsOneOfTheLocalPlayersOwn) {
  AddProjectile(world::kAmmoPickup, 31);
  AddProjectile(world::kBeamShot, 31);
  AddProjectile(world::kBeamShot, 31);
  // Object type 1 is a shot. A match writes both the "Received" and the "Deleted stray" lines.
  Deliver(wire::DeleteObject{130, 1, 31});
  EXPECT_EQ(h.game.world.projectiles.size(), 2u);
  EXPECT_EQ(h.game.world.projectiles.front().kind, world::kAmmoPickup);
  // For an unknown ID the delete is still logged and acknowledged, but it removes nothing and
  // writes no "Deleted stray" line.
  Deliver(wire::DeleteObject{131, 1, 77});
  EXPECT_EQ(h.game.world.projectiles.size(), 2u);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"*** Received delete bullet, ID: 31 ***", "*** Deleted stray bullet ID: 31 ***",
                                                "*** Received delete bullet, ID: 77 ***"}));
  EXPECT_EQ(Acked(), (std::vector<int>{130, 131}));
}

// Object type 2 is an enemy: it is marked with life 1 and the current clock, and it bursts into 26
// explosion effects and one sound.
TEST_F(DispatchWorld, EnemyKilledElsewhereExplodesOnlyWhileAlive) {
  world::Enemy& enemy = AddEnemy(12);
  h.game.settings.soundOn = 1;
  h.game.resources.sounds.explode = h.audio.LoadSound("sfx/explode.wav");
  // Moving the clock first gives the death time a value that differs from the starting clock.
  h.ticks.Advance(250);
  Deliver(wire::DeleteObject{140, 2, 12});
  EXPECT_EQ(enemy.life, 1);
  EXPECT_EQ(enemy.deathTime, h.game.Clock());
  EXPECT_EQ(CountEffects(world::kExplosion), 26);
  EXPECT_EQ(h.audio.Plays("sfx/explode.wav"), 1);
  // A second delete for the same enemy is logged and moves deathTime to the new clock. It adds no
  // explosions and plays no sound.
  h.ticks.Advance(250);
  Deliver(wire::DeleteObject{141, 2, 12});
  EXPECT_EQ(CountEffects(world::kExplosion), 26);
  EXPECT_EQ(enemy.deathTime, h.game.Clock());
  EXPECT_EQ(h.audio.Plays("sfx/explode.wav"), 1);
  // ID 13 matches no enemy and leaves no log line.
  Deliver(wire::DeleteObject{142, 2, 13});
  EXPECT_EQ(Logged(), (std::vector<std::string>{"*** Delete enemy ID: 12 ***", "*** Delete enemy ID: 12 ***"}));
}

// Type 3 takes the pickup (level 1) and type 4 brings it back (level 0, alpha 0). An unknown ID
// (5) or an unknown type (9) writes no log line, but each of the four messages is acknowledged.
TEST_F(DispatchWorld, AmmunitionIsTakenAndComesBack) {
  world::Projectile& pickup = AddProjectile(world::kAmmoPickup, 4);
  Deliver(wire::DeleteObject{150, 3, 4});
  EXPECT_EQ(pickup.level, 1);
  Deliver(wire::DeleteObject{151, 4, 4});
  EXPECT_EQ(pickup.level, 0);
  EXPECT_EQ(pickup.alpha, 0);
  Deliver(wire::DeleteObject{152, 3, 5});
  Deliver(wire::DeleteObject{153, 9, 4});
  EXPECT_EQ(Logged(), (std::vector<std::string>{"*** Deleted ammo ID: 4 ***", "*** Respawn ammo ID: 4 ***"}));
  EXPECT_EQ(Acked(), (std::vector<int>{150, 151, 152, 153}));
}

// With 3 in the third field, cells (5,4), (6,4) and (7,4) of layer 1 are visited. The empty (6,4)
// is neither logged nor changed.
TEST_F(DispatchWorld, DeleteTilesSkipsEmptyCells) {
  auto& world = h.game.world;
  // Only ten colours exist, so tile 7 has a colour entry and tile 50 does not.
  world.tileSet.TileParticleColour = std::vector<std::array<int, 3>>(10, {0, 0, 0});
  world.tileSet.TileParticleColour[7] = {10, 20, 30};
  world.tileMap.Set(5, 4, 1, 7);
  world.tileMap.Set(7, 4, 1, 50);  // a tile beyond the colour table: no debris
  world.tileMap.Set(5, 4, 0, 3);   // the back layer is not touched
  Deliver(wire::DeleteTiles{160, 5, 4, 3, 0});
  EXPECT_EQ(world.tileMap.At(5, 4, 1), world::kEmptyCell);
  EXPECT_EQ(world.tileMap.At(7, 4, 1), world::kEmptyCell);
  EXPECT_EQ(world.tileMap.At(5, 4, 0), 3);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"Received delete tile msg for 5, 4", "Received delete tile msg for 7, 4"}));
  // The 51 sparks all come from tile 7: each starts at its cell's centre, 5*24+12 = 132 and
  // 4*24+12 = 108, and takes the tile's colour.
  EXPECT_EQ(CountEffects(world::kHitSpark), 51);
  for (const auto& e : world.effects) {
    EXPECT_EQ(e.x, 5 * 24 + 12);
    EXPECT_EQ(e.y, 4 * 24 + 12);
    EXPECT_EQ(e.colour, (std::array<int, 3>{10, 20, 30}));
  }
  EXPECT_EQ(Acked(), (std::vector<int>{160}));
}

// kTileGrowsBack adds one growing-tile effect at the cell's top-left corner (8*24 = 192, 9*24 =
// 216). Frame 42 comes from the last field, alpha is 0 and the size holds the clock. The cell
// itself stays empty for now.
TEST_F(DispatchWorld, TileThatGrowsBackChangesNoCellYet) {
  h.game.world.tileMap.Set(8, 9, 1, world::kEmptyCell);
  h.ticks.Advance(100);
  Deliver(wire::DeleteTiles{170, 8, 9, wire::kTileGrowsBack, 42});
  EXPECT_EQ(h.game.world.tileMap.At(8, 9, 1), world::kEmptyCell);
  ASSERT_EQ(h.game.world.effects.size(), 1u);
  const world::Effect& grow = h.game.world.effects.front();
  EXPECT_EQ(grow.kind, world::kGrowingTile);
  EXPECT_EQ(grow.x, 8 * 24);
  EXPECT_EQ(grow.y, 9 * 24);
  EXPECT_EQ(grow.frame, 42);
  EXPECT_EQ(grow.alpha, 0);
  EXPECT_EQ(grow.size, float(h.game.Clock()));
}

// Coordinates near the int32 maximum, or negative, must touch no cell, add no effect and log
// nothing, even with a run of 254 that starts two short of the maximum. All four messages are
// still acknowledged.
TEST_F(DispatchWorld, TilesOutsideTheMapAreLeftAlone) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  Deliver(wire::DeleteTiles{180, big - 2, 4, 254, 0});
  Deliver(wire::DeleteTiles{181, -300, -1, 254, 0});
  Deliver(wire::DeleteTiles{182, big, big, wire::kTileGrowsBack, 5});
  Deliver(wire::DeleteTiles{183, -1, 0, wire::kTileGrowsBack, 5});
  EXPECT_TRUE(h.game.world.effects.empty());
  EXPECT_TRUE(Logged().empty());
  EXPECT_EQ(Acked(), (std::vector<int>{180, 181, 182, 183}));
}

}  // namespace
