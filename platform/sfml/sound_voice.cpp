/*
 * Wraps OpenAL buffers and sources so that a missing device or a failed call leaves an id of 0. A
 * voice's methods test that id first and otherwise do nothing, with stopped() true and the offset
 * 0, so callers need no check of their own. The OpenAL context must be current before a clip or
 * voice is made, since neither tries again later.
 */
#include "platform/sfml/sound_voice.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace tw::sfml {
namespace {

// Without a device (the player failed to open one) every call is left out.
bool haveDevice() { return alcGetCurrentContext() != nullptr; }

}  // namespace

SoundClip::SoundClip(const SoundData& data) {
  if (data.samples.empty() || (data.channels != 1 && data.channels != 2) || data.sampleRate <= 0 || !haveDevice()) return;
  alGetError();  // errors stay until read: start from none
  alGenBuffers(1, &buffer_);
  const auto bytes = static_cast<ALsizei>(data.samples.size() * sizeof(data.samples[0]));
  alBufferData(buffer_, data.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.samples.data(), bytes, data.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    return;
  }
  // Set only once the upload has worked, so an empty clip lasts 0 seconds.
  seconds_ = data.seconds();
}

SoundClip::~SoundClip() {
  if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
}

SoundVoice::SoundVoice() {
  if (!haveDevice()) return;
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) source_ = 0;
}

SoundVoice::~SoundVoice() {
  if (source_ == 0) return;
  alSourceStop(source_);
  // OpenAL refuses to delete a buffer that a source still holds, so the voice lets go of it here.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

void SoundVoice::setClip(const SoundClip& clip) {
  if (source_ == 0) return;
  // OpenAL does not accept a new buffer on a playing source, so the stop comes first. An empty
  // clip has id 0, which leaves the voice with no buffer.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip.id()));
}

void SoundVoice::clearClip() {
  if (source_ == 0) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
}

void SoundVoice::play() {
  if (source_ != 0) alSourcePlay(source_);
}

void SoundVoice::stop() {
  if (source_ != 0) alSourceStop(source_);
}

bool SoundVoice::stopped() const {
  if (source_ == 0) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A paused source counts as not stopped.
  return state == AL_STOPPED || state == AL_INITIAL;
}

void SoundVoice::setVolume(float percent) {
  if (source_ != 0) alSourcef(source_, AL_GAIN, percent * 0.01f);
}

void SoundVoice::setPitch(float pitch) {
  if (source_ != 0) alSourcef(source_, AL_PITCH, pitch);
}

void SoundVoice::setLoop(bool loop) {
  if (source_ != 0) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

float SoundVoice::offsetSeconds() const {
  ALfloat seconds = 0.0f;
  if (source_ != 0) alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void SoundVoice::setOffsetSeconds(float seconds) {
  if (source_ != 0) alSourcef(source_, AL_SEC_OFFSET, seconds);
}

}  // namespace tw::sfml
