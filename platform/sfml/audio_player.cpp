#include "platform/sfml/audio_player.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/engine.h"
#include "platform/present/audio_channel.h"

namespace tw::sfml {
namespace {

constexpr std::size_t shotVoices = 16;
// A one-shot whose clip is still being made waits this many frames, then is dropped.
constexpr int shotPatience = 20;
// Clips shorter than this are effects: all of them are made at start-up.
constexpr float effectSeconds = 3.0f;

float sfVolume(const AudioChannel& ch, float scale = 1.0f) {
  return ch.mute ? 0.0f : std::clamp(ch.volume * scale, 0.0f, 1.0f) * 100.0f;
}

std::shared_ptr<sf::SoundBuffer> bufferOf(const SoundData& data) {
  auto b = std::make_shared<sf::SoundBuffer>();
  if (!b->loadFromSamples(data.samples.data(), data.samples.size(), static_cast<unsigned>(data.channels),
                          static_cast<unsigned>(data.sampleRate)))
    b.reset();
  return b;
}

}  // namespace

AudioPlayer::AudioPlayer(Resources& resources) : resources_(resources), worker_([this] { work(); }) {}

void AudioPlayer::prepareEffects() {
  // The first merge's thump must not wait for its synthesis, nor be late for
  // its chime: effects are short, so every one is made before it is asked for.
  for (const std::string& name : resources_.clipNames())
    if (resources_.clipSeconds(name) < effectSeconds) request(name, Urgency::ahead);
}

AudioPlayer::~AudioPlayer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  for (auto& [_, slot] : slots_) {
    if (slot.sound) slot.sound->stop();
    slot.stream.reset();
  }
  slots_.clear();
  shots_.clear();
  deviceHold_.reset();
}

void AudioPlayer::work() {
  // Any sound object opens the device for the process; this one stays for the player's life.
  deviceHold_ = std::make_unique<sf::SoundBuffer>();
  for (;;) {
    std::string name;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      name = std::move(queue_.front());
      queue_.pop_front();
    }
    // The resources keep no copy: the buffer, or the stream of a long clip, holds the one kept.
    auto data = std::make_shared<SoundData>(resources_.makeSound(name));
    Clip made;
    if (!data->samples.empty() && data->channels > 0 && data->sampleRate > 0) {
      if (data->seconds() >= effectSeconds) made.samples = std::move(data);
      else made.buffer = bufferOf(*data);
    }
    [[maybe_unused]] bool drained = false;
    {
      std::lock_guard lock(mutex_);
      done_.emplace_back(std::move(name), std::move(made));
      drained = queue_.empty();
    }
#if defined(__GLIBC__)
    // A music track is synthesised through several working copies of its
    // samples, and the effects through many small ones; the allocator keeps
    // their pages once freed. Handed back when the worker has nothing left to
    // make, they are not held beside what the window builds up after them.
    if (drained) malloc_trim(0);
#endif
  }
}

void AudioPlayer::request(const std::string& clip, Urgency urgency) {
  if (!resources_.hasClip(clip)) return;
  {
    std::lock_guard lock(mutex_);
    if (!requested_.insert(clip).second) {
      // Made ahead but not started yet: a clip that is wanted now goes first.
      if (urgency == Urgency::now)
        if (auto it = std::find(queue_.begin(), queue_.end(), clip); it != queue_.end()) {
          queue_.erase(it);
          queue_.push_front(clip);
        }
      return;
    }
    if (urgency == Urgency::now) queue_.push_front(clip);
    else queue_.push_back(clip);
  }
  wake_.notify_one();
}

const AudioPlayer::Clip* AudioPlayer::clip(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = ready_.find(name); it != ready_.end()) return &it->second;
  request(name, Urgency::now);
  return nullptr;
}

const sf::SoundBuffer* AudioPlayer::shotBuffer(const std::string& name) {
  auto it = ready_.find(name);
  if (it == ready_.end()) {
    request(name, Urgency::now);
    return nullptr;
  }
  Clip& c = it->second;
  // Rare: a long clip fired as a one-shot. It keeps a buffer from then on.
  if (!c.buffer && c.samples) c.buffer = bufferOf(*c.samples);
  return c.buffer.get();
}

