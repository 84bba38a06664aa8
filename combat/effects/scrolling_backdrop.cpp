#include "combat/effects/scrolling_backdrop.h"

#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "shell/music_player.h"

namespace tk {

void ScrollingBackdrop::onEnabled() {
  subscription_ = AdventurerController::adventurerChanged.subscribe([this](const Adventurer& e) { updateAdventurer(e); });
}

void ScrollingBackdrop::onDisabled() { subscription_.reset(); }

void ScrollingBackdrop::putRandomTexture() {
  if (!renderer_ || tex.empty()) return;
  renderer_->sprite = tex[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(tex.size())))];
}

void ScrollingBackdrop::onStarted() {
  renderer_ = gameObject().getComponent<tw::SpriteRenderer>();
  animator_ = gameObject().getComponent<tw::Animator>();
  putRandomTexture();
}

void ScrollingBackdrop::onUpdate() {
  if (renderer_) renderer_->material.textureOffset = {engine().clock().time() * scrollSpeed, 0.0f};
}

void ScrollingBackdrop::updateAdventurer(const Adventurer& /*en*/) {
  if (!AdventurerController::instance() || !AdventurerController::instance()->dead) return;
  if (engine().random().range(0, 4) != 0) return;
  startSequence(swap());
  if (MusicPlayer::instance()) MusicPlayer::instance()->playRandomTrack();
}

tw::Sequence ScrollingBackdrop::swap() {
  if (animator_) animator_->play("swipe");
  co_await tw::seconds(swipeSeconds);
  putRandomTexture();
}

}  // namespace tk
