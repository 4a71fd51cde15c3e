// The speech bubble: its cut, its two layouts, its fade and the name tag above it.

#include <string>
#include <vector>

#include "tests/shell/player_update_fixture.h"

namespace {

using platform::headless::DrawnRect;
using platform::headless::DrawnText;

// Text whose characters all differ, so a wrong cut shows in the drawn lines.
std::string Letters(size_t count) {
  // The string holds 74 distinct characters, so Letters(70) fits; a larger count would only return
  // the whole string, since substr stops at the end.
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!?#$%&*+-=<>";
  return alphabet.substr(0, count);
}

class SpeechBubble : public PlayerUpdateTest {
 protected:
  void SetUp() override {
    PlayerUpdateTest::SetUp();
    // Gives the chat image a handle of its own, so ChatImage can pick its draw out of every drawn
    // image by pointer.
    h.game.resources.images.chat = platform::CreateImage(20, 10, 1, 0);
  }

  // Sets only the first chat line, so every message here is one entry. Rising 1 is the phase in
  // which the counter climbs. Taking bubbleTime from the clock makes the 50 ms fade steps count
  // from this call.
  void Say(shell::Player& p, const std::string& text, float alpha) {
    p.chatLines[0] = text;
    p.bubbleAlpha = alpha;
    p.bubbleRising = 1;
    p.bubbleTime = h.game.Clock();
  }

  // Returns the first draw of the chat image, or nullptr when the last update drew no bubble.
  const platform::headless::DrawnImage* ChatImage() const {
    for (const auto& drawn : h.graphics.images)
      if (drawn.image == h.game.resources.images.chat.get()) return &drawn;
    return nullptr;
  }
};

struct Line {
  int x, y;
  std::string text;
};

// One layout case: the speaker's place and camera offset, how many characters it says, the
// expected white box as x, y, width and height, and the expected black text lines.
struct LayoutCase {
  const char* name;
  // A remote speaker is added online and shifted by the camera offset; a local one is not.
  bool remote;
  float x, y;  // the record's position
  int offsetX, offsetY;
  size_t chars;
  std::array<int, 4> rect;
  std::vector<Line> lines;
};

class BubbleLayout : public SpeechBubble, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BubbleLayout, DrawsImageBoxAndText) {
  const LayoutCase& c = GetParam();
  h.game.shell.camera.OffsetX = c.offsetX;
  h.game.shell.camera.OffsetY = c.offsetY;
  shell::Player* speaker = local;
  if (c.remote) {
    h.game.shell.onlineMode = 1;
    speaker = &AddRemote(1, c.x, c.y, 0);
  } else {
    local->x = c.x;
    local->y = c.y;
  }
  Say(*speaker, Letters(c.chars), 1.0f);
  Update();

  // The local position is used as it stands, a remote one is moved by the offset, and both are cut
  // by int(): the remote case at 500 with offset -200 gives px 300, and py is 300 - 150 = 150.
  const int px = c.remote ? int(c.x + float(c.offsetX)) : int(c.x);
  const int py = c.remote ? int(c.y + float(c.offsetY)) : int(c.y);
  const auto* chat = ChatImage();
  ASSERT_NE(chat, nullptr);
  // The chat image sits 27 right of and 21 below the cut position whatever the text length; for
  // NarrowLocal that is 127, 216.
  EXPECT_EQ(chat->x, float(px + 27));
  EXPECT_EQ(chat->y, float(py + 21));

  ASSERT_EQ(h.graphics.rects.size(), 1u);
  const DrawnRect& box = h.graphics.rects[0];
  // At 8 pixels a character, a narrow box starts at px + 30 - w/2 and is w + 9 wide, at py - 6
  // with height 27. Five letters at px 100, py 195 give {110, 189, 49, 27}.
  EXPECT_EQ((std::array<int, 4>{box.x, box.y, box.w, box.h}), c.rect);
  EXPECT_EQ(box.state.colour, (platform::Rgb{255, 255, 255}));

  std::vector<const DrawnText*> bubbleTexts;  // without the name tags drawn online
  // Name tags are drawn with a player's name as their text, so leaving those out keeps only the
  // bubble's lines in draw order.
  for (const DrawnText& t : h.graphics.texts)
    if (t.text != speaker->name && t.text != local->name) bubbleTexts.push_back(&t);
  ASSERT_EQ(bubbleTexts.size(), c.lines.size());
  for (size_t i = 0; i < c.lines.size(); ++i) {
    // One line sits at box x + 4 and py + 1. Two lines sit 12 apart at py - 5 and py + 7, so at py
    // 100 they are 95 and 107.
    EXPECT_EQ(bubbleTexts[i]->x, c.lines[i].x) << "line " << i;
    EXPECT_EQ(bubbleTexts[i]->y, c.lines[i].y) << "line " << i;
    EXPECT_EQ(bubbleTexts[i]->text, c.lines[i].text) << "line " << i;
    EXPECT_EQ(bubbleTexts[i]->state.colour, (platform::Rgb{0, 0, 0}));
  }
}

