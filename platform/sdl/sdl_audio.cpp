/*
 * Turns WAV files and tracker songs into SDL_mixer objects and plays them, opening the mixer only
 * when first needed. LoadSound reads and checks a whole WAV but keeps only its bytes in an
 * SdlSound; the bytes become a mixer chunk on first play. PlaySound opens the mixer at the default
 * rate if no attempt was made yet, while songs need StartMusic to have opened it before LoadSong
 * will work. SdlAudio keeps weak records of every sound and song it hands out, so its destructor
 * can free their mixer data before closing the mixer.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace platform::sdl {

class SdlSound : public Sound {
 public:
  explicit SdlSound(std::vector<uint8_t> wav) : wav_(std::move(wav)) {}
  ~SdlSound() override { Release(); }

  // The mixer's copy, converted to the device format on first use.
  Mix_Chunk* Chunk() {
    // Conversion is tried once: the bytes are dropped afterwards, so a sound that failed to
    // convert returns null on every later call.
    if (chunk_ == nullptr && !wav_.empty()) {
      // The final 1 makes the mixer close the memory stream; the stream reads straight from wav_,
      // which is why the bytes are cleared only after this call.
      chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav_.data(), int(wav_.size())), 1);
      if (chunk_ == nullptr) std::fprintf(stderr, "audio: cannot mix a sound: %s\n", Mix_GetError());
      // The file bytes are not needed again either way.
      wav_.clear();
      wav_.shrink_to_fit();
    }
    return chunk_;
  }
  // Runs from the destructor and from SdlAudio's destructor before the mixer closes; a second call
  // finds nothing to free, and Chunk returns null afterwards.
  void Release() {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    wav_.clear();
  }

 private:
  std::vector<uint8_t> wav_;
  Mix_Chunk* chunk_ = nullptr;
};

class SdlSong : public Song {
 public:
  // Takes over the loaded music, which Release frees.
  explicit SdlSong(Mix_Music* loaded) : music(loaded) {}
  ~SdlSong() override { Release(); }
  void Release() {
    if (music != nullptr) Mix_FreeMusic(music);
    music = nullptr;
  }

  Mix_Music* music;
  // Kept on the game's 0-255 scale; it reaches the mixer only while this song is the one playing.
  int volume = 255;
  // Read only when PlaySong starts the song, so a change does not affect a song already playing.
  bool looping = false;
};

namespace {

constexpr int kDefaultRate = 44100;
constexpr int kBufferFrames = 1024;

// Appends to `bytes` in 64 KiB blocks and reports false on a read error; an empty regular file
// gives true with no bytes.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
  // Folders and devices open fine as streams but are no sound file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  uint8_t block[65536];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
  bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// Drops the records of objects that are gone.
template <typename T>
void Prune(std::vector<std::weak_ptr<T>>& list) {
  // Pruned before each push, so the lists hold only objects that are still alive plus the newest.
  list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<T>& p) { return p.expired(); }),
             list.end());
}

}  // namespace

// The order matters: playback stops, live sounds and songs free their mixer data, and only then
// does the mixer close. The audio subsystem is shut only if OpenMixer started it.
SdlAudio::~SdlAudio() {
  if (mixer_ == MixerState::Open) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (auto& weak : sounds_) {
    if (auto sound = weak.lock()) sound->Release();
  }
  for (auto& weak : songs_) {
    if (auto song = weak.lock()) song->Release();
  }
  if (mixer_ == MixerState::Open) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only an open mixer returns early, so a call after a failure tries again.
bool SdlAudio::OpenMixer(int rate) {
  if (mixer_ == MixerState::Open) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "audio: no audio: %s\n", SDL_GetError());
      mixer_ = MixerState::Failed;
      return false;
    }
    audioStarted_ = true;
  }
  Mix_Init(MIX_INIT_MOD);
  // The rate is clamped, so a request for 4000 opens at 8000.
  if (Mix_OpenAudio(std::clamp(rate, 8000, 192000), MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    std::fprintf(stderr, "audio: cannot open the mixer: %s\n", Mix_GetError());
    Mix_Quit();
    mixer_ = MixerState::Failed;
    return false;
  }
  Mix_AllocateChannels(kSoundChannels);
  mixer_ = MixerState::Open;
  return true;
}

SoundRef SdlAudio::LoadSound(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFile(path, bytes)) {
    std::fprintf(stderr, "audio: cannot read sound %s\n", path.c_str());
    return nullptr;
  }
  // Checked now, so that a broken file is refused where it is loaded.
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The size goes to SDL as an int, hence the upper limit; the decoded samples are freed at once
  // because only the check is wanted.
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX) ||
      SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &samples, &length) == nullptr) {
    std::fprintf(stderr, "audio: %s is not a WAV sound: %s\n", path.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(samples);
  auto sound = std::make_shared<SdlSound>(std::move(bytes));
  Prune(sounds_);
  sounds_.push_back(sound);
  return sound;
}

void SdlAudio::PlaySound(const Sound* sound) {
  // Null or a sound from another Audio implementation is ignored.
  auto* sdlSound = dynamic_cast<SdlSound*>(const_cast<Sound*>(sound));
  if (sdlSound == nullptr) return;
  // Only the first attempt opens the mixer; after a failure sounds stay silent.
  if (mixer_ == MixerState::NotTried) OpenMixer(kDefaultRate);
  if (mixer_ != MixerState::Open) return;
  Mix_Chunk* chunk = sdlSound->Chunk();
  // With every channel busy the sound is skipped, as a full mixer would.
  if (chunk != nullptr) Mix_PlayChannel(-1, chunk, 0);
}

bool SdlAudio::StartMusic(const MusicSetup& setup) {
  // An open mixer keeps its rate and setup.mixRate is ignored; a mixRate of zero or below means
  // 44100.
  if (mixer_ == MixerState::Open) return true;
  return OpenMixer(setup.mixRate > 0 ? setup.mixRate : kDefaultRate);
}

SongRef SdlAudio::LoadSong(const std::string& path) {
  if (mixer_ != MixerState::Open) return nullptr;
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music == nullptr) {
    std::fprintf(stderr, "audio: cannot load song %s: %s\n", path.c_str(), Mix_GetError());
    return nullptr;
  }
  auto song = std::make_shared<SdlSong>(music);
  Prune(songs_);
  songs_.push_back(song);
  return song;
}

// 255 gives (255 * 128 + 127) / 255 = 128, and -5 clamps to 0.
int SdlAudio::MixerVolume(int gameVolume) { return (std::clamp(gameVolume, 0, 255) * MIX_MAX_VOLUME + 127) / 255; }

void SdlAudio::SetSongVolume(Song* song, int volume) {
  auto* sdlSong = dynamic_cast<SdlSong*>(song);
  if (sdlSong == nullptr) return;
  // Stored clamped so that a later PlaySong applies it.
  sdlSong->volume = std::clamp(volume, 0, 255);
  // SDL_mixer has one music volume; it follows the song that plays.
  if (mixer_ == MixerState::Open && sdlSong == playingSong_) Mix_VolumeMusic(MixerVolume(sdlSong->volume));
}

void SdlAudio::SetSongLooping(Song* song, bool looping) {
  auto* sdlSong = dynamic_cast<SdlSong*>(song);
  if (sdlSong != nullptr) sdlSong->looping = looping;
}

void SdlAudio::PlaySong(Song* song) {
  auto* sdlSong = dynamic_cast<SdlSong*>(song);
  // music is null after Release.
  if (sdlSong == nullptr || sdlSong->music == nullptr || mixer_ != MixerState::Open) return;
  Mix_VolumeMusic(MixerVolume(sdlSong->volume));
  // -1 loops without end, 1 plays once.
  if (Mix_PlayMusic(sdlSong->music, sdlSong->looping ? -1 : 1) != 0) {
    std::fprintf(stderr, "audio: cannot play the song: %s\n", Mix_GetError());
    return;
  }
  // Set only when play starts, and not cleared when the song ends; SetSongVolume compares against
  // it.
  playingSong_ = sdlSong;
  Mix_VolumeMusic(MixerVolume(sdlSong->volume));
}

// Counts the channels now playing.
int SdlAudio::SoundsPlaying() const { return mixer_ == MixerState::Open ? Mix_Playing(-1) : 0; }

bool SdlAudio::SongPlaying() const { return mixer_ == MixerState::Open && Mix_PlayingMusic() != 0; }

int SdlAudio::SongMixerVolume() const { return mixer_ == MixerState::Open ? Mix_VolumeMusic(-1) : 0; }

}  // namespace platform::sdl
