#pragma once
// One row of the minion panel: the minion's portrait, name, rarity and level
// stars. A minion not owned yet is darkened and a tap opens the summoning
// screen; a tap on an owned one makes it the active minion, marks the row and
// opens or closes a tooltip with its values.
#include <array>

#include "collection/minion_record.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tk {

class MinionRow : public tw::Component {
 public:
  static constexpr tw::Color deactivatedColor = tw::Color::rgb8(51, 16, 16, 255);  // a minion not owned
  static constexpr tw::Color selectedColor = tw::Color::rgb8(80, 142, 47, 255);    // the active minion's row
  static constexpr tw::Color white = tw::Color::rgb8(255, 255, 255, 255);          // a lit star, a row not chosen
  static constexpr int starCount = 5;

  tw::Ref<tw::Label> minionName;
  std::array<tw::Ref<tw::Image>, starCount> stars;
  tw::Ref<tw::Image> minionSprite;
  tw::Ref<tw::Button> thisButton;
  tw::Ref<tw::Label> rarity;
  // Ink of the name on a row not chosen and on the chosen row's green.
  tw::Color nameInk = tw::Color::black();
  tw::Color selectedNameInk = tw::Color::white();
  Minion minion;  // given by the panel before the row starts

  void onClick();
  tw::GameObject* tooltip() const { return tt_.get(); }
  bool selected() const;

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onStarted() override;
  void onDestroyed() override;

 private:
  void updateButton(const Minion& updated);
  void lightStars();
  void markSelected(bool selected);
  void toggleTooltip();

  tw::Ref<tw::GameObject> tt_;
  tw::Subscription updates_;
};

}  // namespace tk
