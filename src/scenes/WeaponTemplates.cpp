#include "scenes/WeaponTemplates.h"

#include "foundation/MultiChannelAudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/GameContent.h"
#include "scenes/art/MedikitArt.h"
#include "scenes/art/WeaponView.h"
#include "weapons/BobStyle1.h"
#include "weapons/Colt9mmSMG.h"
#include "weapons/FastFireUpgrade.h"
#include "weapons/GripUpgrade.h"
#include "weapons/HologramSightUpgrade.h"
#include "weapons/LongBarrelUpgrade.h"
#include "weapons/LookFollowRotator.h"
#include "weapons/M36.h"
#include "weapons/M9Knife.h"
#include "weapons/Medikit.h"
#include "weapons/WeaponDefinition.h"
#include "weapons/WeaponManager.h"
#include "weapons/WeaponSway.h"

#include <filesystem>
#include <functional>
#include <string>

using namespace engine;

namespace
{
AudioClipPtr Sound(const char* name)
{
    return GameContent::Sounds().Get(name);
}

/// The model's part at `path` ("Weapon/LongBarrel"), under the view's "Pivot".
GameObject* Part(WeaponBase& weapon, const std::string& path)
{
    Transform* at = weapon.GetTransform().FindDeep("Weapon");
    for (std::size_t from = 0; at && from <= path.size();)
    {
        std::size_t to = std::min(path.find('/', from), path.size());
        if (to > from && path.compare(from, to - from, "Weapon") != 0)
            at = at->Find(path.substr(from, to - from));
        from = to + 1;
    }
    return at ? &at->Owner() : nullptr;
}

ParticleSystem* FlashOf(WeaponBase& weapon, const std::string& muzzlePath)
{
    GameObject* muzzle = Part(weapon, muzzlePath);
    Transform* flash = muzzle ? muzzle->GetTransform().Find("Flash") : nullptr;
    return flash ? flash->Owner().GetComponent<ParticleSystem>() : nullptr;
}

/// The view and the parts that every held weapon shares; `T` is the weapon's rules and
/// `Upgrades` the upgrade components of its profile slots, which its numbers then tune.
template <typename T, typename... Upgrades>
T& MakeWeapon(Scene& scene, WeaponManager& manager, const std::string& name)
{
    GameObject& object = BuildWeaponView(scene, name, &manager.GetTransform());
    T& weapon = object.AddComponent<T>();
    object.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 3;
    object.AddComponent<LookFollowRotator>();
    object.AddComponent<WeaponBobbingV2::BobStyle1>();
    object.AddComponent<WeaponSway>();
    (object.AddComponent<Upgrades>(), ...);
    // Shots leave from the eye along the view, where the crosshair is; the flash stays at the
    // muzzle of the model.
    auto& shootPoint = scene.CreateObject(name + "ShootPoint", &manager.GetTransform());
    weapon.shootPoint = &shootPoint.GetTransform();
    WeaponDefinition::Load(std::filesystem::path(Application::ContentPath()) / "weapons", name)
        .ApplyTo(weapon);
    manager.weapons[name] = &object;
    return weapon;
}
} // namespace

void AddWeapons(Scene& scene, WeaponManager& manager)
{
    auto& colt = MakeWeapon<Colt9mmSMG, GripUpgrade, HologramSightUpgrade>(scene, manager, "Colt9mmSMG");
    colt.caseSpawnPoint = colt.GetTransform().FindDeep("CaseEject");
    colt.muzzleFlash = FlashOf(colt, "Muzzle");
    colt.Owner().GetComponent<GripUpgrade>()->grip = Part(colt, "Foregrip");
    auto* sight = colt.Owner().GetComponent<HologramSightUpgrade>();
    sight->hologramSight = Part(colt, "HologramSight");
    sight->originalSight = Part(colt, "CarryHandle");
    colt.fireSounds = {Sound("colt9mm_shot_1"), Sound("colt9mm_shot_2")};
    colt.dryFireSound = Sound("colt9mm_dry");
    colt.magoutSound = Sound("colt9mm_mag_out");
    colt.maginSound = Sound("colt9mm_mag_in");
    colt.boltSound = Sound("colt9mm_bolt");
    colt.drawSound = Sound("weapon_draw");

    // The revolver keeps its cases in the cylinder and drops them all at the reload.
    auto& m36 = MakeWeapon<M36, LongBarrelUpgrade, FastFireUpgrade>(scene, manager, "M36");
    m36.muzzleFlash = FlashOf(m36, "Muzzle");
    auto* barrel = m36.Owner().GetComponent<LongBarrelUpgrade>();
    barrel->originalBarrel = Part(m36, "Barrel");
    barrel->longBarrel = Part(m36, "LongBarrel");
    barrel->muzzleFlash = FlashOf(m36, "LongBarrel/Muzzle");
    m36.fireSounds = {Sound("m36_shot_1"), Sound("m36_shot_2")};
    m36.dryFireSound = Sound("m36_dry");
    m36.pullingHammerSound = Sound("m36_hammer");
    m36.magoutSound = Sound("m36_cylinder_open");
    m36.bulletsOutSound = Sound("m36_bullets_out");
    m36.maginSound = Sound("m36_load");
    m36.boltSound = Sound("m36_cylinder_close");
    m36.drawSound = Sound("weapon_draw");

    auto& knife = MakeWeapon<M9Knife>(scene, manager, "M9Knife");
    knife.fireSounds = {Sound("knife_swing_1"), Sound("knife_swing_2")};
    knife.hitSounds = {Sound("knife_hit_flesh_1"), Sound("knife_hit_flesh_2")};
    knife.drawSound = Sound("knife_draw");

    // The medikit: not a weapon in hand, an item brought up for one use.
    GameObject& kitObject = BuildMedikitView(scene, &manager.GetTransform());
    auto& kit = kitObject.AddComponent<Medikit>();
    kitObject.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 2;
    kit.shootPoint = &kitObject.GetTransform();
    kit.capRemovalSound = Sound("medikit_cap");
    kit.injectedSound = Sound("medikit_inject");
    manager.weapons["Medikit"] = &kitObject;

    for (auto& [name, object] : manager.weapons)
        object->SetActive(false);
}
