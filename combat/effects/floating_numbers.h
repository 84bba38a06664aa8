#pragma once
// A number that rises from a hit or a heal. The object is a copy of the combat
// display's floating-number template; its rise, fade and removal belong to the
// template, this component only writes the text and scatters it a little so
// that numbers of one move do not sit on top of each other.
#include <string>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

inline constexpr tw::Color kHealNumberColor = tw::Color::rgb8(91, 180, 17, 255);
inline constexpr tw::Color kLossNumberColor = tw::Color::rgb8(164, 17, 17, 255);

// Whether a number is shown as a gain ("+") or a loss ("-").
enum class Sign { plus, minus };

class FloatingNumbers : public tw::Component {
 public:
  tw::Label* t = nullptr;  // set by the template
  float unit = 1.0f;       // scene units per unit of the scatter

  void show(int value, Sign sign);
  void show(int value, tw::Color textColor);
  void show(const std::string& text);

 protected:
  void onStarted() override;
};

}  // namespace tk
