#pragma once
// One builder per scene. Each creates the scene's objects, components and
// templates and wires its buttons; content comes from assets/.
namespace tw {
class Engine;
}

namespace tk {

void buildBoardScene(tw::Engine& engine);
void buildHubScene(tw::Engine& engine);
void buildTitleScene(tw::Engine& engine);

}  // namespace tk
