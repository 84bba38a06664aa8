#pragma once
// Setting a bar's figures from the fight's events. The bars hear every hit
// and every strike, and most of these leave a bar's maximum (and often its
// value) as it was. A bar's value always lies in its range and is whole where
// the bar asks for whole numbers, so setting the maximum or the value it
// already holds changes nothing and tells no one: those calls are skipped.
#include "platform/present/widgets.h"

namespace tk {

inline void setBarMax(tw::Bar& bar, float max) {
  if (bar.maxValue() != max) bar.setMaxValue(max);
}

inline void setBarValue(tw::Bar& bar, float value) {
  if (bar.value() != value) bar.setValue(value);
}

}  // namespace tk
