// Keyboard and mouse through SDL events, pushed into SDL's queue as the system would.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/input.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/typed_text.h"
#include "platform/sdl/window_layout.h"
#include "sdl_test_support.h"

namespace {

namespace key = platform::key;

// Each test gets a fresh SdlPlatform on manual ticks. The helpers push events into SDL's queue,
// and the tests then query In() directly, with no pump call in between.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl = std::make_unique<platform::sdl::SdlPlatform>(ticks);
    ASSERT_TRUE(sdl->Ready());
  }
  platform::Input& In() { return sdl->input(); }

  // SDL_PushEvent returns 1 when the event was queued, and 0 when a filter dropped it.
  static void Push(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  // The scancode defaults to unknown, so these events are mapped by keycode alone.
  static void Key(SDL_Keycode sym, bool down, bool repeat = false, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    Push(event);
  }
  static void Tap(SDL_Keycode sym) {
    Key(sym, true);
    Key(sym, false);
  }
  static void Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The zeroed event keeps the final byte as a terminator, because at most size - 1 bytes are
    // copied.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    Push(event);
  }
  static void Button(Uint8 button, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }
  static void Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
  }
  std::vector<int> AllChars() {
    std::vector<int> out;
    // NextChar returns 0 once the queue is empty, which ends the drain.
    for (int c = In().NextChar(); c != 0; c = In().NextChar()) out.push_back(c);
    return out;
  }

  platform::ManualTicks ticks;
  std::unique_ptr<platform::sdl::SdlPlatform> sdl;
};

// Reading a key's count resets only that key: the first query of kA gives 2, the second gives 0,
// and B (kA + 1) keeps its 1 until it is asked for.
TEST_F(InputTest, KeyHitCountsPressesSinceTheLastQueryOfThatKey) {
  Tap(SDLK_a);
  Tap(SDLK_a);
  Tap(SDLK_b);
  EXPECT_EQ(In().KeyHit(key::kA), 2);
  EXPECT_EQ(In().KeyHit(key::kA), 0);
  EXPECT_EQ(In().KeyHit(key::kA + 1), 1);
  Tap(SDLK_a);
  EXPECT_EQ(In().KeyHit(key::kA), 1);
}

// Repeats leave the hit count at 1, but the key stays down.
TEST_F(InputTest, KeyboardRepeatIsNotAHit) {
  Key(SDLK_SPACE, true);
  Key(SDLK_SPACE, true, true);
  Key(SDLK_SPACE, true, true);
  EXPECT_EQ(In().KeyHit(key::kSpace), 1);
  EXPECT_TRUE(In().KeyDown(key::kSpace));
}

TEST_F(InputTest, KeyDownFollowsPressAndRelease) {
  EXPECT_FALSE(In().KeyDown(key::kRight));
  Key(SDLK_RIGHT, true);
  EXPECT_TRUE(In().KeyDown(key::kRight));
  Key(SDLK_RIGHT, false);
  EXPECT_FALSE(In().KeyDown(key::kRight));
  EXPECT_EQ(In().KeyHit(key::kRight), 1);  // the press still counts after release
}

// Both Shift keys map to one kShift. It stays down until both sides are released, and it counts a
// single hit.
TEST_F(InputTest, EitherShiftHoldsShift) {
  Key(SDLK_LSHIFT, true);
  Key(SDLK_RSHIFT, true);
  EXPECT_TRUE(In().KeyDown(key::kShift));
  Key(SDLK_LSHIFT, false);
  EXPECT_TRUE(In().KeyDown(key::kShift));
  Key(SDLK_RSHIFT, false);
  EXPECT_FALSE(In().KeyDown(key::kShift));
  EXPECT_EQ(In().KeyHit(key::kShift), 1);  // the second side joined a held Shift
  Key(SDLK_RCTRL, true);
  EXPECT_TRUE(In().KeyDown(key::kControl));
}

// Keys outside the table read as up with no hits; mouse buttons 0 and 4 fall outside 1..3.
TEST_F(InputTest, OutOfRangeKeysAndButtonsAreNeverDown) {
  EXPECT_FALSE(In().KeyDown(-1));
  EXPECT_FALSE(In().KeyDown(100000));
  EXPECT_EQ(In().KeyHit(256), 0);
  EXPECT_FALSE(In().MouseDown(0));
  EXPECT_EQ(In().MouseHit(4), 0);
}

TEST_F(InputTest, TypedTextAndEditingKeysQueueAsEightBitCodes) {
  Text("h\xC3\xA9");          // "hé"
  Text("\xE2\x82\xAC!");      // the euro sign has no 8-bit code and is dropped
  Key(SDLK_BACKSPACE, true);
  Key(SDLK_BACKSPACE, true, true);  // held Backspace keeps deleting
  Key(SDLK_BACKSPACE, false);
  Tap(SDLK_RETURN);
  Tap(SDLK_TAB);
  Tap(SDLK_ESCAPE);
  Tap(SDLK_a);  // a letter key alone types nothing; its text event does
  // Backspace's repeat queues a second 8, unlike KeyHit, which ignores repeats. Return, Tab and
  // Escape queue 13, 9 and 27.
  EXPECT_EQ(AllChars(), (std::vector<int>{'h', 0xE9, '!', 8, 8, 13, 9, 27}));
  EXPECT_EQ(In().NextChar(), 0);
}

