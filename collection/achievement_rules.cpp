/*
 * Moves the achievement list forward as defeats, levels and money come in, and builds that list at
 * start-up. The three counters share walk, handing it a step that updates one record and says
 * whether its goal is met; walk sets the completed flag and collects the places. The list is
 * changed in place and not saved here, so the caller must store it.
 */
#include "collection/achievement_rules.h"

#include <algorithm>

namespace tk {

namespace {

// KillLevel and LevelUp store a level as progress, not a tally, so their rows show no fraction.
bool countsUp(GoalType t) {
  switch (t) {
    case GoalType::KillXAmount:
    case GoalType::SpendCoin:
    case GoalType::SpendGem:
    case GoalType::EarnCoin:
    case GoalType::EarnGem:
      return true;
    case GoalType::KillLevel:
    case GoalType::LevelUp:
      return false;
  }
  return false;
}

// Runs `step` on every open record; a step that returns true has completed it.
template <class Step>
Completed walk(std::vector<Achievement>& list, Step step) {
  Completed done;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Achievement& a = list[i];
    // The completed test comes first, so a finished record's progress stays frozen; a step may
    // change progress and still return false.
    if (a.completed || !step(a)) continue;
    a.completed = true;
    done.push_back(i);
  }
  return done;
}

}  // namespace

Completed countDefeat(std::vector<Achievement>& list, int level) {
  return walk(list, [level](Achievement& a) {
    if (a.type == GoalType::KillLevel) {
      if (level != a.goal) return false;
      a.currentProgress = level;
      return true;
    }
    if (a.type != GoalType::KillXAmount) return false;
    a.currentProgress += 1;
    return a.currentProgress == a.goal;
  });
}

Completed countLevel(std::vector<Achievement>& list, int expLevel) {
  return walk(list, [expLevel](Achievement& a) {
    if (a.type != GoalType::LevelUp) return false;
    a.currentProgress = expLevel;
    return expLevel >= a.goal;
  });
}

Completed countMoney(std::vector<Achievement>& list, const MoneyChange& change) {
  return walk(list, [&change](Achievement& a) {
    switch (a.type) {
      case GoalType::SpendCoin:
      case GoalType::SpendGem:
        // isGem must match the goal's currency: 30 gems spent leave a SpendCoin goal as it was.
        if (!change.spent || change.isGem != (a.type == GoalType::SpendGem)) return false;
        a.currentProgress += change.value;
        return a.currentProgress >= a.goal;
      case GoalType::EarnCoin:
        a.currentProgress = change.lifetimeGold;
        return a.currentProgress >= a.goal;
      case GoalType::EarnGem:
        a.currentProgress = change.lifetimeGems;
        return a.currentProgress >= a.goal;
      default:
        return false;
    }
  });
}

std::string rowText(const Achievement& a) {
  if (!countsUp(a.type)) return a.text;
  // Spending can overshoot: 80 plus 50 against a goal of 100 stores 130, yet the row reads
  // 100/100.
  const int shown = a.completed ? a.goal : a.currentProgress;
  return a.text + "  " + std::to_string(shown) + "/" + std::to_string(a.goal);
}

int unclaimedCount(const std::vector<Achievement>& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Achievement& a) { return a.completed && !a.rewarded; }));
}

// Three saved places with the middle one empty and a catalogue of five give five records,
// gapsFilled 1 and appended 2.
StartingList startingList(const std::vector<std::optional<Achievement>>& saved,
                          const std::vector<Achievement>& catalogue) {
  StartingList out;
  out.list.reserve(std::max(saved.size(), catalogue.size()));
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i]) {
      out.list.push_back(*saved[i]);
    } else if (i < catalogue.size()) {
      out.list.push_back(catalogue[i]);
      ++out.gapsFilled;
    }
    // A gap beyond the catalogue stands for nothing the game knows: it goes.
  }
  for (std::size_t i = saved.size(); i < catalogue.size(); ++i) {
    out.list.push_back(catalogue[i]);
    ++out.appended;
  }
  return out;
}

}  // namespace tk
