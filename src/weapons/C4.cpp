#include "weapons/C4.h"

#include "combatants/FP_Input.h"
#include "foundation/SpriteManager.h"
#include "match/UIManager.h"
#include "platform/core/StaticReset.h"
#include "weapons/AltFireButton.h"
#include "weapons/Explosive.h"

namespace
{
constexpr float kReloadAfterThrow = 0.5f;
} // namespace

std::vector<engine::Ref<Explosive>>& C4::DeployedBombs()
{
    static std::vector<engine::Ref<Explosive>> bombs;
    static bool registered = engine::StaticReset::Register([] { bombs.clear(); });
    (void)registered;
    return bombs;
}

void C4::OnCreate()
{
    ProjectileWeapon::OnCreate();
    DeployedBombs().clear();
}

std::string C4::GetDrawAnimationName() const
{
    return HasNoMoreExplosive() ? "DrawEmpty" : "Draw";
}

std::string C4::GetFireAnimationName() const
{
    return bulletsLeft <= 0 && bulletsInClip == 1 ? "FireEmpty" : "Fire";
}

std::string C4::GetSprintAnimationName() const
{
    return HasNoMoreExplosive() ? "RunIdleEmpty" : "RunIdle";
}

void C4::OnFire()
{
    ReloadAfter(kReloadAfterThrow);
}

void C4::OnSelected()
{
    const SpriteManager* sprites = SpriteManager::Instance();
    AltFireButton::Show(sprites ? sprites->ButtonDetonate() : nullptr);
}

void C4::OnDeselected()
{
    AltFireButton::Hide();
}

void C4::OnAfterUpdate()
{
    if (FP_Input* input = FP_Input::Instance(); input && input->AltFire())
        DetonateBombs();
}

void C4::OnProjectileCreated(Explosive& projectile)
{
    DeployedBombs().emplace_back(&projectile);
}

void C4::DetonateBombs()
{
    // The reload ends only through its own clip's events: a detonation during it sets the
    // charges off without taking the hand away from the next charge.
    if (!isReloading)
        CrossFade(HasNoMoreExplosive() ? "DetonateEmpty" : "Detonate", 0.01f);
    // Set off from a copy: a blast may not add or remove charges, but the list is emptied
    // only once every charge has had its turn.
    std::vector<engine::Ref<Explosive>> bombs;
    bombs.swap(DeployedBombs());
    for (engine::Ref<Explosive>& bomb : bombs)
        if (bomb)
            bomb->Detonate();
}
