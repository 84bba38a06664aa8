#pragma once
// Draws the presentation model of an engine, back to front in the same paint
// order the pointer hit-tests with. Animator poses and button looks apply to an
// object and everything under it; scroll content moves and clips its children.
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <utility>
#include <unordered_map>
#include <vector>

#include <SFML/Graphics.hpp>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/present/particle_emitter.h"
#include "platform/sfml/canvas.h"
#include "platform/sfml/font_set.h"
#include "platform/sfml/shaders.h"
#include "platform/sfml/text_layout.h"
#include "platform/sfml/texture_cache.h"

namespace tw {
class Animator;
class Button;
class Component;
class Engine;
class GameObject;
class Image;
class Label;
class SpriteRenderer;
class Bar;
class Toggle;
class TextInput;
class ScrollContent;
}  // namespace tw

namespace tw::sfml {

// Where an object sits in the scene. Worked out from its parent's placement in
// the same steps GameObject takes, so a frame pays once per object instead of
// once per ancestor at every question.
struct Placement {
  Vec3 position;
  Vec2 scale{1.0f, 1.0f};
  float rotation = 0.0f;
  static Placement of(const GameObject& o, const Placement* parent);
  Rect rect(const GameObject& o) const;
};

class Painter {
 public:
  Painter(Engine& engine, FontSet& fonts) : engine_(engine), fonts_(fonts), textures_(engine.resources()) {}

  void paint(Canvas& canvas);
  TextureCache& textures() { return textures_; }

 private:
  // What a component is to the painter, found once per component type.
  enum class Part : std::uint8_t { none, image, sprite, bar, toggle, textInput, label, scroll, particles, animator, button };
  struct Node {
    sf::Transform xf;  // from the model's world placement to where it is drawn
    Color tint = Color::white();
    std::optional<Rect> clip;
    int frame = 0;
    Placement at;
    std::uint64_t painted = 0;  // the paint this node was worked out for
    // What the object's components are to the painter. They change only with
    // the scene's structure (a component made, ended, switched on or off), so
    // they are looked at again only then, not in every frame.
    std::uint64_t partsOf = ~std::uint64_t{0};  // the structure they were found in
    Node* above = nullptr;  // the parent's
    const Animator* animator = nullptr;
    const Button* button = nullptr;
    const ScrollContent* scroll = nullptr;  // moves and clips the children
    std::vector<std::pair<Part, const Component*>> drawn;  // live and enabled, in order
  };
  struct CachedText {
    TextRequest request;
    TextLayout layout;
    std::uint64_t seen = 0;
  };

  const Node& node(const GameObject& o, Node& n);
  void findParts(const GameObject& o, Node& n);
  Part partOf(const Component& c);
  void drawImage(Canvas& c, const GameObject& o, const Image& image, const Node& n);
  void drawSprite(Canvas& c, const GameObject& o, const SpriteRenderer& sprite, const Node& n);
  void drawLabel(Canvas& c, const GameObject& o, const Label& label, const Node& n);
  void drawBar(Canvas& c, const GameObject& o, const Bar& bar, const Node& n);
  void drawToggle(Canvas& c, const GameObject& o, const Toggle& toggle, const Node& n);
  void drawTextInput(Canvas& c, const GameObject& o, const TextInput& input, const Node& n);
  void drawScrollIndicator(Canvas& c, const GameObject& o, const ScrollContent& scroll, const Node& n);
  void drawParticles(Canvas& c, const ParticleEmitter& emitter, const Node& n);
  const TextLayout& layout(const void* owner, const TextRequest& request);
  void drawText(Canvas& c, const TextLayout& text, const sf::Transform& xf, Color tint);

  Engine& engine_;
  FontSet& fonts_;
  TextureCache textures_;
  Shaders shaders_;
  // By object; a node stays where it is as others come and go, so the
  // pointers below stay good until it is let go.
  std::unordered_map<const GameObject*, Node> nodes_;
  std::vector<std::pair<const GameObject*, Node*>> placed_;  // the node of each place in the last paint order
  std::vector<std::pair<const std::type_info*, Part>> parts_;
  std::unordered_map<const void*, CachedText> texts_;
  std::vector<Particle> particles_;
  TextRequest labelRequest_;
  std::uint64_t paintCount_ = 0;
};

}  // namespace tw::sfml
