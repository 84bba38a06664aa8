#pragma once
// How the board screen looks: the tile palette and the animation controllers of
// the cells, the player's figure and the transition overlay. The tiles' colours
// and faces are the art's (art/tile_styles.h), so a new palette is one edit there.
#include <memory>
#include <vector>

#include "board/tile_style.h"
#include "platform/present/animator.h"
#include "platform/resources.h"

namespace tk {

// The fourteen styles: 2 .. 4096, then the plain and the countdown blocker,
// in the art's colours and faces.
std::vector<TileStyle> boardTileStyles();

std::shared_ptr<const tw::AnimatorController> tileAnimations();
std::shared_ptr<const tw::AnimatorController> playerFigureAnimations();
// The whole fight and board jolt when the keeper is struck; the bars above stay still.
std::shared_ptr<const tw::AnimatorController> fightShake();
std::shared_ptr<const tw::AnimatorController> transitionAnimations();

}  // namespace tk