// The narrow cases show the box growing with the text. The wide ones pin it at px - 100 and make
// it 260 wide, at 32 characters and at 40.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BubbleLayout,
    ::testing::Values(
        // Five letters are 40 pixels wide; the box hugs the text.
        LayoutCase{"NarrowLocal", false, 100.7f, 195.9f, 0, 0, 5, {110, 189, 49, 27}, {{114, 196, Letters(5)}}},
        LayoutCase{"NarrowUpToThirtyOneCharacters", false, 300, 100, -50, -60, 31, {206, 94, 257, 27},
                   {{210, 101, Letters(31)}}},
        // From 256 pixels on the box is fixed and the text breaks after 31 characters.
        LayoutCase{"WideFromThirtyTwoCharacters", false, 300, 100, 0, 0, 32, {200, 94, 260, 27},
                   {{204, 95, Letters(31)}, {204, 107, Letters(32).substr(31)}}},
        LayoutCase{"WideRemoteAtItsScreenPlace", true, 500, 300, -200, -150, 40, {200, 144, 260, 27},
                   {{204, 145, Letters(31)}, {204, 157, Letters(40).substr(31)}}},
        // Positions are cut toward zero, so -10.5 is drawn from -10, not -11.
        LayoutCase{"NegativePositionTruncatesTowardZero", false, -10.5f, 50.5f, 0, 0, 2, {12, 44, 25, 27},
                   {{16, 51, "ab"}}}),
    [](const auto& named) { return std::string(named.param.name); });

// Seventy characters from the local player give two lines of 31, and characters 62 to 69 are
// dropped. Solo draws no name tags, so exactly two texts appear.
TEST_F(SpeechBubble, TheLocalBubbleShowsOnlyTheFirst62Characters) {
  const std::string said = Letters(70);
  Say(*local, said, 1.0f);
  local->x = 300;
  local->y = 100;
  Update();
  ASSERT_EQ(h.graphics.texts.size(), 2u);
  EXPECT_EQ(h.graphics.texts[0].text, said.substr(0, 31));
  EXPECT_EQ(h.graphics.texts[1].text, said.substr(31, 31));
}

// The same 70 characters from a remote player also break after 31. Its second line, though,
// carries all of the remaining 39 characters.
TEST_F(SpeechBubble, AnotherPlayersBubbleIsNotCut) {
  const std::string said = Letters(70);
  Say(AddRemote(1, 300, 100, 0), said, 1.0f);
  GoOnline(0);
  Update();
  std::vector<std::string> lines;
  for (const DrawnText& t : h.graphics.texts)
    if (t.text != "P1" && t.text != "Kai") lines.push_back(t.text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], said.substr(31));
}

// A counter of 0.5 draws the box and the text at 0.5, while 1.7, past full, draws them at 1.0. The
// body draw keeps alpha 1, so the bubble's alpha does not reach it.
TEST_F(SpeechBubble, DrawsClampedAlphaAndLeavesAlphaAtOne) {
  struct Case {
    float counter, drawn;
  };
  for (const Case c : {Case{0.5f, 0.5f}, Case{1.7f, 1.0f}}) {
    Say(*local, "hi", c.counter);
    Update();
    ASSERT_EQ(h.graphics.rects.size(), 1u) << c.counter;
    EXPECT_FLOAT_EQ(h.graphics.rects[0].state.alpha, c.drawn);
    ASSERT_EQ(h.graphics.texts.size(), 1u) << c.counter;
    EXPECT_FLOAT_EQ(h.graphics.texts[0].state.alpha, c.drawn);
    ASSERT_EQ(BodiesFrom(1).size(), 1u);
    EXPECT_FLOAT_EQ(BodiesFrom(1)[0].state.alpha, 1.0f);
  }
}

// A counter at 0 means no bubble. Even with rising set and 300 ms passing, it does not climb and
// neither the image nor the box is drawn.
TEST_F(SpeechBubble, NoBubbleIsDrawnAtZero) {
  local->chatLines[0] = "quiet";
  local->bubbleAlpha = 0;
  local->bubbleRising = 1;  // as every new record has it
  for (int i = 0; i < 5; ++i) Update(60);
  EXPECT_EQ(ChatImage(), nullptr);
  EXPECT_TRUE(h.graphics.rects.empty());
  EXPECT_FLOAT_EQ(local->bubbleAlpha, 0.0f);
}

