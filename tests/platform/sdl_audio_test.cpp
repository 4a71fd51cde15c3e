// Sounds and the tracker song through SDL_mixer on SDL's dummy audio driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_audio.h"
#include "sdl_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::sdl::SdlAudio;
using sdl_test::PutU16;
using sdl_test::PutU32;

// An 8-bit mono PCM WAV of `samples` samples at 8000 Hz: a quiet square wave.
std::vector<uint8_t> Wav(uint32_t samples) {
  // The RIFF size 36 + samples counts the "WAVE" tag (4 bytes), the fmt chunk with its header (8 +
  // 16 bytes) and the data chunk header (8 bytes), plus one byte per sample.
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  PutU32(wav, 36 + samples);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(wav, 16);
  PutU16(wav, 1);     // PCM
  PutU16(wav, 1);     // mono
  PutU32(wav, 8000);  // rate
  PutU32(wav, 8000);  // bytes per second
  PutU16(wav, 1);     // block align
  PutU16(wav, 8);     // bits
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutU32(wav, samples);
  // Unsigned 8-bit samples centre on 128. Switching between 116 and 140 every 20 samples gives a
  // 40-sample period, which is 200 Hz at 8000 Hz and only ±12 from silence.
  for (uint32_t i = 0; i < samples; ++i) wav.push_back((i / 20) % 2 ? 140 : 116);
  return wav;
}

// Writes exactly `width` bytes: the text is padded with zero bytes, or cut off if longer.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

// A one-pattern Impulse Tracker module in sample mode: one looping 8-bit
// sample, one note at the top of a 64-row pattern, order list {0, end}.
std::vector<uint8_t> ItModule() {
  // The 0xC0-byte header is followed by the 2-byte order list, then one 4-byte sample offset and
  // one 4-byte pattern offset. That puts the sample header at 0xC0 + 2 + 4 + 4 = 202, and the
  // pattern after the 80-byte sample header at 282.
  const uint32_t headerEnd = 0xC0;
  const uint32_t orders = 2;
  const uint32_t sampleHeaderAt = headerEnd + orders + 4 + 4;
  const uint32_t patternAt = sampleHeaderAt + 80;
  // The trailing 0 ends row 0, and each of the 63 zeros pushed next is one empty row, giving the
  // 64 rows the pattern header declares.
  std::vector<uint8_t> pattern = {0x80, 0x03, 60, 1, 0};  // channel 1: note C-5, sample 1
  for (int row = 1; row < 64; ++row) pattern.push_back(0);
  // The pattern is 5 + 63 = 68 bytes behind its 8-byte header, so the sample data starts at 282 +
  // 8 + 68 = 358.
  const uint32_t sampleDataAt = patternAt + 8 + uint32_t(pattern.size());
  const uint32_t sampleLength = 1000;

  std::vector<uint8_t> it = {'I', 'M', 'P', 'M'};
  PutText(it, "test song", 26);
  it.insert(it.end(), {4, 16});
  PutU16(it, orders);
  PutU16(it, 0);       // instruments
  PutU16(it, 1);       // samples
  PutU16(it, 1);       // patterns
  PutU16(it, 0x0214);  // created with
  PutU16(it, 0x0214);  // compatible with
  PutU16(it, 1 | 8);   // stereo, linear slides
  PutU16(it, 0);
  it.insert(it.end(), {128, 48, 6, 125, 128, 0});
  PutU16(it, 0);
  PutU32(it, 0);
  PutU32(it, 0);
  for (int c = 0; c < 64; ++c) it.push_back(32);
  for (int c = 0; c < 64; ++c) it.push_back(64);
  it.insert(it.end(), {0, 255});
  PutU32(it, sampleHeaderAt);
  PutU32(it, patternAt);

  it.insert(it.end(), {'I', 'M', 'P', 'S'});
  PutText(it, "square.raw", 12);
  it.insert(it.end(), {0, 64, 1 | 16, 64});
  PutText(it, "square", 26);
  it.insert(it.end(), {1, 32});
  // Length 1000, loop start 0 and loop end 1000, so the loop spans the whole sample.
  PutU32(it, sampleLength);
  PutU32(it, 0);
  PutU32(it, sampleLength);
  PutU32(it, 22050);
  PutU32(it, 0);
  PutU32(it, 0);
  PutU32(it, sampleDataAt);
  PutU32(it, 0);

  PutU16(it, uint32_t(pattern.size()));
  PutU16(it, 64);
  PutU32(it, 0);
  it.insert(it.end(), pattern.begin(), pattern.end());
  // Signed 8-bit samples alternate between +40 and -40 every 25 samples.
  for (uint32_t i = 0; i < sampleLength; ++i) it.push_back((i / 25) % 2 ? 40 : uint8_t(-40));
  return it;
}

