#include "shell/options_button.h"

#include "platform/present/widgets.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {
constexpr int panelSound = 9;
// Above everything else on the screen, the dialog box included.
constexpr int panelLayerOrder = 50;
}  // namespace

void OptionsButton::openPanel() {
  playSound(panelSound);
  tw::GameObject& created = engine().instantiate(optionPanel);
  panel = &created;
  auto* layer = created.getComponent<tw::ScreenLayer>();
  if (!layer) layer = &created.addComponent<tw::ScreenLayer>();
  layer->sortingOrder = panelLayerOrder;
  layer->blocksPointer = true;
}

}  // namespace tk
