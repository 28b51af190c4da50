#pragma once

#include <array>
#include <string_view>

/// One of the profile's four skill loadouts: 30 skill levels. Its free points are the player's
/// level minus the levels spent in it, so every loadout has as many points as the player has
/// levels, independently of the others.
class SkillGroup
{
public:
    int AdditionalSupplyments = 0;
    int Painkiller = 0;
    int PharmaceuticalImprovements = 0;
    int CombatMedic = 0;
    int Adrenaline = 0;
    int Scavenger = 0;
    int TradingSkills = 0;
    int Scout = 0;
    int Avenger = 0;
    int Survivalist = 0;
    int ReloadExpert = 0;
    int KillerInstinct = 0;
    int SteadyAim = 0;
    int EagleEye = 0;
    int BattleSense = 0;
    int TargetingModule = 0;
    int MassProduction = 0;
    int QuickDeploy = 0;
    int SentryHollowPoint = 0;
    int ExtraAmmoSpace = 0;
    int FlakJacket = 0;
    int Grenadier = 0;
    int DirectHit = 0;
    int ExplosiveAmmoVest = 0;
    int Shockwave = 0;
    int KillingBlow = 0;
    int HardTrained = 0;
    int Diesel = 0;
    int Berserker = 0;
    int Brawler = 0;

    struct Skill
    {
        std::string_view name;
        int SkillGroup::*level;
    };
    /// The 30 levels by name, in field order.
    static const std::array<Skill, 30>& Skills();

    /// The sum of the 30 levels.
    int SpentSkillpoints() const;
    /// The level of the profile held by the profile store (not of any other record) minus
    /// SpentSkillpoints; negative when more was spent than the level allows.
    int Skillpoints() const;

    template <class M>
    void Map(M& m)
    {
        for (const Skill& skill : Skills())
            m.Field(skill.name, this->*skill.level);
    }
};
