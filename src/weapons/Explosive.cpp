/*
 * Deals an explosive's damage and turns the resulting kills into points and rewards. The direct
 * hit and the blast both compare a target's health before and after the damage and pass a fresh
 * kill to AccumulateReward, which pays at once and adds to two counters. HandleRewards reads these
 * counters for the message, the achievement and the boost. They are cleared before the pooled
 * object becomes active again, so one use never inherits the kills of the last.
 */
#include "weapons/Explosive.h"

#include "combatants/BoostManager.h"
#include "combatants/DamageGiver.h"
#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/HitDetector.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/VFXGenerator.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

namespace
{
constexpr float kKillerInstinctTime = 5;
/// More kills than this from one explosive earn the multi-kill achievement.
constexpr int kMultiKill = 3;

// Null when the profile has no skill groups; the callers then apply no skill bonus.
const SkillGroup* ActiveSkills()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    return profile.skills.empty() ? nullptr : &profile.GetActiveSkillGroup();
}
} // namespace

void Explosive::OnPooledObjectBeforeActive()
{
    m_Kills = 0;
    m_TotalReward = 0;
    ThrownProjectile::OnPooledObjectBeforeActive();
}

void Explosive::OnImpactTarget(engine::GameObject& object, const glm::vec3& point)
{
    DirectHitTarget(object, point);
}

void Explosive::DirectHitTarget(engine::GameObject& object, const glm::vec3& point)
{
    if (Health* health = object.GetComponent<Health>())
    {
        if (Enemy* zombie = object.GetComponentInParent<Enemy>())
            TessarokGame::VFX::VFXGenerator::CreateBlood(zombie->bloodType, point, GetTransform().Rotation());
        const SkillGroup* skills = ActiveSkills();
        const int level = skills ? skills->DirectHit : 0;
        // The skill adds a percentage per level: if the setting were 10, level 2 would turn 30
        // into 30 + 30 * 2 * 10 * 0.01 = 36.
        const float damage = m_DirectHitDamage + m_DirectHitDamage * static_cast<float>(level) *
                                                     GameSettings::Skills::Demolition::DirectHit * 0.01f;
        // Death is judged on the root health, which may be another component than the one struck.
        Health& root = health->GetRootHealth();
        const float before = root.Value();
        TessarokGame::DamageGiver::GiveExplosionDirectHitDamage(*health, damage);
        if (before > 0 && root.Value() <= 0)
            AccumulateReward(root);
        m_OnDirectHit.Invoke(*this);
    }
    // Also reached when the struck object has no Health, such as a wall.
    if (m_HideMeshOnImpact)
        SetRenderersEnabled(false);
}

void Explosive::Explosion()
{
    // A false result stops the whole burst before any damage or effect.
    if (!BeginExplosion())
        return;
    HitTargets();
    TessarokGame::VFX::VFXGenerator::CreateExplosion(GetTransform().Position(), GetTransform().Rotation(),
                                                     m_ExplosionScale);
    EndExplosion();
    OnExplode();
    ReturnAfterClip();
}

void Explosive::HitTargets()
{
    TessarokGame::ExplosionParams params;
    params.Position = GetTransform().Position();
    params.Radius = m_ExplosiveRadius;
    params.Mask = WeaponMask();
    params.Self = &GetTransform();
    for (Health* target : TessarokGame::HitDetector::GetExplosionTargets(params))
    {
        const float before = target->Value();
        TessarokGame::DamageGiver::GiveExplosionDamage(params.Position, *target, m_ExplosionDamage,
                                                       m_ExplosiveRadius);
        // Only a drop from above zero to zero or below counts, so a body that was already dead
        // pays nothing.
        if (before > 0 && target->Value() <= 0)
            AccumulateReward(*target);
    }
}

void Explosive::AccumulateReward(Health& target)
{
    // A killed body that belongs to no Enemy earns nothing and doesn't count as a kill.
    if (!target.Owner().GetComponentInParent<Enemy>())
        return;
    KillReward* reward = target.Owner().GetComponentInParent<KillReward>();
    if (!reward)
        throw engine::Exception("Target Enemy doesn't have KillReward Component.");
    // The points are paid at once, and the counters below grow even when there is no PointSystem.
    if (PointSystem* points = PointSystem::Instance())
        points->SetPoints(points->Points() + reward->points);
    ++m_Kills;
    m_TotalReward += reward->points;
}

void Explosive::HandleRewards()
{
    if (m_TotalReward > 0)
        if (UIManager* ui = UIManager::Instance())
            ui->ShowPointInfo(
                fmt::format(fmt::runtime(LanguageManager::Data().InGame.EnemyKilledReward), m_TotalReward));
    // Strictly more than 3, so the fourth kill is the first that qualifies.
    if (m_Kills > kMultiKill)
    {
        if (!PlayGamesManager::Instance())
            return;
        Achievements::Unlock("ExplosiveMultiKill");
    }
    const SkillGroup* skills = ActiveSkills();
    // One boost per call, however many kills there were; its strength grows with the skill level,
    // not with m_Kills.
    if (m_Kills > 0 && skills && skills->KillerInstinct > 0)
        if (BoostManager* boosts = BoostManager::Instance())
            boosts->GiveUniqueDamageBoost(static_cast<float>(skills->KillerInstinct) *
                                              GameSettings::Skills::Combat::KillerInstinct * 0.01f,
                                          kKillerInstinctTime, "Skill_KillerInstinct");
}
