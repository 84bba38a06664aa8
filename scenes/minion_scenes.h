#pragma once
// What the minions bring to the scenes: the roster keeper with its catalogue,
// art and templates (the panel, its rows, the summoning screen), the minion
// figure that stands in a scene, and the runner's "minions", "minionFigure"
// and "summoning" dump sections.
#include <memory>

#include "platform/math.h"
#include "platform/present/animator.h"

namespace tw {
class Engine;
class GameObject;
}  // namespace tw

namespace tk {

class MinionFigure;

// The roster keeper, among the objects every scene brings along.
void addMinionRoster(tw::Engine& engine);

// A minion figure standing at `at` on `parent`, `side` units tall, hidden until
// there is an active minion to show.
MinionFigure& addMinionFigure(tw::GameObject& parent, tw::Vec2 at, float side);

// Every minion's moves: appearing, breathing, and a strike.
std::shared_ptr<const tw::AnimatorController> minionFigureAnimations();

}  // namespace tk
