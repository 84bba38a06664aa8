#pragma once
// How the board screen looks: the tile palette and the animation controllers of
// the cells, the player's figure and the transition overlay. All colours of the
// tiles sit in one table so a new palette is one edit.
#include <memory>
#include <vector>

#include "board/tile_style.h"
#include "platform/present/animator.h"
#include "platform/resources.h"

namespace tk {

// The tile face texture the art provides; plain rounded squares until it exists.
inline constexpr const char* tileFaceTexture = "tiles/face";

// The fourteen styles: 2 .. 4096, then the plain and the countdown blocker.
std::vector<TileStyle> boardTileStyles(const tw::Resources& resources);

std::shared_ptr<const tw::AnimatorController> tileAnimations();
std::shared_ptr<const tw::AnimatorController> playerFigureAnimations();
std::shared_ptr<const tw::AnimatorController> transitionAnimations();

}  // namespace tk
