/*
 * Keeps the shared message log on Game, newest first, and opens its window through the toolkit.
 */
#include "client/net/message_log.h"

#include "client/shell/game.h"
#include "client/ui/toolkit.h"

namespace net {

namespace {

constexpr int kMessageLogWidth = 582;
constexpr int kMessageLogHeight = 99;

}  // namespace

void AddMessage(Game& game, const std::string& text) {
  auto& log = game.net.messageLog;
  // Moves each line one place towards the end, starting from index 29, so the oldest line is
  // overwritten and index 0 is free.
  for (size_t i = log.size() - 1; i > 0; --i) log[i] = std::move(log[i - 1]);
  log[0] = text;
  if (auto& window = game.ui.windows[ui::kMessageLogSlot]) window->widgetStates[0] = 0;
}

void ShowMessageLog(Game& game) {
  ui::RequestWindow(game, kMessageLogWidth, kMessageLogHeight, "Message Log", ui::kMessageLogSlot);
}

}  // namespace net
