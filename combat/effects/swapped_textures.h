#pragma once
// Gives one shared animated figure many looks: the figure's sheet is drawn
// with the texture in the material's second slot in its place, so every
// adventurer sheet of the "sprites" folder fits the same animation.
#include <optional>

#include "platform/object.h"
#include "platform/present/sprite_renderer.h"
#include "platform/resources.h"

namespace tk {

inline constexpr const char* kSwapShader = "Custom/SwapTwo";
inline constexpr const char* kSwapSlot = "_MainTex2";

class SwappedTextures : public tw::Component {
 public:
  // A look waiting to be applied on the next frame; the last one set wins.
  std::optional<tw::Sprite> pendingTexture;

  void swapTexture(tw::Sprite toWhat);

 protected:
  void onCreated() override;
  void onUpdate() override;

 private:
  bool applyMaterial();
  tw::SpriteRenderer* renderer_ = nullptr;
};

}  // namespace tk
