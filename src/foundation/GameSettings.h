/*
 * Holds compile-time constants and one constexpr formula, with no state. Units differ between
 * groups: ammunition and boot bonuses are fractions, while percentage skills hold whole points. So
 * 0.1 in one group and 10 at level 1 in the other both mean a tenth.
 */
#pragma once

/// The game's fixed balance values: mutant hit points, in-match prices and carry limits, the
/// level curve, skill and equipment effects, advert rewards and limits, effect durations.
/// Skill values are the effect of one skill level; where an effect is a percentage its user
/// takes level × value × 0.01.
class GameSettings
{
public:
    static constexpr float DefaultBruteHP = 800;
    static constexpr float DefaultBomberHP = 425;
    static constexpr float DefaultSwatHP = 200;
    static constexpr float DefaultHunterHP = 250;
    static constexpr float DefaultCommandoHP = 300;
    // A factor, not a fraction to add: 100 × 1.5 gives 150, while a bonus written like those of
    // the boots would be 0.5.
    static constexpr float TranquilizedDamageMultiplier = 1.5f;
    static constexpr int WatchAdsCash = 50;
    static constexpr int DailyAdsLimit = 20;
    static constexpr int AdsReduceHour = 1;
    // A fraction, three tenths, so it takes no further × 0.01 as the percentage skills do.
    static constexpr float AdsRewardRate = 0.3f;
    static constexpr int TutorialReward = 300;
    static constexpr int M67Cost = 75;
    static constexpr int SentryGunCost = 300;
    static constexpr int MaxGrenades = 3;
    static constexpr int MaxFlashbang = 3;
    // GetREXP does not look at this limit: GetREXP(35) still returns 7200, so a caller has to stop
    // at the last level itself.
    static constexpr int MaxLevel = 35;
    static constexpr int InitialRExp = 200;
    // Added once per level, which makes the curve linear: GetREXP(0) is 200, GetREXP(1) is 400 and
    // GetREXP(34) is 7000. The steps from level 1 up to level 35 add up to 125800.
    static constexpr int LevelupRExp = 200;
    static constexpr int BasicSkillCost = 20;
    static constexpr int SkillSlotCost = 1000;
    static constexpr float TranquilizerDuration = 15;
    static constexpr float TranqulizerRifleDuration = 30;

    /// Experience needed to pass from `level` to the next: 200 + 200 × level (not clamped).
    static constexpr int GetREXP(int level) { return InitialRExp + level * LevelupRExp; }

    // Each value belongs to one item and is not written per level, unlike those in Skills.
    struct Equipment
    {
        /// Extra maximum hit points of the player.
        struct Armor
        {
            static constexpr float ArmorPlateExtraHP = 15;
            static constexpr float BodyArmorExtraHP = 30;
            static constexpr float MilitaryArmorExtraHP = 50;
        };
        /// Extra ammunition capacity as a fraction; extra hand grenades carried.
        struct AmmoBelt
        {
            // With 0.1 a capacity of 30 grows by 3. A capacity of 25 would grow by 2.5, so the
            // user of the value has to choose a rounding.
            static constexpr float SurvivalAmmoBeltExtraAmmo = 0.1f;
            static constexpr float PoliceAmmoBeltExtraAmmo = 0.2f;
            // The survival belt has no such constant. Added to MaxGrenades, the police belt gives
            // 3 + 1 = 4 and the military belt 3 + 2 = 5.
            static constexpr int PoliceAmmoBeltAdditionalMaxGrenade = 1;
            static constexpr float MilitaryAmmoBeltExtraAmmo = 0.3f;
            static constexpr int MilitaryAmmoBeltAdditionalMaxGrenade = 2;
        };
        /// Fractions added to move speed, stamina and stamina recovery.
        struct MobilityBoots
        {
            // In each pair of boots stamina and recovery share one fraction and speed has half of
            // it, a ratio to keep in mind when changing a single value.
            static constexpr float SurvivalBootsExtraMoveSpeed = 0.05f;
            static constexpr float SurvivalBootsExtraStamina = 0.1f;
            static constexpr float SurvivalBootsExtraStaminaRecovery = 0.1f;
            static constexpr float TacticalBootsExtraMoveSpeed = 0.1f;
            static constexpr float TacticalBootsExtraStamina = 0.2f;
            static constexpr float TacticalBootsExtraStaminaRecovery = 0.2f;
            static constexpr float MilitaryBootsExtraMoveSpeed = 0.2f;
            static constexpr float MilitaryBootsExtraStamina = 0.4f;
            static constexpr float MilitaryBootsExtraStaminaRecovery = 0.4f;
        };
        /// Hit points healed and seconds before the next use.
        struct Medikit
        {
            // Amount and reuse time count together: 50 every 20 seconds is 2.5 hit points a
            // second, against 1.5 for the adrenaline injector, 3 for the advanced medikit and
            // about 6.7 for the military one.
            static constexpr float SurvivalMedikitHealAmount = 50;
            static constexpr float SurvivalMedikitReuseTime = 20;
            static constexpr float AdrenalineInjectorHealAmount = 15;
            static constexpr float AdrenalineInjectorReuseTime = 10;
            static constexpr float AdvancedMedikitHealAmount = 75;
            static constexpr float AdvancedMedikitReuseTime = 25;
            static constexpr float MilitaryMedikitHealAmount = 100;
            static constexpr float MilitaryMedikitReuseTime = 15;
        };
    };

