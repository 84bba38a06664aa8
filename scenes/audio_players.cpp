#include "scenes/audio_players.h"

#include <string>

#include "platform/engine.h"
#include "platform/present/audio_channel.h"
#include "shell/music_player.h"
#include "shell/sound_effects.h"

namespace tk {
namespace {
constexpr int musicTrackCount = 20;  // 18 is the hub's, 19 the title's
constexpr int soundCount = 15;       // 0 .. 14
}  // namespace

void addAudioPlayers(tw::Engine& e) {
  auto& music = e.createObject("MusicPlayer");
  auto& channel = music.addComponent<tw::AudioChannel>();
  channel.loop = true;
  channel.volume = 0.8f;
  auto& mc = music.addComponent<MusicPlayer>();
  for (int i = 0; i < musicTrackCount; ++i) mc.musicTracks.push_back("music/" + std::to_string(i));

  auto& sfx = e.createObject("SoundPlayer");
  sfx.addComponent<tw::AudioChannel>();
  auto& sc = sfx.addComponent<SoundEffects>();
  for (int i = 0; i < soundCount; ++i) sc.sfxClips.push_back("sfx/" + std::to_string(i));
}

}  // namespace tk
