#pragma once
// Turns the primary finger into presses and clicks on widgets: a press on a
// button that is released over the same button clicks it; toggles flip; text
// inputs take the keyboard; draggable bars follow the finger; scroll content
// follows a drag. What is painted on top gets the press.
namespace tw {

class Engine;
class GameObject;

void dispatchPointer(Engine& engine);

// The topmost object under a scene point that takes presses, or nullptr.
GameObject* pointerTarget(const Engine& engine, float x, float y);

}  // namespace tw
