/*
 * Plays a short built-in clip as the rewarded video and reports how it ended. show() stores the
 * callback, builds the clip's objects and wires a VideoClip to them, whose play() sequence then
 * animates them frame by frame. The clip ends through close() or by being destroyed, and either
 * way the service is told through finished() or abandon(). showing_ lets one clip play at a time,
 * and closed_ keeps a clip from reporting twice.
 */
#include "platform/ads/rewarded_video.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tw {
namespace {

// Plays the clip: counts down, shows Skip after two seconds, closes itself.
class VideoClip : public Component {
 public:
  Label* countdown = nullptr;
  Label* caption = nullptr;
  GameObject* skip = nullptr;
  Image* glow = nullptr;
  std::vector<GameObject*> spikes;

  void skipPressed() { close(ShowResult::Skipped); }

 protected:
  void onStarted() override { startSequence(play()); }
  void onDestroyed() override {
    // close() has already reported, so the destruction it asked for must not send a second result.
    if (closed_) return;
    // Taken away before its end by a scene change: nothing was watched. When
    // the whole game is closing nobody is left to hear the answer.
    auto& service = RewardedVideo::of(engine());
    if (engine().quitRequested()) service.abandon();
    else service.finished(ShowResult::Failed);
  }

 private:
  Sequence play() {
    const float start = engine().clock().time();
    // No real count is negative, so the first frame is sure to write the text.
    int shownSeconds = -1;
    for (;;) {
      const float t = engine().clock().time() - start;
      if (t >= RewardedVideo::clipSeconds) break;
      // The clip moves every frame, its countdown once a second: the text is
      // put together only when the second it shows is another.
      const int secondsLeft = static_cast<int>(std::ceil(RewardedVideo::clipSeconds - t));
      if (secondsLeft != shownSeconds) {
        countdown->text = "Reward in " + std::to_string(secondsLeft);
        shownSeconds = secondsLeft;
      }
      skip->setActive(t >= RewardedVideo::skipAfterSeconds);
      // A slow pulse so the clip is never a still picture.
      glow->color.a = 0.35f + 0.25f * std::sin(t * 4.0f);
      caption->fontSize = 40.0f + 4.0f * std::sin(t * 3.0f);
      // The spikes snap up one after another, as a good trap should.
      for (std::size_t i = 0; i < spikes.size(); ++i) {
        // Each spike runs 0.6 behind its left neighbour, which at 5 per second is 0.12 s.
        const float phase = t * 5.0f - static_cast<float>(i) * 0.6f;
        // max() cuts off the lower half of the wave, so a spike rests at -190 for that half and
        // rises to -150 at its peak.
        spikes[i]->transform.localPosition.y = -190.0f + 40.0f * std::max(0.0f, std::sin(phase));
      }
      co_await nextFrame();
    }
    close(ShowResult::Finished);
  }

  void close(ShowResult r) {
    if (closed_) return;
    // Set before destroy(), because onDestroyed() reads it to tell a normal end from a scene
    // change.
    closed_ = true;
    engine().destroy(gameObject());
    RewardedVideo::of(engine()).finished(r);
  }

  bool closed_ = false;
};

}  // namespace

RewardedVideo& RewardedVideo::of(Engine& engine) {
  auto& service = engine.extension<RewardedVideo>();
  // isReady() refuses while engine_ is null, so the service has to be fetched through here before
  // it can show anything.
  service.engine_ = &engine;
  return service;
}

bool RewardedVideo::isReady(std::string_view placementName) const {
  return placementName == placement && engine_ && !engine_->options().noAds && !showing_;
}

void RewardedVideo::show(std::string_view placementName, std::function<void(ShowResult)> done) {
  if (!isReady(placementName)) {
    // The callback runs inside show() here, before it returns, unlike the answer of a clip that
    // plays.
    if (done) done(ShowResult::Failed);
    return;
  }
  showing_ = true;
  done_ = std::move(done);
  Engine& e = *engine_;
  Template clip{"RewardedVideo", [](GameObject& root) {
    root.addComponent<ScreenLayer>().sortingOrder = 1000;
    root.transform.localPosition = {Engine::sceneWidth / 2, Engine::sceneHeight / 2};
    root.transform.size = {Engine::sceneWidth, Engine::sceneHeight};
    auto& backdrop = root.addComponent<Image>();
    backdrop.color = Color::rgb8(12, 8, 20, 255);
    auto& glowObj = root.createChild("Glow");
    glowObj.transform.size = {560, 560};
    auto& glow = glowObj.addComponent<Image>();
    glow.color = Color::rgb8(255, 170, 60, 90);
    // Half of the 560 side, which makes the square a circle.
    glow.cornerRadius = 280;
    glow.raycastTarget = false;
    auto& captionObj = root.createChild("Caption");
    captionObj.transform.localPosition = {0, 60};
    captionObj.transform.size = {640, 200};
    auto& caption = captionObj.addComponent<Label>();
    caption.text = "The Guild of Honest Trapmakers\n<size=60%>Spikes that stay sharp. Pits that stay deep.</size>";
    caption.fontSize = 40;
    caption.color = Color::rgb8(255, 226, 170);
    std::vector<GameObject*> spikes;
    for (int i = 0; i < 7; ++i) {
      auto& spike = root.createChild("Spike");
      // Seven spikes 60 apart run from -180 to 180, centred on the clip. play() changes only their
      // height, whose resting value of -190 must match the one there.
      spike.transform.localPosition = {-180.0f + 60.0f * static_cast<float>(i), -190.0f};
      spike.transform.size = {38, 38};
      // Turned by 45 degrees, the square stands on a corner and shows a point at the top.
      spike.transform.localRotation = 45.0f;
      auto& steel = spike.addComponent<Image>();
      steel.color = Color::rgb8(200, 205, 220);
      steel.raycastTarget = false;
      spikes.push_back(&spike);
    }
    auto& countObj = root.createChild("Countdown");
    countObj.transform.localPosition = {200, 580};
    countObj.transform.size = {280, 70};
    auto& countdown = countObj.addComponent<Label>();
    countdown.fontSize = 36;
    countdown.align = TextAlign::right;
    countdown.color = Color::rgb8(255, 226, 170);
    auto& skipObj = root.createChild("Skip");
    skipObj.transform.localPosition = {250, -560};
    skipObj.transform.size = {180, 80};
    auto& skipFace = skipObj.addComponent<Image>();
    skipFace.color = Color::rgb8(90, 70, 120);
    skipFace.cornerRadius = 20;
    auto& skipLabel = skipObj.createChild("Text");
    skipLabel.transform.size = {180, 80};
    skipLabel.addComponent<Label>().text = "Skip";
    auto& player = root.addComponent<VideoClip>();
    player.countdown = &countdown;
    player.caption = &caption;
    player.skip = &skipObj;
    player.glow = &glow;
    player.spikes = spikes;
    // The lambda refers to the VideoClip on the root, the parent of this button's object.
    skipObj.addComponent<Button>().onClick.add([&player] { player.skipPressed(); });
    skipObj.setActive(false);
  }};
  e.instantiate(clip);
}

void RewardedVideo::abandon() {
  // With showing_ off, a later finished() returns at once, and the callback is dropped without
  // being called.
  showing_ = false;
  done_ = nullptr;
}

void RewardedVideo::finished(ShowResult result) {
  if (!showing_) return;
  showing_ = false;
  // The callback is moved out and the state reset before it is called, so it can call show() again
  // from within; clearing done_ afterwards would wipe the new showing's callback.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(result);
}

}  // namespace tw
