#pragma once
// The game service's achievements screen: every service achievement with its
// title and what earns it, the unlocked ones with the day they were unlocked.
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

class ServiceAchievementsScreen : public tw::Component {
 public:
  tw::Ref<tw::GameObject> list;  // scrolls; rows go here
  tw::Template row;              // labels named "Title", "Description" and "Status"; a "Lock" and a "Trophy"
  tw::Ref<tw::Label> summary;    // "N of M unlocked"
  float rowHeight = 110.0f;

  void close();

 protected:
  void onStarted() override;
};

// The day of an unlock as the player's calendar has it, "2026-05-17".
std::string unlockDay(std::int64_t unixSeconds);

}  // namespace tk
