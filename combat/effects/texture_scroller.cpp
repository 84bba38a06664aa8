/*
 * Slides the sprite's texture sideways with the clock and, on some updates that arrive while the
 * enemy is marked dead, wipes over to a randomly drawn one with new music. onStarted finds the
 * renderer and animator that the later steps use.
 */
#include "combat/effects/texture_scroller.h"

#include "combat/enemy_manager.h"
#include "platform/engine.h"
#include "shell/music_controller.h"

namespace tk {

void textureScroller::onEnabled() {
  subscription_ = enemyManager::enemyUpdate.subscribe([this](const enemy& e) { UpdateEnemy(e); });
}

void textureScroller::onDisabled() { subscription_.reset(); }

void textureScroller::putRandomTexture() {
  if (!renderer_ || tex.empty()) return;
  renderer_->sprite = tex[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(tex.size())))];
}

void textureScroller::onStarted() {
  renderer_ = gameObject().getComponent<tw::SpriteRenderer>();
  animator_ = gameObject().getComponent<tw::Animator>();
  putRandomTexture();
}

void textureScroller::onUpdate() {
  if (renderer_) renderer_->material.textureOffset = {engine().clock().time() * scrollSpeed, 0.0f};
}

void textureScroller::UpdateEnemy(const enemy& /*en*/) {
  if (!enemyManager::em || !enemyManager::em->dead) return;
  // Only a draw of 0 goes on to the wipe; after other falls the picture and the music stay.
  if (engine().random().range(0, 4) != 0) return;
  startSequence(swap());
  if (musicController::mcCon) musicController::mcCon->RandomizeMusic();
}

// The draw comes after the wait and may land on the picture already shown.
tw::Sequence textureScroller::swap() {
  if (animator_) animator_->play("swipe");
  co_await tw::seconds(swipeSeconds);
  putRandomTexture();
}

}  // namespace tk
