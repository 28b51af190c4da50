#pragma once

#include "combatants/DamageType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine
{
class AudioSource;
}

class Health;
class HealthRegenerator;
class HealthUIController;

/// The player's reactions to being hit, healed and killed: pain and near-death sounds, the
/// screen overlays, regeneration, the Avenger and Berserker skills, and the death sequence that
/// ends the match 5 s of game time later. Near death is an absolute 50 hit points or fewer.
class HealthManager : public engine::Component
{
public:
    static constexpr float kCloseDeathHP = 50;
    /// Seconds within which a further blow makes no further pain sound.
    static constexpr double kPainGap = 0.3;
    static constexpr float kGameOverDelay = 5;

    /// Set by the scene: at least four, two and two clips.
    std::vector<engine::AudioClipPtr> breathSounds;
    engine::AudioClipPtr breathEndSound;
    std::vector<engine::AudioClipPtr> painSounds;
    std::vector<engine::AudioClipPtr> deathSounds;

    bool IsCloseDeath() const { return m_IsCloseDeath; }
    bool IsDead() const { return m_IsDead; }
    bool IsAvengerSkillWorking() const { return m_IsAvengerSkillWorking; }
    float SkillActivateHP() const { return m_SkillActivateHP; }

    void HandleHit(Health& health, DamageType type, float damage);
    void HandleHeal(Health& health);
    void HandleDead(Health& health);
    void ActivateAvengerSkill();
    void DeactivateAvengerSkill();
    /// Berserker: while a melee weapon is in hand, a damage boost per full tenth of the maximum
    /// hit points missing.
    void UpdateHealthBasedSkills();
    /// Calls the match controller's game over.
    void InvokeGameOver();

    void OnCreate() override;

private:
    engine::Routine CoStart();
    engine::Routine CoBreathing();
    void PlayOneOfFirst(const std::vector<engine::AudioClipPtr>& clips, std::size_t count);
    int AvengerLevel() const;

    engine::Ref<Health> m_Health;
    engine::Ref<HealthRegenerator> m_HealthRegenerator;
    engine::Ref<HealthUIController> m_HealthUIController;
    engine::Ref<engine::AudioSource> m_AudioSource;
    float m_AvengerSkillAdditionalMoveSpeed = 0;
    float m_AvengerSkillAdditionalReloadSpeed = 0;
    float m_AvengerSkillAdditionalDamage = 0;
    bool m_IsCloseDeath = false;
    bool m_IsDead = false;
    engine::RoutineHandle m_CoBreathing;
    bool m_IsAvengerSkillWorking = false;
    float m_SkillActivateHP = 0;
    /// Game time of the last pain sound: blows that land together make one cry, not a chord.
    double m_LastPainAt = -1e9;
};
