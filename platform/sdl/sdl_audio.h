#pragma once
// WAV sounds and the tracker song through SDL_mixer. Every call fails soft:
// without an audio device sounds stay silent and songs do not load.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform::sdl {

class SdlSound;
class SdlSong;

class SdlAudio : public Audio {
 public:
  // Sounds overlap on this many mixing channels.
  static constexpr int kSoundChannels = 32;

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Reads and checks the WAV at once; it reaches the mixer on first play.
  SoundRef LoadSound(const std::string& path) override;
  // Opens the mixer at the default rate when nothing has opened it yet.
  void PlaySound(const Sound* sound) override;

  // Opens the mixer at setup.mixRate. False when there is no audio device.
  bool StartMusic(const MusicSetup& setup) override;
  // Null when the mixer is not open or the file is not a song it can play.
  SongRef LoadSong(const std::string& path) override;
  void SetSongVolume(Song* song, int volume) override;
  void SetSongLooping(Song* song, bool looping) override;
  void PlaySong(Song* song) override;

  // The game's 0-255 song volume on SDL_mixer's 0-128 scale, rounded (100 gives 50).
  static int MixerVolume(int gameVolume);

  bool MixerOpen() const { return mixer_ == MixerState::Open; }
  // What the mixer is doing now, for checks.
  int SoundsPlaying() const;
  bool SongPlaying() const;
  int SongMixerVolume() const;

 private:
  enum class MixerState { NotTried, Open, Failed };
  bool OpenMixer(int rate);

  MixerState mixer_ = MixerState::NotTried;
  bool audioStarted_ = false;
  SdlSong* playingSong_ = nullptr;
  // Everything handed out, so that closing the mixer can free their mixer data first.
  std::vector<std::weak_ptr<SdlSound>> sounds_;
  std::vector<std::weak_ptr<SdlSong>> songs_;
};

}  // namespace platform::sdl
