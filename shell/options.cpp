#include "shell/options.h"

#include "platform/present/widgets.h"
#include "shell/sfx_controller.h"

namespace tk {

namespace {
constexpr int panelSound = 9;
// Above everything else on the screen, the dialog box included.
constexpr int panelLayerOrder = 50;
}  // namespace

void Options::OptionsButtonClick() {
  if (sfxController::sfxCon) sfxController::sfxCon->SwitchTrack(panelSound);
  tw::GameObject& created = engine().instantiate(optionPanel);
  panel = &created;
  auto* layer = created.getComponent<tw::ScreenLayer>();
  if (!layer) layer = &created.addComponent<tw::ScreenLayer>();
  layer->sortingOrder = panelLayerOrder;
  layer->blocksPointer = true;
}

}  // namespace tk
