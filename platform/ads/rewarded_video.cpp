#include "platform/ads/rewarded_video.h"

#include <cmath>
#include <string>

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

  void skipPressed() { close(ShowResult::Skipped); }

 protected:
  void onStarted() override { startSequence(play()); }
  void onDestroyed() override {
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
    for (;;) {
      const float t = engine().clock().time() - start;
      if (t >= RewardedVideo::clipSeconds) break;
      countdown->text = std::to_string(static_cast<int>(std::ceil(RewardedVideo::clipSeconds - t)));
      skip->setActive(t >= RewardedVideo::skipAfterSeconds);
      // A slow pulse so the clip is never a still picture.
      glow->color.a = 0.35f + 0.25f * std::sin(t * 4.0f);
      caption->fontSize = 40.0f + 4.0f * std::sin(t * 3.0f);
      co_await nextFrame();
    }
    close(ShowResult::Finished);
  }

  void close(ShowResult r) {
    if (closed_) return;
    closed_ = true;
    engine().destroy(gameObject());
    RewardedVideo::of(engine()).finished(r);
  }

  bool closed_ = false;
};

}  // namespace

RewardedVideo& RewardedVideo::of(Engine& engine) {
  auto& service = engine.extension<RewardedVideo>();
  service.engine_ = &engine;
  return service;
}

bool RewardedVideo::isReady(std::string_view placementName) const {
  return placementName == placement && engine_ && !engine_->options().noAds && !showing_;
}

void RewardedVideo::show(std::string_view placementName, std::function<void(ShowResult)> done) {
  if (!isReady(placementName)) {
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
    backdrop.color = Color::rgb8(12, 8, 20, 245);
    auto& glowObj = root.createChild("Glow");
    glowObj.transform.size = {560, 560};
    auto& glow = glowObj.addComponent<Image>();
    glow.color = Color::rgb8(255, 170, 60, 90);
    glow.cornerRadius = 280;
    glow.raycastTarget = false;
    auto& captionObj = root.createChild("Caption");
    captionObj.transform.localPosition = {0, 60};
    captionObj.transform.size = {640, 200};
    auto& caption = captionObj.addComponent<Label>();
    caption.text = "The Guild of Honest Trapmakers\n<size=60%>Spikes that stay sharp. Pits that stay deep.</size>";
    caption.fontSize = 40;
    caption.color = Color::rgb8(255, 226, 170);
    auto& countObj = root.createChild("Countdown");
    countObj.transform.localPosition = {300, 580};
    countObj.transform.size = {80, 80};
    auto& countdown = countObj.addComponent<Label>();
    countdown.fontSize = 44;
    auto& skipObj = root.createChild("Skip");
    skipObj.transform.localPosition = {250, -560};
    skipObj.transform.size = {180, 80};
    skipObj.addComponent<Image>().color = Color::rgb8(60, 50, 80);
    auto& skipLabel = skipObj.createChild("Text");
    skipLabel.transform.size = {180, 80};
    skipLabel.addComponent<Label>().text = "Skip";
    auto& player = root.addComponent<VideoClip>();
    player.countdown = &countdown;
    player.caption = &caption;
    player.skip = &skipObj;
    player.glow = &glow;
    skipObj.addComponent<Button>().onClick.add([&player] { player.skipPressed(); });
    skipObj.setActive(false);
  }};
  e.instantiate(clip);
}

void RewardedVideo::abandon() {
  showing_ = false;
  done_ = nullptr;
}

void RewardedVideo::finished(ShowResult result) {
  if (!showing_) return;
  showing_ = false;
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(result);
}

}  // namespace tw
