/*
 * Ties each saved record type to its class name in the files and to a walk over its members.
 * `recordClassName` picks the name by argument type, and the same overloads make a type a
 * `SavedRecord`, which lets a visitor tell a nested record from a plain value. `describe` then
 * hands the visitor one member after another, const or mutable according to the record passed in,
 * so one walk serves both writing and reading. A new record type needs both overloads before it
 * can be walked or nested.
 */
#pragma once
// The one list of members per saved record, in file order, with the class
// names the files give the records. Every translation of a record (to and from
// an object graph, to and from the save tool's JSON) walks these lists, so a
// member is named in exactly one place.
//
// A visitor provides `field(name, member)` for std::int32_t, bool, float,
// std::string, the saved enumerations, std::array<std::int32_t | bool, N> and
// nested records (SavedRecord), taking `const` members when it only reads.
#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "board/saved_game_state.h"
#include "collection/achievement_record.h"
#include "collection/minion_record.h"
#include "combat/adventurer_record.h"
#include "combat/spell_record.h"
#include "hub/dungeon_upgrade_record.h"
#include "player/player_record.h"

namespace tk::save {

// An enumeration without these two functions fails here, falls through the mapping visitors'
// branches to their SavedRecord assertion and stops the build, rather than being saved as a bare
// number.
template <class E>
concept SavedEnum = std::is_enum_v<E> && requires(E e) {
  { enumTypeName(e) } -> std::convertible_to<std::string_view>;
  { enumMemberNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

// Only the argument's type matters, so a default-constructed record will do to ask for the name.
// The reader compares names exactly: changing one makes files written under the old name fail to
// load.
constexpr std::string_view recordClassName(const Player&) { return "Player"; }
constexpr std::string_view recordClassName(const Adventurer&) { return "enemy"; }
constexpr std::string_view recordClassName(const SavedGameState&) { return "SavedGameState"; }
constexpr std::string_view recordClassName(const Achievement&) { return "Achievement"; }
constexpr std::string_view recordClassName(const DungeonUpgrade&) { return "DungeonUpgrade"; }
constexpr std::string_view recordClassName(const Minion&) { return "Minion"; }
constexpr std::string_view recordClassName(const Spell&) { return "Spell"; }

template <class R>
concept SavedRecord = requires(const R& r) {
  { recordClassName(r) } -> std::convertible_to<std::string_view>;
};

// Lets `describe` deduce R as `Player` or `const Player` while keeping the overloads apart. A
// const record makes `p.gold` const too, so a visitor that assigns to it would not compile.
template <class R, class Plain>
concept RecordOf = std::same_as<std::remove_const_t<R>, Plain>;

// The fixed-length arrays of a record (`triggers`, `tileValues`, `shieldValues`).
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// The calls run in file order, since the writer appends members as they come. These 24 members are
// the most of the seven records, the figure GraphWriter reserves for.
template <class V, RecordOf<Player> R>
void describe(V& v, R& p) {
  v.field("currentHP", p.currentHP);
  v.field("maxHP", p.maxHP);
  v.field("expLevel", p.expLevel);
  v.field("currentMana", p.currentMana);
  v.field("maxMana", p.maxMana);
  v.field("bonusDamage", p.bonusDamage);
  v.field("playerName", p.playerName);
  v.field("currentXP", p.currentXP);
  v.field("gold", p.gold);
  v.field("gems", p.gems);
  v.field("lifetimeGold", p.lifetimeGold);
  v.field("lifetimeGems", p.lifetimeGems);
  v.field("savedStatsToAdd", p.savedStatsToAdd);
  v.field("highestTile", p.highestTile);
  v.field("highestEnemy", p.highestEnemy);
  v.field("triggers", p.triggers);
  v.field("lastRewardDate", p.lastRewardDate);
  v.field("bonusHP", p.bonusHP);
  v.field("bonusMP", p.bonusMP);
  // Separate from `bonusDamage` above: the file has both names, each with its own value.
  v.field("bonusDMG", p.bonusDMG);
  v.field("slowEnemyAmount", p.slowEnemyAmount);
  v.field("statusEffect", p.statusEffect);
  v.field("sessionCount", p.sessionCount);
  v.field("lifetimeEnemiesDefeated", p.lifetimeEnemiesDefeated);
}

template <class V, RecordOf<Adventurer> R>
void describe(V& v, R& e) {
  v.field("name", e.name);
  v.field("hp", e.hp);
  v.field("maxHP", e.maxHP);
  v.field("damage", e.damage);
  v.field("attackTimer", e.attackTimer);
  v.field("currentATValue", e.currentATValue);
  v.field("xp", e.xp);
  v.field("level", e.level);
  v.field("gold", e.gold);
  v.field("numberOfShields", e.numberOfShields);
  v.field("shieldValues", e.shieldValues);
  v.field("isBoss", e.isBoss);
  v.field("damageStatus", e.damageStatus);
  // Names are compared with their case, so the capital S must stay although the C++ member starts
  // with a small one.
  v.field("StatusEffectTurnsLeft", e.statusEffectTurnsLeft);
}

template <class V, RecordOf<SavedGameState> R>
void describe(V& v, R& s) {
  v.field("tileValues", s.tileValues);
  // The file's name differs from the C++ member's. The value is a record of its own, so the
  // mapping visitors call `describe` again for it.
  v.field("currentEnemy", s.currentAdventurer);
  v.field("savedState", s.savedState);
  v.field("accumulatedGold", s.accumulatedGold);
}

template <class V, RecordOf<Achievement> R>
void describe(V& v, R& a) {
  v.field("completed", a.completed);
  v.field("text", a.text);
  v.field("currentProgress", a.currentProgress);
  v.field("goal", a.goal);
  v.field("rewardCoin", a.rewardCoin);
  v.field("rewardGem", a.rewardGem);
  v.field("rewarded", a.rewarded);
  v.field("type", a.type);
}

template <class V, RecordOf<DungeonUpgrade> R>
void describe(V& v, R& u) {
  // A misspelt name here still compiles and loads: with `Id`, the reader would note `Id` as
  // missing and `ID` as unknown, and leave `u.id` at its initial value.
  v.field("ID", u.id);
  v.field("timeToComplete", u.timeToComplete);
  v.field("startTime", u.startTime);
  v.field("startDate", u.startDate);
  v.field("text", u.text);
  v.field("completed", u.completed);
  v.field("activated", u.activated);
  v.field("constructionStarted", u.constructionStarted);
  v.field("value", u.value);
  v.field("triggerID", u.triggerID);
  v.field("gemCost", u.gemCost);
  v.field("title", u.title);
  v.field("collectionReady", u.collectionReady);
  v.field("type", u.type);
  v.field("valueToAdd", u.valueToAdd);
}

template <class V, RecordOf<Minion> R>
void describe(V& v, R& m) {
  v.field("ID", m.id);
  v.field("level", m.level);
  v.field("name", m.name);
  v.field("dmg", m.dmg);
  v.field("hp", m.hp);
  v.field("mp", m.mp);
  v.field("statusEffectInflictChance", m.statusEffectInflictChance);
  v.field("damageType", m.damageType);
  v.field("resistance", m.resistance);
  v.field("resistancePercent", m.resistancePercent);
  v.field("shieldResist", m.shieldResist);
  v.field("numberOfShields", m.numberOfShields);
  v.field("purchased", m.purchased);
  v.field("priceCoin", m.priceCoin);
  v.field("priceGem", m.priceGem);
  v.field("active", m.active);
  v.field("maxLevelDamageType", m.maxLevelDamageType);
  v.field("maxLevelResistanceType", m.maxLevelResistanceType);
  v.field("maxLevelShieldResist", m.maxLevelShieldResist);
  v.field("maxLevelNumOfShields", m.maxLevelNumOfShields);
  v.field("rarity", m.rarity);
}

template <class V, RecordOf<Spell> R>
void describe(V& v, R& s) {
  v.field("ID", s.id);
  v.field("level", s.level);
  v.field("spellName", s.spellName);
  v.field("manaCost", s.manaCost);
  v.field("value", s.value);
  v.field("unlocked", s.unlocked);
  v.field("description", s.description);
  v.field("type", s.type);
}

}  // namespace tk::save
