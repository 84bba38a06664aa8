#pragma once
// One board cell: holds a value (0 empty, a power of two, -1 plain blocker,
// -2 countdown blocker) and shows it with the style the value picks.
#include <string>

#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"

namespace tk {

class TileCell : public tw::Component {
 public:
  bool mergedThisTurn = false;  // received a merge in the current move
  int gridRow = 0;               // 0 is the top row
  int gridColumn = 0;               // 0 is the left column
  int countDown = 0;            // moves left before a countdown blocker fires
  tw::Animator* anim = nullptr;
  tw::Label* numberLabel = nullptr;
  tw::Image* faceImage = nullptr;

  int value() const { return value_; }
  // 0 empties the cell; anything else restyles it and shows it.
  void setValue(int value);

  void hideFace();
  void showFace();
  void applyStyle(int num);
  void applyStyleIndex(int index);

  // Answers the board's Merge event: only a cell that merged this move reacts.
  void playMergeEffect();
  void playAnimation(const std::string& tileAnim);
  void playBlockerEffect(int tileNum);

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  int value_ = 0;
  tw::Subscription mergeSubscription_;
};

}  // namespace tk
