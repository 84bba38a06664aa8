#pragma once
// Sizes a scrolling list's content to its rows when the list is shown. Rows
// made after that are not counted, so panels create their rows first.
#include <cstdint>
#include <string>

#include "platform/object.h"

namespace tk {

class AdjustScrollRectSize : public tw::Component {
 public:
  std::string elementTag;
  std::int32_t padding = 0;  // extra rows of height

  std::int32_t rowCount() const { return rowCount_; }

 protected:
  void onEnabled() override;

 private:
  float rowHeight_ = 0.0f;
  std::int32_t rowCount_ = 0;
};

}  // namespace tk
