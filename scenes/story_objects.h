#pragma once
// What the story brings to a scene: the dialog box and the dialog table, the
// screen's tutorial, the shared effects (SharedEffects) and the runner's "dialog"
// dump section.
namespace tw {
class Engine;
class GameObject;
}  // namespace tw

namespace tk {

enum class StoryScreen { title, hub, board };

// Call once while building the scene, with the scene's canvas.
void addStoryToScene(tw::Engine& engine, tw::GameObject& canvas, StoryScreen screen);

}  // namespace tk