    // The constants do not carry their unit, so look at the user of a value before changing it. A
    // percentage of 5 at level 3 gives 3 × 5 × 0.01 = 0.15.
    struct Skills
    {
        struct FieldMedic
        {
            static constexpr int AdditionalSupplyments = 5;
            static constexpr int Painkiller = 10;
            static constexpr int PharmaceuticalImprovements = 10;
            static constexpr int CombatMedic = 10;
            static constexpr int Adrenaline = 4;
        };
        struct Survival
        {
            static constexpr int Scavenger = 2;
            static constexpr int TradingSkills = 4;
            static constexpr int Scout = 2;
            static constexpr int Survivalist = 5;
            // A skill with several effects gets a struct of its own, as Grenadier and
            // ExplosiveAmmoVest do below.
            struct Avenger
            {
                static constexpr int HealthCondition = 10;
                static constexpr int ReloadBoost = 10;
                static constexpr int MovementBoost = 5;
                static constexpr int DamageBoost = 5;
            };
        };
        struct Combat
        {
            static constexpr int ReloadExpert = 5;
            static constexpr int KillerInstinct = 8;
            static constexpr int SteadyAim = 10;
            static constexpr int EagleEye = 5;
            static constexpr int BattleSense = 4;
        };
        struct Technician
        {
            // Nothing here caps a level or a product: as a percentage, 40 passes the whole at
            // level 3, with 3 × 40 × 0.01 = 1.2.
            static constexpr int TargetingModule = 40;
            static constexpr int MassProduction = 10;
            static constexpr int QuickDeploy = 20;
            static constexpr int SentryHollowPoint = 20;
            static constexpr int ExtraAmmoSpace = 20;
        };
        struct Demolition
        {
            static constexpr int FlakJacket = 15;
            static constexpr int DirectHit = 15;
            static constexpr int Shockwave = 15;
            struct Grenadier
            {
                static constexpr int ThrowSpeed = 15;
                static constexpr float CostReduction = 10;
            };
            struct ExplosiveAmmoVest
            {
                // Read as counts, these take no × 0.01: two levels would give 4 grenades and 2
                // rockets.
                static constexpr int AdditionalGrenades = 2;
                static constexpr int AdditionalRockets = 1;
            };
        };
        struct MeleeCombat
        {
            static constexpr int KillingBlow = 5;
            static constexpr int HardTrained = 5;
            // A float because of the half point: level 2 gives 15 and level 3 gives 22.5, where an
            // int would cut each level to 7.
            static constexpr float Diesel = 7.5f;
            static constexpr int Berserker = 2;
            static constexpr int Brawler = 5;
        };
    };
};
