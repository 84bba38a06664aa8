#pragma once
// The order things are painted in, back to front, shared by the window's
// drawing and the pointer's hit testing so what is on top is what gets pressed.
// Objects sort by the sorting order of their nearest screen layer (or their own
// sprite renderer's order outside any layer), then by their place in the tree.
#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/animator.h"

namespace tw {

class Engine;
class GameObject;
class ScrollContent;
struct SeenFrame;

struct PaintItem {
  GameObject* object;
  int layerOrder;
  int layerDepth;  // which screen layer (index among layers met), for clipping and grouping
};

// Active objects only, in paint order. Kept between calls and made again only
// when the tree or a sorting order has changed, so asking every frame is cheap.
const std::vector<PaintItem>& paintOrder(const Engine& engine);

// The part of `o` that is drawn: its world rectangle moved by the scroll of
// every scroll content it sits in and cut to their edges; nothing when it is
// cut off whole.
std::optional<Rect> drawnRect(const GameObject& o);

// Where `o` is seen at this moment: its drawn rectangle turned by its own
// rotation, then moved, turned and scaled by the poses of its own animator
// and every ancestor's, as the window paints it (the box around the turned
// shape); and how opaque those poses leave it.
struct Seen {
  Rect rect;
  float alpha;
};
std::optional<Seen> seenRect(const GameObject& o);

// The objects from one up to the top of its tree, each with the scroll
// content and the animator it holds: what decides where the first is drawn
// and seen. An object gains components but never loses one, so a walk stays
// true while the chain of parents and each one's count of components are the
// same; something asked about often walks once and after that only checks.
class SeenAncestry {
 public:
  // Walks again when `o` or its chain is not the one last walked.
  void refresh(const GameObject& o);

 private:
  friend std::optional<Rect> drawnRect(const GameObject& o, const SeenAncestry& ancestry);
  friend bool seenFrame(const GameObject& o, const SeenAncestry& ancestry, SeenFrame& out);
  struct Link {
    const GameObject* object;
    std::shared_ptr<const Liveness> alive;  // held, so a live one at the same address is this one
    std::size_t components;
    const ScrollContent* scroll;
    const Animator* animator;
  };
  std::vector<Link> links_;  // `o` first
};
// drawnRect and seenFrame (below) with the walk up the tree already made by
// `ancestry.refresh(o)`: the same results.
std::optional<Rect> drawnRect(const GameObject& o, const SeenAncestry& ancestry);

// seenRect in two halves, for something that is asked often and never moves
// but by its animations: where it lies and which animators act on it, found
// once, and where those animators show it now. seenRect is the two together.
struct SeenCorners {
  Vec2 p[4];
  void turn(float degrees, Vec2 about);
  Rect box() const;
};
struct SeenFrame {
  struct Posed {
    const Animator* animator;
    Vec2 at;  // the animated object's position
  };
  SeenCorners corners;       // the drawn rectangle, turned by the object's rotation
  std::vector<Posed> posed;  // the object's animator and its ancestors', innermost first
};
// False when the object is cut off whole. Fills `out` in place, keeping its room.
bool seenFrame(const GameObject& o, SeenFrame& out);
bool seenFrame(const GameObject& o, const SeenAncestry& ancestry, SeenFrame& out);
Seen seenNow(const SeenFrame& frame);

// The common case of one animator whose state only moves and fades what it
// shows (a number's rise, say): the box of the corners and the state's two
// tracks found once, after which where it is seen costs two track readings
// and four sums, the same figures seenNow gives, to the bit.
//
// A plain record, to be copied into an array that is read often: it points
// into its controller's tracks without holding them, so it is good while a
// SeenSlide (below) holds that controller. It does not follow the animator:
// its reader knows the state holds (a floating number's rise, which nothing
// else asks of its animator) and keeps when the state began.
// A track of two keys, the first eased straight: the figures TrackReading::at
// works from, kept plain so that many slides can be worked out side by side
// (SeenSlides): `first` up to `from`, `last` from `to`, and between them
// first + change * ((t - from) / span).
struct StraightTrack {
  float from = 0, to = 0, span = 0;
  Color first, last, change;
  // False, and `out` untouched, for a track of other keys or eases.
  static bool of(const TweenTrack& track, StraightTrack& out);
};
struct SlideReading {
  const Animator* animator = nullptr;  // nullptr: not that case
  TrackReading offset, alpha;
  bool moves = false, fades = false;  // whether the state has such a track
  float left = 0, bottom = 0, right = 0, top = 0;  // the corners' box at no offset
  // Every track it has is straight, and these are their figures.
  bool straight = false;
  StraightTrack offsetLine, alphaLine;
  // The least and the greatest offset the state gives (TrackReading::bounds;
  // none without an offset track), read with the tracks: false when unbounded.
  bool moveBounded = true;
  Color moveLeast{0, 0, 0, 0}, moveGreatest{0, 0, 0, 0};
};
struct SeenSlide {
  // Held, so the tracks read stay where they are whatever becomes of the
  // animator's controller.
  std::shared_ptr<const AnimatorController> controller;
  // The state the tracks were read from: asked again for the same state of
  // the same controller (a pooled number used again), the readings stand.
  const AnimationState* state = nullptr;
  SlideReading reading;
};
// False (and `out` empty) when more or other than that acts on the frame.
bool seenSlide(const SeenFrame& frame, SeenSlide& out);
// Where it is seen `t` seconds into the state it was read in (Animator::stateTimeAt).
inline Seen seenAt(const SlideReading& s, float t) {
  Vec2 move;
  if (s.moves) {
    const Color v = s.offset.at(t);
    move = {v.r, v.g};
  }
  const float alpha = s.fades ? s.alpha.at(t).r : 1.0f;
  const float x0 = s.left + move.x, x1 = s.right + move.x, y0 = s.bottom + move.y, y1 = s.top + move.y;
  return Seen{{x0, y0, x1 - x0, y1 - y0}, alpha};
}

// Edges that hold every rectangle seenAt gives for `s`, whatever its time,
// as a reader finds a rectangle's right and top (x + width, y + height):
// those sums round twice, so the right and the top are let out by far more
// than that rounding. A reader may pass over a number whose reach misses
// what it looks for without asking where it is. False when a track of the
// rise has no bound (TrackReading::bounds).
struct SeenReach {
  float left = 0, bottom = 0, right = 0, top = 0;
};
bool seenReach(const SlideReading& s, SeenReach& out);

}  // namespace tw
