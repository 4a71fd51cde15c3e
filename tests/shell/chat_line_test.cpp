/*
 * Drives the chat line through the headless game's full frame with the local player "Kai". Say
 * opens the line with key 84, types one character per frame and confirms with code 13; the tests
 * then read the typing flag, the first entry of the message log, the player's first chat line and
 * speech-bubble fields. Other tests call HandleChatLine directly for the offline "/name" and
 * "/map" commands and for online chat.
 */
#include <gtest/gtest.h>

#include "client/shell/frame_parts.h"
#include "tests/shell/headless_game.h"
#include "tests/support/temp_folder.h"

namespace {

class ChatLine : public ::testing::Test {
 protected:
  void SetUp() override {
    local = &h.AddLocalPlayer("Kai");
    h.input.MoveMouse(300, 200);
  }
  // Opens the chat line with T, types the text one character per frame and confirms it.
  void Say(const std::string& text) {
    h.input.HitKey(84);
    h.Frame();
    // An ASSERT in a void helper only leaves Say; the calling test goes on, so its later checks
    // report the failure too.
    ASSERT_EQ(h.game.shell.chatTyping, 1);
    h.input.Type(text);
    for (size_t i = 0; i < text.size(); ++i) h.Frame();
    h.input.TypeCode(13);
    h.Frame();
  }

  HeadlessGame h;
  shell::Player* local = nullptr;
};

TEST_F(ChatLine, TOpensTheLineAndStopsThePlayer) {
  local->motion = 9;  // jumping to the right
  local->airborne = 1;
  local->facing = 1;
  h.input.Type("zz");  // pending keys are flushed when the line opens
  h.input.HitKey(84);
  h.Frame();
  EXPECT_EQ(h.game.shell.chatTyping, 1);
  // Opening the line changes motion from the jumping 9 to 7 in the same frame that read key 84.
  EXPECT_EQ(local->motion, 7);
  h.Frame();
  EXPECT_EQ(h.game.ui.inputLineText, "");
  ASSERT_NE(h.TextAt(8, 462), nullptr);
  EXPECT_EQ(h.TextAt(8, 462)->text, ">");
  EXPECT_EQ(h.TextAt(8, 462)->state.colour, (platform::Rgb{0, 255, 0}));
}

TEST_F(ChatLine, ALineGoesToTheLogAndTheBubble) {
  Say("hello there");
  EXPECT_EQ(h.game.shell.chatTyping, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "Kai: hello there");
  EXPECT_EQ(local->chatLines[0], "hello there");
  // A sent line starts its bubble almost transparent at 0.01, rising, and stamped with the game
  // clock of that frame.
  EXPECT_FLOAT_EQ(local->bubbleAlpha, 0.01f);
  EXPECT_EQ(local->bubbleRising, 1);
  EXPECT_EQ(local->bubbleTime, h.game.Clock());
}

TEST_F(ChatLine, ALineStartingWithASpaceIsNeitherShownNorSent) {
  Say(" quiet");
  EXPECT_EQ(h.game.net.messageLog[0], "");
  EXPECT_EQ(local->chatLines[0], "");
  // An empty Enter gives " " and closes the line the same way.
  Say("");
  EXPECT_EQ(h.game.shell.chatTyping, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "");
}

struct NameCase {
  const char* line;
  const char* name;
};

class NameCommand : public ChatLine, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameCommand, RenamesTheLocalPlayerOffline) {
  shell::HandleChatLine(h.game, GetParam().line);
  EXPECT_EQ(local->name, GetParam().name);
  EXPECT_EQ(h.game.settings.playerName, GetParam().name);
  EXPECT_EQ(h.game.net.messageLog[0], "");
}

// Command words match in any case and the name is trimmed: "/NAME  Ana  " gives "Ana", a 19-letter
// name keeps its first 15, and "/nam Zed" or "/nameZed" leave "Kai"; none of them reach the log.
INSTANTIATE_TEST_SUITE_P(Lines, NameCommand,
                         ::testing::Values(NameCase{"/name Zed", "Zed"}, NameCase{"/NAME  Ana  ", "Ana"},
                                           NameCase{"/Name ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNO"},
                                           NameCase{"/nam Zed", "Kai"}, NameCase{"/nameZed", "Kai"}));

TEST_F(ChatLine, OnlineASlashLineIsOrdinaryChat) {
  h.game.shell.onlineMode = 1;
  shell::HandleChatLine(h.game, "/name Zed");
  EXPECT_EQ(local->name, "Kai");
  EXPECT_EQ(h.game.net.messageLog[0], "Kai: /name Zed");
}

// The folder entered is empty, so maps/nowhere.vxm is missing; the name between the blanks is
// built into that path and printed, and nothing is logged.
TEST_F(ChatLine, MapCommandPrintsThePathAndLoadsNothingWhenTheFileIsMissing) {
  test_support::TempFolder dir;
  dir.Enter();
  testing::internal::CaptureStdout();
  shell::HandleChatLine(h.game, "/map  nowhere ");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maps/nowhere.vxm\n");
  EXPECT_EQ(h.game.net.messageLog[0], "");
}

}  // namespace
