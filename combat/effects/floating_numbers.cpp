#include "combat/effects/floating_numbers.h"

#include "platform/engine.h"

namespace tk {

void FloatingNumbers::show(int value, Sign sign) {
  if (!t) return;
  t->text = (sign == Sign::plus ? "+" : "-") + std::to_string(value);
  t->color = sign == Sign::plus ? kHealNumberColor : kLossNumberColor;
}

void FloatingNumbers::show(int value, tw::Color textColor) {
  if (!t) return;
  t->text = "-" + std::to_string(value);
  t->color = textColor;
}

void FloatingNumbers::show(const std::string& text) {
  if (t) t->text = text;
}

void FloatingNumbers::onStarted() {
  auto& random = engine().random();
  const float x = random.range(-0.6f, 0.5f);
  const float y = random.range(-0.35f, 0.35f);
  if (t) {
    auto& p = t->transform().localPosition;
    p = p + tw::Vec3(x, y, 0.0f) * unit;
  }
  auto here = gameObject().position();
  here.z = 0.0f;
  gameObject().setPosition(here);
}

}  // namespace tk
