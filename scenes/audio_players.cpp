#include "scenes/audio_players.h"

#include <string>

#include "art/sound_names.h"
#include "platform/engine.h"
#include "platform/present/audio_channel.h"
#include "shell/music_player.h"
#include "shell/sound_effects.h"

namespace tk {

void addAudioPlayers(tw::Engine& e) {
  auto& music = e.createObject("MusicPlayer");
  auto& channel = music.addComponent<tw::AudioChannel>();
  channel.loop = true;
  channel.volume = 0.8f;
  auto& mc = music.addComponent<MusicPlayer>();
  for (int i = 0; i < art::sound::musicTracks; ++i) mc.musicTracks.push_back(art::sound::musicName(i));

  // Every effect the art makes, not only the ones the rules play by number:
  // hits, strikes, falls, level-ups and the rest have moments of their own.
  auto& sfx = e.createObject("SoundPlayer");
  auto& sc = sfx.addComponent<SoundEffects>();
  for (int i = 0; i < art::sound::sfx::count; ++i) sc.sfxClips.push_back(art::sound::sfxName(i));
}

}  // namespace tk
