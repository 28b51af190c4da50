/*
 * Keeps each boost as a running sum that gives add to and takes subtract from, so boosts of
 * different origin overlap freely and may end in any order. Skill levels are added once the saved
 * data is loaded. A timed give starts a routine of its own that later removes its amount; a unique
 * give also records amount and routine under its id, so that it can be replaced or ended early.
 * The public methods mostly choose a field, and the shared routines reach it through a member
 * pointer.
 */
#include "combatants/BoostManager.h"

#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "match/UIManager.h"
#include "profile/PlayerDataManager.h"

engine::Ref<BoostManager> BoostManager::m_Instance;

void BoostManager::OnCreate()
{
    // The manager can be found from here on, but the skill shares are added only when the routine
    // gets past its wait.
    m_Instance = this;
    StartRoutine(CoStart());
}

engine::Routine BoostManager::CoStart()
{
    co_await DependencyController::WaitUntilDependenciesLoadedOf<PlayerDataManager, LanguageManager>();
    using Skills = GameSettings::Skills;
    // The shares below are added, not assigned, so a boost given during the wait is kept. With 5
    // percent a level, for example, level 2 would add 2 * 5 / 100 = 0.1.
    const SkillGroup& skills = PlayerDataManager::SavedData().GetActiveSkillGroup();
    // Skill levels add straight to the fields, for the whole match. Percentages are divided by
    // 100, which keeps whole percentages as exact as floats allow.
    if (skills.SteadyAim > 0)
        m_RecoilBoost += skills.SteadyAim * Skills::Combat::SteadyAim / 100.0f;
    if (skills.EagleEye > 0)
        m_AccuracyBoost += skills.EagleEye * Skills::Combat::EagleEye / 100.0f;
    if (skills.BattleSense > 0)
        m_DamageBoost += skills.BattleSense * Skills::Combat::BattleSense / 100.0f;
    if (skills.Scout > 0)
        m_SpeedBoost += skills.Scout * Skills::Survival::Scout / 100.0f;
    if (skills.ReloadExpert > 0)
        m_ReloadBoost += skills.ReloadExpert * Skills::Combat::ReloadExpert / 100.0f;
    UpdateText();
    // Reported last, so whoever waits for this manager finds the skill shares already in the
    // fields.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

void BoostManager::UpdateText()
{
    if (UIManager* ui = UIManager::Instance())
        ui->UpdateBoostText(m_DamageBoost, m_DamageReductionBoost, m_SpeedBoost, m_ReloadBoost);
}

// Gives of this kind stack. With 0.2 for 10 s and, 2 s later, 0.1 for 5 s, the field goes 0.2,
// 0.3, back to 0.2 at 7 s and to 0 at 10 s.
engine::Routine BoostManager::CoTimedBoost(float BoostManager::*field, float amount, float time, bool shown)
{
    this->*field += amount;
    if (shown)
        UpdateText();
    co_await engine::Seconds(time);
    // Subtracts its own amount instead of restoring the earlier value, which would wipe out boosts
    // that came or went during the wait.
    this->*field -= amount;
    if (shown)
        UpdateText();
}

void BoostManager::GiveAccuracyBoost(float amount, float time)
{
    // Not shown: accuracy and recoil are not among the values that the display text receives.
    StartRoutine(CoTimedBoost(&BoostManager::m_AccuracyBoost, amount, time, false));
}

void BoostManager::GiveDamageBoost(float amount, float time)
{
    StartRoutine(CoTimedBoost(&BoostManager::m_DamageBoost, amount, time, true));
}

void BoostManager::GiveRecoilBoost(float amount, float time)
{
    StartRoutine(CoTimedBoost(&BoostManager::m_RecoilBoost, amount, time, false));
}

void BoostManager::GiveDamageReductionBoost(float amount, float time)
{
    StartRoutine(CoTimedBoost(&BoostManager::m_DamageReductionBoost, amount, time, true));
}

void BoostManager::GiveReloadBoost(float amount, float time)
{
    StartRoutine(CoTimedBoost(&BoostManager::m_ReloadBoost, amount, time, true));
}

void BoostManager::GiveMoveSpeedBoost(float amount, float time)
{
    StartRoutine(CoTimedBoost(&BoostManager::m_SpeedBoost, amount, time, true));
}

void BoostManager::GivePermanentDamageBoost(float amount)
{
    // No record is kept of a permanent amount, so a take without its matching give pushes the
    // field below where it started.
    m_DamageBoost += amount;
    UpdateText();
}

void BoostManager::TakePermanentDamageBoost(float amount)
{
    m_DamageBoost -= amount;
    UpdateText();
}

void BoostManager::GivePermanentReloadBoost(float amount)
{
    m_ReloadBoost += amount;
    UpdateText();
}

void BoostManager::TakePermanentReloadBoost(float amount)
{
    m_ReloadBoost -= amount;
    UpdateText();
}

void BoostManager::GivePermanentMoveSpeedBoost(float amount)
{
    m_SpeedBoost += amount;
    UpdateText();
}

void BoostManager::TakePermanentMoveSpeedBoost(float amount)
{
    m_SpeedBoost -= amount;
    UpdateText();
}

void BoostManager::GiveUniqueDamageBoost(float amount, float time, const std::string& id)
{
    // Damage and damage reduction have separate tables, so the same id in both stands for two
    // independent boosts.
    GiveUnique(&BoostManager::m_DamageBoost, m_UniqueDamageBoosts, amount, time, id);
}

void BoostManager::TakeUniqueDamageBoost(const std::string& id)
{
    TakeUnique(&BoostManager::m_DamageBoost, m_UniqueDamageBoosts, id);
}

void BoostManager::GiveUniqueDamageReductionBoost(float amount, float time, const std::string& id)
{
    GiveUnique(&BoostManager::m_DamageReductionBoost, m_UniqueDamageReductionBoosts, amount, time, id);
}

void BoostManager::TakeUniqueDamageReductionBoost(const std::string& id)
{
    TakeUnique(&BoostManager::m_DamageReductionBoost, m_UniqueDamageReductionBoosts, id);
}

void BoostManager::GiveUnique(float BoostManager::*field, UniqueTable& table, float amount, float time,
                              const std::string& id)
{
    if (auto held = table.amounts.find(id); held != table.amounts.end())
    {
        if (auto routine = table.routines.find(id); routine != table.routines.end())
        {
            // The old routine must stop first. Left running, it would wake later, subtract its
            // amount a second time and erase the entries of the new boost.
            routine->second.Stop();
            table.routines.erase(routine);
        }
        // The stopped routine can no longer do this. Replacing 0.2 by 0.5 takes the field from 0.2
        // to 0, and the new routine then brings it to 0.5.
        this->*field -= held->second;
        held->second = amount;
    }
    else
    {
        table.amounts.emplace(id, amount);
    }
    table.routines[id] = StartRoutine(CoUniqueBoost(field, table, amount, time, id));
}

// The id is taken by value because the routine outlives the call, and a reference to the caller's
// string could dangle after the wait. The table is a member of the manager, so a reference does
// for it.
engine::Routine BoostManager::CoUniqueBoost(float BoostManager::*field, UniqueTable& table, float amount,
                                            float time, std::string id)
{
    this->*field += amount;
    UpdateText();
    co_await engine::Seconds(time);
    this->*field -= amount;
    UpdateText();
    // With the entries gone, a later give under this id starts fresh and a later take does
    // nothing.
    table.amounts.erase(id);
    table.routines.erase(id);
}

void BoostManager::TakeUnique(float BoostManager::*field, UniqueTable& table, const std::string& id)
{
    auto held = table.amounts.find(id);
    // An id that was never given, has run out or was already taken changes nothing, so callers
    // need not check first.
    if (held == table.amounts.end())
        return;
    if (auto routine = table.routines.find(id); routine != table.routines.end())
        routine->second.Stop();
    // Takes off the amount on record, which is that of the latest give.
    this->*field -= held->second;
    table.amounts.erase(held);
    table.routines.erase(id);
    UpdateText();
}
