#include "platform/engine.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "scenes/scene_builders.h"

namespace tk {

void buildBoardScene(tw::Engine& e) {
  auto& layer = e.createObject("Canvas");
  layer.addComponent<tw::ScreenLayer>();
  auto& title = e.createObject("Title", &layer);
  title.transform.localPosition = {360, 640};
  title.transform.size = {600, 120};
  title.addComponent<tw::Label>().text = "Tallowick";
}

}  // namespace tk