TEST_F(InputTest, FlushKeysForgetsHitsAndTypedCharactersButNotHeldKeys) {
  Key(SDLK_z, true);
  Text("xyz");
  In().FlushKeys();
  // kA + 25 is Z, still held from the press above.
  EXPECT_EQ(In().KeyHit(key::kA + 25), 0);
  EXPECT_EQ(In().NextChar(), 0);
  EXPECT_TRUE(In().KeyDown(key::kA + 25));
}

TEST_F(InputTest, TypedQueueIsBounded) {
  // 400 characters are pushed; the queue keeps only kMaxQueuedChars of them.
  for (int i = 0; i < 40; ++i) Text("0123456789");
  EXPECT_EQ(AllChars().size(), platform::sdl::SdlInput::kMaxQueuedChars);
}

// SDL numbers left, middle and right as 1, 2, 3; the game uses left 1, right 2, middle 3. So
// MouseHit(2) counts the right press and MouseHit(3) the middle one. The position comes from the
// button events.
TEST_F(InputTest, MouseButtonsCountPressesWithGameNumbering) {
  Button(SDL_BUTTON_LEFT, true, 10, 20);
  Button(SDL_BUTTON_LEFT, false, 10, 20);
  Button(SDL_BUTTON_LEFT, true, 11, 21);
  Button(SDL_BUTTON_RIGHT, true, 11, 21);
  Button(SDL_BUTTON_MIDDLE, true, 11, 21);
  Button(SDL_BUTTON_MIDDLE, false, 11, 21);
  EXPECT_EQ(In().MouseHit(1), 2);
  EXPECT_EQ(In().MouseHit(1), 0);
  EXPECT_EQ(In().MouseHit(2), 1);
  EXPECT_EQ(In().MouseHit(3), 1);
  EXPECT_TRUE(In().MouseDown(1));
  EXPECT_TRUE(In().MouseDown(2));
  EXPECT_FALSE(In().MouseDown(3));
  EXPECT_EQ(In().MouseX(), 11);
  EXPECT_EQ(In().MouseY(), 21);
}

TEST_F(InputTest, MousePositionFollowsMotion) {
  Motion(300, 200);
  EXPECT_EQ(In().MouseX(), 300);
  EXPECT_EQ(In().MouseY(), 200);
  // With no window open, the picture is 640 x 480, so x is clamped to 639 and y to 0.
  Motion(5000, -20);  // outside the window: held at the screen's edge
  EXPECT_EQ(In().MouseX(), 639);
  EXPECT_EQ(In().MouseY(), 0);
}

TEST_F(InputTest, PointerCanBeHiddenAndShown) {
  // Pointer visibility is checked after opening the screen, through SDL's own cursor query.
  ASSERT_TRUE(sdl->graphics().Open(platform::GraphicsMode{}));
  In().ShowPointer(false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  In().ShowPointer(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

struct KeyCase {
  SDL_Keycode sym;
  SDL_Scancode scancode;
  int vk;
};

// Letters and digits map to their upper-case character codes. When the keycode is not a Latin
// letter or is unknown, the scancode decides. If both are unknown the result is 0.
TEST(KeyCodesTest, SdlKeysMapToVirtualKeyNumbers) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 65},          {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_0, SDL_SCANCODE_0, 48},          {SDLK_9, SDL_SCANCODE_9, 57},
      {SDLK_F1, SDL_SCANCODE_F1, 112},       {SDLK_F12, SDL_SCANCODE_F12, 123},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},    {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},  {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27}, {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9},        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46}, {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 160},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 163},  {SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},  {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
      // A layout without Latin letters still gives the key's place.
      {SDLK_UNKNOWN, SDL_SCANCODE_Q, 81},    {0x0439, SDL_SCANCODE_Q, 81},
      {0x0439, SDL_SCANCODE_1, 49},          {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const KeyCase& c : cases) {
    // SDL_GetKeyName labels a failing case by its keycode.
    EXPECT_EQ(platform::sdl::VirtualKey(c.sym, c.scancode), c.vk) << SDL_GetKeyName(c.sym);
  }
}

struct TextCase {
  const char* utf8;
  std::vector<int> codes;
};

