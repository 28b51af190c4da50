/*
 * Adds a shot blade to a melee weapon. OnAfterUpdate polls the alternate fire, ShootBlade starts
 * the clip, the reload request and the fire lock, and the clip's event then makes the hit and
 * takes the blade.
 */
#include "weapons/BallisticKnife.h"

#include "combatants/FP_Input.h"
#include "foundation/SpriteManager.h"
#include "platform/animation/Animator.h"
#include "weapons/AltFireButton.h"

#include <algorithm>

namespace
{
constexpr float kReloadAfterShot = 0.5f;
constexpr float kShotLock = 1;
} // namespace

void BallisticKnife::OnSelected()
{
    const SpriteManager* sprites = SpriteManager::Instance();
    AltFireButton::Show(sprites ? sprites->ButtonAltFire() : nullptr);
}

void BallisticKnife::OnDeselected()
{
    AltFireButton::Hide();
}

void BallisticKnife::OnAfterUpdate()
{
    FP_Input* input = FP_Input::Instance();
    // One blade loaded and none in reserve fails this test; one loaded and one in reserve passes.
    if (input && input->AltFire() && !isRunning && !isReloading && bulletsInClip >= 1 && bulletsLeft != 0 &&
        !isFireLocked)
        ShootBlade();
}

void BallisticKnife::ShootBlade()
{
    CrossFade("AltFire", 0.01f);
    ReloadAfter(kReloadAfterShot);
    SetFireLock(kShotLock);
    // The blade is still counted until OnShootBlade, so the lock keeps the following updates from
    // starting a second shot.
    isFireLocked = true;
}

void BallisticKnife::OnShootBlade()
{
    HitDetection(m_ProjectileRange, m_ProjectileDamage);
    PlaySound(m_AltFireSound);
    bulletsInClip = std::max(0, bulletsInClip - 1);
    UpdateAmmoText();
}

void BallisticKnife::AddEvents(engine::Animator& animator)
{
    // This override hides the melee version, whose own events must still be registered.
    MeleeWeapon::AddEvents(animator);
    animator.AddEventHandler(
        "OnShootBlade", [this] { OnShootBlade(); }, this);
}
