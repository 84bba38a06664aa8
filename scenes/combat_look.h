#pragma once
// How the fight looks: animation controllers of the adventurer, the bosses and
// the combat effects, and the templates of the effects.
#include <memory>

#include "platform/engine.h"
#include "platform/present/animator.h"

namespace tk::combatLook {

std::shared_ptr<const tw::AnimatorController> adventurerAnimations();
std::shared_ptr<const tw::AnimatorController> bossAnimations();

tw::Template floatingNumber();
tw::Template boss(int index);
tw::Template bossArrival();
tw::Template fireball();
tw::Template freezeOverlay();
tw::Template healSparkle();
tw::Template padlock();
tw::Template shieldIcon();
tw::Template levelUpMessage();
tw::Template gameOverScreen();
// The keeper near death: a red edge that beats like a slow heart until a heal lifts it.
tw::Template nearDeathEffect();

}  // namespace tk::combatLook
