#pragma once
// Sets a flag for as long as it lives. Held by a timed sequence, it marks the
// sequence as running however the sequence ends: finished, stopped, or
// destroyed with its owner.
namespace tw {

class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace tw
