/*
 * Keeps the heal amount, reuse time and cooldown of the equipped medikit in statics. CoStart loads
 * the kind's base values and then applies the skills to them; ActivateCooldown sets the lock and
 * the full reuse time, and OnFrame counts down until the lock opens. The match hooks pass the lock
 * and the remaining fraction on to other code.
 */
#include "weapons/MedikitManager.h"

#include "combatants/BoostManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "match/MatchHooks.h"
#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "profile/PlayerDataManager.h"

engine::Ref<MedikitManager> MedikitManager::m_Instance;
float MedikitManager::m_HealAmount = 50;
float MedikitManager::m_ReusableTime = 20;
float MedikitManager::m_Cooltime = 0;
bool MedikitManager::m_Locked = false;

namespace
{
// Resetting through SetMedikit restores all four values together, which also drops skill changes
// and a running cooldown.
const bool g_Registered =
    engine::StaticReset::Register([] { MedikitManager::SetMedikit("SurvivalMedikit"); });

struct Kind
{
    const char* name;
    float heal;
    float reuse;
};
using M = GameSettings::Equipment::Medikit;
constexpr Kind kKinds[] = {
    {"SurvivalMedikit", M::SurvivalMedikitHealAmount, M::SurvivalMedikitReuseTime},
    {"AdrenalineInjector", M::AdrenalineInjectorHealAmount, M::AdrenalineInjectorReuseTime},
    {"AdvancedMedikit", M::AdvancedMedikitHealAmount, M::AdvancedMedikitReuseTime},
    {"MilitaryMedikit", M::MilitaryMedikitHealAmount, M::MilitaryMedikitReuseTime},
};
} // namespace

void MedikitManager::SetMedikit(const std::string& medikit)
{
    for (const Kind& kind : kKinds)
        if (medikit == kind.name)
        {
            m_HealAmount = kind.heal;
            m_ReusableTime = kind.reuse;
            m_Cooltime = 0;
            m_Locked = false;
            return;
        }
    // Reached only when no kind matched, so a wrong name leaves the earlier values untouched.
    throw engine::Exception("Invalid Medikit: " + medikit);
}

void MedikitManager::OnCreate()
{
    m_Instance = this;
    MatchHooks::medikitLocked = [] { return m_Locked; };
    // Falls from 1 right after an injection to 0 when ready: 5 s left of 20 gives 0.25. The check
    // keeps a reuse time of 0 from being a divisor.
    MatchHooks::medikitCoolTimeFraction = []
    { return m_ReusableTime > 0 ? m_Cooltime / m_ReusableTime : 0.0f; };
    StartRoutine(CoStart());
}

engine::Routine MedikitManager::CoStart()
{
    // The equipped kind and the skills below come from the profile, which has to be loaded first.
    co_await DependencyController::WaitUntilDependenciesLoadedOf<PlayerDataManager>();
    m_Cooltime = 0;
    m_Locked = false;
    PlayerData& profile = PlayerDataManager::SavedData();
    // Must come before the skill lines: it overwrites both values with the kind's base, which
    // would wipe the skill changes, and starting from the base keeps them from piling up match
    // after match.
    SetMedikit(profile.equipment.medikit.value_or(""));
    const SkillGroup& skills = profile.GetActiveSkillGroup();
    using F = GameSettings::Skills::FieldMedic;
    // A percentage cut: 20 s with a skill product of 10 becomes 20 - 20 * 0.1 = 18 s.
    m_ReusableTime -= m_ReusableTime * (skills.AdditionalSupplyments * F::AdditionalSupplyments * 0.01f);
    // Added as flat points, not as a percentage.
    m_HealAmount += static_cast<float>(skills.PharmaceuticalImprovements * F::PharmaceuticalImprovements);
    // Global, unlike the match's other managers.
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void MedikitManager::OnFrame()
{
    if (!m_Locked)
        return;
    m_Cooltime -= engine::Time::DeltaTime();
    if (m_Cooltime <= 0)
    {
        // The last frame usually overshoots, and a negative rest would make the published fraction
        // negative.
        m_Cooltime = 0;
        m_Locked = false;
    }
}

void MedikitManager::ActivateCooldown()
{
    m_Locked = true;
    m_Cooltime = m_ReusableTime;
    // Without a boost manager the lock above still holds; only the boosts are left out.
    BoostManager* boosts = BoostManager::Instance();
    if (!boosts)
        return;
    const SkillGroup& skills = PlayerDataManager::SavedData().GetActiveSkillGroup();
    using F = GameSettings::Skills::FieldMedic;
    // Each boost needs a skill level above 0. Level times constant is a percentage, handed over as
    // a fraction: 15 becomes 0.15.
    if (skills.Painkiller > 0)
        boosts->GiveDamageReductionBoost(skills.Painkiller * F::Painkiller * 0.01f, 10);
    if (skills.CombatMedic > 0)
        boosts->GiveDamageBoost(skills.CombatMedic * F::CombatMedic * 0.01f, 10);
    if (skills.Adrenaline > 0)
        boosts->GiveMoveSpeedBoost(skills.Adrenaline * F::Adrenaline * 0.01f, 10);
}
