#include "combat/effects/scrolling_backdrop.h"

#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "shell/music_player.h"

namespace tk {

void ScrollingBackdrop::onEnabled() {
  subscription_ = AdventurerController::adventurerChanged.subscribe<&ScrollingBackdrop::updateAdventurer>(*this);
}

void ScrollingBackdrop::onDisabled() { subscription_.reset(); }

namespace {

// A well-mixed number for a level, the same on every machine.
std::uint32_t mixLevel(int level, std::uint32_t salt) {
  std::uint32_t x = static_cast<std::uint32_t>(level) * 0x9E3779B1u + salt;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x;
}

// Looking further back than this for the last change would take a run of
// defeats without one that the mix never gives; the gate's backdrop then.
constexpr int kLongestLook = 64;

}  // namespace

bool ScrollingBackdrop::changesAfterDefeatOf(int level) { return level > 0 && mixLevel(level, 0x51u) % 4 == 0; }

int ScrollingBackdrop::backdropFor(int level, int count) {
  if (count <= 0) return -1;
  int since = 0;
  for (int k = level - 1; k > 0 && k >= level - kLongestLook; --k)
    if (changesAfterDefeatOf(k)) {
      since = k;
      break;
    }
  return static_cast<int>(mixLevel(since, 0xB7u) % static_cast<std::uint32_t>(count));
}

void ScrollingBackdrop::show(int index) {
  if (!renderer_ || index < 0 || static_cast<std::size_t>(index) >= tex.size()) return;
  renderer_->sprite = tex[static_cast<std::size_t>(index)];
  shown_ = index;
}

void ScrollingBackdrop::onStarted() {
  renderer_ = gameObject().getComponent<tw::SpriteRenderer>();
  animator_ = gameObject().getComponent<tw::Animator>();
  if (shown_ < 0) {
    const auto* adventurers = AdventurerController::instance();
    show(backdropFor(adventurers ? adventurers->currentAdventurer.level : 1, static_cast<int>(tex.size())));
  }
}

void ScrollingBackdrop::onUpdate() {
  if (renderer_) renderer_->material.textureOffset = {engine().clock().time() * scrollSpeed, 0.0f};
}

void ScrollingBackdrop::updateAdventurer(const Adventurer& en) {
  const int count = static_cast<int>(tex.size());
  // Only a blow that leaves no health asks who is being fought.
  const auto killingBlow = [&en] {
    if (en.hp != 0) return false;
    const auto* adventurers = AdventurerController::instance();
    return adventurers && adventurers->dead;
  };
  if (killingBlow()) {
    if (!changesAfterDefeatOf(en.level)) return;
    startSequence(swap(backdropFor(en.level + 1, count)));
    if (auto* music = MusicPlayer::instance()) music->playRandomTrack();
    return;
  }
  // A new or restored adventurer: the room it belongs to, at once. While a
  // wipe runs the room is already the right one, and the wipe ends there.
  // Every hit is heard here too, and a hit leaves the level as it was: the
  // room (a look back over up to 64 levels) is worked out once per level.
  if (en.level != roomLevel_ || count != roomCount_) {
    roomLevel_ = en.level;
    roomCount_ = count;
    room_ = backdropFor(en.level, count);
  }
  if (room_ != shown_ && renderer_) show(room_);
}

tw::Sequence ScrollingBackdrop::swap(int index) {
  if (animator_) animator_->play("swipe");
  co_await tw::seconds(swipeSeconds);
  show(index);
}

}  // namespace tk
