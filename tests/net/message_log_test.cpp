// The message log the player reads: the newest line on top, 30 lines kept.
#include <gtest/gtest.h>

#include "client/net/message_log.h"
#include "client/ui/window.h"
#include "tests/shell/headless_game.h"

namespace {

TEST(MessageLog, NewestLineIsOnTopAndTheThirtyFirstPushesTheOldestOut) {
  HeadlessGame h;
  // Thirty-one lines go into a log that keeps thirty.
  for (int i = 1; i <= 31; ++i) net::AddMessage(h.game, "line " + std::to_string(i));
  const auto& log = h.game.net.messageLog;
  EXPECT_EQ(log[0], "line 31");
  EXPECT_EQ(log[1], "line 30");
  EXPECT_EQ(log[29], "line 2");
  for (const std::string& line : log) EXPECT_NE(line, "line 1");
}

TEST(MessageLog, OpenMessageLogWindowJumpsBackToTheNewestLine) {
  HeadlessGame h;
  auto& slot = h.game.ui.windows[ui::kMessageLogSlot];
  slot = std::make_unique<ui::Window>();
  // While the window is open in its slot, AddMessage resets its nonzero first widget state to 0.
  slot->widgetStates[0] = 12;
  net::AddMessage(h.game, "Connection established");
  EXPECT_EQ(slot->widgetStates[0], 0);
  EXPECT_EQ(h.game.net.messageLog[0], "Connection established");
}

}  // namespace
