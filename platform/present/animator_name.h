#pragma once
// A state or trigger name an animator is asked for again and again, made once
// by the caller and kept (`static const tw::AnimatorName merge{"tileMerge"};`).
// Every name with the same text is the same entry of one table for the whole
// program, so a request recorded by it keeps a pointer, not a copy of the
// text, and an animator can tell it is the name it looked up last by that
// pointer alone. The table only grows, and only when a name is made.
#include <string>
#include <string_view>

namespace tw {

class AnimatorName {
 public:
  explicit AnimatorName(std::string_view text);

  const std::string& text() const { return *text_; }
  // One entry per text, for the life of the program.
  const std::string* entry() const { return text_; }

 private:
  const std::string* text_;
};

}  // namespace tw
