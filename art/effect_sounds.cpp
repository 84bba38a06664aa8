// The sound effects: short, bright and readable over the music. Each one is a
// few notes or sweeps; pitch falls mean loss, rises mean gain.
#include "art/sound_names.h"
#include "art/sounds.h"
#include "art/synth.h"

#include <array>
#include <cmath>
#include <functional>

namespace tk::art {
namespace {

using synth::Buffer;
using synth::Instrument;
using synth::Note;
using synth::Wave;
using synth::noteHz;

Instrument bell() {
  Instrument i{Wave::sine, {0.002f, 0.25f, 0.0f, 0.05f}, 0.45f};
  i.detuneCents = 1200 + 702;  // a twelfth above: the glassy partial
  return i;
}
Instrument pluck(Wave w = Wave::triangle) { return Instrument{w, {0.002f, 0.12f, 0.0f, 0.03f}, 0.4f}; }
Instrument zap(float slide, float cutoff = 0) {
  Instrument i{Wave::square, {0.002f, 0.1f, 0.4f, 0.08f}, 0.3f, 0.3f, cutoff};
  i.slideSemitones = slide;
  return i;
}
Instrument whoosh(float cutoff, float sweep) {
  Instrument i{Wave::noise, {0.05f, 0.1f, 0.6f, 0.12f}, 0.5f, 0.5f, cutoff};
  i.cutoffSweep = sweep;
  return i;
}

void arpeggio(Buffer& b, const Instrument& ins, std::initializer_list<float> midis, float step, float hold, float start = 0) {
  float t = start;
  for (float m : midis) {
    b.note(ins, t, hold, noteHz(m));
    t += step;
  }
}

struct Effect {
  float seconds;
  std::function<void(Buffer&)> paint;
};

const std::array<Effect, sound::sfx::count>& effects() {
  static const std::array<Effect, sound::sfx::count> table{{
      // 0 upgrade: two hammer clinks and a rising sparkle.
      {0.7f, [](Buffer& b) {
         Instrument clink{Wave::square, {0.001f, 0.06f, 0, 0.02f}, 0.35f, 0.2f, 3000};
         b.note(clink, 0.0f, 0.05f, noteHz(84));
         b.note(clink, 0.12f, 0.05f, noteHz(86));
         b.note(whoosh(900, 0.3f), 0.0f, 0.05f, 1, 0.6f);
         arpeggio(b, bell(), {79, 83, 86, 91}, 0.07f, 0.1f, 0.24f);
       }},
      // 1 revive: a slow hopeful rise.
      {1.2f, [](Buffer& b) {
         Instrument pad{Wave::saw, {0.15f, 0.3f, 0.6f, 0.4f}, 0.25f, 0.5f, 1800};
         pad.detuneCents = 8;
         b.note(pad, 0, 0.8f, noteHz(60));
         b.note(pad, 0.1f, 0.7f, noteHz(64));
         b.note(pad, 0.2f, 0.6f, noteHz(67));
         arpeggio(b, bell(), {72, 76, 79, 84}, 0.12f, 0.2f, 0.3f);
       }},
      // 2 celebrate: a little fanfare over tinkling coins.
      {1.1f, [](Buffer& b) {
         Instrument brass{Wave::saw, {0.01f, 0.1f, 0.7f, 0.12f}, 0.3f, 0.5f, 2600};
         const Note fanfare[] = {{0, 0.5f, 72}, {0.5f, 0.5f, 76}, {1, 0.5f, 79}, {1.5f, 2, 84}};
         b.play(brass, fanfare, 0.12f);
         arpeggio(b, bell(), {91, 96, 93, 98, 95, 100}, 0.09f, 0.05f, 0.45f);
       }},
      // 3 merge: a soft, round thump.
      {0.3f, [](Buffer& b) {
         Instrument thump{Wave::sine, {0.002f, 0.15f, 0, 0.05f}, 0.7f};
         thump.slideSemitones = -12;
         b.note(thump, 0, 0.15f, noteHz(52));
         b.note(whoosh(1200, 0.4f), 0, 0.04f, 1, 0.4f);
       }},
      // 4 hit: a crunchy slap on the adventurer.
      {0.35f, [](Buffer& b) {
         b.note(whoosh(4000, 0.15f), 0, 0.06f, 1, 0.9f);
         Instrument crunch{Wave::square, {0.001f, 0.12f, 0, 0.04f}, 0.4f, 0.25f, 1800};
         crunch.slideSemitones = -14;
         b.note(crunch, 0, 0.12f, noteHz(57));
         b.kick(0, 0.6f);
       }},
      // 5 close panel: a short falling slide.
      {0.3f, [](Buffer& b) {
         b.note(zap(-7, 2400), 0, 0.12f, noteHz(76));
         b.note(whoosh(1500, 0.5f), 0, 0.08f, 1, 0.3f);
       }},
      // 6 title button: a crisp double click.
      {0.2f, [](Buffer& b) {
         b.note(pluck(Wave::square), 0, 0.02f, noteHz(88), 0.7f);
         b.note(pluck(), 0.04f, 0.04f, noteHz(81));
       }},
      // 7 merge chime: the bright answer to the thump.
      {0.45f, [](Buffer& b) { arpeggio(b, bell(), {84, 91}, 0.06f, 0.08f); }},
      // 8 attack: a sword swish and a heavy impact on the keeper.
      {0.5f, [](Buffer& b) {
         b.note(whoosh(5000, 0.2f), 0, 0.12f, 1, 0.7f);
         Instrument impact{Wave::saw, {0.001f, 0.2f, 0, 0.05f}, 0.35f, 0.5f, 900};
         impact.slideSemitones = -10;
         b.note(impact, 0.12f, 0.2f, noteHz(45));
         b.kick(0.12f, 1);
       }},
      // 9 open panel: a rising slide with a soft breath.
      {0.3f, [](Buffer& b) {
         b.note(zap(7, 2400), 0, 0.12f, noteHz(69));
         b.note(whoosh(800, 3), 0, 0.1f, 1, 0.3f);
       }},
      // 10 level up: a bright major run and a held chord.
      {1.3f, [](Buffer& b) {
         Instrument lead{Wave::square, {0.005f, 0.08f, 0.6f, 0.2f}, 0.25f, 0.25f, 3500};
         const Note run[] = {{0, 1, 67}, {1, 1, 72}, {2, 1, 76}, {3, 1, 79}, {4, 4, 84}};
         b.play(lead, run, 0.08f);
         Instrument pad{Wave::saw, {0.05f, 0.3f, 0.5f, 0.35f}, 0.18f, 0.5f, 2000};
         pad.detuneCents = 10;
         for (float m : {60.0f, 64.0f, 67.0f, 72.0f}) b.note(pad, 0.32f, 0.5f, noteHz(m));
       }},
      // 11 swipe: a quick airy swish.
      {0.22f, [](Buffer& b) { b.note(whoosh(1200, 4), 0, 0.1f, 1, 0.8f); }},
      // 12 stat point: a cheerful blip up.
      {0.25f, [](Buffer& b) {
         b.note(pluck(Wave::square), 0, 0.04f, noteHz(76));
         b.note(pluck(Wave::square), 0.06f, 0.06f, noteHz(83));
       }},
      // 13 roulette tick: a tiny wooden tock.
      {0.08f, [](Buffer& b) {
         Instrument tock{Wave::sine, {0.001f, 0.03f, 0, 0.01f}, 0.6f};
         tock.slideSemitones = -5;
         b.note(tock, 0, 0.03f, noteHz(84));
       }},
      // 14 scene change: a deep gong with a long swell of air.
      {1.4f, [](Buffer& b) {
         Instrument gong{Wave::sine, {0.005f, 1.2f, 0, 0.1f}, 0.5f};
         gong.detuneCents = 1200 + 386;
         gong.vibratoHz = 5;
         gong.vibratoSemitones = 0.08f;
         b.note(gong, 0, 1.2f, noteHz(43));
         b.note(whoosh(600, 4), 0, 0.9f, 1, 0.4f);
       }},
      // 15 coin: the classic two-note ding.
      {0.35f, [](Buffer& b) {
         Instrument ding{Wave::square, {0.001f, 0.05f, 0.5f, 0.15f}, 0.25f, 0.25f, 5000};
         b.note(ding, 0, 0.05f, noteHz(83));
         b.note(ding, 0.06f, 0.12f, noteHz(88));
       }},
      // 16 gem: a glassy sparkle.
      {0.6f, [](Buffer& b) { arpeggio(b, bell(), {88, 95, 92, 100}, 0.05f, 0.06f); }},
      // 17 fireball: a roaring whoosh with a low burn.
      {0.9f, [](Buffer& b) {
         b.note(whoosh(600, 5), 0, 0.5f, 1, 1);
         Instrument burn{Wave::saw, {0.02f, 0.3f, 0.3f, 0.3f}, 0.3f, 0.5f, 500};
         burn.slideSemitones = -7;
         b.note(burn, 0, 0.5f, noteHz(40));
       }},
      // 18 freeze: icy high shimmer falling in steps.
      {0.9f, [](Buffer& b) {
         Instrument ice = bell();
         ice.vibratoHz = 14;
         ice.vibratoSemitones = 0.3f;
         arpeggio(b, ice, {100, 96, 93, 88, 84}, 0.08f, 0.12f);
         b.note(whoosh(7000, 0.3f), 0, 0.3f, 1, 0.25f);
       }},
      // 19 heal: a warm rising chord with a shimmer.
      {1.0f, [](Buffer& b) {
         Instrument warm{Wave::triangle, {0.08f, 0.3f, 0.6f, 0.3f}, 0.35f};
         warm.vibratoHz = 5;
         warm.vibratoSemitones = 0.1f;
         for (int i = 0; i < 3; ++i) b.note(warm, 0.08f * static_cast<float>(i), 0.5f, noteHz(std::array{65.0f, 69.0f, 72.0f}[i]));
         arpeggio(b, bell(), {84, 89, 93}, 0.1f, 0.1f, 0.3f);
       }},
      // 20 error: a low double buzz.
      {0.35f, [](Buffer& b) {
         Instrument buzz{Wave::square, {0.002f, 0.05f, 0.8f, 0.03f}, 0.25f, 0.5f, 1400};
         b.note(buzz, 0, 0.09f, noteHz(45));
         b.note(buzz, 0.14f, 0.12f, noteHz(44));
       }},
      // 21 defeat: a slow minor descent into the dark.
      {2.2f, [](Buffer& b) {
         Instrument lament{Wave::saw, {0.05f, 0.3f, 0.6f, 0.5f}, 0.3f, 0.5f, 1500};
         lament.detuneCents = 12;
         lament.vibratoHz = 4.5f;
         lament.vibratoSemitones = 0.1f;
         const Note fall[] = {{0, 1, 67}, {1, 1, 63}, {2, 1, 62}, {3, 3, 55}};
         b.play(lament, fall, 0.3f);
         b.note(Instrument{Wave::sine, {0.1f, 1.0f, 0.5f, 0.6f}, 0.4f}, 0.9f, 0.8f, noteHz(31));
       }},
      // 22 boss arrives: drums and a menacing low brass stab.
      {1.6f, [](Buffer& b) {
         for (float t : {0.0f, 0.18f, 0.36f}) b.kick(t, 1);
         b.snare(0.54f, 1);
         Instrument brass{Wave::saw, {0.02f, 0.4f, 0.6f, 0.4f}, 0.3f, 0.5f, 900};
         brass.detuneCents = 14;
         brass.sub = 0.5f;
         for (float m : {38.0f, 44.0f, 50.0f}) b.note(brass, 0.54f, 0.6f, noteHz(m));
       }},
      // 23 dialog blip: one short soft syllable.
      {0.06f, [](Buffer& b) { b.note(Instrument{Wave::square, {0.002f, 0.03f, 0.3f, 0.01f}, 0.3f, 0.25f, 2200}, 0, 0.03f, noteHz(74)); }},
      // 24 adventurer falls: a bumbling tumble down and a thud.
      {0.8f, [](Buffer& b) {
         arpeggio(b, pluck(Wave::square), {72, 69, 65, 62, 57}, 0.07f, 0.05f);
         b.kick(0.38f, 0.9f);
         b.note(whoosh(900, 0.4f), 0.38f, 0.08f, 1, 0.5f);
       }},
      // 25 heartbeat: lub-dub, then quiet until the next beat; looped while
      // the keeper is near death, in step with the red edge.
      {1.1f, [](Buffer& b) {
         Instrument beat{Wave::sine, {0.004f, 0.11f, 0, 0.04f}, 0.8f};
         beat.slideSemitones = -7;
         beat.sub = 0.4f;
         b.note(beat, 0.0f, 0.1f, noteHz(36));
         b.note(beat, 0.24f, 0.08f, noteHz(34), 0.7f);
         b.note(whoosh(300, 0.5f), 0.0f, 0.03f, 1, 0.25f);
       }},
  }};
  return table;
}

int clampNumber(int number) { return number >= 0 && number < sound::sfx::count ? number : sound::sfx::upgrade; }

}  // namespace

float effectSeconds(int number) {
  // Rounded to whole samples, so the length registered is the length made.
  const float seconds = effects()[static_cast<std::size_t>(clampNumber(number))].seconds;
  return static_cast<float>(std::lround(seconds * synth::sampleRate)) / synth::sampleRate;
}

tw::SoundData makeEffect(int number) {
  const Effect& e = effects()[static_cast<std::size_t>(clampNumber(number))];
  Buffer b(e.seconds, false);
  e.paint(b);
  // Faded, evened out, and faded again: what the first fade cuts from a hit
  // at the very start shifts the mean, and the offset taken out after it moves
  // the ends off rest by that little.
  b.fadeEdges(0.004f);
  b.removeOffset();
  b.fadeEdges(0.004f);
  // Every effect at one loudness, so none shouts over the others (a buzz at
  // the peak of a bell is far louder than the bell) and the music sits under all.
  return b.toSoundAtLoudness(effectLoudnessDb, effectLoudnessWindow);
}

}  // namespace tk::art