// Each test gets a fresh `SdlPlatform` driven by manual ticks, plus a temporary folder for its
// files. If `Ready()` fails, the test stops at once. `Sound()` reaches the SDL-specific audio
// object for queries such as `SoundsPlaying` and `MixerOpen`.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl = std::make_unique<platform::sdl::SdlPlatform>(ticks);
    ASSERT_TRUE(sdl->Ready());
  }
  SdlAudio& Sound() { return sdl->sdlAudio(); }

  platform::ManualTicks ticks;
  test_support::TempFolder folder;
  // Declared last, so the platform is destroyed before `folder` and `ticks`.
  std::unique_ptr<platform::sdl::SdlPlatform> sdl;
};

TEST_F(AudioTest, WavLoadsAndMissingOrBrokenFilesGiveNoSound) {
  sdl_test::WriteBytes(folder / "jump.wav", Wav(800));
  // This file carries the RIFF tag but only 7 bytes in all.
  sdl_test::WriteBytes(folder / "junk.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  sdl_test::WriteBytes(folder / "empty.wav", {});
  std::vector<uint8_t> truncated = Wav(800);
  // Cutting at 30 bytes stops inside the fmt chunk, which runs from byte 20 to byte 36, so no data
  // chunk is left.
  truncated.resize(30);
  sdl_test::WriteBytes(folder / "short.wav", truncated);
  EXPECT_NE(Sound().LoadSound(folder / "jump.wav"), nullptr);
  EXPECT_EQ(Sound().LoadSound(folder / "missing.wav"), nullptr);
  EXPECT_EQ(Sound().LoadSound(folder / "junk.wav"), nullptr);
  EXPECT_EQ(Sound().LoadSound(folder / "empty.wav"), nullptr);
  EXPECT_EQ(Sound().LoadSound(folder / "short.wav"), nullptr);
  EXPECT_EQ(Sound().LoadSound(folder.Path()), nullptr);  // a folder is no sound
}

TEST_F(AudioTest, SoundsOverlapOnFreeChannels) {
  // Ten seconds long, so they are still playing when counted.
  sdl_test::WriteBytes(folder / "long.wav", Wav(80000));
  platform::SoundRef sound = Sound().LoadSound(folder / "long.wav");
  ASSERT_NE(sound, nullptr);
  // The mixer is opened here so that channels exist for the three sounds.
  ASSERT_TRUE(Sound().StartMusic(platform::MusicSetup{}));
  Sound().PlaySound(sound.get());
  Sound().PlaySound(sound.get());
  Sound().PlaySound(sound.get());
  EXPECT_EQ(Sound().SoundsPlaying(), 3);
  // A null sound must be ignored and leave the count at 3.
  Sound().PlaySound(nullptr);
  EXPECT_EQ(Sound().SoundsPlaying(), 3);
}

TEST_F(AudioTest, PlayingBeforeStartMusicOpensTheMixer) {
  sdl_test::WriteBytes(folder / "long.wav", Wav(80000));
  platform::SoundRef sound = Sound().LoadSound(folder / "long.wav");
  ASSERT_NE(sound, nullptr);
  // The mixer starts closed; the first `PlaySound` opens it, and a later `StartMusic` still
  // succeeds.
  EXPECT_FALSE(Sound().MixerOpen());
  Sound().PlaySound(sound.get());
  EXPECT_TRUE(Sound().MixerOpen());
  EXPECT_EQ(Sound().SoundsPlaying(), 1);
  EXPECT_TRUE(Sound().StartMusic(platform::MusicSetup{}));
}

TEST_F(AudioTest, SongLoadsLoopsAndPlaysAtTheGamesVolume) {
  sdl_test::WriteBytes(folder / "SMET2.IT", ItModule());
  ASSERT_TRUE(Sound().StartMusic(platform::MusicSetup{}));
  platform::SongRef song = Sound().LoadSong(folder / "SMET2.IT");
  ASSERT_NE(song, nullptr);
  Sound().SetSongVolume(song.get(), 100);
  Sound().SetSongLooping(song.get(), true);
  EXPECT_FALSE(Sound().SongPlaying());
  Sound().PlaySong(song.get());
  EXPECT_TRUE(Sound().SongPlaying());
  // Game volume 100 must reach the mixer as 50, and 255 as 128. The same mapping is checked on its
  // own in `GameVolumeMapsOntoTheMixerScale`.
  EXPECT_EQ(Sound().SongMixerVolume(), 50);
  Sound().SetSongVolume(song.get(), 255);
  EXPECT_EQ(Sound().SongMixerVolume(), 128);
}

TEST_F(AudioTest, MissingOrBrokenSongGivesNoSong) {
  // This file has the IMPM tag but no header behind it; `text.IT` has no tag at all.
  sdl_test::WriteBytes(folder / "junk.IT", {'I', 'M', 'P', 'M', 0, 0, 0});
  sdl_test::WriteBytes(folder / "text.IT", {'h', 'e', 'l', 'l', 'o'});
  ASSERT_TRUE(Sound().StartMusic(platform::MusicSetup{}));
  EXPECT_EQ(Sound().LoadSong(folder / "missing.IT"), nullptr);
  EXPECT_EQ(Sound().LoadSong(folder / "junk.IT"), nullptr);
  EXPECT_EQ(Sound().LoadSong(folder / "text.IT"), nullptr);
  // Calls with a null song must do nothing and leave no song playing.
  Sound().PlaySong(nullptr);
  Sound().SetSongVolume(nullptr, 100);
  EXPECT_FALSE(Sound().SongPlaying());
}

TEST(AudioVolumeTest, GameVolumeMapsOntoTheMixerScale) {
  // The expected values fit a truncated linear map from 0–255 onto 0–128: 100 × 128 / 255 = 50.2
  // gives 50. Inputs outside the range pin to 0 and 128.
  EXPECT_EQ(SdlAudio::MixerVolume(0), 0);
  EXPECT_EQ(SdlAudio::MixerVolume(100), 50);
  EXPECT_EQ(SdlAudio::MixerVolume(255), 128);
  EXPECT_EQ(SdlAudio::MixerVolume(-5), 0);
  EXPECT_EQ(SdlAudio::MixerVolume(1000), 128);
}

// No audio device at all: everything is quiet and nothing breaks.
TEST(NoAudioDeviceTest, EveryCallFailsSoft) {
  // The current value is kept for restoring afterwards. An unknown driver name keeps SDL from
  // opening any audio device.
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  std::string previous = saved != nullptr ? saved : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    platform::ManualTicks ticks;
    test_support::TempFolder folder;
    sdl_test::WriteBytes(folder / "coin.wav", Wav(100));
    sdl_test::WriteBytes(folder / "SMET2.IT", ItModule());
    platform::sdl::SdlPlatform sdl(ticks);
    platform::Audio& audio = sdl.audio();
    platform::SoundRef sound = audio.LoadSound(folder / "coin.wav");
    EXPECT_NE(sound, nullptr);  // the file is fine; only playing it is impossible
    audio.PlaySound(sound.get());
    // Without a device, `StartMusic` fails, the song cannot load, and neither call to `PlaySound`
    // starts a channel.
    EXPECT_FALSE(audio.StartMusic(platform::MusicSetup{}));
    EXPECT_EQ(audio.LoadSong(folder / "SMET2.IT"), nullptr);
    audio.PlaySound(sound.get());
    EXPECT_EQ(sdl.sdlAudio().SoundsPlaying(), 0);
  }
  ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
}

