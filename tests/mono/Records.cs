// Mirrors of the saved records for the cross-check with the reference
// serializer: the same class names, member names, member order and
// enumeration types as the game's records. The assembly's name and version
// match the library name our files record, so the serializer finds these
// classes without a binder.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public enum DamageType { none = 0, fire = 1, poison = 2, freeze = 3 }
[Serializable] public enum GameState { Playing = 0, GameOver = 1, WaitingForMoveToEnd = 2, Paused = 3 }
[Serializable] public enum SpellType { fireball = 0, freeze = 1, heal = 2, poison = 3, tileLevelUp = 4, tileBlowUp = 5 }
[Serializable] public enum UpgradeType { IncreaseDamagePerTile = 0, SlowEnemies = 1, HealthBoost = 2, ManaBoost = 3, Revive = 4,
                                         EarnPassiveCoin = 5, EarnPassiveGem = 6, SpeedUpBuilding = 7, MinionHousing = 8, SpellsUnlocked = 9 }
[Serializable] public enum Rarity { common = 0, rare = 1, epic = 2, legendary = 3, gigas = 4, unknown = 5 }
[Serializable] public enum GoalType { KillXAmount = 0, KillLevel = 1, LevelUp = 2, SpendCoin = 3, SpendGem = 4, EarnCoin = 5, EarnGem = 6 }

[Serializable] public class Player {
  public int currentHP = 180;
  public int maxHP = 180;
  public int expLevel = 1;
  public int currentMana = 0;
  public int maxMana = 10;
  public int bonusDamage = 0;
  public string playerName = "Mr. Nobody";
  public int currentXP = 0;
  public int gold = 0;
  public int gems = 0;
  public int lifetimeGold = 0;
  public int lifetimeGems = 0;
  public int savedStatsToAdd = 0;
  public int highestTile = 0;
  public int highestEnemy = 0;
  public bool[] triggers = new bool[30];
  public int lastRewardDate = 0;
  public int bonusHP = 0;
  public int bonusMP = 0;
  public int bonusDMG = 0;
  public int slowEnemyAmount = 0;
  public DamageType statusEffect = DamageType.none;
  public int sessionCount = 0;
  public int lifetimeEnemiesDefeated = 0;
}

[Serializable] public class enemy {
  public string name;
  public int hp = 999;
  public int maxHP = 999;
  public int damage;
  public int attackTimer = 99;
  public int currentATValue;
  public int xp;
  public int level;
  public int gold;
  public int numberOfShields;
  public int[] shieldValues = new int[5];
  public bool isBoss;
  public DamageType damageStatus;
  public int StatusEffectTurnsLeft;
}

[Serializable] public class SavedGameState {
  public int[] tileValues = new int[16];
  public enemy currentEnemy = new enemy();
  public GameState savedState = GameState.Playing;
  public int accumulatedGold;
}

[Serializable] public class Achievement {
  public bool completed;
  public string text;
  public int currentProgress;
  public int goal;
  public int rewardCoin;
  public int rewardGem;
  public bool rewarded;
  public GoalType type;
}

[Serializable] public class DungeonUpgrade {
  public int ID;
  public float timeToComplete;
  public string startTime;
  public int startDate;
  public string text;
  public bool completed;
  public bool activated;
  public bool constructionStarted;
  public int value;
  public int triggerID = -1;
  public int gemCost;
  public string title;
  public bool collectionReady;
  public UpgradeType type;
  public int valueToAdd;
}

[Serializable] public class Minion {
  public int ID;
  public int level;
  public string name;
  public int dmg;
  public int hp;
  public int mp;
  public int statusEffectInflictChance;
  public DamageType damageType;
  public DamageType resistance;
  public int resistancePercent;
  public int shieldResist;
  public int numberOfShields;
  public bool purchased;
  public int priceCoin;
  public int priceGem;
  public bool active;
  public DamageType maxLevelDamageType;
  public DamageType maxLevelResistanceType;
  public int maxLevelShieldResist;
  public int maxLevelNumOfShields;
  public Rarity rarity;
}

[Serializable] public class Spell {
  public int ID;
  public int level;
  public string spellName;
  public int manaCost;
  public int value;
  public bool unlocked;
  public string description;
  public SpellType type;
}
