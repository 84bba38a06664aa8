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
  if (swappedTexture) material.setTexture(kSwapSlot, *swappedTexture);
  renderer_->material = std::move(material);
  return true;
}

void SwappedTextures::onCreated() { applyMaterial(); }

void SwappedTextures::SwapTexture(tw::Sprite toWhat) {
  swappedTexture = std::move(toWhat);
  applyMaterial();
}

void SwappedTextures::onUpdate() {
  if (!swappedTexture) return;
  SwapTexture(*swappedTexture);
  swappedTexture.reset();
}

}  // namespace tk
