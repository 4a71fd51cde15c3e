// The headless stand-ins that game tests run on: scripted input, silent audio,
// and graphics that record what was drawn.

#include <gtest/gtest.h>

#include "platform/headless/null_audio.h"
#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"
#include "platform/ticks.h"

namespace {

namespace key = platform::key;
using platform::headless::NullAudio;
using platform::headless::NullGraphics;
using platform::headless::ScriptedInput;

// KeyHit hands out the queued hit count once and then reports 0. PressKey counts one hit and also
// holds the key until ReleaseKey. Out-of-range codes such as 999 or -3 read as up, with no hits.
TEST(ScriptedInputTest, HitsAreCountedOnceAndHeldKeysStayDown) {
  ScriptedInput input;
  input.HitKey(key::kEnter, 2);
  input.PressKey(key::kLeft);
  EXPECT_EQ(input.KeyHit(key::kEnter), 2);
  EXPECT_EQ(input.KeyHit(key::kEnter), 0);
  EXPECT_EQ(input.KeyHit(key::kLeft), 1);
  EXPECT_TRUE(input.KeyDown(key::kLeft));
  input.ReleaseKey(key::kLeft);
  EXPECT_FALSE(input.KeyDown(key::kLeft));
  EXPECT_FALSE(input.KeyDown(999));
  EXPECT_EQ(input.KeyHit(-3), 0);
}

TEST(ScriptedInputTest, TypedTextComesOutAsBytesThenZero) {
  ScriptedInput input;
  // Each byte of the string is queued on its own, so 0xE9 comes out as 233, not as a negative
  // char; TypeCode then queues backspace, which reads as 8.
  input.Type("hi\xE9");
  input.TypeCode(key::kBackspace);
  EXPECT_EQ(input.NextChar(), 'h');
  EXPECT_EQ(input.NextChar(), 'i');
  EXPECT_EQ(input.NextChar(), 0xE9);
  EXPECT_EQ(input.NextChar(), 8);
  // An empty queue answers 0.
  EXPECT_EQ(input.NextChar(), 0);
}

// FlushKeys clears queued hits, including the one PressKey added, and typed text. The held state
// of A and the queued mouse click survive, and Flushes counts the calls.
TEST(ScriptedInputTest, FlushForgetsHitsAndTextButNotHeldKeysOrMouse) {
  ScriptedInput input;
  input.PressKey(key::kA);
  input.Type("abc");
  input.ClickButton(1);
  input.FlushKeys();
  EXPECT_EQ(input.Flushes(), 1);
  EXPECT_EQ(input.KeyHit(key::kA), 0);
  EXPECT_EQ(input.NextChar(), 0);
  EXPECT_TRUE(input.KeyDown(key::kA));
  EXPECT_EQ(input.MouseHit(1), 1);
}

TEST(ScriptedInputTest, MouseIsWhereTheScriptPutsIt) {
  ScriptedInput input;
  input.MoveMouse(120, 340);
  // ClickButton queues the given number of hits, which MouseHit reads once; HoldButton only marks
  // the button as down.
  input.ClickButton(2, 3);
  input.HoldButton(1);
  EXPECT_EQ(input.MouseX(), 120);
  EXPECT_EQ(input.MouseY(), 340);
  EXPECT_EQ(input.MouseHit(2), 3);
  EXPECT_EQ(input.MouseHit(2), 0);
  EXPECT_TRUE(input.MouseDown(1));
  EXPECT_FALSE(input.MouseDown(3));
  // A button number outside the known ones reads as 0 hits.
  EXPECT_EQ(input.MouseHit(7), 0);
  input.ShowPointer(false);
  EXPECT_FALSE(input.PointerShown());
}

TEST(NullAudioTest, RecordsPlaysByPathWithoutReadingFiles) {
  NullAudio audio;
  // LoadSound returns a handle without reading the file, and plays are recorded under the path the
  // sound was loaded from.
  platform::SoundRef jump = audio.LoadSound("sfx/jump.wav");
  platform::SoundRef coin = audio.LoadSound("sfx/coin.wav");
  ASSERT_NE(jump, nullptr);
  audio.PlaySound(jump.get());
  audio.PlaySound(coin.get());
  audio.PlaySound(jump.get());
  // The null sound is not recorded, which is why four calls leave three entries in soundsPlayed.
  audio.PlaySound(nullptr);
  EXPECT_EQ(audio.Plays("sfx/jump.wav"), 2);
  EXPECT_EQ(audio.Plays("sfx/coin.wav"), 1);
  EXPECT_EQ(audio.soundsPlayed.size(), 3u);
  // With loadsSucceed false, later loads return null.
  audio.loadsSucceed = false;
  EXPECT_EQ(audio.LoadSound("sfx/shot.wav"), nullptr);
}

TEST(NullAudioTest, SongKeepsItsSettings) {
  NullAudio audio;
  platform::MusicSetup setup;
  setup.mixRate = 22050;
  EXPECT_TRUE(audio.StartMusic(setup));
  EXPECT_EQ(audio.lastSetup.mixRate, 22050);
  platform::SongRef song = audio.LoadSong("sfx/SMET2.IT");
  ASSERT_NE(song, nullptr);
  audio.SetSongVolume(song.get(), 100);
  audio.SetSongLooping(song.get(), true);
  audio.PlaySong(song.get());
  // The song handle is a NullSong underneath, so the test can read back the volume, looping flag
  // and play count it stored.
  auto* recorded = static_cast<platform::headless::NullSong*>(song.get());
  EXPECT_EQ(recorded->volume, 100);
  EXPECT_TRUE(recorded->looping);
  EXPECT_EQ(recorded->plays, 1);
  // With musicAvailable false, both starting music and loading a song fail.
  audio.musicAvailable = false;
  EXPECT_FALSE(audio.StartMusic(setup));
  EXPECT_EQ(audio.LoadSong("sfx/SMET2.IT"), nullptr);
}

TEST(NullGraphicsTest, RecordsDrawingWithTheStateOfTheMoment) {
  NullGraphics screen;
  ASSERT_TRUE(screen.Open(platform::GraphicsMode{}));
  platform::ImageRef image = platform::CreateImage(4, 4, 2, 0);
  // State() is live: a change applies to the drawing that follows, and each record carries the
  // state as it was when drawn.
  screen.State().scaleX = 1.5f;
  screen.DrawImage(image.get(), 10.5f, 20, 1);
  // The image was created with frames 0 and 1 only, so frame 2 is skipped, just like the null
  // image on the next line.
  screen.DrawImage(image.get(), 0, 0, 2);   // no such frame: nothing drawn
  screen.DrawImage(nullptr, 0, 0, 0);
  screen.State().colour = {255, 0, 0};
  screen.DrawText(5, 5, "Loading...");
  screen.DrawRect(1, 2, 3, 4);
  screen.TileImage(image.get(), 7, 8, 0);
  // Only the frame-1 draw and the tiled draw are recorded, which makes two image entries.
  ASSERT_EQ(screen.images.size(), 2u);
  EXPECT_EQ(screen.images[0].image, image.get());
  EXPECT_EQ(screen.images[0].frame, 1);
  EXPECT_FLOAT_EQ(screen.images[0].x, 10.5f);
  EXPECT_FLOAT_EQ(screen.images[0].state.scaleX, 1.5f);
  EXPECT_TRUE(screen.images[1].tiled);
  EXPECT_EQ(screen.TextsDrawn(), std::vector<std::string>{"Loading..."});
  EXPECT_EQ(screen.texts[0].state.colour, (platform::Rgb{255, 0, 0}));
  ASSERT_EQ(screen.rects.size(), 1u);
  EXPECT_EQ(screen.rects[0].h, 4);
  // ForgetDrawing empties all three records at once.
  screen.ForgetDrawing();
  EXPECT_TRUE(screen.images.empty() && screen.texts.empty() && screen.rects.empty());
}

TEST(NullGraphicsTest, WindowDressingAndMessagesAreRecorded) {
  NullGraphics screen;
  screen.SetWindowTitle("Vuroduv");
  screen.SetWindowIcon("gfx/misc/icon1.ico");
  screen.RemoveCloseCommand();
  int w = 0, h = 0;
  screen.DesktopSize(&w, &h);
  // DesktopSize gives 1024 by 768 here, so centring a 640 by 480 window places it at 1024 / 2 -
  // 320 = 192 and 768 / 2 - 240 = 144.
  screen.PlaceWindow(w / 2 - 320, h / 2 - 240);
  // messageAnswer sets what ShowMessageBox returns, and the message itself is still recorded.
  screen.messageAnswer = false;
  EXPECT_FALSE(screen.ShowMessageBox("Finalize Suit", "Sure?", platform::MessageBoxKind::YesNo));
  EXPECT_EQ(screen.title, "Vuroduv");
  EXPECT_TRUE(screen.closeRemoved);
  EXPECT_EQ(screen.windowLeft, 192);
  EXPECT_EQ(screen.windowTop, 144);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].title, "Finalize Suit");
}

