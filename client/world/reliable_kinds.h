#pragma once
// What the world asks the network to repeat until the server confirms it (online
// only): the kind of reliable message and, for a deletion, what was deleted.

namespace world {

enum ReliableKind {
  kShotMessage = 1,
  kDeleteObjectMessage = 2,
  kDeleteTilesMessage = 3,
};

enum DeletedObject {
  kDeletedShot = 1,
  kDeletedEnemy = 2,
  kDeletedAmmo = 3,
};

}  // namespace world
