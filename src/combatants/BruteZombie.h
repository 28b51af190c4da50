#pragma once

#include "combatants/Enemy.h"

/// The brute: it builds up a rage, one point a second while it is neither stunned nor
/// tranquilized, or all at once after 125 damage taken while calm. At 15 it stands and roars
/// for 1.5 s ("RageTrigger", bool "Rage") and then charges at its speed limit, no longer slowed
/// by hits. Its first attack attempt, a tranquilizer or its next spawn calms it.
///
/// Its state machine adds the trigger "RageTrigger" and the bool "Rage" to the zombie's.
class BruteZombie : public Enemy
{
public:
    /// Meter value that starts a rage.
    static constexpr int m_RageLimit = 15;
    /// Damage taken while calm that fills the meter.
    static constexpr float m_DamageForRage = 125;

    engine::AudioClipPtr rageSound;

    ZombieKind Kind() const override { return ZombieKind::Brute; }
    bool Raging() const { return m_Rage; }
    int RageMeter() const { return m_RageMeter; }

    /// The first run: the zombie's, then the charge speed from the first life's speed limit.
    void OnStart() override;

protected:
    void OnSpawn() override;
    void HandleHit(Health& health, DamageType type, float amount) override;
    engine::Routine CoSlowOnHit(float delay) override;
    engine::Routine CoEnhanceStats() override;
    void Attack() override;
    void OnTranquilize() override;

private:
    void ResetRage();
    engine::Routine CoRage();

    int m_RageMeter = 0;
    bool m_Rage = false;
    float m_RageSpeed = 0;
    /// The slow-down time when the last rage took effect; 0 until one has.
    float m_PrevSlowFactor = 0;
    float m_ReceivedDamageWhileNotRaged = 0;
    engine::RoutineHandle m_CoRage;
};