TEST(NullGraphicsTest, FlipsArePacedOnInjectedTicks) {
  platform::ManualTicks ticks(500);
  NullGraphics screen(&ticks);
  platform::GraphicsMode mode;
  mode.refreshRate = 60;
  screen.Open(mode);
  // At 60 Hz, starting from 500, the pacer moves the injected clock to 516, 533 and 550, so three
  // flips end at 550.
  for (int i = 0; i < 3; ++i) screen.Flip();
  EXPECT_EQ(screen.flips, 3);
  EXPECT_EQ(ticks.Ticks(), 550u);
}

TEST(NullGraphicsTest, GrabsReadTheClearColour) {
  NullGraphics screen;
  screen.Open(platform::GraphicsMode{});
  screen.State().clearColour = {255, 0, 255};
  platform::ImageRef image = platform::CreateImage(3, 2, 1, 0);
  // The grab must raise the image's revision.
  uint64_t before = image->revision;
  screen.GrabImage(*image, 0, 0, 0);
  EXPECT_GT(image->revision, before);
  // Frame 0 is filled from the clear colour, checked here at the far corner (2, 1) of the 3 by 2
  // frame.
  EXPECT_EQ(image->frames[0].Get(2, 1), platform::Argb(255, 0, 255));
  // GrabPixmap returns a pixmap of the width asked for.
  EXPECT_EQ(screen.GrabPixmap(0, 0, 4, 4).width, 4);
}

}  // namespace
