#pragma once
// The rewarded-video service. There is no outside advertising network: the
// "video" is a short clip the game plays itself, covering the screen, with a
// countdown and a Skip button that appears after two seconds. The game sees
// only what a real service would give it: whether a placement is ready, and a
// result when the showing ends.
#include <functional>
#include <string>
#include <string_view>

namespace tw {

class Engine;

enum class ShowResult { Failed, Skipped, Finished };

class RewardedVideo {
 public:
  static constexpr float clipSeconds = 5.0f;
  static constexpr float skipAfterSeconds = 2.0f;
  static constexpr const char* placement = "rewardedVideo";

  // The service of the running engine.
  static RewardedVideo& of(Engine& engine);

  // Ready: the placement is the game's one, ads are not switched off, and no
  // clip is already playing.
  bool isReady(std::string_view placementName) const;
  // Shows the clip; `done` hears the result once the clip has closed. A
  // placement that is not ready answers Failed at once.
  void show(std::string_view placementName, std::function<void(ShowResult)> done);
  bool showing() const { return showing_; }

  // Used by the clip's own component.
  void finished(ShowResult result);
  void abandon();  // the game is closing: no answer is given

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
  bool showing_ = false;
  std::function<void(ShowResult)> done_;
};

}  // namespace tw
