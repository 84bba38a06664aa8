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

class tile : public tw::Component {
 public:
  bool mergedThisTurn = false;  // received a merge in the current move
  int indRow = 0;               // 0 is the top row
  int indCol = 0;               // 0 is the left column
  int countDown = 0;            // moves left before a countdown blocker fires
  tw::Animator* anim = nullptr;
  tw::Label* tileText = nullptr;
  tw::Image* tileImage = nullptr;

  int Number() const { return number; }
  // 0 empties the cell; anything else restyles it and shows it.
  void setNumber(int value);

  void SetEmpty();
  void SetVisible();
  void ApplyStyle(int num);
  void ApplyStyleFromHolder(int index);

  // Answers the board's Merge event: only a cell that merged this move reacts.
  void MergedEffects();
  void SpawnEffects(const std::string& tileAnim);
  void BlockerTileEffect(int tileNum);

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  int number = 0;
  tw::Subscription mergeSubscription_;
};

}  // namespace tk
