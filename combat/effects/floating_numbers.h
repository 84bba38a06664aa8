#pragma once
// A number that rises from a hit or a heal. The object is a copy of the combat
// display's floating-number template; its rise, fade and removal belong to the
// template, this component writes the text and finds it a place: scattered a
// little, then moved to the first free slot around where it was made, so the
// numbers of one move never lie on top of each other.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/draw_order.h"
#include "platform/present/label.h"

namespace tk {

inline constexpr tw::Color kHealNumberColor = tw::Color::rgb8(91, 180, 17, 255);
inline constexpr tw::Color kLossNumberColor = tw::Color::rgb8(164, 17, 17, 255);

// Whether a number is shown as a gain ("+") or a loss ("-").
enum class Sign { plus, minus };

struct ShownNumber;
struct ShownGroup;
struct ShownNumbers;

class FloatingNumbers : public tw::Component {
 public:
  tw::Label* t = nullptr;  // set by the template
  float unit = 1.0f;       // scene units per unit of the scatter
  // The colours of a gain and a loss, and how far toward white a status's own
  // colour is lifted; a template drawing over a dark fight chooses light ones.
  tw::Color healColor = kHealNumberColor;
  tw::Color lossColor = kLossNumberColor;
  float statusLift = 0.0f;
  // Places a number may take, as offsets from where it was made, in the order
  // they are tried; the first whose place no live number covers is taken.
  // Numbers rise together at one speed, so two that start apart stay apart.
  std::vector<tw::Vec2> slots{{0.0f, 0.0f}};

  void show(int value, Sign sign);
  void show(int value, tw::Color textColor);
  void show(const std::string& text);

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onStarted() override;
  void onReused() override;

 private:
  friend struct ShownGroup;
  void takeFreeSlot();
  void writeSigned(char sign, int value);
  ShownNumber shownNow();  // its entry among the numbers shown
  void list();    // among the numbers shown, once placed
  void unlist();  // and out again
  ShownNumbers& shownNumbers();  // the engine's numbers shown, found once
  ShownNumbers* shown_ = nullptr;
  bool placed_ = false;
  // Where it stands among the numbers shown, while it is listed: the group
  // of the spot its rise began at, and its place there.
  bool listed_ = false;
  std::size_t groupAt_ = 0, shownAt_ = 0;
  tw::Vec2 spot_;
  std::uint64_t turn_ = 0;  // when it was last switched on
  // Its label's parents, with their scroll contents and animators: the same
  // for every placing of a copy used again, so walked once.
  tw::SeenAncestry labelAncestry_;
  // Where its label lies once placed: it never moves again but by its own
  // rise, so later numbers ask only where the rise has taken it (from the
  // numbers shown, whose table holds the rise itself).
  tw::SeenFrame seenFrame_;
  // The same read from its rise's two tracks. The label's animator is the
  // template's own and nothing asks it for another state, so where a placed
  // number is seen follows from when its rise began and the clock.
  tw::SeenSlide seenSlide_;
  bool framed_ = false;
};

}  // namespace tk