// Steps count from bubbleTime, not per update. 49 ms gives none, the 50th ms gives 0.01 + 0.06 =
// 0.07, and 30 ms more give none until 20 more complete the next 50.
TEST_F(SpeechBubble, FadesOneStepPer50Milliseconds) {
  Say(*local, "hi", 0.01f);
  Update(49);
  EXPECT_FLOAT_EQ(local->bubbleAlpha, 0.01f);
  Update(1);
  EXPECT_FLOAT_EQ(local->bubbleAlpha, 0.07f);
  Update(30);
  EXPECT_FLOAT_EQ(local->bubbleAlpha, 0.07f);
  Update(20);
  EXPECT_FLOAT_EQ(local->bubbleAlpha, 0.13f);
}

// At 0.06 a step, 16 steps reach only 0.97, so full opacity takes 17. The hold ends once the
// counter passes 2, at step 34 with 2.05. Falling from 2.05 takes 35 steps: 34 leave 0.01, and the
// last is clamped at 0.
TEST_F(SpeechBubble, FadesInToFullHoldsUntilTwoThenFadesOut) {
  Say(*local, "hi", 0.01f);
  int steps = 0;
  while (local->bubbleAlpha < 1.0f && steps < 100) {
    Update(50);
    ++steps;
  }
  EXPECT_EQ(steps, 17);  // about 0.85 s to full opacity
  EXPECT_EQ(local->bubbleRising, 1);

  while (local->bubbleRising == 1 && steps < 100) {
    Update(50);
    ++steps;
    // Past 1 the counter only holds the bubble up; it is drawn fully opaque.
    ASSERT_FLOAT_EQ(h.graphics.rects.at(0).state.alpha, 1.0f);
  }
  EXPECT_EQ(steps, 34);
  EXPECT_GE(local->bubbleAlpha, 2.0f);

  int fadeOut = 0;
  while (local->bubbleAlpha > 0 && fadeOut < 100) {
    Update(50);
    ++fadeOut;
  }
  EXPECT_EQ(fadeOut, 35);
  EXPECT_EQ(local->bubbleAlpha, 0.0f);  // never below zero
  // One more step at 0 must neither draw the bubble nor start it again.
  Update(50);
  EXPECT_EQ(ChatImage(), nullptr);
  EXPECT_EQ(local->bubbleAlpha, 0.0f);
}

// Name tags reuse the bubble fixture because the lift case needs Say.
class NameTag : public SpeechBubble {};

// The tag's x is the screen x plus 34 less half the text width: Ann at 100 with offset -50 gives
// 50 + 34 - 12 = 72. Its y is 120 - 20 = 100, and a showing bubble lifts it by 22 to 78.
TEST_F(NameTag, IsCentredInItsColourAndLiftedWhileTheBubbleShows) {
  GoOnline(0);
  h.game.shell.camera.OffsetX = -50;
  h.game.shell.camera.OffsetY = -20;
  h.game.shell.camera.camTileY = 5;  // below the room's top: the view keeps its offset
  local->y = 195;
  shell::Player& ann = AddRemote(1, 100, 120, 0);
  ann.name = "Ann";
  ann.nameColour = {10, 20, 30};

  Update();
  ASSERT_NE(h.TextAt(50 + 34 - 12, 100), nullptr);
  const DrawnText& tag = *h.TextAt(72, 100);
  EXPECT_EQ(tag.text, "Ann");
  EXPECT_EQ(tag.state.colour, (platform::Rgb{10, 20, 30}));
  EXPECT_FLOAT_EQ(tag.state.scaleX, 1.0f);

  Say(ann, "hello", 0.5f);
  Update();
  ASSERT_NE(h.TextAt(72, 100 - 22), nullptr);
  EXPECT_EQ(h.TextAt(72, 78)->text, "Ann");
  EXPECT_EQ(h.TextAt(72, 100), nullptr);
}

TEST_F(NameTag, EveryPlayerHasOneOnline) {
  GoOnline(1);
  AddRemote(1, 0, 0, 0).name = "Bo";
  AddRemote(2, 0, 0, 0).name = "Cy";
  Update();
  // Remote tags come in reverse of the order the remotes were added, and the local player's tag
  // comes last.
  EXPECT_EQ(h.graphics.TextsDrawn(), (std::vector<std::string>{"Cy", "Bo", "Kai"}));
}

// Offline, no text at all is drawn, not even the local player's own tag.
TEST_F(NameTag, IsNotDrawnInSolo) {
  local->x = 200;
  local->y = 195;
  Update();
  EXPECT_TRUE(h.graphics.texts.empty());
}

}  // namespace
