#include "scenes/WeaponTemplates.h"

#include "foundation/MultiChannelAudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/Model.h"
#include "scenes/GameContent.h"
#include "scenes/SentryTemplates.h"
#include "scenes/WeaponAssembly.h"
#include "scenes/art/CarriedSentryArt.h"
#include "scenes/art/MedikitArt.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/ThrowableArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponView.h"
#include "weapons/Flashbang.h"
#include "weapons/M67.h"
#include "weapons/Medikit.h"
#include "weapons/MobileSentryGunWeapon.h"
#include "weapons/WeaponManager.h"

#include <filesystem>
#include <string>

using namespace engine;

namespace
{
AudioClipPtr Sound(const char* name)
{
    return GameContent::Sounds().Get(name);
}

/// The view with hands, made a working weapon by the one weapon assembly.
WeaponBase& MakeWeapon(Scene& scene, WeaponManager& manager, Transform& eye, const std::string& name)
{
    GameObject& view = BuildWeaponView(scene, name, &manager.GetTransform());
    WeaponBase& weapon =
        WeaponAssembly::Assemble(view, name, std::filesystem::path(Application::ContentPath()) / "weapons");
    // The view's shoot point bobs and sways with the gun; shots keep to the crosshair.
    weapon.shootPoint = &eye;
    manager.weapons[name] = &view;
    return weapon;
}

/// A hand-thrown item brought up for one throw; its throw leaves from a point ahead of the hand.
template <typename Item>
void AddThrowable(Scene& scene, WeaponManager& manager, const std::string& name,
                  const std::shared_ptr<Model>& model)
{
    GameObject& view = BuildThrowableView(scene, &manager.GetTransform(), name, model);
    auto& item = view.AddComponent<Item>();
    view.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 2;
    Transform& from = scene.CreateObject("ThrowPoint", &view.GetTransform()).GetTransform();
    from.SetLocalPosition({0, 0.05f, 0.3f});
    item.shootPoint = &from;
    item.ringRemoveSound = Sound("grenade_pin");
    view.SetActive(false);
    manager.weapons[name] = &view;
}
} // namespace

WeaponBase& AddHeldWeapon(Scene& scene, WeaponManager& manager, Transform& shootPoint,
                          const std::string& name)
{
    WeaponBase& weapon = MakeWeapon(scene, manager, shootPoint, name);
    WeaponAssembly::AssignSounds(weapon, name, GetWeaponArt(name).sounds,
                                 [](const std::string& sound) { return GameContent::Sounds().Get(sound); });
    return weapon;
}

void AddWeapons(Scene& scene, WeaponManager& manager)
{
    Transform& eye = scene.CreateObject("ShootPoint", &manager.GetTransform()).GetTransform();

    // Every held weapon with art, with its sounds, made when it first comes into the hand.
    for (const WeaponArtEntry& art : WeaponArtEntries())
        manager.weaponMakers[art.name] = [&scene, &manager, &eye, name = art.name]() -> GameObject&
        {
            BuildScope building;
            return AddHeldWeapon(scene, manager, eye, name).Owner();
        };

    // The medikit: not a weapon in hand, an item brought up for one use.
    GameObject& kitObject = BuildMedikitView(scene, &manager.GetTransform());
    auto& kit = kitObject.AddComponent<Medikit>();
    kitObject.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 2;
    kit.shootPoint = &eye;
    kit.capRemovalSound = Sound("medikit_cap");
    kit.injectedSound = Sound("medikit_inject");
    kitObject.SetActive(false);
    manager.weapons["Medikit"] = &kitObject;

    AddThrowable<M67>(scene, manager, "M67", MakeHandGrenadeModel());
    AddThrowable<Flashbang>(scene, manager, "Flashbang", MakeFlashbangModel());

    // The carried turret: brought up to set the player's own turret down.
    GameObject& sentryObject = BuildCarriedSentryView(scene, &manager.GetTransform());
    auto& sentry = sentryObject.AddComponent<MobileSentryGunWeapon>();
    sentryObject.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 2;
    sentry.shootPoint = &eye;
    sentry.spawnPoint = manager.GetTransform().FindDeep("SentrySpawnPoint");
    sentry.buttonSound = SentryTemplates::ButtonSound();
    sentry.bootSound = SentryTemplates::BootSound();
    sentryObject.SetActive(false);
    manager.weapons["MobileSentryGun"] = &sentryObject;
}
