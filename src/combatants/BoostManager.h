#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <map>
#include <string>

/// The match's one keeper of the player's six stat boosts. Each boost is an additive fraction
/// (0.05 is 5 %) that its readers use at the moment they need it; nothing bounds it. Boosts come
/// for a time, for good, or under an id that a new give replaces. Timed and unique boosts wait in
/// game time, so they stand still while the game is paused, and stop with the manager.
class BoostManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "BoostManager";
    /// The match's manager, or null when the scene has none.
    static BoostManager* Instance() { return m_Instance.Get(); }

    float AccuracyBoost() const { return m_AccuracyBoost; }
    float DamageBoost() const { return m_DamageBoost; }
    float RecoilBoost() const { return m_RecoilBoost; }
    float DamageReductionBoost() const { return m_DamageReductionBoost; }
    float ReloadBoost() const { return m_ReloadBoost; }
    float SpeedBoost() const { return m_SpeedBoost; }

    // Timed: adds `amount` now and takes it back after `time` seconds of game time.
    void GiveAccuracyBoost(float amount, float time);
    void GiveDamageBoost(float amount, float time);
    void GiveRecoilBoost(float amount, float time);
    void GiveDamageReductionBoost(float amount, float time);
    void GiveReloadBoost(float amount, float time);
    void GiveMoveSpeedBoost(float amount, float time);

    // Permanent: the caller takes back exactly what it gave.
    void GivePermanentDamageBoost(float amount);
    void TakePermanentDamageBoost(float amount);
    void GivePermanentReloadBoost(float amount);
    void TakePermanentReloadBoost(float amount);
    void GivePermanentMoveSpeedBoost(float amount);
    void TakePermanentMoveSpeedBoost(float amount);

    /// One amount per id: a new give replaces the amount held and restarts the time. An endless
    /// boost is given with the largest float as its time.
    void GiveUniqueDamageBoost(float amount, float time, const std::string& id);
    void TakeUniqueDamageBoost(const std::string& id);
    void GiveUniqueDamageReductionBoost(float amount, float time, const std::string& id);
    void TakeUniqueDamageReductionBoost(const std::string& id);

    /// Shows the damage, damage-reduction, move-speed and reload boosts on the display, when the
    /// scene has one.
    void UpdateText();

    void OnCreate() override;

private:
    /// The amounts and running routines of one kind of unique boost.
    struct UniqueTable
    {
        std::map<std::string, float> amounts;
        std::map<std::string, engine::RoutineHandle> routines;
    };

    engine::Routine CoStart();
    engine::Routine CoTimedBoost(float BoostManager::*field, float amount, float time, bool shown);
    engine::Routine CoUniqueBoost(float BoostManager::*field, UniqueTable& table, float amount, float time,
                                  std::string id);
    void GiveUnique(float BoostManager::*field, UniqueTable& table, float amount, float time,
                    const std::string& id);
    void TakeUnique(float BoostManager::*field, UniqueTable& table, const std::string& id);

    float m_AccuracyBoost = 0;
    UniqueTable m_UniqueDamageBoosts;
    float m_DamageBoost = 0;
    float m_RecoilBoost = 0;
    UniqueTable m_UniqueDamageReductionBoosts;
    float m_DamageReductionBoost = 0;
    float m_ReloadBoost = 0;
    float m_SpeedBoost = 0;

    static engine::Ref<BoostManager> m_Instance;
};
