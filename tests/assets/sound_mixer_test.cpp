// The generated sounds and music played through SDL2_mixer, the way the game
// plays them. SDL's disk audio driver stands in for a sound card: it mixes
// into a file in the test's folder, and a post-mix hook keeps a copy of what
// was mixed so the test can look at it.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/sound_test_files.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/sound/it_writer.h"
#include "tools/assetgen/sound/output_file.h"
#include "tools/assetgen/sound/sound_effects.h"

namespace {

using namespace assetgen::sound;

constexpr int kMixRate = 44100;

// What the mixer thread hands over: interleaved stereo frames.
struct Capture {
  std::mutex lock;
  std::vector<int16_t> frames;
  size_t wanted = 0;
};

void KeepMix(void* data, Uint8* stream, int length) {
  auto* capture = static_cast<Capture*>(data);
  std::lock_guard<std::mutex> guard(capture->lock);
  if (capture->frames.size() >= capture->wanted) return;
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  capture->frames.insert(capture->frames.end(), samples, samples + length / 2);
}

std::vector<int16_t> LeftChannel(const std::vector<int16_t>& frames, double from, double to) {
  std::vector<int16_t> left;
  const size_t first = static_cast<size_t>(from * kMixRate) * 2;
  const size_t last = std::min(frames.size(), static_cast<size_t>(to * kMixRate) * 2);
  for (size_t i = first; i < last; i += 2) left.push_back(frames[i]);
  return left;
}

double Rms(const std::vector<int16_t>& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples.size());
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

class MixerPlayback : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder_.Path() + "/mixer-output.raw").c_str(), 1);
    // One millisecond per buffer instead of the buffer's own length: the
    // mixer runs far faster than real time.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_MOD) & MIX_INIT_MOD, 0) << "no module decoder: " << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, 4096), 0) << Mix_GetError();
    opened_ = true;
  }
  void TearDown() override {
    if (music_ != nullptr) Mix_FreeMusic(music_);
    if (opened_) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  Mix_Music* LoadMusic(const std::string& path) {
    music_ = Mix_LoadMUS(path.c_str());
    EXPECT_NE(music_, nullptr) << Mix_GetError();
    return music_;
  }

  // Plays the loaded song and returns the first `seconds` of the mix.
  std::vector<int16_t> Render(double seconds, int loops) {
    Capture capture;
    capture.wanted = static_cast<size_t>(seconds * kMixRate) * 2;
    Mix_SetPostMix(KeepMix, &capture);
    EXPECT_EQ(Mix_PlayMusic(music_, loops), 0) << Mix_GetError();
    // Waits for the mixer thread; the count only guards against a stalled
    // driver and is far beyond what the render needs.
    for (int wait = 0; wait < 60000; ++wait) {
      {
        std::lock_guard<std::mutex> guard(capture.lock);
        if (capture.frames.size() >= capture.wanted) break;
      }
      SDL_Delay(2);
    }
    playingAfterRender_ = Mix_PlayingMusic() != 0;
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    std::lock_guard<std::mutex> guard(capture.lock);
    EXPECT_GE(capture.frames.size(), capture.wanted) << "the mixer stopped delivering audio";
    capture.frames.resize(std::min(capture.frames.size(), capture.wanted));
    return capture.frames;
  }

  test_support::TempFolder folder_;
  bool opened_ = false;
  bool playingAfterRender_ = false;
  Mix_Music* music_ = nullptr;
};

TEST_F(MixerPlayback, MusicLoadsAsAModuleAndSoundsLikeMusic) {
  ASSERT_TRUE(assetgen::WriteMusic(folder_.Path()));
  ASSERT_NE(LoadMusic(folder_.Path() + "/sfx/SMET2.IT"), nullptr);
  EXPECT_EQ(Mix_GetMusicType(music_), MUS_MOD);
  EXPECT_GE(Mix_MusicDuration(music_), 30.0);

  const std::vector<int16_t> mix = Render(10.0, -1);
  const std::vector<int16_t> intro = LeftChannel(mix, 0.5, 6.5);
  const std::vector<int16_t> verse = LeftChannel(mix, 7.0, 10.0);
  EXPECT_GT(Rms(intro), 500.0) << "the intro is silent";
  EXPECT_GT(Rms(verse), 2000.0) << "the full band is too quiet";
  EXPECT_LT(Peak(mix), 32767) << "the mix clips";
  // Music, not a hum: the level keeps changing from one sixteenth to the next.
  std::set<int> levels;
  const size_t step = kMixRate * 15 / 140 / 4 * 4;
  for (size_t at = 0; at + step <= verse.size(); at += step) {
    const std::vector<int16_t> slice(verse.begin() + static_cast<long>(at), verse.begin() + static_cast<long>(at + step));
    levels.insert(static_cast<int>(Rms(slice) / 200.0));
  }
  EXPECT_GE(levels.size(), 4u);
}

