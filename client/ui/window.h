#pragma once
// The toolkit's windows: 33 slots, each holding at most one window whose slot
// index fixes what it shows.

#include <array>
#include <memory>
#include <string>

#include "platform/image.h"

namespace ui {

constexpr int kWindowSlots = 33;
constexpr int kNoWindow = 20;  // the focus value for "no window"; slot 20 is never used

enum WindowSlot {
  kMainMenuSlot = 0,
  kOptionsSlot = 1,
  kDebugSlot = 2,
  kMessageLogSlot = 3,
  kJoinServerSlot = 4,
  kPlayerListSlot = 5,
  kPlayerSetupSlot = 6,
  kSkinBrowserSlot = 7,
  kMiniMapSlot = 8,
  kSystemMessageSlot = 9,
  kPlayerStatusSlot = 10,
  kWelcomeSlot = 11,
  kServerBrowserSlot = 12,
};

struct Window {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int caretTime = 0;
  std::string title;
  int minimised = 0;
  int dragOffsetX = 0;
  int dragOffsetY = 0;
  platform::ImageRef titleImage;
  std::array<int, 3> barButtonStates{};
  std::array<int, 9> widgetStates{};
  std::array<std::string, 9> texts;
  int translucent = 0;
  std::array<std::array<std::string, 7>, 100> table;
};

// A window waiting to be opened at the end of the frame.
struct OpenRequest {
  int requestOpen = 0;
  int requestX = 0;
  int requestY = 0;
  int requestW = 0;
  int requestH = 0;
  int requestId = 0;
  std::string requestTitle;
};

}  // namespace ui
