// The music: twenty loops written by a small composer from a style per track.
// Tracks 0..17 are dungeon battle loops of different moods, 18 the hub and 19
// the title theme. Each loop is a whole number of bars rendered into a circular
// buffer, so notes and echoes that ring past the end continue at the start and
// the loop point cannot be heard.
#include "art/random.h"
#include "art/sound_names.h"
#include "art/sounds.h"
#include "art/synth.h"

#include <array>
#include <cmath>
#include <vector>

namespace tk::art {
namespace {

using synth::Buffer;
using synth::Instrument;
using synth::Note;
using synth::Wave;

enum class Mode { aeolian, dorian, phrygian, harmonic, ionian, mixolydian };

constexpr std::array<int, 7> intervals(Mode m) {
  switch (m) {
    case Mode::aeolian: return {0, 2, 3, 5, 7, 8, 10};
    case Mode::dorian: return {0, 2, 3, 5, 7, 9, 10};
    case Mode::phrygian: return {0, 1, 3, 5, 7, 8, 10};
    case Mode::harmonic: return {0, 2, 3, 5, 7, 8, 11};
    case Mode::ionian: return {0, 2, 4, 5, 7, 9, 11};
    case Mode::mixolydian: return {0, 2, 4, 5, 7, 9, 10};
  }
  return {0, 2, 3, 5, 7, 8, 10};
}

enum class Groove { none, soft, march, driving, gallop, halftime };

struct Style {
  float bpm;
  int root;  // MIDI note of the bass root
  Mode mode;
  std::array<int, 4> chords;  // scale degrees, one per bar, repeated
  Groove groove;
  Wave lead;
  bool arpeggio;
  float leadCutoff;
  std::uint64_t seed;
};

// Moods run from tense and quick to grim and slow, so a random pick keeps the
// dungeon from sounding the same run after run.
constexpr std::array<Style, sound::musicTracks> styles{{
    {132, 45, Mode::aeolian, {0, 5, 2, 6}, Groove::driving, Wave::square, true, 3000, 101},
    {120, 43, Mode::harmonic, {0, 3, 4, 0}, Groove::march, Wave::saw, false, 2200, 102},
    {144, 40, Mode::phrygian, {0, 1, 0, 6}, Groove::gallop, Wave::square, true, 2600, 103},
    {108, 50, Mode::dorian, {0, 3, 0, 4}, Groove::soft, Wave::triangle, true, 4000, 104},
    {126, 47, Mode::aeolian, {0, 3, 5, 4}, Groove::driving, Wave::saw, false, 1800, 105},
    {96, 41, Mode::harmonic, {0, 5, 3, 4}, Groove::halftime, Wave::square, false, 1600, 106},
    {138, 48, Mode::dorian, {0, 6, 5, 6}, Groove::gallop, Wave::triangle, true, 5000, 107},
    {116, 45, Mode::phrygian, {0, 1, 6, 0}, Groove::march, Wave::square, true, 2400, 108},
    {150, 43, Mode::aeolian, {0, 6, 5, 4}, Groove::driving, Wave::square, true, 3200, 109},
    {100, 46, Mode::aeolian, {0, 2, 3, 4}, Groove::soft, Wave::saw, true, 1400, 110},
    {128, 40, Mode::harmonic, {0, 0, 5, 4}, Groove::driving, Wave::saw, false, 2800, 111},
    {112, 49, Mode::mixolydian, {0, 6, 3, 0}, Groove::march, Wave::square, true, 3500, 112},
    {90, 38, Mode::phrygian, {0, 1, 0, 1}, Groove::halftime, Wave::saw, false, 1200, 113},
    {140, 47, Mode::dorian, {0, 4, 3, 0}, Groove::gallop, Wave::square, false, 3000, 114},
    {122, 42, Mode::aeolian, {5, 6, 0, 0}, Groove::driving, Wave::triangle, true, 4500, 115},
    {104, 44, Mode::harmonic, {0, 3, 1, 4}, Groove::march, Wave::saw, true, 2000, 116},
    {134, 39, Mode::aeolian, {0, 5, 6, 4}, Groove::gallop, Wave::saw, true, 2500, 117},
    {118, 48, Mode::phrygian, {0, 6, 1, 0}, Groove::soft, Wave::square, true, 2200, 118},
    // The hub: an easy, warm tavern tune in the keeper's own hall.
    {96, 50, Mode::dorian, {0, 3, 6, 4}, Groove::soft, Wave::triangle, true, 5000, 218},
    // The title: slow, wide and grand, bells over a deep pad, no drums.
    {72, 45, Mode::aeolian, {0, 5, 3, 4}, Groove::none, Wave::sine, false, 6000, 219},
}};

// Bars per loop: a multiple of four that lands the loop near 30 seconds.
int barsOf(const Style& s) {
  const float barSeconds = 4 * 60.0f / s.bpm;
  const int bars = static_cast<int>(std::lround(30.0f / barSeconds / 4.0f)) * 4;
  return std::max(4, bars);
}

std::size_t samplesOf(const Style& s) {
  return static_cast<std::size_t>(std::lround(static_cast<double>(barsOf(s)) * 4 * 60.0 / s.bpm * synth::sampleRate));
}

struct Scale {
  int root;
  std::array<int, 7> steps;
  float midi(int degree) const {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int index = degree - octave * 7;
    return static_cast<float>(root + 12 * octave + steps[static_cast<std::size_t>(index)]);
  }
};

// A phrase of melody over two bars in eighth notes: chord tones on the strong
// beats, steps of the scale between, rests for breath.
std::vector<Note> phrase(Random& rng, const Scale& scale, int chordA, int chordB, float start, int& degree) {
  static constexpr std::array<std::array<int, 8>, 5> rhythms{{
      {2, 0, 1, 1, 2, 0, 2, 0},  // 2 starts a long note, 1 a short one, 0 holds or rests
      {1, 1, 2, 0, 1, 1, 2, 0},
      {2, 0, 0, 1, 1, 1, 2, 0},
      {1, 0, 1, 1, 2, 0, 0, 0},
      {2, 0, 2, 0, 1, 1, 1, 0},
  }};
  std::vector<Note> notes;
  for (int bar = 0; bar < 2; ++bar) {
    const auto& rhythm = rhythms[static_cast<std::size_t>(rng.below(static_cast<int>(rhythms.size())))];
    const int chord = bar == 0 ? chordA : chordB;
    for (int step = 0; step < 8; ++step) {
      if (rhythm[static_cast<std::size_t>(step)] == 0) continue;
      if (step % 4 == 0) {
        // Strong beat: the nearest tone of the chord.
        const int tones[] = {chord, chord + 2, chord + 4, chord + 7};
        int best = tones[0];
        for (int t : tones)
          if (std::abs(t - degree) < std::abs(best - degree)) best = t;
        degree = best;
      } else {
        degree += std::array{-2, -1, -1, 1, 1, 2}[static_cast<std::size_t>(rng.below(6))];
      }
      degree = std::clamp(degree, 0, 11);
      int length = 1;
      while (step + length < 8 && rhythm[static_cast<std::size_t>(step + length)] == 0 && length < 3) ++length;
      const float beats = static_cast<float>(length) * 0.5f;
      notes.push_back({start + static_cast<float>(bar) * 4 + static_cast<float>(step) * 0.5f, beats * 0.9f,
                       scale.midi(degree) + 24, rhythm[static_cast<std::size_t>(step)] == 2 ? 1.0f : 0.8f});
    }
  }
  return notes;
}

void drums(Buffer& b, Groove groove, int bars, float beat, Random& rng) {
  for (int bar = 0; bar < bars; ++bar) {
    const float t0 = static_cast<float>(bar) * 4 * beat;
    const bool fill = bar % 4 == 3;
    auto at = [&](float beats) { return t0 + beats * beat; };
    switch (groove) {
      case Groove::none: break;
      case Groove::soft:
        b.kick(at(0), 0.6f);
        b.kick(at(2.5f), 0.4f);
        for (int i = 0; i < 4; ++i) b.hat(at(static_cast<float>(i) + 0.5f), 0.5f, false, rng.next());
        b.snare(at(3), fill ? 0.5f : 0.3f, rng.next());
        break;
      case Groove::march:
        for (int i = 0; i < 4; ++i) b.kick(at(static_cast<float>(i)), i % 2 == 0 ? 0.9f : 0.5f);
        b.snare(at(1), 0.7f, rng.next());
        b.snare(at(3), 0.7f, rng.next());
        b.snare(at(3.5f), fill ? 0.6f : 0.25f, rng.next());
        for (int i = 0; i < 8; ++i) b.hat(at(static_cast<float>(i) * 0.5f), 0.6f, false, rng.next());
        break;
      case Groove::driving:
        b.kick(at(0), 1);
        b.kick(at(1.5f), 0.7f);
        b.kick(at(2), 0.9f);
        b.snare(at(1), 0.8f, rng.next());
        b.snare(at(3), 0.8f, rng.next());
        for (int i = 0; i < 8; ++i) b.hat(at(static_cast<float>(i) * 0.5f), i % 2 ? 0.5f : 0.8f, i == 7 && fill, rng.next());
        if (fill)
          for (float f : {3.25f, 3.5f, 3.75f}) b.snare(at(f), 0.5f, rng.next());
        break;
      case Groove::gallop:
        for (int i = 0; i < 4; ++i) {
          b.kick(at(static_cast<float>(i)), 0.9f);
          b.kick(at(static_cast<float>(i) + 0.75f), 0.5f);
        }
        b.snare(at(1), 0.7f, rng.next());
        b.snare(at(3), 0.7f, rng.next());
        for (int i = 0; i < 16; ++i) b.hat(at(static_cast<float>(i) * 0.25f), i % 4 == 0 ? 0.7f : 0.35f, false, rng.next());
        break;
      case Groove::halftime:
        b.kick(at(0), 1);
        b.kick(at(0.75f), 0.5f);
        b.snare(at(2), 0.9f, rng.next());
        for (int i = 0; i < 4; ++i) b.hat(at(static_cast<float>(i)), 0.5f, i == 3, rng.next());
        break;
    }
  }
}

tw::SoundData compose(const Style& s) {
  Random rng(s.seed);
  const Scale scale{s.root, intervals(s.mode)};
  const int bars = barsOf(s);
  const float beat = 60.0f / s.bpm;
  Buffer b(samplesOf(s), true);
  const bool title = s.groove == Groove::none;

  // Pad: the chord of each bar, held, soft and wide.
  Instrument pad{title ? Wave::saw : Wave::triangle, {0.3f, 0.5f, 0.7f, 0.6f}, title ? 0.09f : 0.07f, 0.5f, title ? 1400.0f : 0};
  pad.detuneCents = 9;
  std::vector<Note> padNotes, bassNotes, arpNotes, leadNotes;
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = s.chords[static_cast<std::size_t>(bar % 4)];
    const float t = static_cast<float>(bar) * 4;
    for (int k : {0, 2, 4}) padNotes.push_back({t, 3.8f, scale.midi(chord + k) + 12, 0.8f});
    // Bass: roots and fifths on the groove.
    const float root = scale.midi(chord), fifth = scale.midi(chord + 4);
    if (title) {
      bassNotes.push_back({t, 3.9f, root, 1});
    } else if (s.groove == Groove::gallop || s.groove == Groove::driving) {
      for (int i = 0; i < 8; ++i) bassNotes.push_back({t + static_cast<float>(i) * 0.5f, 0.4f, i == 6 ? fifth : root, i % 2 ? 0.7f : 1.0f});
    } else {
      bassNotes.push_back({t, 1.4f, root, 1});
      bassNotes.push_back({t + 1.5f, 0.4f, root, 0.7f});
      bassNotes.push_back({t + 2, 1.4f, fifth, 0.9f});
      bassNotes.push_back({t + 3.5f, 0.4f, root + 12, 0.6f});
    }
    if (s.arpeggio)
      for (int i = 0; i < 8; ++i) {
        const int order[] = {0, 2, 4, 7, 4, 2, 0, 2};
        arpNotes.push_back({t + static_cast<float>(i) * 0.5f, 0.35f, scale.midi(chord + order[i]) + 12, i % 2 ? 0.6f : 0.85f});
      }
  }
  // Melody: phrase A, its echo, phrase B, A again; repeated to fill the loop.
  int degree = 7;
  Random melodyRng(s.seed * 31 + 7);
  const auto a = phrase(melodyRng, scale, s.chords[0], s.chords[1], 0, degree);
  const auto bPhrase = phrase(melodyRng, scale, s.chords[2], s.chords[3], 0, degree);
  for (int section = 0; section * 2 < bars; ++section) {
    const auto& src = section % 4 == 1 || section % 4 == 3 ? bPhrase : a;
    const float offset = static_cast<float>(section) * 8;
    // The second half of every loop sits an octave lower on the even sections for contrast.
    const float shift = (section * 2 >= bars / 2 && section % 2 == 0 && !title) ? -12.0f : 0.0f;
    for (Note n : src) {
      n.start += offset;
      n.midi += shift;
      leadNotes.push_back(n);
    }
  }

