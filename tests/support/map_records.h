#pragma once
// Map records built in one line, for tests that write maps through the codec.

#include <cstdint>
#include <string>

#include "client/world/map_file.h"

namespace test_support {

world::MapRecord Cell(int x, int y, int layer, int32_t value);
world::MapRecord Room(int x, int y, int w, int h, int up, int direction, const std::string& background);
world::MapRecord Enemy(int x, int y, int frame);
world::MapRecord Message(int x, int y, const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d);

}  // namespace test_support
