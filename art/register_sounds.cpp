/*
 * Names the clips by number and registers each under that name, with a maker that synthesises it
 * and its length in seconds, known before any sound is made.
 */
#include "art/register_sounds.h"

#include "art/sound_names.h"
#include "art/sounds.h"

namespace tk::art {

namespace sound {
std::string sfxName(int number) { return "sfx/" + std::to_string(number); }
std::string musicName(int track) { return "music/" + std::to_string(track); }
}  // namespace sound

void registerSounds(tw::Resources& res) {
  for (int n = 0; n < sound::sfx::count; ++n) res.addClip(sound::sfxName(n), [n] { return makeEffect(n); }, effectSeconds(n));
  for (int t = 0; t < sound::musicTracks; ++t) res.addClip(sound::musicName(t), [t] { return makeMusic(t); }, musicSeconds(t));
}

}  // namespace tk::art
