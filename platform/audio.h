#pragma once
// WAV sound samples and the tracker music module.

#include <memory>
#include <string>

namespace platform {

struct Sound {
  virtual ~Sound() = default;
};
struct Song {
  virtual ~Song() = default;
};
using SoundRef = std::shared_ptr<Sound>;
using SongRef = std::shared_ptr<Song>;

struct MusicSetup {
  int output = 2;
  int driver = 0;
  int mixRate = 44100;
  int channels = 32;
  int flags = 1;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Null when the file is missing or unreadable.
  virtual SoundRef LoadSound(const std::string& path) = 0;
  // Plays over whatever is already playing. A null sound plays nothing.
  virtual void PlaySound(const Sound* sound) = 0;

  virtual bool StartMusic(const MusicSetup& setup) = 0;
  virtual SongRef LoadSong(const std::string& path) = 0;
  virtual void SetSongVolume(Song* song, int volume) = 0;  // 0 to 255; 100 as the game asks
  virtual void SetSongLooping(Song* song, bool looping) = 0;
  virtual void PlaySong(Song* song) = 0;
};

}  // namespace platform
