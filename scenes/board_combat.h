#pragma once
// The fight on the board screen: the adventurer across from the keeper, the
// combat display, the countdown bar, the spell panel and the backdrop, wired
// to the board's seams.
namespace tw {
class Engine;
class GameObject;
}  // namespace tw

namespace tk {

class BoardController;

// The fighters and their backdrop go on `canvas`; the bars, labels, countdown
// and spell panel on `hud`, which lies over it.
void addCombat(tw::Engine& e, tw::GameObject& canvas, tw::GameObject& hud);

}  // namespace tk
