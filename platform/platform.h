#pragma once
// Every service the game asks of the machine, in one bundle the game context holds.

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/ticks.h"

namespace platform {

struct Platform {
  Graphics& graphics;
  Input& input;
  Audio& audio;
  TickSource& ticks;
  Random& random;
};

}  // namespace platform
