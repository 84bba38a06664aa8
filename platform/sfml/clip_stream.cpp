#include "platform/sfml/clip_stream.h"

#include <algorithm>

namespace tw::sfml {

ClipStream::ClipStream(std::shared_ptr<const SoundData> clip) : clip_(std::move(clip)) {
  initialize(static_cast<unsigned>(clip_->channels), static_cast<unsigned>(clip_->sampleRate));
}

// The stream's thread reads the samples: it must end before they may go.
ClipStream::~ClipStream() { stop(); }

bool ClipStream::onGetData(Chunk& data) {
  const std::vector<std::int16_t>& samples = clip_->samples;
  // Whole frames only, so the channels stay in step across chunks.
  const auto frame = static_cast<std::size_t>(clip_->channels);
  const std::size_t chunk = static_cast<std::size_t>(clip_->sampleRate) / 4 * frame;
  const std::size_t count = std::min(chunk, samples.size() - std::min(next_, samples.size()));
  data.samples = count > 0 ? samples.data() + next_ : nullptr;
  data.sampleCount = count;
  next_ += count;
  return next_ < samples.size();
}

void ClipStream::onSeek(sf::Time offset) {
  const auto frame = static_cast<std::size_t>(clip_->channels);
  const auto frames = static_cast<std::size_t>(std::max<sf::Int64>(0, offset.asMicroseconds()) * clip_->sampleRate / 1000000);
  next_ = std::min(frames * frame, clip_->samples.size());
}

}  // namespace tw::sfml