TEST(TypedTextTest, Utf8BecomesEightBitCodes) {
  const TextCase cases[] = {
      {"Az 9~", {'A', 'z', ' ', '9', '~'}},
      {"\xC2\xA0\xC3\xBF", {0xA0, 0xFF}},              // U+00A0 and U+00FF, the last 8-bit code
      {"\xC4\x80", {}},                                 // U+0100 is past 8 bits
      {"\xF0\x9F\x98\x80x", {'x'}},                     // an emoji is dropped, the rest kept
      {"\x7F\x1B\x09", {}},                             // control codes never come as text
      {"\xC3", {}},                                     // cut short
      {"\xC3(", {'('}},                                 // broken sequence, resynchronised
      {"\xC0\xA0\xE0\x80\xA0", {}},                     // overlong spaces
      {"\xFF\xFEok", {'o', 'k'}},                       // bytes that cannot start a sequence
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(platform::sdl::TypedCodes(c.utf8), c.codes) << c.utf8;
  }
}

struct FitCase {
  int windowW, windowH;
  int x, y, w, h;  // the picture's rectangle in the window
};

// An integer scale k = min(W / 640, H / 480) is used when its picture covers more than half the
// window. At 1920 x 1080, k = 2 covers 59%. Otherwise the largest 4:3 rectangle is used, centred.
// At 1000 x 700 it is 700 * 4 / 3 = 933 wide, x = (1000 - 933) / 2 = 33. A 0 x 0 window gives the
// plain 640 x 480.
TEST(WindowLayoutTest, PictureTakesWholePixelsWhereTheyFillMostOfTheWindowElseTheLargest43Fit) {
  const FitCase cases[] = {
      {640, 480, 0, 0, 640, 480},        // the window the game asks for
      {1280, 960, 0, 0, 1280, 960},      // exactly twice
      {1920, 1080, 320, 60, 1280, 960},  // twice covers 59 %: hard pixels, bars all round
      {2560, 1440, 320, 0, 1920, 1440},  // three times
      {1300, 1000, 10, 20, 1280, 960},   // twice, a little room left
      {1024, 768, 0, 0, 1024, 768},      // once would cover 39 %: stretched
      {1366, 768, 171, 0, 1024, 768},    // stretched to the height, bars left and right
      {1000, 700, 33, 0, 933, 700},
      {640, 960, 0, 240, 640, 480},  // once covers exactly half: the 4:3 fit, bars above and below
      {800, 1200, 0, 300, 800, 600},
      {320, 240, 0, 0, 320, 240},  // smaller than the picture: shrunk
      {0, 0, 0, 0, 640, 480},      // no window size known yet
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
    const platform::sdl::WindowLayout fit = platform::sdl::FitPicture(c.windowW, c.windowH, 640, 480);
    EXPECT_EQ(fit.x, c.x);
    EXPECT_EQ(fit.y, c.y);
    EXPECT_EQ(fit.w, c.w);
    EXPECT_EQ(fit.h, c.h);
  }
}

// The wide layout is 1280 x 960 at (320, 60), scale 2. Window x 1136 and 1137 both map to game
// 568, and points on the bars clamp to the nearest edge pixel.
TEST(WindowLayoutTest, PointerMapsBackToThePictureAndHoldsAtItsEdgesOnTheBars) {
  using platform::sdl::WindowToPicture;
  const platform::sdl::WindowLayout wide = platform::sdl::FitPicture(1920, 1080, 640, 480);
  int x = -1, y = -1;
  WindowToPicture(wide, 320 + 1280 / 2, 60 + 960 / 2, &x, &y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
  WindowToPicture(wide, 320 + 2 * 568 + 1, 60 + 2 * 468, &x, &y);  // both window pixels of a game pixel
  EXPECT_EQ(x, 568);
  EXPECT_EQ(y, 468);
  WindowToPicture(wide, 10, 1079, &x, &y);  // on the bars
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 479);
  WindowToPicture(wide, 1919, 0, &x, &y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  const platform::sdl::WindowLayout stretched = platform::sdl::FitPicture(1000, 700, 640, 480);
  // The stretched layout is 933 wide at x 33, so window column 965 is its last one, which maps to
  // 639.
  WindowToPicture(stretched, 33 + 932, 699, &x, &y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
}

TEST_F(InputTest, MouseInAFullScreenWindowReadsInScreenPixels) {
  platform::GraphicsMode mode;
  mode.depth = 32;
  // A depth of 32 opens full screen, as sdl_window_check also does. The window's real size is read
  // back and fitted the same way, so its corners map to (0, 0) and (639, 479).
  ASSERT_TRUE(sdl->graphics().Open(mode));
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl->sdlGraphics().Window(), &w, &h);
  platform::sdl::WindowLayout fit = platform::sdl::FitPicture(w, h, 640, 480);
  Motion(fit.x + fit.w - 1, fit.y + fit.h - 1);
  EXPECT_EQ(In().MouseX(), 639);
  EXPECT_EQ(In().MouseY(), 479);
  Motion(fit.x, fit.y);
  EXPECT_EQ(In().MouseX(), 0);
  EXPECT_EQ(In().MouseY(), 0);
}

}  // namespace
