/*
 * Test audio double: loads hand out NullSound and NullSong objects that carry their path, and play
 * and setting calls write into public fields a test reads afterwards.
 */
#include "platform/headless/null_audio.h"

#include <algorithm>

namespace platform::headless {

int NullAudio::Plays(const std::string& path) const {
  return int(std::count(soundsPlayed.begin(), soundsPlayed.end(), path));
}

SoundRef NullAudio::LoadSound(const std::string& path) {
  if (!loadsSucceed) return nullptr;
  soundsLoaded.push_back(path);
  return std::make_shared<NullSound>(path);
}

void NullAudio::PlaySound(const Sound* sound) {
  // The dynamic_cast ignores any sound this class did not make, so a foreign or null sound records
  // nothing.
  if (auto* known = dynamic_cast<const NullSound*>(sound)) soundsPlayed.push_back(known->path);
}

bool NullAudio::StartMusic(const MusicSetup& setup) {
  ++musicStarts;
  lastSetup = setup;
  return musicAvailable;
}

SongRef NullAudio::LoadSong(const std::string& path) {
  // Songs also fail when music is unavailable, and unlike sounds they are not listed as loaded.
  if (!loadsSucceed || !musicAvailable) return nullptr;
  return std::make_shared<NullSong>(path);
}

void NullAudio::SetSongVolume(Song* song, int volume) {
  if (auto* known = dynamic_cast<NullSong*>(song)) known->volume = volume;
}

void NullAudio::SetSongLooping(Song* song, bool looping) {
  if (auto* known = dynamic_cast<NullSong*>(song)) known->looping = looping;
}

void NullAudio::PlaySong(Song* song) {
  if (auto* known = dynamic_cast<NullSong*>(song)) ++known->plays;
}

}  // namespace platform::headless
