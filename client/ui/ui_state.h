#pragma once
// The user interface's process-wide state: windows, focus, skin, the system
// message lines and the text being typed.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/window.h"
#include "platform/image.h"

namespace ui {

constexpr int kSkinListSize = 99;
constexpr int kSuitSheetSlots = 17;

struct Skin {
  platform::ImageRef bar, close, titleButtons, check, tab, button, cursor;
  std::array<std::array<int, 3>, 7> skinPalette{};
};

struct UiState {
  std::array<std::unique_ptr<Window>, kWindowSlots> windows;
  int focusedWindow = kNoWindow;
  int uiActive = 0;
  int dragState = 0;
  int skinChanged = 0;
  // Set by the click that gives a window the focus and held until the mouse button
  // goes up: that press only focuses, it does not also press what lies under it.
  int focusClickHeld = 0;
  OpenRequest openRequest;

  Skin skin;
  std::vector<std::string> skinList;  // at most kSkinListSize entries
  int skinScroll = 0;

  // Suit sheets by colour number; entry 0 is not used.
  std::array<platform::ImageRef, kSuitSheetSlots> suitSheets;
  platform::ImageRef suitPreview;

  // The four lines of the system message window.
  std::array<std::string, 4> systemMessage;
  // The one-line entry's text, shared by every use of the entry.
  std::string inputLineText;

  bool IsEmptySlot(int slot) const {
    return slot < 0 || slot >= kWindowSlots || windows[size_t(slot)] == nullptr;
  }
};

}  // namespace ui
