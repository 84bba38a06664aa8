/*
 * Puts a new material with the swap shader on the object's sprite renderer, once at creation and
 * again when a texture is waiting.
 */
#include "combat/effects/swapped_textures.h"

#include "platform/log.h"

namespace tk {

bool SwappedTextures::applyMaterial() {
  renderer_ = gameObject().getComponent<tw::SpriteRenderer>();
  if (!renderer_) {
    tw::log::error("There is NO spriterenderer attached to gameobject " + gameObject().name);
    return false;
  }
  if (!tw::shaderExists(kSwapShader)) {
    tw::log::error("You dont have shader... ");
    return false;
  }
  tw::Material material;
  material.shader = kSwapShader;
  if (pendingTexture) material.setTexture(kSwapSlot, *pendingTexture);
  renderer_->material = std::move(material);
  return true;
}

void SwappedTextures::onCreated() { applyMaterial(); }

void SwappedTextures::swapTexture(tw::Sprite toWhat) {
  pendingTexture = std::move(toWhat);
  applyMaterial();
}

// swapTexture stores its argument in pendingTexture again, so the reset has to follow it, or the
// material would be rebuilt every frame.
void SwappedTextures::onUpdate() {
  if (!pendingTexture) return;
  swapTexture(*pendingTexture);
  pendingTexture.reset();
}

}  // namespace tk
