// The music and sound players: requests, fades, fallbacks and the one copy kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/present/audio_channel.h"
#include "shell/music_player.h"
#include "shell/sound_effects.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {
namespace {

class AudioTest : public EngineTest {
 protected:
  tk::MusicPlayer& addMusic(int tracks, float volume = 0.8f) {
    auto& o = engine().createObject("Music");
    o.addComponent<tw::AudioChannel>().volume = volume;
    auto& m = o.addComponent<tk::MusicPlayer>();
    for (int i = 0; i < tracks; ++i) m.musicTracks.push_back("music/" + std::to_string(i));
    return m;
  }
  tk::SoundEffects& addSounds(int clips) {
    auto& o = engine().createObject("Sounds");
    o.addComponent<tw::AudioChannel>();
    auto& s = o.addComponent<tk::SoundEffects>();
    for (int i = 0; i < clips; ++i) s.sfxClips.push_back("sfx/" + std::to_string(i));
    return s;
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(AudioTest, HardCutPlaysAtOnceAndTheSameTrackIsNotRestarted) {
  auto& m = addMusic(20);
  frames(1);
  m.switchTrack(19, tk::TrackChange::hardCut);
  EXPECT_EQ(m.audioPlayer->clip, "music/19");
  EXPECT_TRUE(m.audioPlayer->isPlaying());
  const auto plays = m.audioPlayer->playCount();
  m.switchTrack(19, tk::TrackChange::hardCut);
  m.switchTrack(19, tk::TrackChange::fade);
  seconds(9);
  EXPECT_EQ(m.audioPlayer->playCount(), plays);
  EXPECT_FLOAT_EQ(m.audioPlayer->volume, 0.8f);
}

TEST_F(AudioTest, FadeGoesDownSwitchesAndComesBackToTheVolume) {
  auto& m = addMusic(20);
  frames(1);
  m.switchTrack(3, tk::TrackChange::hardCut);
  m.switchTrack(18, tk::TrackChange::fade);
  seconds(1.0f);
  EXPECT_EQ(m.audioPlayer->clip, "music/3");
  EXPECT_LT(m.audioPlayer->volume, 0.8f);
  // 0.8 down by 0.02 every 0.08 s: 3.2 s out, as long again back in.
  seconds(2.5f);
  EXPECT_EQ(m.audioPlayer->clip, "music/18");
  EXPECT_LT(m.audioPlayer->volume, 0.1f);
  seconds(3.4f);
  EXPECT_FLOAT_EQ(m.audioPlayer->volume, 0.8f);
  EXPECT_EQ(m.runningSequences(), 0u);
}

// Every board start and every fourth defeat asks for a fade; they used to pile
// up, each stepping the volume against the others.
TEST_F(AudioTest, ANewFadeTakesOverFromTheOneUnderWay) {
  auto& m = addMusic(20);
  frames(1);
  m.switchTrack(3, tk::TrackChange::hardCut);
  for (int track : {5, 7, 9, 11}) {
    m.switchTrack(track, tk::TrackChange::fade);
    seconds(0.5f);
    EXPECT_LE(m.runningSequences(), 1u);
  }
  seconds(10.0f);
  EXPECT_EQ(m.audioPlayer->clip, "music/11");
  EXPECT_FLOAT_EQ(m.audioPlayer->volume, 0.8f);
  EXPECT_EQ(m.runningSequences(), 0u);
}

TEST_F(AudioTest, AFadeWithNothingPlayingStartsTheTrackAtOnce) {
  auto& m = addMusic(20);
  frames(1);
  m.switchTrack(6, tk::TrackChange::fade);
  EXPECT_EQ(m.audioPlayer->clip, "music/6");
  EXPECT_TRUE(m.audioPlayer->isPlaying());
  EXPECT_FLOAT_EQ(m.audioPlayer->volume, 0.8f);
}

TEST_F(AudioTest, TrackBeyondTheListWarnsAndFadesToTrackOne) {
  auto& m = addMusic(20);
  frames(1);
  tw::log::Capture log;
  m.switchTrack(25, tk::TrackChange::hardCut);
  EXPECT_TRUE(log.contains(tw::log::Level::warning, "Music Track 25 is beyond array length of 20 or null. Playing default track 1."));
  seconds(4);
  EXPECT_EQ(m.audioPlayer->clip, "music/1");
  EXPECT_EQ(m.currentTrack, 1);
}

TEST_F(AudioTest, NegativeTrackFallsBackLikeOneBeyondTheList) {
  auto& m = addMusic(20);
  frames(1);
  tw::log::Capture log;
  m.switchTrack(-3, tk::TrackChange::hardCut);
  EXPECT_TRUE(log.contains(tw::log::Level::warning, "Music Track -3 is beyond array length of 20 or null. Playing default track 1."));
  seconds(4);
  EXPECT_EQ(m.audioPlayer->clip, "music/1");
}

TEST_F(AudioTest, FirstRequestOfTrackZeroPlays) {
  auto& m = addMusic(20);
  frames(1);
  m.switchTrack(0, tk::TrackChange::hardCut);
  EXPECT_EQ(m.audioPlayer->clip, "music/0");
}

TEST_F(AudioTest, VolumeAdjustSetsTheChannelAndTheFadesTarget) {
  auto& m = addMusic(20);
  frames(1);
  m.setVolume(0.3f);
  EXPECT_FLOAT_EQ(m.audioPlayer->volume, 0.3f);
  m.switchTrack(4, tk::TrackChange::fade);
  seconds(4);
  EXPECT_FLOAT_EQ(m.audioPlayer->volume, 0.3f);
}

TEST_F(AudioTest, LaterCopiesRemoveThemselvesAndTheFirstPlaysOn) {
  auto& first = addMusic(20);
  auto& firstSounds = addSounds(15);
  frames(1);
  first.switchTrack(19, tk::TrackChange::hardCut);
  addMusic(20);
  addSounds(15);
  frames(2);
  EXPECT_EQ(tk::MusicPlayer::instance(), &first);
  EXPECT_EQ(tk::SoundEffects::instance(), &firstSounds);
  EXPECT_EQ(engine().findObjectsOfType<tk::MusicPlayer>().size(), 1u);
  EXPECT_EQ(engine().findObjectsOfType<tk::SoundEffects>().size(), 1u);
  EXPECT_TRUE(first.audioPlayer->isPlaying());
}

struct SoundCase {
  int number;
  const char* clip;
};

class Sound : public AudioTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(Sound, PlaysItsClipOrSoundZero) {
  auto& s = addSounds(15);
  s.sfxClips[5].clear();  // a number with no clip
  frames(1);
  s.play(GetParam().number);
  EXPECT_EQ(s.sfxTrack->clip, GetParam().clip);
  EXPECT_GE(s.sfxTrack->pitch, 0.85f);
  EXPECT_LE(s.sfxTrack->pitch, 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Sound,
                         ::testing::Values(SoundCase{11, "sfx/11"}, SoundCase{14, "sfx/14"}, SoundCase{15, "sfx/0"},
                                           SoundCase{40, "sfx/0"}, SoundCase{-1, "sfx/0"}, SoundCase{5, "sfx/0"}));

// The sounds of one moment play together: the merge's thump goes on under its
// chime, and a sound only ever cuts another when every voice is busy.
TEST_F(AudioTest, SoundsShareAPoolOfVoicesAndTheOldestGivesWay) {
  auto& s = addSounds(15);
  // Clips of a known length, so a voice falls free when its sound ends.
  for (int i = 0; i < 15; ++i) engine().resources().addClip("sfx/" + std::to_string(i), [] { return tw::SoundData{}; }, 0.5f);
  frames(1);
  ASSERT_EQ(s.voices().size(), tk::SoundEffects::voiceCount);
  s.play(3);
  s.play(7);
  auto playing = [&s](const std::string& clip) {
    return std::count_if(s.voices().begin(), s.voices().end(), [&](auto* v) { return v->isPlaying() && v->clip == clip; });
  };
  EXPECT_EQ(playing("sfx/3"), 1) << "the thump is not cut by the chime";
  EXPECT_EQ(playing("sfx/7"), 1);

  seconds(0.6f);  // both over: their voices are free again
  for (int i = 0; i < static_cast<int>(tk::SoundEffects::voiceCount); ++i) {
    s.play(i);
    frames(1);
  }
  s.play(12);  // one more than the voices: the first of them, the oldest, gives way
  EXPECT_EQ(playing("sfx/0"), 0);
  EXPECT_EQ(playing("sfx/12"), 1);
  for (int i = 1; i < static_cast<int>(tk::SoundEffects::voiceCount); ++i) EXPECT_EQ(playing("sfx/" + std::to_string(i)), 1) << i;
  EXPECT_EQ(s.recentSounds().back(), 12);
}

// Every merge of an instant move plays in the same moment: a voice stopped by
// anyone else in that moment is free at once for the next sound, and one left
// playing is never taken while another is silent.
TEST_F(AudioTest, AVoiceStoppedInTheSameMomentIsTheNextOneTaken) {
  auto& s = addSounds(15);
  for (int i = 0; i < 15; ++i) engine().resources().addClip("sfx/" + std::to_string(i), [] { return tw::SoundData{}; }, 0.5f);
  frames(1);
  for (int i = 0; i < static_cast<int>(tk::SoundEffects::voiceCount); ++i) s.play(i);
  for (std::size_t i = 0; i < s.voices().size(); ++i) EXPECT_EQ(s.voices()[i]->clip, "sfx/" + std::to_string(i)) << "each sound its own voice";
  s.voices()[3]->stop();
  s.play(12);
  EXPECT_EQ(s.sfxTrack, s.voices()[3]);
  s.play(13);  // every voice busy, all started in this moment: the first gives way
  EXPECT_EQ(s.sfxTrack, s.voices()[0]);
  EXPECT_TRUE(s.voices()[3]->isPlaying());
  EXPECT_EQ(s.voices()[3]->clip, "sfx/12");
}

// The player keeps what it found out about its voices for the sounds of one
// moment; whatever anyone else starts or stops in that moment counts at once
// (a voice stopped is the next one taken, a voice started again is not), and
// once the clock moves a sound that has ended frees its voice. The same with
// more voices than the player keeps track of in one word.
TEST_F(AudioTest, WhatOthersStartAndStopInOneMomentDecidesTheNextVoice) {
  for (const std::size_t channels : {tk::SoundEffects::voiceCount, std::size_t{33}}) {
    SCOPED_TRACE(channels);
    auto& o = engine().createObject("Sounds");
    for (std::size_t i = 0; i < channels; ++i) o.addComponent<tw::AudioChannel>();
    auto& s = o.addComponent<tk::SoundEffects>();
    for (int i = 0; i < 3; ++i) {
      s.sfxClips.push_back("sfx/" + std::to_string(i));
      engine().resources().addClip(s.sfxClips.back(), [] { return tw::SoundData{}; }, i == 0 ? 0.5f : 3.0f);
    }
    frames(1);
    const auto& v = s.voices();
    ASSERT_EQ(v.size(), channels);
    for (std::size_t i = 0; i + 1 < channels; ++i) s.play(1);
    s.play(0);  // the short one, on the last voice
    EXPECT_EQ(s.sfxTrack, v.back());
    s.play(2);  // every voice busy, all started in this moment: the first gives way
    EXPECT_EQ(s.sfxTrack, v[0]);
    v[3]->stop();
    v[4]->stop();
    v[3]->play();
    s.play(2);
    EXPECT_EQ(s.sfxTrack, v[4]) << "the voice started again is busy, the one stopped is free";
    seconds(1.0f);
    s.play(2);
    EXPECT_EQ(s.sfxTrack, v.back()) << "its short sound is over";
    engine().destroy(o);
    frames(1);
  }
}

// With every voice busy, the sounds of one moment take the voices that have
// played longest, one after another: the voice a sound has just started has
// played least. The voices here start far enough apart that no pitch can
// change their order.
TEST_F(AudioTest, TheSoundsOfOneMomentTakeTheLongestPlayingVoicesInTurn) {
  auto& s = addSounds(2);
  for (int i = 0; i < 2; ++i) engine().resources().addClip("sfx/" + std::to_string(i), [] { return tw::SoundData{}; }, 3.0f);
  frames(1);
  for (const int wait : {60, 30, 15, 7, 4, 4}) {
    s.play(1);
    frames(wait);
  }
  std::vector<tw::AudioChannel*> taken;
  for (int i = 0; i < 4; ++i) {
    s.play(0);
    taken.push_back(s.sfxTrack);
  }
  const auto& v = s.voices();
  EXPECT_EQ(taken, (std::vector<tw::AudioChannel*>{v[0], v[1], v[2], v[3]}));
}

// A merge starts its two sounds in one call: whatever the voices are doing
// (silent, in the middle of a clip, just ended, started in this very
// moment), the pair takes the voices, pitches and places in the recent list
// that two calls one after the other take.
TEST_F(AudioTest, TwoSoundsInOneCallPlayAsTwoCallsWould) {
  struct Heard {
    std::vector<std::string> clips;
    std::vector<float> pitches, times;
    std::vector<bool> playing;
    std::vector<int> recent;
    long track = -1;
    bool operator==(const Heard&) const = default;
  };
  const auto run = [&](bool inOneCall) {
    tw::EngineOptions o;
    o.dataDir = dataDir();
    engine_ = std::make_unique<tw::Engine>(o);
    auto& s = addSounds(8);
    for (int i = 0; i < 8; ++i) engine().resources().addClip("sfx/" + std::to_string(i), [] { return tw::SoundData{}; }, i % 3 == 0 ? 0.2f : 2.0f);
    frames(1);
    std::vector<Heard> heard;
    for (int moment = 0; moment < 48; ++moment) {
      const int first = moment % 8, second = (moment * 3 + 1) % 9;  // 8 is out of range: sound 0
      if (inOneCall) {
        s.play(first, second);
      } else {
        s.play(first);
        s.play(second);
      }
      Heard h;
      for (const tw::AudioChannel* v : s.voices()) {
        h.clips.push_back(v->clip);
        h.pitches.push_back(v->pitch);
        h.times.push_back(v->time());
        h.playing.push_back(v->isPlaying());
      }
      h.recent.assign(s.recentSounds().begin(), s.recentSounds().end());
      h.track = std::find(s.voices().begin(), s.voices().end(), s.sfxTrack) - s.voices().begin();
      heard.push_back(std::move(h));
      frames(moment % 4 * 5);  // every fourth pair shares the moment of the one before
    }
    return heard;
  };
  const std::vector<Heard> twoCalls = run(false);
  const std::vector<Heard> oneCall = run(true);
  ASSERT_EQ(oneCall.size(), twoCalls.size());
  for (std::size_t i = 0; i < oneCall.size(); ++i) EXPECT_TRUE(oneCall[i] == twoCalls[i]) << "moment " << i;
}

// The list of recent sounds holds the last 32 in order however many came
// before: short of 32, exactly 32, and past the points where its store wraps.
TEST_F(AudioTest, RecentSoundsAreTheLastThirtyTwoInOrder) {
  auto& s = addSounds(15);
  frames(1);
  int played = 0;
  for (const int total : {5, 32, 33, 64, 65, 97, 200}) {
    for (; played < total; ++played) s.play(played % 15);
    std::vector<int> expected;
    for (int k = std::max(0, total - 32); k < total; ++k) expected.push_back(k % 15);
    EXPECT_EQ(std::vector<int>(s.recentSounds().begin(), s.recentSounds().end()), expected) << total << " sounds";
  }
  EXPECT_EQ(s.soundsPlayed(), 200u);
}

// The player keeps each sound's length between plays; a clip registered anew,
// or a sound given another clip, is timed by what it is now.
TEST_F(AudioTest, ASoundIsTimedByTheLengthItsClipHasNow) {
  auto& s = addSounds(5);
  auto clip = [this](const std::string& name, float seconds) { engine().resources().addClip(name, [] { return tw::SoundData{}; }, seconds); };
  clip("sfx/0", 0.5f);
  clip("sfx/3", 0.5f);
  clip("sfx/4", 3.0f);
  frames(1);
  auto playsAfter = [&](float wait) {
    s.play(3);
    tw::AudioChannel* voice = s.sfxTrack;
    seconds(wait);
    const bool on = voice->isPlaying();
    voice->stop();
    return on;
  };
  EXPECT_FALSE(playsAfter(1.0f));
  clip("sfx/3", 2.0f);
  EXPECT_TRUE(playsAfter(1.0f)) << "registered anew, longer";
  clip("sfx/3", 0.5f);
  s.sfxClips[3] = "sfx/4";
  EXPECT_TRUE(playsAfter(1.0f)) << "another clip";
  EXPECT_EQ(s.sfxTrack->clip, "sfx/4");
}

}  // namespace
}  // namespace tktest