// Sounds and songs that outlive the platform must not reach into a closed mixer.
TEST(AudioLifetimeTest, SoundsAndSongsMayOutliveThePlatform) {
  platform::ManualTicks ticks;
  test_support::TempFolder folder;
  sdl_test::WriteBytes(folder / "long.wav", Wav(80000));
  sdl_test::WriteBytes(folder / "SMET2.IT", ItModule());
  // Declared outside the inner block, so both references outlive the platform destroyed at its
  // closing brace.
  platform::SoundRef sound;
  platform::SongRef song;
  {
    platform::sdl::SdlPlatform sdl(ticks);
    ASSERT_TRUE(sdl.audio().StartMusic(platform::MusicSetup{}));
    sound = sdl.audio().LoadSound(folder / "long.wav");
    song = sdl.audio().LoadSong(folder / "SMET2.IT");
    ASSERT_NE(song, nullptr);
    sdl.audio().PlaySound(sound.get());
    sdl.audio().PlaySong(song.get());
  }
  // Releasing them only after the platform is gone is the case under test.
  sound.reset();
  song.reset();
  // The mixer was closed properly: a new platform opens it afresh with every channel free.
  platform::sdl::SdlPlatform again(ticks);
  ASSERT_TRUE(again.audio().StartMusic(platform::MusicSetup{}));
  platform::SoundRef fresh = again.audio().LoadSound(folder / "long.wav");
  again.audio().PlaySound(fresh.get());
  // A count of 1 shows that no channel used before the first platform closed is still counted.
  EXPECT_EQ(again.sdlAudio().SoundsPlaying(), 1);
}

}  // namespace
