/*
 * Builds the files a test map needs and loads maps from records. The constructor enters the
 * temporary folder first, since every path below is relative. It writes the "cave" tile set
 * picture, its config and the strip for the animated tile, then adds the local player. WriteMap
 * encodes records into a map file that names that tile set, and Load writes one as "maps/test.vxm"
 * and loads it into the game.
 */
#include "tests/world/world_fixture.h"

#include <filesystem>

#include "client/world/world_frame.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

namespace world_test {

WorldFixture::WorldFixture() {
  folder.Enter();
  std::filesystem::create_directories("gfx/tiles/cave");
  std::filesystem::create_directories("gfx/misc/backgrounds");
  // 144 x 336 pixels holds 9 x 21 = 189 cells of 16 pixels, the 189 tiles of the tile set.
  platform::SavePixmapPng(platform::Pixmap(144, 336, platform::Argb(90, 90, 90)), "gfx/tiles/cave/cave.png", 1);
  // The "5,4,100" line matches kAnimatedTile, kAnimatedFrames and kAnimatedDelay; change them
  // together.
  folder.Write("gfx/tiles/cave/cave.cfg", "7,3\n.Animation\n5,4,100\n");
  // Four 16-pixel frames side by side, one for each step of tile 5's animation.
  platform::SavePixmapPng(platform::Pixmap(64, 16, platform::Argb(200, 50, 50)), "gfx/tiles/cave/5.png", 1);
  local = &h.AddLocalPlayer();
}

std::string WorldFixture::WriteMap(const std::string& name, const std::vector<world::MapRecord>& records) {
  world::MapFile map;
  map.tileSetImage = "cave.png";
  map.records = records;
  const std::string path = "maps/" + name + ".vxm";
  const std::vector<uint8_t> bytes = world::EncodeMap(map);
  folder.Write(path, std::string(bytes.begin(), bytes.end()));
  return path;
}

void WorldFixture::WriteBackground(const std::string& name, uint32_t argb) {
  platform::SavePixmapPng(platform::Pixmap(32, 32, argb), "gfx/misc/backgrounds/" + name, 1);
}

// Always writes the same "maps/test.vxm", so a second Load replaces the first map's file.
void WorldFixture::Load(const std::vector<world::MapRecord>& records) {
  world::LoadMap(h.game, WriteMap("test", records));
}

}  // namespace world_test
