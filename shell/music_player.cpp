#include "shell/music_player.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

namespace tk {

void MusicPlayer::onStarted() {
  audioPlayer = gameObject().getComponent<tw::AudioChannel>();
  if (!audioPlayer) audioPlayer = &gameObject().addComponent<tw::AudioChannel>();
  vol = audioPlayer->volume;
}

void MusicPlayer::switchTrack(int newTrack, TrackChange how) {
  if (newTrack == currentTrack) return;
  currentTrack = newTrack;
  const bool known = newTrack >= 0 && static_cast<std::size_t>(newTrack) < musicTracks.size() &&
                     !musicTracks[static_cast<std::size_t>(newTrack)].empty();
  if (!known) {
    tw::log::warning("Music Track " + std::to_string(newTrack) + " is beyond array length of " +
                     std::to_string(musicTracks.size()) + " or null. Playing default track 1.");
    // currentTrack is already set, so a missing track 1 cannot send this round again.
    switchTrack(1, TrackChange::fade);
    return;
  }
  // A new request takes over from a fade under way: two fades stepping one
  // volume against each other would pile up for as long as the game runs.
  if (fade_ != 0) stopSequence(std::exchange(fade_, 0));
  if (how == TrackChange::hardCut) {
    playNow(newTrack);
    return;
  }
  // Nothing to fade out of (the first track of a fresh board): it starts at once.
  if (!audioPlayer || !audioPlayer->isPlaying()) {
    if (audioPlayer) audioPlayer->volume = vol;
    playNow(newTrack);
    return;
  }
  fade_ = startSequence(fadeTo(newTrack));
}

void MusicPlayer::playNow(int track) {
  if (!audioPlayer) return;
  audioPlayer->stop();
  audioPlayer->clip = musicTracks[static_cast<std::size_t>(track)];
  audioPlayer->play();
}

tw::Sequence MusicPlayer::fadeTo(int track) {
  if (!audioPlayer) co_return;
  while (audioPlayer->volume > 0.0f) {
    audioPlayer->volume = std::max(0.0f, audioPlayer->volume - fadeStep);
    co_await tw::seconds(fadeInterval);
  }
  playNow(track);
  while (audioPlayer->volume < vol) {
    audioPlayer->volume = std::min(vol, audioPlayer->volume + fadeStep);
    co_await tw::seconds(fadeInterval);
  }
  fade_ = 0;
}

void MusicPlayer::playRandomTrack(TrackChange how) {
  switchTrack(engine().random().range(0, static_cast<int>(musicTracks.size())), how);
}

void MusicPlayer::setVolume(float newVol) {
  if (audioPlayer) audioPlayer->volume = newVol;
  vol = newVol;
}

}  // namespace tk