  Instrument bass{s.groove == Groove::soft ? Wave::triangle : Wave::saw, {0.005f, 0.2f, 0.6f, 0.08f}, 0.28f, 0.5f, 500};
  bass.sub = 0.6f;
  Instrument arp{Wave::square, {0.003f, 0.12f, 0.2f, 0.06f}, 0.07f, 0.25f, s.leadCutoff * 0.8f};
  Instrument lead{s.lead, {0.01f, 0.15f, 0.65f, 0.12f}, 0.16f, 0.3f, s.leadCutoff};
  lead.vibratoHz = 5.5f;
  lead.vibratoSemitones = 0.12f;
  if (title) {
    lead = Instrument{Wave::sine, {0.003f, 1.2f, 0.0f, 0.4f}, 0.3f};
    lead.detuneCents = 1200 + 702;  // bell
  }

  b.play(pad, padNotes, beat, 0, rng.next());
  b.play(bass, bassNotes, beat, 0, rng.next());
  b.play(arp, arpNotes, beat, 0, rng.next());
  b.play(lead, leadNotes, beat, 0, rng.next());
  drums(b, s.groove, bars, beat, rng);
  // The dungeon's own room tone: an echo a dotted eighth behind.
  b.echo(beat * 0.75f, 0.35f, title ? 0.45f : 0.25f);
  b.lowPass(7000);
  // Every track at one loudness over its whole loop, so a change of room
  // after a defeat never jumps the volume.
  return b.toSoundAtLoudness(musicLoudnessDb, static_cast<float>(b.size()) / synth::sampleRate);
}

const Style& styleOf(int track) { return styles[static_cast<std::size_t>(std::clamp(track, 0, sound::musicTracks - 1))]; }

}  // namespace

float musicSeconds(int track) { return static_cast<float>(samplesOf(styleOf(track))) / synth::sampleRate; }
tw::SoundData makeMusic(int track) { return compose(styleOf(track)); }

}  // namespace tk::art
