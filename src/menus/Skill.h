/*
 * Defines the skills once, as a macro list that other code expands into whatever it needs for each
 * row. The enum below is one such expansion, the name table behind `SkillName` another, and the
 * skills screen makes its icon fields, select operations and text lookups the same way. The order
 * of the rows therefore fixes each skill's number, and tables made from the list are indexed by
 * that number less one, unless they keep a place for `None`. `IsListedSkill` is the check to make
 * before such an index is used.
 */
#pragma once

#include <string>
#include <string_view>

/// The 30 skills with their groups, in the order of `SkillGroup`'s fields: X(group, name).
#define TESSAROK_SKILLS(X)                                                                                   \
    X(FieldMedic, AdditionalSupplyments)                                                                     \
    X(FieldMedic, Painkiller)                                                                                \
    X(FieldMedic, PharmaceuticalImprovements)                                                                \
    X(FieldMedic, CombatMedic)                                                                               \
    X(FieldMedic, Adrenaline)                                                                                \
    X(Survival, Scavenger)                                                                                   \
    X(Survival, TradingSkills)                                                                               \
    X(Survival, Scout)                                                                                       \
    X(Survival, Avenger)                                                                                     \
    X(Survival, Survivalist)                                                                                 \
    X(Combat, ReloadExpert)                                                                                  \
    X(Combat, KillerInstinct)                                                                                \
    X(Combat, SteadyAim)                                                                                     \
    X(Combat, EagleEye)                                                                                      \
    X(Combat, BattleSense)                                                                                   \
    X(Technician, TargetingModule)                                                                           \
    X(Technician, MassProduction)                                                                            \
    X(Technician, QuickDeploy)                                                                               \
    X(Technician, SentryHollowPoint)                                                                         \
    X(Technician, ExtraAmmoSpace)                                                                            \
    X(Demolition, FlakJacket)                                                                                \
    X(Demolition, Grenadier)                                                                                 \
    X(Demolition, DirectHit)                                                                                 \
    X(Demolition, ExplosiveAmmoVest)                                                                         \
    X(Demolition, Shockwave)                                                                                 \
    X(MeleeCombat, KillingBlow)                                                                              \
    X(MeleeCombat, HardTrained)                                                                              \
    X(MeleeCombat, Diesel)                                                                                   \
    X(MeleeCombat, Berserker)                                                                                \
    X(MeleeCombat, Brawler)

/// A skill of a skill loadout, numbered 1 to 30 in the order of `SkillGroup`'s fields; `None`
/// is no skill.
enum class Skill
{
    // Zero is kept for no skill, so a value-initialised `Skill` is `None` and the first listed row
    // becomes 1.
    None = 0,
// Only the name is used here; the group is dropped. The values count up from `None`: Painkiller,
// the second row, is 2, and Scavenger, the first after the five FieldMedic rows, is 6.
#define TESSAROK_SKILL_ENUM(group, name) name,
    TESSAROK_SKILLS(TESSAROK_SKILL_ENUM)
#undef TESSAROK_SKILL_ENUM
};

// Written by hand, so it must change together with the list. Arrays of this size filled from the
// list do not compile when there are more rows than this, but with fewer rows their last entries
// are silently left empty or null.
inline constexpr int kSkillCount = 30;

/// Whether `skill` is one of the 30 (not None, not a value outside the list).
constexpr bool IsListedSkill(Skill skill)
{
    // Both ends are needed: 0 is `None`, and a cast integer can hold 31 or a negative number.
    return static_cast<int>(skill) >= 1 && static_cast<int>(skill) <= kSkillCount;
}

/// The skill's name ("Painkiller"), "None", or its number for a value outside the list.
std::string SkillName(Skill skill);