void AudioPlayer::start(Slot& slot, const Clip& c, float at) {
  slot.sound->stop();
  slot.stream.reset();
  // A clip that was still being made starts where the channel says it is.
  const auto from = [at](float seconds) { return at > 0.1f && at < seconds; };
  if (c.samples) {
    slot.stream = std::make_unique<ClipStream>(c.samples);
    if (from(slot.stream->seconds())) slot.stream->setPlayingOffset(sf::seconds(at));
    slot.stream->play();
  } else {
    slot.sound->setBuffer(*c.buffer);
    if (from(c.buffer->getDuration().asSeconds())) slot.sound->setPlayingOffset(sf::seconds(at));
    slot.sound->play();
  }
}

void AudioPlayer::playShot(const sf::SoundBuffer& b, float volume) {
  sf::Sound* voice = nullptr;
  for (auto& s : shots_)
    if (s->getStatus() == sf::Sound::Stopped) voice = s.get();
  if (!voice && shots_.size() < shotVoices) voice = shots_.emplace_back(std::make_unique<sf::Sound>()).get();
  if (!voice) {
    // Every voice is busy: the one nearest its end gives way.
    voice = std::max_element(shots_.begin(), shots_.end(), [](auto& a, auto& c) {
              return a->getPlayingOffset() < c->getPlayingOffset();
            })->get();
  }
  voice->stop();
  voice->setBuffer(b);
  voice->setVolume(volume);
  voice->play();
}

void AudioPlayer::update(Engine& engine) {
  {
    std::lock_guard lock(mutex_);
    for (auto& [clip, made] : done_) ready_[clip] = std::move(made);
    done_.clear();
  }
  for (auto& [_, slot] : slots_) slot.seen = false;

  if (channelsOf_ != engine.structureVersion()) {
    channels_ = engine.findObjectsOfType<AudioChannel>();
    channelsOf_ = engine.structureVersion();
  }
  for (AudioChannel* ch : channels_) {
    Slot& slot = slots_[ch];
    if (!slot.alive || !*slot.alive) {
      slot = Slot{};
      slot.alive = ch->aliveFlag();
      slot.sound = std::make_unique<sf::Sound>();
    }
    slot.seen = true;
    if (ch->clip != slot.clip) {
      slot.sound->stop();
      slot.sound->resetBuffer();
      slot.stream.reset();
      slot.clip = ch->clip;
      slot.pendingStart = ch->isPlaying();
    }
    if (ch->playCount() != slot.playCount) {
      slot.playCount = ch->playCount();
      slot.pendingStart = ch->isPlaying();
    }
    const Clip* c = clip(slot.clip);
    if (!ch->isPlaying()) {
      slot.pendingStart = false;
      if (slot.sound->getStatus() != sf::Sound::Stopped) slot.sound->stop();
      if (slot.stream && slot.stream->getStatus() != sf::SoundSource::Stopped) slot.stream->stop();
    } else if (slot.pendingStart && c && (c->buffer || c->samples)) {
      slot.pendingStart = false;
      start(slot, *c, ch->time());
    }
    sf::SoundSource& voice = slot.stream ? static_cast<sf::SoundSource&>(*slot.stream) : *slot.sound;
    voice.setVolume(sfVolume(*ch));
    voice.setPitch(std::max(0.01f, ch->pitch));
    if (slot.stream) slot.stream->setLoop(ch->loop);
    else slot.sound->setLoop(ch->loop);

    for (auto& shot : ch->takeOneShots()) {
      const float volume = sfVolume(*ch, shot.volume);
      if (const sf::SoundBuffer* sb = shotBuffer(shot.clip)) playShot(*sb, volume);
      else if (resources_.hasClip(shot.clip) && !ready_.count(shot.clip)) pendingShots_.push_back({shot.clip, volume, shotPatience});
    }
  }
  // Channels that went away (destroyed or inactive) fall silent.
  std::erase_if(slots_, [](auto& entry) {
    if (entry.second.seen) return false;
    if (entry.second.sound) entry.second.sound->stop();
    return true;  // a stream stops as it goes
  });
  std::erase_if(pendingShots_, [this](PendingShot& p) {
    if (const sf::SoundBuffer* sb = shotBuffer(p.clip)) {
      playShot(*sb, p.volume);
      return true;
    }
    return --p.framesLeft <= 0 || ready_.count(p.clip) > 0;
  });
}

}  // namespace tw::sfml
