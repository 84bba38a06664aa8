#include "story/adjust_scroll_rect_size.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/present/widgets.h"

namespace tk {

void AdjustScrollRectSize::onEnabled() {
  rowCount_ = 0;
  // An empty tag would match every untagged object.
  const auto rows = elementTag.empty() ? std::vector<tw::GameObject*>{} : engine().findAllWithTag(elementTag);
  if (rows.empty()) {
    tw::log::warning("Couldn't find element tag for resizing content.");
    return;
  }
  rowHeight_ = rows.front()->transform.size.y;
  rowCount_ = static_cast<std::int32_t>(rows.size());
  const float height = rowHeight_ * static_cast<float>(padding + rowCount_);
  // The scrolling area takes its extent from the content size; the object's own
  // rectangle follows so both agree.
  if (auto* content = gameObject().getComponent<tw::ScrollContent>()) content->contentSize.y = height;
  transform().size.y = height;
}

}  // namespace tk
