/*
 * Ties each skill's name to its level field in one table, which the mapping, the migration and the
 * point sums all walk, so that they agree on the set of skills.
 */
#include "profile/SkillGroup.h"

#include "profile/ProfileStore.h"

namespace
{
// The names are the keys that Map uses, so renaming one loses touch with stored levels. The order
// matters too: the migration copies the old levels of the first 25 entries and drops those from
// HardTrained on.
const std::array<SkillGroup::Skill, 30> AllSkills = {{
    {"AdditionalSupplyments", &SkillGroup::AdditionalSupplyments},
    {"Painkiller", &SkillGroup::Painkiller},
    {"PharmaceuticalImprovements", &SkillGroup::PharmaceuticalImprovements},
    {"CombatMedic", &SkillGroup::CombatMedic},
    {"Adrenaline", &SkillGroup::Adrenaline},
    {"Scavenger", &SkillGroup::Scavenger},
    {"TradingSkills", &SkillGroup::TradingSkills},
    {"Scout", &SkillGroup::Scout},
    {"Avenger", &SkillGroup::Avenger},
    {"Survivalist", &SkillGroup::Survivalist},
    {"ReloadExpert", &SkillGroup::ReloadExpert},
    {"KillerInstinct", &SkillGroup::KillerInstinct},
    {"SteadyAim", &SkillGroup::SteadyAim},
    {"EagleEye", &SkillGroup::EagleEye},
    {"BattleSense", &SkillGroup::BattleSense},
    {"TargetingModule", &SkillGroup::TargetingModule},
    {"MassProduction", &SkillGroup::MassProduction},
    {"QuickDeploy", &SkillGroup::QuickDeploy},
    {"SentryHollowPoint", &SkillGroup::SentryHollowPoint},
    {"ExtraAmmoSpace", &SkillGroup::ExtraAmmoSpace},
    {"FlakJacket", &SkillGroup::FlakJacket},
    {"Grenadier", &SkillGroup::Grenadier},
    {"DirectHit", &SkillGroup::DirectHit},
    {"ExplosiveAmmoVest", &SkillGroup::ExplosiveAmmoVest},
    {"Shockwave", &SkillGroup::Shockwave},
    {"KillingBlow", &SkillGroup::KillingBlow},
    {"HardTrained", &SkillGroup::HardTrained},
    {"Diesel", &SkillGroup::Diesel},
    {"Berserker", &SkillGroup::Berserker},
    {"Brawler", &SkillGroup::Brawler},
}};
} // namespace

const std::array<SkillGroup::Skill, 30>& SkillGroup::Skills()
{
    return AllSkills;
}

int SkillGroup::SpentSkillpoints() const
{
    int sum = 0;
    for (const Skill& skill : AllSkills)
        sum += this->*skill.level;
    return sum;
}

int SkillGroup::Skillpoints() const
{
    // At level 10, a loadout with levels 4, 2 and 1 has 10 - 7 = 3 points left; at level 5 it
    // would have -2.
    return ProfileStore::SavedData().level - SpentSkillpoints();
}
