#pragma once
// Audio that reads no files and makes no sound, but remembers what was asked of it.

#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform::headless {

// What a NullAudio load hands out: the path it was asked for.
struct NullSound : Sound {
  explicit NullSound(std::string p) : path(std::move(p)) {}
  std::string path;
};
struct NullSong : Song {
  explicit NullSong(std::string p) : path(std::move(p)) {}
  std::string path;
  int volume = 255;
  bool looping = false;
  int plays = 0;
};

class NullAudio : public Audio {
 public:
  // Settings a test may change.
  bool loadsSucceed = true;     // false: every load returns null, as with missing files
  bool musicAvailable = true;   // what StartMusic answers

  // What happened.
  std::vector<std::string> soundsPlayed;  // paths, in order
  std::vector<std::string> soundsLoaded;
  int musicStarts = 0;
  MusicSetup lastSetup;

  int Plays(const std::string& path) const;

  SoundRef LoadSound(const std::string& path) override;
  void PlaySound(const Sound* sound) override;
  bool StartMusic(const MusicSetup& setup) override;
  SongRef LoadSong(const std::string& path) override;
  void SetSongVolume(Song* song, int volume) override;
  void SetSongLooping(Song* song, bool looping) override;
  void PlaySong(Song* song) override;
};

}  // namespace platform::headless
