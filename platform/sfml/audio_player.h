#pragma once
// Plays the engine's audio channels through SFML. Clips are synthesised on
// first use, which can take a tenth of a second for a music track, so they are
// prepared on a worker thread and a channel starts when its clip is ready; the
// frame never waits for it. Effects play from sound buffers; long clips (music)
// are kept once, as samples, and streamed (see clip_stream.h).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SFML/Audio.hpp>

#include "platform/sfml/clip_stream.h"

namespace tw {
class Engine;
class Resources;
class AudioChannel;
}  // namespace tw

namespace tw::sfml {

class AudioPlayer {
 public:
  explicit AudioPlayer(Resources& resources);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  void update(Engine& engine);
  // Makes every effect ahead of its first use (once the first frame is up, so
  // the synthesis does not compete with it for the processor).
  void prepareEffects();

 private:
  // A clip made by the worker: a buffer for an effect, the samples of a long clip.
  struct Clip {
    std::shared_ptr<sf::SoundBuffer> buffer;
    std::shared_ptr<const SoundData> samples;
  };
  struct Slot {
    std::shared_ptr<const bool> alive;
    std::unique_ptr<sf::Sound> sound;
    std::unique_ptr<ClipStream> stream;  // while the channel plays a long clip
    std::string clip;
    std::uint64_t playCount = 0;
    bool pendingStart = false;
    bool seen = false;
  };
  struct PendingShot {
    std::string clip;
    float volume;
    int framesLeft;
  };

  // Whether a clip is wanted to play now, or made ahead of its first use.
  enum class Urgency { now, ahead };
  // The clip if it is ready; otherwise asks the worker for it.
  const Clip* clip(const std::string& name);
  // A buffer for a one-shot; a long clip gets one the first time it is played so.
  const sf::SoundBuffer* shotBuffer(const std::string& name);
  static void start(Slot& slot, const Clip& clip, float at);
  void request(const std::string& clip, Urgency urgency);
  void playShot(const sf::SoundBuffer& buffer, float volume);
  void work();

  Resources& resources_;
  // Buffers outlive every sound that plays them: declared first, freed last.
  std::map<std::string, Clip> ready_;
  std::set<std::string> requested_;
  std::unordered_map<const AudioChannel*, Slot> slots_;
  // The live channels change only with the scene's structure (an object or a
  // component made, ended, switched on or off), so they are looked for again
  // only then: looking at every component each frame cost a tenth of the frame.
  std::vector<AudioChannel*> channels_;
  std::uint64_t channelsOf_ = ~std::uint64_t{0};  // the structure they were found in
  std::vector<std::unique_ptr<sf::Sound>> shots_;
  std::vector<PendingShot> pendingShots_;

  // Opening the sound device takes milliseconds; the worker opens it the moment
  // the player is made (before the window, which takes longer still), and this
  // keeps it open until the player goes.
  std::unique_ptr<sf::SoundBuffer> deviceHold_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::vector<std::pair<std::string, Clip>> done_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tw::sfml
