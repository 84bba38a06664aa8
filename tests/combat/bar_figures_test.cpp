#include <gtest/gtest.h>

#include <vector>

#include "combat/bar_figures.h"

namespace tk {
namespace {

// Setting a bar's figures with the calls that change nothing left out leaves
// it as the plain setters do, and its listeners hear the same values: through
// repeats, a maximum that clamps the value, values outside the range and
// values a whole-number bar rounds.
TEST(BarFigures, SkippingWhatChangesNothingLeavesTheBarAndItsListenersAsThePlainSetters) {
  struct Step {
    float max, value;
  };
  const Step steps[] = {{10, 10}, {10, 10}, {10, 7}, {10, 7}, {5, 7}, {5, 5}, {20, 5},
                        {20, 12.6f}, {20, 13}, {20, 25}, {20, 20}, {0, 0}, {8, -2}, {8, 0}};
  for (const bool whole : {false, true}) {
    tw::Bar plain, skipping;
    std::vector<float> plainHeard, skippingHeard;
    for (tw::Bar* bar : {&plain, &skipping}) bar->wholeNumbers = whole;
    plain.onValueChanged.add([&](float v) { plainHeard.push_back(v); });
    skipping.onValueChanged.add([&](float v) { skippingHeard.push_back(v); });
    for (const Step& step : steps) {
      plain.setMaxValue(step.max);
      plain.setValue(step.value);
      setBarMax(skipping, step.max);
      setBarValue(skipping, step.value);
      EXPECT_EQ(skipping.maxValue(), plain.maxValue()) << "whole " << whole << ", step " << step.max << " " << step.value;
      EXPECT_EQ(skipping.value(), plain.value()) << "whole " << whole << ", step " << step.max << " " << step.value;
    }
    EXPECT_EQ(skippingHeard, plainHeard) << "whole " << whole;
  }
}

}  // namespace
}  // namespace tk
