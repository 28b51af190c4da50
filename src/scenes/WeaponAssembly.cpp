#include "scenes/WeaponAssembly.h"

#include "foundation/MultiChannelAudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "profile/PlayerDataManager.h"
#include "weapons/AllUpgrades.h"
#include "weapons/BobStyle1.h"
#include "weapons/Colt9mmSMG.h"
#include "weapons/LookFollowRotator.h"
#include "weapons/M3.h"
#include "weapons/M36.h"
#include "weapons/M9Knife.h"
#include "weapons/WeaponDefinition.h"
#include "weapons/WeaponSway.h"

#include <fmt/format.h>

#include <string>

namespace
{
using engine::GameObject;
using engine::Ref;

class Parts
{
public:
    Parts(GameObject& model, std::string_view name) : m_Model(model), m_Name(name) {}

    GameObject* Find(std::string_view part) const
    {
        engine::Transform* t = m_Model.GetTransform().FindDeep(part);
        return t ? &t->Owner() : nullptr;
    }
    GameObject& Need(std::string_view part) const
    {
        if (GameObject* found = Find(part))
            return *found;
        throw engine::FormatError(fmt::format("weapon model {}: no part '{}'", m_Name, part));
    }
    /// A flash plays on each shot only, never when its weapon comes into view.
    Ref<engine::ParticleSystem> Flash(std::string_view part) const
    {
        GameObject* found = Find(part);
        auto* flash = found ? found->GetComponent<engine::ParticleSystem>() : nullptr;
        if (flash)
            flash->playOnEnable = false;
        return flash;
    }

private:
    GameObject& m_Model;
    std::string_view m_Name;
};

WeaponBase& AddModelClass(GameObject& model, std::string_view name)
{
    if (name == "Colt9mmSMG")
        return model.AddComponent<Colt9mmSMG>();
    if (name == "M36")
        return model.AddComponent<M36>();
    if (name == "M9Knife")
        return model.AddComponent<M9Knife>();
    if (name == "M3")
        return model.AddComponent<M3>();
    throw engine::Exception(fmt::format("Invalid Weapon Name: {}", name));
}

/// The upgrade component of a slot, with its parts found.
void AddUpgrade(GameObject& model, std::string_view upgrade, const Parts& p)
{
    auto opt = [&p](std::string_view part) { return Ref<GameObject>(p.Find(part)); };
    auto need = [&p](std::string_view part) { return Ref<GameObject>(&p.Need(part)); };
    if (upgrade == "Body")
    {
        auto& u = model.AddComponent<BodyUpgrade>();
        u.originalBody = opt("OriginalBody");
        u.newBody = need("NewBody");
    }
    else if (upgrade == "CheekPad")
        model.AddComponent<CheekPadUpgrade>().cheekPad = need("CheekPad");
    else if (upgrade == "Compensator")
    {
        auto& u = model.AddComponent<CompensatorUpgrade>();
        u.compensator = need("Compensator");
        u.muzzleFlash = p.Flash("CompensatorFlash");
    }
    else if (upgrade == "Damage")
        model.AddComponent<DamageUpgrade>();
    else if (upgrade == "ExMag")
    {
        auto& u = model.AddComponent<ExMagUpgrade>();
        u.originalMag = opt("OriginalMag");
        u.secondaryMag = opt("SecondaryMag");
        u.exMag = opt("ExMag");
        u.secondaryExMag = opt("SecondaryExMag");
    }
    else if (upgrade == "ExplosiveDamage")
    {
        auto& u = model.AddComponent<ExplosiveDamageUpgrade>();
        u.originalRef = opt("OriginalRef");
        u.newRef = opt("NewRef");
    }
    else if (upgrade == "FastFire")
    {
        auto& u = model.AddComponent<FastFireUpgrade>();
        if (GameObject* part = p.Find("FastFireOriginal"))
            u.originalMeshes.push_back(part);
        if (GameObject* part = p.Find("FastFireNew"))
            u.newMeshes.push_back(part);
    }
    else if (upgrade == "Grip")
        model.AddComponent<GripUpgrade>().grip = need("Grip");
    else if (upgrade == "HologramSight")
    {
        auto& u = model.AddComponent<HologramSightUpgrade>();
        u.hologramSight = need("HologramSight");
        u.originalSight = opt("OriginalSight");
    }
    else if (upgrade == "IronSight")
        model.AddComponent<IronSightUpgrade>().ironSight = need("IronSight");
    else if (upgrade == "LaserSight")
    {
        auto& u = model.AddComponent<LaserSightUpgrade>();
        u.laserSight = need("LaserSight");
        u.laserObject = need("LaserObject");
    }
    else if (upgrade == "LongBarrel")
    {
        auto& u = model.AddComponent<LongBarrelUpgrade>();
        u.originalBarrel = need("OriginalBarrel");
        u.longBarrel = need("LongBarrel");
        u.muzzleFlash = p.Flash("LongBarrelFlash");
    }
    else if (upgrade == "Muzzlebrake")
    {
        auto& u = model.AddComponent<MuzzlebrakeUpgrade>();
        u.originalMuzzlebrake = need("OriginalMuzzlebrake");
        u.newMuzzlebrake = need("NewMuzzlebrake");
    }
    else if (upgrade == "ShellCarrier")
        model.AddComponent<ShellCarrierUpgrade>().shellCarrier = need("ShellCarrier");
    else if (upgrade == "ShortBarrel")
    {
        auto& u = model.AddComponent<ShortBarrelUpgrade>();
        u.originalBarrel = need("OriginalBarrel");
        u.shortBarrel = need("ShortBarrel");
        u.muzzleFlash = p.Flash("ShortBarrelFlash");
    }
    else if (upgrade == "ShortStock")
    {
        auto& u = model.AddComponent<ShortStockUpgrade>();
        u.originalStock = opt("OriginalStock");
        u.newStock = need("NewStock");
    }
    else if (upgrade == "Speedloader")
        model.AddComponent<SpeedloaderUpgrade>();
    else if (upgrade == "Stock")
    {
        auto& u = model.AddComponent<StockUpgrade>();
        u.originalStock = opt("OriginalStock");
        u.newStock = need("NewStock");
    }
    else if (upgrade == "Suppressor")
    {
        auto& u = model.AddComponent<SuppressorUpgrade>();
        u.originalBody = opt("OriginalBody");
        u.suppressor = need("Suppressor");
    }
    else if (upgrade == "TelescopicScope")
    {
        auto& u = model.AddComponent<TelescopicScopeUpgrade>();
        u.scope = need("Scope");
        u.originalSight = opt("OriginalSight");
    }
    // Withdrawn slots that an old profile may still list carry no component.
}
} // namespace

WeaponBase& WeaponAssembly::Assemble(GameObject& model, std::string_view name,
                                     const std::filesystem::path& weapons)
{
    const Parts parts(model, name);
    WeaponBase& weapon = AddModelClass(model, name);
    model.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 3;
    model.AddComponent<LookFollowRotator>();
    model.AddComponent<WeaponBobbingV2::BobStyle1>();
    model.AddComponent<WeaponSway>();

    weapon.shootPoint = &parts.Need("ShootPoint").GetTransform();
    if (GameObject* ejector = parts.Find("CaseSpawnPoint"))
        weapon.caseSpawnPoint = &ejector->GetTransform();
    weapon.muzzleFlash = parts.Flash("MuzzleFlash");
    if (auto* shells = dynamic_cast<AmmoInsertionWeapon*>(&weapon))
        shells->m_ShellObject = parts.Find("Shell");

    for (const Weapon& record : PlayerDataManager::CreateInitialWeapons())
        if (record.WeaponName == name)
            for (const WeaponUpgrade& slot : record.Upgrades)
                AddUpgrade(model, slot.Name, parts);

    WeaponDefinition::Load(weapons, std::string(name)).ApplyTo(weapon);
    model.SetActive(false);
    return weapon;
}
