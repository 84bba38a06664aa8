/*
 * Paints the scene onto a canvas one object at a time, in the order paintOrder gives. Every object
 * has a Node holding the transform, tint and clip it takes from its parent, then changed by its
 * own animator and button; the draw functions turn that node and one component into quads and
 * rounded shapes. A node is worked out at most once per paint, parents first, because paintCount_
 * stamps it when done. Nodes and text layouts outlive the frame, so they are let go by comparing
 * their stamp with the same counter. Placement holds the model's own position, while the node's
 * transform holds what is added on top for drawing.
 */
#include "platform/sfml/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/present/animator.h"
#include "platform/present/draw_order.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "platform/sfml/shapes.h"

namespace tw::sfml {
namespace {

constexpr float pi = 3.14159265f;

// Alpha is multiplied like the colour channels, so fading adds up through the tree: a parent at
// 0.5 over a child at 0.5 draws the child at 0.25.
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// The object's rectangle turned by its own rotation around its position.
sf::Transform ownTransform(const Placement& at, const sf::Transform& xf) {
  sf::Transform t = xf;
  // Just the object's own shapes get this turn. Children inherit the node's transform without it,
  // since Placement::of has already swung their positions and added the rotation to theirs;
  // putting it into the node would turn them twice.
  if (at.rotation != 0.0f) t.rotate(at.rotation, at.position.x, at.position.y);
  return t;
}

// No clip so far means the whole canvas, so the result is b itself. Areas that do not meet give a
// size of zero, not a negative one: 0 to 10 against 20 to 30 gives x0 = 20, x1 = 10 and width 0,
// which paint takes as nothing to draw.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the four corners. A turned scroll area is therefore clipped to the box
// that encloses it, which is larger than the area itself.
Rect bounds(const Quad& q) {
  float x0 = q.p[0].x, x1 = x0, y0 = q.p[0].y, y1 = y0;
  for (const auto& p : q.p) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Pixel rectangle of a sprite, moved on by animation frames: frames of the
// sprite's size sit side by side in its sheet, wrapping into the next row.
PixelRect frameRect(const Sprite& sprite, int frame, sf::Vector2u size) {
  // A sprite that takes its whole texture has no neighbouring frames, so the frame number leaves
  // it alone.
  PixelRect r = sprite.rect.whole() ? PixelRect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)} : sprite.rect;
  if (frame > 0 && !sprite.rect.whole() && r.width > 0) {
    // In a sheet 256 wide, a 64 by 64 sprite at x = 128 has 4 frames per row. Frame 3 gives index
    // 2 + 3 = 5, so x becomes 64 and y moves down by one row of 64. The lower bound of 1 keeps the
    // divisions valid when the sprite is wider than its sheet.
    const int perRow = std::max(1, static_cast<int>(size.x) / r.width);
    const int index = r.x / r.width + frame;
    r.x = (index % perRow) * r.width;
    r.y += (index / perRow) * r.height;
  }
  return r;
}

// The texture corners go bottom left, bottom right, top right, top left, and q must list its
// corners in the same order. Swapping u0 and u1 in the call mirrors the picture.
void texturedQuad(Canvas& c, const Quad& q, float u0, float v0, float u1, float v1, sf::Color color) {
  // Texture rows run top to bottom, the scene's y runs up.
  const sf::Vector2f uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  c.quad(q.p, uv, color);
}

// Nine slices: the borders keep their size (shrunk together when the image is
// smaller than its two borders), the edges stretch along, the middle both ways.
void drawSliced(Canvas& c, const Rect& r, const sf::FloatRect& uv, const SliceBorder& b, const sf::Transform& xf, sf::Color color) {
  float l = static_cast<float>(b.left), rt = static_cast<float>(b.right);
  float bt = static_cast<float>(b.bottom), tp = static_cast<float>(b.top);
  // Both borders shrink by one factor so they keep their proportion. Borders of 20 and 30 in a
  // width of 25 give k = 0.5, so 10 and 15, and nothing is left for the middle.
  if (l + rt > r.width && l + rt > 0) {
    const float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.height && bt + tp > 0) {
    const float k = r.height / (bt + tp);
    bt *= k;
    tp *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  const float ys[4] = {r.y, r.y + bt, r.y + r.height - tp, r.y + r.height};
  // The texture side uses the borders unshrunk, so a border drawn smaller still shows its whole
  // piece of the image instead of being cut off.
  const float us[4] = {uv.left, uv.left + static_cast<float>(b.left), uv.left + uv.width - static_cast<float>(b.right), uv.left + uv.width};
  // Texture rows run down: the bottom of the image is the end of the rows.
  const float vs[4] = {uv.top + uv.height, uv.top + uv.height - static_cast<float>(b.bottom), uv.top + static_cast<float>(b.top), uv.top};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A border of zero, or a middle squeezed out by the borders, leaves a strip without area; it
      // is passed over.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const Quad q = transformed(rectQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}), xf);
      const sf::Vector2f t[4] = {{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
      c.quad(q.p, t, color);
    }
}

}  // namespace

// Gives the world placement of an object from its parent's, or from its own local values when it
// has no parent. The parent's placement must already be worked out for this frame.
Placement Placement::of(const GameObject& o, const Placement* parent) {
  const Transform& t = o.transform;
  if (!parent) return {t.localPosition, t.localScale, t.localRotation + 0.0f};
  // The same sums as GameObject's, in the same order, so the picture does not move by a bit.
  const Vec2 s = parent->scale;
  const float r = parent->rotation * 3.14159265f / 180.0f;
  // The local offset is scaled first and turned second. With a parent at (10, 0), scale 2 and
  // rotation 90, a child at (5, 0) becomes (10, 0) after scaling and (0, 10) after turning, so it
  // lands at (10, 10). Depth is simply added, neither scaled nor turned.
  const float lx = t.localPosition.x * s.x, ly = t.localPosition.y * s.y;
  const Vec3 p = parent->position;
  return {{p.x + lx * std::cos(r) - ly * std::sin(r), p.y + lx * std::sin(r) + ly * std::cos(r), p.z + t.localPosition.z},
          {t.localScale.x * s.x, t.localScale.y * s.y},
          t.localRotation + parent->rotation};
}

Rect Placement::rect(const GameObject& o) const {
  // A negative scale mirrors an object but must not give it a negative size, so the size uses the
  // absolute value. The draw functions that care about mirroring look at the sign of scale.x
  // themselves. The rectangle is upright; ownTransform adds the rotation.
  const float w = o.transform.size.x * std::fabs(scale.x), h = o.transform.size.y * std::fabs(scale.y);
  return {position.x - w * o.transform.pivot.x, position.y - h * o.transform.pivot.y, w, h};
}

Painter::Part Painter::partOf(const Component& c) {
  // A scene has a dozen or two component types: a short list beats hashing names.
  const std::type_info* type = &typeid(c);
  // Types are compared by address. Should one type ever have two type_info objects, the only cost
  // is a second entry with the same answer.
  for (const auto& [known, part] : parts_)
    if (known == type) return part;
  const Component* p = &c;
  // The first cast that fits wins, so a class fitting several of these is taken as the earliest in
  // the chain. The static_casts in findParts and paint rely on this answer.
  const Part part = dynamic_cast<const Image*>(p)             ? Part::image
                    : dynamic_cast<const SpriteRenderer*>(p)  ? Part::sprite
                    : dynamic_cast<const Bar*>(p)             ? Part::bar
                    : dynamic_cast<const Toggle*>(p)          ? Part::toggle
                    : dynamic_cast<const TextInput*>(p)       ? Part::textInput
                    : dynamic_cast<const Label*>(p)           ? Part::label
                    : dynamic_cast<const ScrollContent*>(p)   ? Part::scroll
                    : dynamic_cast<const ParticleEmitter*>(p) ? Part::particles
                    : dynamic_cast<const Animator*>(p)        ? Part::animator
                    : dynamic_cast<const Button*>(p)          ? Part::button
                                                              : Part::none;
  // Types the painter does not draw are remembered as none too, so the whole chain of casts is not
  // run for them again.
  parts_.emplace_back(type, part);
  return part;
}

const Painter::Node& Painter::node(const GameObject& o, Node& n) {
  // Many children share a parent, and each of them asks for its node; this stamp makes every later
  // request in the same paint return at once.
  if (n.painted == paintCount_) return n;
  // This has to come before the parent is looked up, because findParts is what fills in n.above.
  if (n.partsOf != engine_.structureVersion()) findParts(o, n);
  if (const GameObject* parent = o.parent()) {
    const Node& above = node(*parent, *n.above);
    n.xf = above.xf;
    n.tint = above.tint;
    n.clip = above.clip;
    n.at = Placement::of(o, &above.at);
    // The scroll belongs to the parent, so the scrolling object itself stays put and only what
    // lies under it moves.
    if (const ScrollContent* scroll = above.scroll; scroll && scroll->isActiveAndEnabled()) {
      // The clip is taken before the translation below. The window stays where it is while the
      // content slides under it; in the other order the window would slide along. Nested scroll
      // areas narrow the clip they inherit.
      n.clip = intersect(n.clip, bounds(transformed(rectQuad(above.at.rect(*parent)), ownTransform(above.at, n.xf))));
      n.xf.translate(-scroll->scroll.x, scroll->scroll.y);
    }
  } else {
    // Nodes are kept between paints, so a root has to clear what the last paint left in it, or
    // poses and tints would pile up frame after frame.
    n.xf = sf::Transform();
    n.tint = Color::white();
    n.clip.reset();
    n.at = Placement::of(o, nullptr);
  }
  n.painted = paintCount_;
  // Unlike the transform and tint, the frame is not inherited: an animator steps through the
  // frames of its own object's sprites only.
  n.frame = 0;
  if (const Animator* anim = n.animator; anim && anim->isActiveAndEnabled() && anim->controller) {
    const AnimationPose pose = anim->pose();
    const Vec3 p = n.at.position;
    // Each call is applied inside the one before, so a point is scaled first, then turned, then
    // moved. The pose's offset is thus neither turned nor scaled by the same pose, and both the
    // turn and the scale keep the object's position fixed.
    n.xf.translate(pose.offset.x, pose.offset.y);
    if (pose.rotation != 0.0f) n.xf.rotate(pose.rotation, p.x, p.y);
    if (pose.scale.x != 1.0f || pose.scale.y != 1.0f) n.xf.scale(pose.scale.x, pose.scale.y, p.x, p.y);
    n.tint = n.tint * pose.tint;
    n.tint.a *= pose.alpha;
    n.frame = pose.frame;
  }
  if (const Button* button = n.button; button && button->isActiveAndEnabled()) {
    // Disabled wins over pressed, so a button switched off while held down shows its disabled
    // tint. The tint goes into the node, which is how a label or picture under the button takes
    // the look as well.
    const Color look = !button->interactable ? button->disabledTint : button->pressed ? button->pressedTint : button->normalTint;
    n.tint = n.tint * look;
    if (button->pressed && button->interactable) {
      // A pressed button sinks a little under the finger.
      const Rect r = n.at.rect(o);
      // Scaling about the middle of the rectangle draws it in evenly: a button 100 wide becomes
      // 96, with 2 lost on each side. Children inherit this and shrink with it.
      n.xf.scale(0.96f, 0.96f, r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }
  }
  return n;
}

void Painter::findParts(const GameObject& o, Node& n) {
  n.partsOf = engine_.structureVersion();
  // Looking up the parent may insert a new node for it. The map may rehash, but its elements do
  // not move, so n and the pointers held elsewhere stay good.
  n.above = o.parent() ? &nodes_[o.parent()] : nullptr;
  n.animator = nullptr;
  n.button = nullptr;
  n.scroll = nullptr;
  n.drawn.clear();
  for (const auto& comp : o.components()) {
    const Component* c = comp.get();
    if (c->destroyed()) continue;
    const Part part = partOf(*c);
    // The first of each, as GameObject::getComponent finds it.
    if (part == Part::animator && !n.animator) n.animator = static_cast<const Animator*>(c);
    if (part == Part::button && !n.button) n.button = static_cast<const Button*>(c);
    if (part == Part::scroll && !n.scroll) n.scroll = static_cast<const ScrollContent*>(c);
    // Being enabled is settled here for drawn parts, so switching a component on or off must
    // change the structure version to be seen. Animator, button and scroll are stored either way
    // and checked in node on every paint. A scroll goes into both places: it moves the children
    // and also draws its indicator.
    if (c->enabled() && part != Part::animator && part != Part::button && part != Part::none) n.drawn.emplace_back(part, c);
  }
}

void Painter::paint(Canvas& canvas) {
  // Counting up first makes the first paint number 1, so a stamp of 0 in a node or a cached text
  // can mean that it was never used.
  ++paintCount_;
  canvas.watchShrinking(&textures_);
  // Objects gone from the scene are let go now and then; the rest keep their slot.
  if (paintCount_ % 256 == 0) {
    // The counter has already moved on, so this keeps what the last paint used: at paint 256 a
    // node stamped 255 stays and one stamped 254 goes.
    std::erase_if(nodes_, [&](const auto& entry) { return entry.second.painted + 1 < paintCount_; });
    // No slot may point at a node let go: every one is found again.
    placed_.clear();
    // No structure version is expected to match this value, so every remaining node runs findParts
    // again and gets a fresh pointer to its parent.
    for (auto& [_, n] : nodes_) n.partsOf = ~std::uint64_t{0};
  }
  const std::vector<PaintItem>& order = paintOrder(engine_);
  // Places added at the end start with a null object, which matches no real one, so they take the
  // look-up below.
  placed_.resize(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const GameObject& o = *order[i].object;
    // The paint order rarely changes between frames: the node its slot held
    // last time is most often this object's, found without a look-up.
    auto& [object, slot] = placed_[i];
    if (object != &o) {
      object = &o;
      slot = &nodes_[&o];
    }
    const Node& n = node(o, *slot);
    // The node was still worked out above; children multiply this zero into their own tint and are
    // passed over in the same way.
    if (n.tint.a <= 0.0f) continue;
    canvas.setClip(n.clip);
    if (n.clip && (n.clip->width <= 0 || n.clip->height <= 0)) continue;
    for (const auto& [part, c] : n.drawn) {
      switch (part) {
        case Part::image: drawImage(canvas, o, *static_cast<const Image*>(c), n); break;
        case Part::sprite: drawSprite(canvas, o, *static_cast<const SpriteRenderer*>(c), n); break;
        case Part::bar: drawBar(canvas, o, *static_cast<const Bar*>(c), n); break;
        case Part::toggle: drawToggle(canvas, o, *static_cast<const Toggle*>(c), n); break;
        case Part::textInput: drawTextInput(canvas, o, *static_cast<const TextInput*>(c), n); break;
        case Part::label: drawLabel(canvas, o, *static_cast<const Label*>(c), n); break;
        case Part::scroll: drawScrollIndicator(canvas, o, *static_cast<const ScrollContent*>(c), n); break;
        case Part::particles: drawParticles(canvas, *static_cast<const ParticleEmitter*>(c), n); break;
        case Part::animator:
        case Part::button:
        case Part::none: break;
      }
    }
  }
  canvas.flush();
  canvas.setClip(std::nullopt);
  // Layouts of labels that were not drawn this time are let go.
  std::erase_if(texts_, [&](const auto& entry) { return entry.second.seen + 2 < paintCount_; });
}

void Painter::drawImage(Canvas& c, const GameObject& o, const Image& image, const Node& n) {
  Rect r = n.at.rect(o);
  if (r.width <= 0 || r.height <= 0) return;
  const sf::Transform xf = ownTransform(n.at, n.xf);
  const sf::Color color = toSf(image.color * n.tint);
  // Checked after conversion, so a tint too faint to survive the rounding to whole colour steps is
  // skipped as well.
  if (color.a == 0) return;
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fill != ImageFill::none && fill <= 0.0f) return;
  const sf::Texture* texture = image.sprite.empty() ? nullptr : textures_.get(image.sprite.texture);
  // A picture still being painted shows nothing rather than a box in its place.
  if (!texture && !image.sprite.empty() && textures_.known(image.sprite.texture)) return;
  // Images without a sprite are drawn as a plain rounded box in the image's colour. A horizontal
  // fill keeps the left edge and a vertical one the bottom edge, since r starts at the bottom
  // left.
  if (!texture) {
    if (image.fill == ImageFill::horizontal) r.width *= fill;
    if (image.fill == ImageFill::vertical) r.height *= fill;
    fillRoundedRect(c, xf, r, image.cornerRadius, color);
    return;
  }
  const PixelRect px = frameRect(image.sprite, n.frame, texture->getSize());
  if (image.preserveAspect && px.width > 0 && px.height > 0) {
    const float aspect = static_cast<float>(px.width) / static_cast<float>(px.height);
    // Fits the picture inside the rectangle and centres it. A picture twice as wide as high in a
    // 100 by 100 box gets w = min(100, 200) = 100 and h = 50, and moves up by 25.
    const float w = std::min(r.width, r.height * aspect), h = w / aspect;
    r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
  }
  float u0 = static_cast<float>(px.x), v0 = static_cast<float>(px.y);
  float u1 = u0 + static_cast<float>(px.width), v1 = v0 + static_cast<float>(px.height);
  c.setTexture(texture);
  if (image.fill == ImageFill::radial && fill < 1.0f) {
    // A pie that opens clockwise from twelve o'clock, like a cooldown dial.
    const sf::Vector2f centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // The larger side as radius puts every point of the circle on or beyond the rectangle's
    // border, so clamping brings it back exactly onto the border and the pie fills the corners.
    const float radius = std::max(r.width, r.height);
    auto uvAt = [&](sf::Vector2f p) {
      const float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
      return sf::Vector2f{u0 + (u1 - u0) * fx, v1 - (v1 - v0) * fy};
    };
    auto clampToRect = [&](sf::Vector2f p) {
      return sf::Vector2f{std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
    };
    const Affine at(xf);
    // A full turn would take 64 slices, so half a dial takes 32. At least two are used, which
    // keeps a sliver from becoming a single slice.
    const int steps = std::max(2, static_cast<int>(64 * fill));
    sf::Vector2f prev = clampToRect({centre.x, centre.y + radius});
    for (int s = 1; s <= steps; ++s) {
      // Angles start at 90 degrees, straight up, and fall, which is clockwise with y pointing up.
      // A fill of 0.25 ends at 0 degrees, three o'clock.
      const float a = pi * 0.5f - fill * 2.0f * pi * static_cast<float>(s) / static_cast<float>(steps);
      const sf::Vector2f p = clampToRect({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
      // The last corner is given twice, which turns the quad into a triangle from the centre to
      // the border.
      const sf::Vector2f q[4] = {at(centre), at(prev), at(p), at(p)};
      const sf::Vector2f uv[4] = {uvAt(centre), uvAt(prev), uvAt(p), uvAt(p)};
      c.quad(q, uv, color);
      prev = p;
    }
    return;
  }
  const bool sliced = !image.slice.empty();
  if (image.fill == ImageFill::horizontal) {
    r.width *= fill;
    // A sliced fill keeps its rounded ends and shortens its middle instead.
    if (!sliced) u1 = u0 + (u1 - u0) * fill;
  } else if (image.fill == ImageFill::vertical) {
    r.height *= fill;
    // Rows run down, so the bottom part of the picture is at the end of them. With rows 0 to 100
    // and a fill of 0.25, v0 becomes 75 and the lowest 25 rows show at their normal height,
    // uncovered rather than squashed.
    if (!sliced) v0 = v1 - (v1 - v0) * fill;
  }
  if (sliced) {
    drawSliced(c, r, {u0, v0, u1 - u0, v1 - v0}, image.slice, xf, color);
    return;
  }
  // The rectangle lost the sign of the scale, so a mirrored object is shown by reading the texture
  // columns backwards.
  if (n.at.scale.x < 0) std::swap(u0, u1);
  texturedQuad(c, transformed(rectQuad(r), xf), u0, v0, u1, v1, color);
}

void Painter::drawSprite(Canvas& c, const GameObject& o, const SpriteRenderer& sr, const Node& n) {
  if (sr.sprite.empty()) return;
  // A shifted sprite reads past the edge of its texture, so it needs the repeating variant; others
  // use the ordinary one.
  const bool scrolling = sr.material.textureOffset.x != 0.0f || sr.material.textureOffset.y != 0.0f;
  const sf::Texture* texture = scrolling ? textures_.getRepeated(sr.sprite.texture) : textures_.get(sr.sprite.texture);
  if (!texture) return;
  const sf::Color color = toSf(sr.color * n.tint);
  if (color.a == 0) return;
  const PixelRect px = frameRect(sr.sprite, n.frame, texture->getSize());
  Rect r = n.at.rect(o);
  if (r.width <= 0 || r.height <= 0) {
    // Without a size of its own a figure shows at one scene unit per pixel.
    const Vec2 s = n.at.scale;
    const Vec3 p = n.at.position;
    const float w = static_cast<float>(px.width) * std::fabs(s.x), h = static_cast<float>(px.height) * std::fabs(s.y);
    r = {p.x - w * o.transform.pivot.x, p.y - h * o.transform.pivot.y, w, h};
  }
  float u0 = static_cast<float>(px.x), v0 = static_cast<float>(px.y);
  float u1 = u0 + static_cast<float>(px.width), v1 = v0 + static_cast<float>(px.height);
  if (scrolling) {
    // Offsets are in texture widths and heights; the texture wraps.
    const float du = sr.material.textureOffset.x * static_cast<float>(texture->getSize().x);
    // The sign turns because rows run down while the scene's y runs up. An offset of 0.25 on a
    // texture 256 high gives -64 rows.
    const float dv = -sr.material.textureOffset.y * static_cast<float>(texture->getSize().y);
    u0 += du;
    u1 += du;
    v0 += dv;
    v1 += dv;
  }
  // A flip and a negative scale cancel each other, so the columns are swapped only when exactly
  // one of them is set.
  if (sr.flipX != (n.at.scale.x < 0)) std::swap(u0, u1);

  FragmentProgram* shader = sr.material.shader.empty() ? nullptr : shaders_.find(sr.material.shader);
  const sf::Texture* second = nullptr;
  const Sprite* slot = sr.material.texture("_MainTex2");
  if (shader && slot && !slot->empty()) {
    second = textures_.getMipmapped(slot->texture);
    // A figure waits for its look rather than flashing grey.
    if (!second && textures_.known(slot->texture)) return;
  }
  // The shader is used only when its second texture is there too. If either is missing, the sprite
  // is drawn plainly with its own texture.
  if (shader && second) {
    c.setTexture(texture, shader, second);
    shader->setSecondTexture(*second);
  } else {
    c.setTexture(texture);
  }
  texturedQuad(c, transformed(rectQuad(r), ownTransform(n.at, n.xf)), u0, v0, u1, v1, color);
}

const TextLayout& Painter::layout(const void* owner, const TextRequest& request) {
  auto& entry = texts_[owner];
  // A new entry holds a default request that might happen to equal the one asked for, so the zero
  // stamp forces its first layout. After that the text is laid out again only when something in
  // the request differs.
  if (entry.seen == 0 || !(entry.request == request)) {
    entry.request = request;
    entry.layout = layoutText(fonts_, request);
  }
  // The stamp keeps the layout alive. One last used in paint 10 survives paints 11 and 12 and is
  // dropped at the end of paint 13.
  entry.seen = paintCount_;
  return entry.layout;
}

void Painter::drawText(Canvas& c, const TextLayout& text, const sf::Transform& xf, Color tint) {
  const Affine at(xf);
  // The outlines of all groups are drawn before any fill; glyph by glyph, the outline of one
  // letter would cover the edge of the letter before it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& group : text.groups) {
      const auto& glyphs = pass == 0 ? group.outline : group.fill;
      if (glyphs.empty()) continue;
      c.setTexture(&group.font->getTexture(group.characterSize));
      // A label's glyphs mostly share one colour: it is worked out once per run of it.
      Color from = glyphs.front().color;
      sf::Color color = toSf(from * tint);
      for (const auto& g : glyphs) {
        if (!(g.color == from)) {
          from = g.color;
          color = toSf(from * tint);
        }
        sf::Vector2f p[4];
        for (int i = 0; i < 4; ++i) p[i] = at(g.p[i]);
        c.quad(p, g.uv, color);
      }
    }
  }
}

void Painter::drawLabel(Canvas& c, const GameObject& o, const Label& label, const Node& n) {
  if (label.text.empty()) return;
  const Rect r = n.at.rect(o);
  // One request reused for every label: assigning the text keeps its buffer,
  // so a frame whose labels did not change allocates nothing here.
  TextRequest& req = labelRequest_;
  // The request still holds the last label's values, so every field a label can change must be set
  // here, or it would leak from one label into the next.
  req.text = label.text;
  req.fontSize = label.fontSize * std::fabs(n.at.scale.y);
  req.box = {r.width, r.height};
  req.align = label.align;
  req.wrap = label.wrap;
  req.bold = label.bold;
  req.color = label.color;
  req.outline = label.outline.a > 0.0f;
  req.outlineColor = label.outline;
  // Labels that may not shrink still never spill: they only stop wrapping-then-shrinking early.
  req.minFontSize = label.autoShrink ? 6.0f : std::max(6.0f, label.fontSize * 0.5f);
  // Glyphs are rasterised for the window's scale, not for a passing pop.
  req.pixelsPerUnit = c.pixelsPerUnit();
  const TextLayout& text = layout(&label, req);
  // A zero extent means the label is placed by its pivot alone.
  const Vec3 p = n.at.position;
  // With no width, the laid-out text stands in for the rectangle: text 80 wide with a pivot of 0.5
  // starts 40 left of the position. Height is decided separately in the same way.
  const float x = r.width > 0 ? r.x : p.x - text.box.x * o.transform.pivot.x;
  const float y = r.height > 0 ? r.y : p.y - text.box.y * o.transform.pivot.y;
  sf::Transform xf = ownTransform(n.at, n.xf);
  // Moving after ownTransform keeps the turn centred on the object's position instead of on the
  // text's corner.
  xf.translate(x, y);
  drawText(c, text, xf, n.tint);
}

void Painter::drawBar(Canvas& c, const GameObject& o, const Bar& bar, const Node& n) {
  const Rect r = n.at.rect(o);
  if (r.width <= 0 || r.height <= 0) return;
  const sf::Transform xf = ownTransform(n.at, n.xf);
  const float thick = bar.vertical ? r.width : r.height;
  const float radius = thick * 0.5f;
  fillRoundedRect(c, xf, r, radius, toSf(bar.backColor * n.tint));
  const float u = std::clamp(bar.normalized(), 0.0f, 1.0f);
  // The fill sits a little inside the back, so the back reads as a frame.
  const float inset = std::min(3.0f, thick * 0.12f);
  Rect f{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
  if (bar.vertical) f.height *= u;
  else f.width *= u;
  if (u > 0.0f) {
    // Taking the inset off the radius keeps the fill's round ends parallel to those of the back.
    fillRoundedRect(c, xf, f, radius - inset, toSf(bar.fillColor * n.tint));
    // A soft highlight along the top edge gives the fill some depth.
    if (!bar.vertical && f.height > 8.0f)
      fillRoundedRect(c, xf, {f.x + radius * 0.4f, f.y + f.height * 0.55f, std::max(0.0f, f.width - radius * 0.8f), f.height * 0.25f},
                      f.height * 0.12f, toSf(withAlpha(Color{1, 1, 1, 0.22f}, n.tint.a)));
  }
  if (bar.draggable) {
    const sf::Vector2f at = bar.vertical ? sf::Vector2f{r.x + r.width * 0.5f, r.y + r.height * u}
                                         : sf::Vector2f{r.x + r.width * u, r.y + r.height * 0.5f};
    // The knob has a radius of at least 14 even on a thin bar, so it can still be seen and
    // grabbed. Its shadow is drawn first, 2 units lower, to lie beneath it.
    const float knob = std::max(thick * 0.9f, 14.0f);
    fillCircle(c, xf, {at.x, at.y - 2.0f}, knob, toSf(withAlpha(Color{0, 0, 0, 0.35f}, n.tint.a)));
    fillCircle(c, xf, at, knob, toSf(Color{0.96f, 0.94f, 0.9f, 1.0f} * n.tint));
    fillCircle(c, xf, at, knob * 0.45f, toSf(bar.fillColor * n.tint));
  }
}

void Painter::drawToggle(Canvas& c, const GameObject& o, const Toggle& toggle, const Node& n) {
  const Rect r = n.at.rect(o);
  if (r.width <= 0 || r.height <= 0) return;
  const sf::Transform xf = ownTransform(n.at, n.xf);
  // A switch at the right end of the toggle's area; a label beside it stays readable.
  const float h = std::min(r.height, 56.0f), w = std::min(r.width, h * 1.8f);
  // An area of 300 by 80 gives a track 100.8 by 56 that starts 199.2 from the left and 12 from the
  // bottom.
  const Rect track{r.x + r.width - w, r.y + (r.height - h) * 0.5f, w, h};
  Color on{0.33f, 0.75f, 0.42f, 1.0f}, off{0.32f, 0.3f, 0.36f, 1.0f};
  if (!toggle.interactable) on = off = Color{0.4f, 0.4f, 0.4f, 0.6f};
  fillRoundedRect(c, xf, track, h * 0.5f, toSf((toggle.isOn() ? on : off) * n.tint));
  const float knob = h * 0.5f - 4.0f;
  // The knob's centre sits half the track's height from its end, which is the centre of the
  // rounded end, so an even gap of 4 shows around it.
  const float cx = toggle.isOn() ? track.x + track.width - h * 0.5f : track.x + h * 0.5f;
  fillCircle(c, xf, {cx, track.y + h * 0.5f}, knob, toSf(Color{0.97f, 0.96f, 0.93f, 1.0f} * n.tint));
}

void Painter::drawTextInput(Canvas& c, const GameObject& o, const TextInput& input, const Node& n) {
  const Rect r = n.at.rect(o);
  if (r.width <= 0 || r.height <= 0) return;
  const sf::Transform xf = ownTransform(n.at, n.xf);
  const float radius = std::min(14.0f, r.height * 0.3f);
  const Color border = input.focused ? Color{0.98f, 0.78f, 0.3f, 1.0f} : Color{0.25f, 0.22f, 0.28f, 1.0f};
  fillRoundedRect(c, xf, r, radius, toSf(border * n.tint));
  // The border is what remains visible of the first shape around this smaller one, 3 units on
  // every side.
  const Rect inner{r.x + 3, r.y + 3, r.width - 6, r.height - 6};
  fillRoundedRect(c, xf, inner, radius - 3, toSf(Color{0.97f, 0.95f, 0.9f, input.interactable ? 1.0f : 0.6f} * n.tint));
  const float pad = std::min(16.0f, r.height * 0.3f);
  const bool empty = input.text.empty();
  TextRequest req;
  // Typed text is shown as typed, never read as markup.
  req.text = empty ? input.placeholder : input.text;
  for (std::size_t at = req.text.find('<'); at != std::string::npos; at = req.text.find('<', at + 4)) req.text.replace(at, 1, "\u2039");
  req.fontSize = std::min(40.0f, r.height * 0.55f);
  // The lower bound of 1 keeps the box usable when the padding takes up the whole field.
  req.box = {std::max(1.0f, r.width - 2 * pad), std::max(1.0f, r.height - 2 * pad * 0.5f)};
  req.align = TextAlign::left;
  req.wrap = false;
  req.color = empty ? Color{0.45f, 0.43f, 0.48f, 1.0f} : Color{0.12f, 0.1f, 0.14f, 1.0f};
  req.pixelsPerUnit = c.pixelsPerUnit();
  // With neither text nor placeholder there is nothing to lay out, and the caret below works from
  // the font size alone.
  const TextLayout* text = req.text.empty() ? nullptr : &layout(&input, req);
  sf::Transform at = xf;
  at.translate(r.x + pad, r.y + pad * 0.5f);
  if (text) drawText(c, *text, at, n.tint);
  // The caret blinks on the frame clock, half a second on, half off.
  if (input.focused && input.interactable && std::fmod(engine_.clock().timeExact(), 1.0) < 0.5) {
    const float lineH = text ? text->lineHeight : req.fontSize * 1.16f;
    // While the placeholder shows, the caret stands at the start of the line, where typing will
    // begin, not after the placeholder's last letter.
    const float x = empty || !text ? 0.0f : text->caret.x + 2.0f;
    const float y = text ? text->caret.y - lineH * 0.2f : req.box.y * 0.5f - lineH * 0.5f;
    fillRect(c, at, {x, y, 3.0f, lineH * 0.9f}, toSf(Color{0.12f, 0.1f, 0.14f, 1.0f} * n.tint));
  }
}

void Painter::drawScrollIndicator(Canvas& c, const GameObject& o, const ScrollContent& scroll, const Node& n) {
  const Rect r = n.at.rect(o);
  // Past this check the content is taller than a view of positive height, so both divisions below
  // have a divisor above zero.
  if (!scroll.vertical || scroll.contentSize.y <= r.height || r.height <= 0) return;
  const float visible = r.height / scroll.contentSize.y;
  const float h = std::max(24.0f, r.height * visible);
  const float maxScroll = scroll.contentSize.y - r.height;
  // A view of 200 on content of 800 gives a handle of 50 and a range of 600. At scroll 0 the
  // handle sits at the top, 150 above the bottom; at 600 it reaches the bottom. The clamp holds it
  // in the track when the content is pulled past its ends.
  const float y = r.y + (r.height - h) * (1.0f - std::clamp(scroll.scroll.y / maxScroll, 0.0f, 1.0f));
  fillRoundedRect(c, ownTransform(n.at, n.xf), {r.x + r.width - 8.0f, y, 5.0f, h}, 2.5f,
                  toSf(withAlpha(Color{1, 1, 1, 0.35f}, n.tint.a)));
}

void Painter::drawParticles(Canvas& c, const ParticleEmitter& emitter, const Node& n) {
  particles_.clear();
  // The particles are worked out from the clock's time, so the painter keeps none of their state
  // between frames; the vector is a member so that its memory is reused.
  emitter.particlesAt(engine_.clock().timeExact(), particles_);
  if (particles_.empty()) return;
  const sf::Texture* sheet = emitter.sheet.empty() ? nullptr : textures_.get(emitter.sheet.texture);
  const int frames = std::max(1, emitter.frames);
  for (const Particle& p : particles_) {
    const sf::Color color = toSf(p.color * n.tint);
    if (color.a == 0) continue;
    sf::Transform xf = n.xf;
    // Each particle turns about its own middle. Its position is used as given, under the node's
    // transform alone, without the object's placement.
    xf.rotate(p.rotation, p.position.x, p.position.y);
    const float half = p.size * 0.5f;
    const Rect box{p.position.x - half, p.position.y - half, p.size, p.size};
    if (!sheet) {
      fillCircle(c, n.xf, {p.position.x, p.position.y}, half, color);
      continue;
    }
    const PixelRect whole = emitter.sheet.rect.whole() ? PixelRect{0, 0, static_cast<int>(sheet->getSize().x), static_cast<int>(sheet->getSize().y)}
                                                       : emitter.sheet.rect;
    // The sheet's frames stand side by side in one row. A strip 256 wide with 4 frames gives 64
    // each, so frame 2 starts at 128. Frame numbers outside the strip are held to its first or
    // last frame.
    const float fw = static_cast<float>(whole.width) / static_cast<float>(frames);
    const float u0 = static_cast<float>(whole.x) + fw * static_cast<float>(std::clamp(p.frame, 0, frames - 1));
    c.setTexture(sheet);
    texturedQuad(c, transformed(rectQuad(box), xf), u0, static_cast<float>(whole.y), u0 + fw,
                 static_cast<float>(whole.y + whole.height), color);
  }
}

}  // namespace tw::sfml
