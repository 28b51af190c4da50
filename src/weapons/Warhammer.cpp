/*
 * Adds an explosive alternate swing to a melee weapon. AltAttack raises m_CheckHitForExplosion
 * when a charge is loaded, the clip's "OnAltAttack" event delivers the blow, and OnHit turns a hit
 * into a blast only while that flag is up. Selecting, deselecting and the end of the strike all
 * lower it, so the charge cannot pass to another swing.
 */
#include "weapons/Warhammer.h"

#include "combatants/DamageGiver.h"
#include "combatants/Enemy.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/HitDetector.h"
#include "combatants/Player.h"
#include "foundation/LanguageManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/VFXGenerator.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/AltFireButton.h"

#include <fmt/format.h>

namespace
{
// Seconds, counted down by CheckFireLock in the base class.
constexpr float kAltSwingLock = 1.6f;
constexpr float kReloadAfterBlast = 1;
/// The blast shows this far ahead of the hammer's head.
constexpr float kBlastAhead = 1;
} // namespace

int Warhammer::WeaponMask()
{
    // Worked out on first use and kept; the separate flag is needed because 0 is also a possible
    // mask.
    if (!m_MaskReady)
    {
        m_WeaponMask = TessarokGame::HitDetector::ExplosionMask();
        m_MaskReady = true;
    }
    return m_WeaponMask;
}

void Warhammer::Select()
{
    m_CheckHitForExplosion = false;
    MeleeWeapon::Select();
}

void Warhammer::OnSelected()
{
    const SpriteManager* sprites = SpriteManager::Instance();
    AltFireButton::Show(sprites ? sprites->ButtonAltFire() : nullptr);
}

void Warhammer::OnDeselected()
{
    // A swing cut short by the switch never reaches its strike: it must not stay armed.
    m_CheckHitForExplosion = false;
    AltFireButton::Hide();
}

void Warhammer::OnAfterUpdate()
{
    // Runs after Fire in the same frame, so a normal swing that has just set the lock keeps the
    // alternate one from starting.
    FP_Input* input = FP_Input::Instance();
    if (input && input->AltFire() && !isRunning && !isReloading && !isFireLocked)
        AltAttack();
}

void Warhammer::AltAttack()
{
    // Arming spends nothing; the charge is taken in OnHit.
    if (bulletsInClip >= 1)
        m_CheckHitForExplosion = true;
    CrossFade("AltFire", 0.01f);
    SetFireLock(kAltSwingLock);
    // SetFireLock stores only the time. Without the flag, CheckFireLock would not count it down
    // and Fire would not be held back.
    isFireLocked = true;
}

void Warhammer::OnAltAttack()
{
    OnMeleeAttack();
    // Lowered after the blow, or the next normal hit would explode too.
    m_CheckHitForExplosion = false;
}

void Warhammer::OnHit()
{
    MeleeWeapon::OnHit();
    if (!m_CheckHitForExplosion)
        return;
    // With 2 charges and three hits, the first two hits take the clip from 2 to 0 and explode; the
    // third ends here as a plain blow.
    if (bulletsInClip <= 0)
    {
        // The charges ran out on an earlier zombie of this swing.
        m_CheckHitForExplosion = false;
        return;
    }
    CrossFade("AltFireHit", 0.01f);
    bulletsInClip -= 1;
    UpdateAmmoText();
    HitTargets();
    CreateExplosion();
    if (bulletsLeft > 0)
        ReloadAfter(kReloadAfterBlast);
}

void Warhammer::HitTargets()
{
    if (!shootPoint)
        return;
    TessarokGame::ExplosionParams params;
    params.Position = shootPoint->Position();
    params.Radius = m_ExplosionRadius;
    params.Mask = WeaponMask();
    params.Self = &GetTransform();
    // The wielder stands inside the blast: it never hurts them.
    if (Player* player = Player::Instance())
        if (Health* own = player->Owner().GetComponent<Health>())
            params.Excludes.push_back(own);
    UIManager* ui = UIManager::Instance();
    for (Health* target : TessarokGame::HitDetector::GetExplosionTargets(params))
    {
        // Only a target that was alive before the blast and dead after it pays, so a body caught
        // in a later blast earns nothing again.
        const float before = target->Value();
        TessarokGame::DamageGiver::GiveExplosionDamage(params.Position, *target, m_ExplosionDamage,
                                                       m_ExplosionRadius);
        if (before <= 0 || target->Value() > 0 || !target->Owner().GetComponentInParent<Enemy>())
            continue;
        KillReward* reward = target->Owner().GetComponentInParent<KillReward>();
        if (!reward)
            throw engine::Exception("Target Enemy doesn't have KillReward Component.");
        if (PointSystem* points = PointSystem::Instance())
            points->SetPoints(points->Points() + reward->points);
        if (ui)
            ui->ShowPointInfo(
                fmt::format(fmt::runtime(LanguageManager::Data().InGame.EnemyKilledReward), reward->points));
    }
}

void Warhammer::CreateExplosion()
{
    PlaySound(m_ExplosionSoundClip);
    if (!shootPoint)
        return;
    // Only the effect is moved ahead; the damage in HitTargets is centred on shootPoint itself.
    TessarokGame::VFX::VFXGenerator::CreateExplosion(
        shootPoint->Position() + shootPoint->Forward() * kBlastAhead, shootPoint->Rotation(), 1);
}

void Warhammer::AddEvents(engine::Animator& animator)
{
    MeleeWeapon::AddEvents(animator);
    animator.AddEventHandler(
        "OnAltAttack", [this] { OnAltAttack(); }, this);
}
