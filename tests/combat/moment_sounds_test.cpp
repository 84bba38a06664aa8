// Every moment of the fight is heard: each of these had its clip made but
// never played i
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/sound_names.h"
#include "shell/sound_effects.h"
#include "tests/combat/combat_scene_fixture.h"

namespace tk {
namespace {

namespace sfx = art::sound::sfx;

struct Moment {
  const char* name;
  std::function<void()> happen;
  int sound;  // heard during the moment; -1: nothing is
};

class MomentSounds : public tktest::CombatScene {
 protected:
  // The sounds started while `happen` ran, and the second after i
  std::vector<int> heardDuring(const std::function<void()>& happen) {
    auto& sounds = *SoundEffects::instance();
    const auto before = sounds.soundsPlayed();
    happen();
    // Runs on for a second, so that a sound started some frames after the call still counts.
    seconds(1.0f);
    // The recent list may hold fewer sounds than were played, and the smaller number keeps the
    // start of the range inside it: with 7 played and 5 held, all 5 are returned.
    const auto n = static_cast<long>(sounds.soundsPlayed() - before);
    const auto& recent = sounds.recentSounds();
    return {recent.end() - std::min<long>(n, static_cast<long>(recent.size())), recent.end()};
  }
};

TEST_F(MomentSounds, EachMomentPlaysItsOwnSound) {
  ui()->spellPanel->setActive(true);  // shown once trigger 8 has been fired
  frames(1);
  // The rows run in turn in one scene, so each starts from the state the rows above it left; the
  // keeper's fall comes last.
  const Moment moments[] = {
      {"the adventurer strikes", [this] { adventurers()->attackPlayer(); }, sfx::attack},
      {"the adventurer falls",
       [this] {
         // Low enough for the single hit below to bring the adventurer down.
         foe().hp = 3;
         hit(8);
       },
       sfx::adventurerFalls},
      {"a boss arrives",
       [this] {
         foe().level = 10;
         adventurers()->createAdventurer();
       },
       sfx::bossArrives},
      {"the keeper gains a level", [this] { playerState()->addExperience(200); }, sfx::levelUp},
      {"gems are paid", [this] { playerState()->updateMoney(2, Currency::gems, Money::earn); }, sfx::gem},
      {"coins are paid", [this] { playerState()->updateMoney(40, Currency::gold, Money::earn); }, sfx::coin},
      {"a fireball the keeper cannot pay for",
       [this] {
         // With no mana the cast is refused, which is what sounds the error; the next row sets 10
         // so that the same cast goes through.
         playerState()->player.currentMana = 0;
         book()->castSpell(0);
       },
       sfx::error},
      {"a fireball",
       [this] {
         playerState()->player.currentMana = 10;
         book()->castSpell(0);
       },
       sfx::fireball},
      {"the keeper falls", [this] { playerState()->changeHealth(10'000, Health::damage); }, sfx::defeat},
  };
  for (const Moment& m : moments) {
    const auto heard = heardDuring(m.happen);
    // Asks only that the sound is among those heard, since a moment may start others within its
    // second.
    EXPECT_NE(std::find(heard.begin(), heard.end(), m.sound), heard.end()) << m.name;
  }
}

TEST_F(MomentSounds, ARefreshOfTheMoneyIsSilent) {
  // An amount of 0 takes the same call as the paid coins above, so the silence has to come from
  // the amount.
  const auto heard = heardDuring([this] { playerState()->updateMoney(0, Currency::gold, Money::earn); });
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace tk
