/*
 * Turns the zombie's death into an explosion. The death call sets off the blast ahead of the
 * common death handling; the blast places its effect, searches for targets once and hurts them one
 * after another. Each target that dies adds to a kill count and a reward sum, and these are read
 * only after the last target, for one message and one achievement check. Both start again from
 * zero at spawn, because the object may live more than once.
 */
#include "combatants/BomberZombie.h"

#include "combatants/DamageGiver.h"
#include "combatants/Health.h"
#include "combatants/HitDetector.h"
#include "combatants/Player.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/PoolManager.h"
#include "match/CrosshairController.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

namespace
{
constexpr float kEffectTime = 4;
}

void BomberZombie::OnStart()
{
    Enemy::OnStart();
    m_Mask = TessarokGame::HitDetector::ExplosionMask();
}

void BomberZombie::OnSpawn()
{
    if (bodyMesh)
        bodyMesh->SetActive(true);
    kills = 0;
    totalReward = 0;
}

void BomberZombie::SetDead()
{
    // The blast comes before the base call, so this test is what keeps a bomber that is already
    // dead from bursting again.
    if (m_Dead)
        return;
    if (!m_Tranquilized)
        Explode();
    Enemy::SetDead(); // its death event follows the blast
}

void BomberZombie::Explode()
{
    PoolManager* pools = PoolManager::Instance();
    if (!pools)
        throw engine::Exception("Can't find PoolGroup named BloodExplosion");
    // Only the effect uses this place. Damage and the target search are measured from the bomber's
    // own position.
    const engine::Transform& at = explosionPoint ? explosionPoint->GetTransform() : GetTransform();
    // The effect is taken and handed back in one statement; the delay given to the pool is what
    // leaves it time to play.
    pools->Return(pools->Get("BloodExplosion", at.Position(), at.Rotation()), kEffectTime);
    HitTargets();
    AudioSourceComponent().PlayOneShot(explosionSound);
    if (headMesh)
        headMesh->SetActive(false);
    if (bodyMesh)
        bodyMesh->SetActive(false);
}

void BomberZombie::HitTargets()
{
    // Its own object is not passed over: its own torso clears a line like any other body's.
    // Damage changes no collider within the frame, so searching first and then hurting each
    // target in the order found is the same as hurting them along the way.
    TessarokGame::ExplosionParams params;
    params.Position = GetTransform().Position();
    params.Radius = m_ExplosiveRadius;
    params.Mask = m_Mask;
    for (Health* target : TessarokGame::HitDetector::GetExplosionTargets(params))
        GiveDamageToTarget(*target);

    // One message carries the sum of all kills, and a blast that earned nothing shows none. The
    // format text is loaded language data, so it can't be checked at compile time.
    if (totalReward > 0)
        if (UIManager* ui = UIManager::Instance())
            ui->ShowPointInfo(
                fmt::format(fmt::runtime(LanguageManager::Data().InGame.EnemyKilledReward), totalReward));
    if (kills >= 2 && PlayGamesManager::Instance())
        Achievements::Unlock("BomberChainKill");
}

void BomberZombie::GiveDamageToTarget(Health& target)
{
    SkillGroup& skills = PlayerDataManager::SavedData().GetActiveSkillGroup();
    const float d = glm::distance(GetTransform().Position(), target.Owner().GetTransform().Position());
    // At distance 3 with radius 5 the share is 1 - 0.6 + 0.2 = 0.6, so a blast of 75 deals 45.
    float amount = TessarokGame::DamageGiver::Falloff(d, m_ExplosiveRadius) * m_ExplosionDamage;
    // Unlike a launched explosive's: no blast protection and no damage boost.
    if (const Player* player = Player::Instance(); player && player->GetHealth() == &target)
        amount -= amount * static_cast<float>(skills.FlakJacket) *
                  GameSettings::Skills::Demolition::FlakJacket * 0.01f;
    // The search goes up through the parents. The slow-down value is written before the damage, so
    // it is in place while the hit is handled.
    Enemy* zombie = target.Owner().GetComponentInParent<Enemy>();
    if (zombie)
        zombie->additionalSlowDownSpeed =
            static_cast<float>(skills.Shockwave) * GameSettings::Skills::Demolition::Shockwave * 0.01f;

    // Health is read on both sides of the call, so a target that was already dead is neither
    // counted nor paid for again.
    const float before = target.Value();
    target.TakeDamage(amount, DamageType::Explosives);
    if (!zombie || before <= 0 || target.Value() > 0)
        return;
    KillReward* reward = target.Owner().GetComponentInParent<KillReward>();
    if (!reward)
        throw engine::Exception("Target Enemy doesn't have KillReward Component.");
    if (PointSystem* points = PointSystem::Instance())
        points->SetPoints(points->Points() + reward->points);
    // These two cover this life only, while the saved counter keeps growing.
    kills += 1;
    totalReward += reward->points;
    ++PlayerDataManager::SavedData().killsExplosive;
    if (CrosshairController* crosshair = CrosshairController::Instance())
        crosshair->MarkHit();
}
