#pragma once
// What the screen shows, for the runner's dump: every active, visible label
// and every button, in paint order, with where each is drawn. Objects whose
// names repeat among those listed (the rows of a list) are told apart by their
// index in paint order: "Row-0", "Row-1" and so on.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

class Engine;
class GameObject;

nlohmann::json uiSnapshot(const Engine& engine);

// What is painted over `o` at this moment: the objects after it in paint
// order that draw something (a picture, a bar, text, live particles) where it
// is seen, leaving out its own parts and the objects it lies on. An item of
// the dump that anything covers lists them by name under "coveredBy".
std::vector<const GameObject*> coveredBy(const Engine& engine, const GameObject& o);

// The button listed under `name` (its own name, or a repeated name with its
// index), or nullptr.
GameObject* listedButton(const Engine& engine, std::string_view name);

}  // namespace tw
