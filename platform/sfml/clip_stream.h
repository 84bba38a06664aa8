#pragma once
// Plays a long clip (a music loop) straight from the samples the game made,
// a quarter of a second at a time. A sound buffer would keep a second copy of
// every sample for the clip's whole life, on top of the one the sound library
// holds; a stream leaves the library only its few short chunks in flight.
#include <cstddef>
#include <memory>

#include <SFML/Audio/SoundStream.hpp>

#include "platform/resources.h"

namespace tw::sfml {

class ClipStream : public sf::SoundStream {
 public:
  // `clip` must hold samples and at least one channel.
  explicit ClipStream(std::shared_ptr<const SoundData> clip);
  ~ClipStream() override;
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;

  float seconds() const { return clip_->seconds(); }

 protected:
  // Called on the stream's own thread, or while it is stopped: no lock needed.
  bool onGetData(Chunk& data) override;
  void onSeek(sf::Time offset) override;

 private:
  std::shared_ptr<const SoundData> clip_;
  std::size_t next_ = 0;  // the next sample handed out (interleaved)
};

}  // namespace tw::sfml