TEST_F(MixerPlayback, MusicKeepsPlayingPastTheEndOfTheSong) {
  ASSERT_TRUE(assetgen::WriteMusic(folder_.Path()));
  ASSERT_NE(LoadMusic(folder_.Path() + "/sfx/SMET2.IT"), nullptr);
  const double duration = Mix_MusicDuration(music_);
  ASSERT_GT(duration, 0.0);
  const std::vector<int16_t> mix = Render(duration + 10.0, -1);
  EXPECT_TRUE(playingAfterRender_);
  EXPECT_GT(Rms(LeftChannel(mix, duration + 1.0, duration + 10.0)), 500.0) << "silence after the first pass";
}

// A module with one pure tone checks the writer's pitch sums in a real
// player: a sine of 100 samples per cycle at C-5 speed 100 × 261.63 Hz must
// sound A-5 at 440 Hz. A sustain loop holds it until the note-off.
TEST_F(MixerPlayback, ModuleNotesSoundAtTheirPitchAndStopWhenReleased) {
  ItModule module;
  module.name = "Pitch";
  module.channelPan = {32};
  module.channelVolume = {64};
  ItSample sine;
  sine.name = "Sine";
  for (int i = 0; i < 2000; ++i) sine.data.push_back(static_cast<int16_t>(std::lround(20000.0 * std::sin(2.0 * M_PI * i / 100.0))));
  for (int i = 0; i < 500; ++i) sine.data.push_back(static_cast<int16_t>(std::lround((500 - i) / 500.0 * 20000.0 * std::sin(2.0 * M_PI * i / 100.0))));
  sine.c5Speed = static_cast<uint32_t>(std::lround(100 * 261.6255653));
  sine.sustainLoop = true;
  sine.sustainBegin = 1000;
  sine.sustainEnd = 2000;
  module.samples = {sine};
  ItPattern pattern(64, 1);
  pattern.At(0, 0).note = 69;
  pattern.At(0, 0).sample = 1;
  pattern.At(16, 0).note = kItNoteOff;  // 16 rows at speed 6, tempo 125: 1.92 s
  pattern.At(63, 0).command = kItJumpToOrder;
  module.patterns = {pattern};
  module.orders = {0};
  std::string error;
  const auto bytes = EncodeIt(module, error);
  ASSERT_TRUE(bytes.has_value()) << error;
  const std::string path = folder_.Path() + "/pitch.it";
  ASSERT_TRUE(WriteWholeFile(path, *bytes));
  ASSERT_NE(LoadMusic(path), nullptr);

  const std::vector<int16_t> mix = Render(3.0, 0);
  const std::vector<int16_t> held = LeftChannel(mix, 0.5, 1.5);
  int crossings = 0;
  for (size_t i = 1; i < held.size(); ++i) crossings += held[i - 1] < 0 && held[i] >= 0;
  EXPECT_NEAR(crossings, 440, 5) << "A-5 played at " << crossings << " Hz";
  EXPECT_GT(Rms(LeftChannel(mix, 1.6, 1.9)), 1000.0) << "the sustain loop did not hold the note";
  EXPECT_LT(Rms(LeftChannel(mix, 2.2, 3.0)), 20.0) << "the note went on after its release";
}

TEST_F(MixerPlayback, EverySoundEffectLoadsAsAChunk) {
  ASSERT_TRUE(assetgen::WriteSounds(folder_.Path()));
  for (const SoundEffect& effect : MakeSoundEffects()) {
    Mix_Chunk* chunk = Mix_LoadWAV((folder_.Path() + "/sfx/" + effect.name).c_str());
    ASSERT_NE(chunk, nullptr) << effect.name << ": " << Mix_GetError();
    // Same rate as the mixer: each mono sample becomes one stereo frame.
    EXPECT_EQ(chunk->alen, effect.samples.size() * 4) << effect.name;
    Mix_FreeChunk(chunk);
  }
}

}  // namespace
