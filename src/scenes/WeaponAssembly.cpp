/*
 * Turns a tree of named parts into a working weapon, then fills its sound fields from lists of
 * names. `Assemble` picks the model class by the weapon's name, puts the shared components on the
 * same object, connects parts through `Parts`, adds the upgrades slot by slot and applies the
 * numbers from the weapon's file. `AssignSounds` is a separate step that must follow, because one
 * field it can fill sits on the suppressor component that `Assemble` adds. Parts, slots and fields
 * are matched by exact strings, so renaming one means changing it here too.
 */
#include "scenes/WeaponAssembly.h"

#include "foundation/MultiChannelAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileMigration.h"
#include "weapons/AA12.h"
#include "weapons/AK12.h"
#include "weapons/AKM.h"
#include "weapons/AKS74U.h"
#include "weapons/AN94.h"
#include "weapons/AWM.h"
#include "weapons/AllUpgrades.h"
#include "weapons/BallisticKnife.h"
#include "weapons/BobStyle1.h"
#include "weapons/BugKillerMK1.h"
#include "weapons/C4.h"
#include "weapons/Claymore.h"
#include "weapons/ColdSteelBat.h"
#include "weapons/Colt9mmSMG.h"
#include "weapons/Crossbow.h"
#include "weapons/DblShotgun.h"
#include "weapons/DesertEagle.h"
#include "weapons/Evo.h"
#include "weapons/FireAxe.h"
#include "weapons/G3.h"
#include "weapons/Glock17.h"
#include "weapons/GrenadePistol.h"
#include "weapons/HuntingRifle.h"
#include "weapons/Judge.h"
#include "weapons/KSG.h"
#include "weapons/KrissVector.h"
#include "weapons/LookFollowRotator.h"
#include "weapons/M12.h"
#include "weapons/M14.h"
#include "weapons/M16A4.h"
#include "weapons/M1911.h"
#include "weapons/M1Carbine.h"
#include "weapons/M24.h"
#include "weapons/M3.h"
#include "weapons/M320.h"
#include "weapons/M36.h"
#include "weapons/M4.h"
#include "weapons/M500.h"
#include "weapons/M72.h"
#include "weapons/M79.h"
#include "weapons/M9Knife.h"
#include "weapons/MK18.h"
#include "weapons/MK18MOD1.h"
#include "weapons/MP40.h"
#include "weapons/MP5K.h"
#include "weapons/MPX.h"
#include "weapons/Mac10.h"
#include "weapons/P90.h"
#include "weapons/PPK.h"
#include "weapons/RDB.h"
#include "weapons/RPG7.h"
#include "weapons/RecAR15.h"
#include "weapons/SG500.h"
#include "weapons/STKGW.h"
#include "weapons/SVD.h"
#include "weapons/Saiga12K.h"
#include "weapons/Six12.h"
#include "weapons/Sledgehammer.h"
#include "weapons/Thompson.h"
#include "weapons/Tranquilizer.h"
#include "weapons/TranquilizerRifle.h"
#include "weapons/UMP45.h"
#include "weapons/USP.h"
#include "weapons/Vityaz.h"
#include "weapons/Warhammer.h"
#include "weapons/WeaponDefinition.h"
#include "weapons/WeaponSway.h"
#include "weapons/XM25.h"

#include "scenes/art/WeaponArt.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace
{
using engine::GameObject;
using engine::Ref;

// Keeps a reference to the model and a view of the name, not copies, so an instance must not
// outlive either. The lookups differ in how they take a missing part: `Find` gives null, `Need`
// throws and `Flash` gives an empty reference.
class Parts
{
public:
    Parts(GameObject& model, std::string_view name) : m_Model(model), m_Name(name) {}

    /// The part that the rules call `part`, under the name the weapon's art gives it, or else
    /// under the rules' own name.
    GameObject* Find(std::string_view part) const
    {
        // When a model has one part under the art's name and another under the rules' name, the
        // art's part wins.
        engine::Transform* t = m_Model.GetTransform().FindDeep(WeaponPartName(m_Name, part));
        if (!t)
            t = m_Model.GetTransform().FindDeep(part);
        return t ? &t->Owner() : nullptr;
    }
    GameObject& Need(std::string_view part) const
    {
        // The error comes while the weapon is being built, instead of a null turning up later when
        // the part is used.
        if (GameObject* found = Find(part))
            return *found;
        throw engine::FormatError(fmt::format("weapon model {}: no part '{}'", m_Name, part));
    }
    /// A flash plays on each shot only, never when its weapon comes into view.
    Ref<engine::ParticleSystem> Flash(std::string_view part) const
    {
        // A missing part and a part without a particle system end alike, in a null reference, so a
        // weapon without a flash is no error. The switch below changes the model's own particle
        // system, even if the caller drops the result.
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

// Gives each weapon class a plain function of one signature, so that the table below can hold them
// side by side and a name can choose a type at run time. `T` must derive from `WeaponBase`, since
// the new component is returned as one.
template <typename T>
WeaponBase& Add(GameObject& model)
{
    return model.AddComponent<T>();
}

/// The model class of each weapon, in the order of the profile's weapon list, then the utility
/// items held like weapons.
constexpr std::pair<std::string_view, WeaponBase& (*)(GameObject&)> kModelClasses[] = {
    {"M36", &Add<M36>},
    {"PPK", &Add<PPK>},
    {"Glock17", &Add<Glock17>},
    {"MP40", &Add<MP40>},
    {"M1911", &Add<M1911>},
    {"DesertEagle", &Add<DesertEagle>},
    {"Judge", &Add<Judge>},
    {"M500", &Add<M500>},
    {"BugKillerMK1", &Add<BugKillerMK1>},
    {"USP", &Add<USP>},
    {"Colt9mmSMG", &Add<Colt9mmSMG>},
    {"MP5K", &Add<MP5K>},
    {"M12", &Add<M12>},
    {"MPX", &Add<MPX>},
    {"Mac10", &Add<Mac10>},
    {"Thompson", &Add<Thompson>},
    {"Vityaz", &Add<Vityaz>},
    {"P90", &Add<P90>},
    {"KrissVector", &Add<KrissVector>},
    {"Evo", &Add<Evo>},
    {"UMP45", &Add<UMP45>},
    {"SG500", &Add<SG500>},
    {"M3", &Add<M3>},
    {"DblShotgun", &Add<DblShotgun>},
    {"M4", &Add<M4>},
    {"Six12", &Add<Six12>},
    {"Saiga12K", &Add<Saiga12K>},
    {"AA12", &Add<AA12>},
    {"KSG", &Add<KSG>},
    {"AKS74U", &Add<AKS74U>},
    {"MK18", &Add<MK18>},
    {"RecAR15", &Add<RecAR15>},
    {"M16A4", &Add<M16A4>},
    {"G3", &Add<G3>},
    {"AKM", &Add<AKM>},
    {"AN94", &Add<AN94>},
    {"AK12", &Add<AK12>},
    {"MK18MOD1", &Add<MK18MOD1>},
    {"RDB", &Add<RDB>},
    {"M1Carbine", &Add<M1Carbine>},
    {"SVD", &Add<SVD>},
    {"M14", &Add<M14>},
    {"HuntingRifle", &Add<HuntingRifle>},
    {"Crossbow", &Add<Crossbow>},
    {"M24", &Add<M24>},
    {"AWM", &Add<AWM>},
    {"GrenadePistol", &Add<GrenadePistol>},
    {"STKGW", &Add<STKGW>},
    {"M79", &Add<M79>},
    {"M320", &Add<M320>},
    {"XM25", &Add<XM25>},
    {"M72", &Add<M72>},
    {"RPG7", &Add<RPG7>},
    {"M9Knife", &Add<M9Knife>},
    {"ColdSteelBat", &Add<ColdSteelBat>},
    {"Sledgehammer", &Add<Sledgehammer>},
    {"FireAxe", &Add<FireAxe>},
    {"BallisticKnife", &Add<BallisticKnife>},
    {"Warhammer", &Add<Warhammer>},
    {"C4", &Add<C4>},
    {"Claymore", &Add<Claymore>},
    {"Tranquilizer", &Add<Tranquilizer>},
    {"TranquilizerRifle", &Add<TranquilizerRifle>},
};

// Adds the component of the first entry whose name matches exactly, capitals included. `Assemble`
// calls this before it adds anything else, so an unknown name throws while the model is still
// untouched. A new weapon needs its include and its line in the table.
WeaponBase& AddModelClass(GameObject& model, std::string_view name)
{
    for (const auto& [weapon, add] : kModelClasses)
        if (weapon == name)
            return add(model);
    throw engine::Exception(fmt::format("Invalid Weapon Name: {}", name));
}

/// The upgrade component of a slot, with its parts found.
void AddUpgrade(GameObject& model, std::string_view upgrade, const Parts& p)
{
    // `opt` stores null for a part the model lacks, while `need` throws. The choice made for each
    // field below is thus the rule of which parts an upgrade demands: `Body`, for one, insists on
    // `NewBody` but accepts a model without `OriginalBody`.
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
        // Any of the four magazine parts may be missing, so a weapon with a single magazine simply
        // leaves the two secondary fields null.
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
        // These two are lists, so a missing part is left out rather than stored as a null entry.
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
        // Both barrels are required, unlike the stock and body swaps, where the original part may
        // be missing. The flash stays optional.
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

namespace
{
using engine::AudioClipPtr;

/// The one-clip sound field `field` of `weapon`, or null when its class has no such field.
AudioClipPtr* SoundField(WeaponBase& weapon, std::string_view field)
{
    // The base class's fields are tried first and need no cast; after them, each cast asks whether
    // the weapon has the class that declares the field. The pointer returned leads into the weapon
    // or its suppressor component, so it is good only as long as that component lives.
    if (field == "dryFireSound")
        return &weapon.dryFireSound;
    if (field == "magoutSound")
        return &weapon.magoutSound;
    if (field == "maginSound")
        return &weapon.maginSound;
    if (field == "boltSound")
        return &weapon.boltSound;
    if (field == "drawSound")
        return &weapon.drawSound;
    if (field == "drawReleaseSound")
        return &weapon.drawReleaseSound;
    if (auto* m36 = dynamic_cast<M36*>(&weapon))
    {
        if (field == "bulletsOutSound")
            return &m36->bulletsOutSound;
        if (field == "pullingHammerSound")
            return &m36->pullingHammerSound;
    }
    if (auto* judge = dynamic_cast<Judge*>(&weapon); judge && field == "bulletsOutSound")
        return &judge->bulletsOutSound;
    if (auto* m500 = dynamic_cast<M500*>(&weapon); m500 && field == "bulletsOutSound")
        return &m500->bulletsOutSound;
    if (auto* shotgun = dynamic_cast<DblShotgun*>(&weapon); shotgun && field == "barrelsOpenSound")
        return &shotgun->barrelsOpenSound;
    // The suppressor's own shot ("Suppressor.fireSound"), on the guns that carry one.
    if (field == "Suppressor.fireSound")
        if (auto* suppressor = weapon.Owner().GetComponent<SuppressorUpgrade>())
            return &suppressor->fireSound;
    // Each of these four classes has to be cast to in turn for its own field of this name; a
    // weapon of another class goes on down to the null.
    if (field == "m_BoltForwardedSound")
    {
        if (auto* awm = dynamic_cast<AWM*>(&weapon))
            return &awm->m_BoltForwardedSound;
        if (auto* hunting = dynamic_cast<HuntingRifle*>(&weapon))
            return &hunting->m_BoltForwardedSound;
        if (auto* m24 = dynamic_cast<M24*>(&weapon))
            return &m24->m_BoltForwardedSound;
        if (auto* stkgw = dynamic_cast<STKGW*>(&weapon))
            return &stkgw->m_BoltForwardedSound;
    }
    if (auto* stkgw = dynamic_cast<STKGW*>(&weapon); stkgw && field == "m_BulletInsertedSound")
        return &stkgw->m_BulletInsertedSound;
    // The cast goes to a common base, so a weapon derived from it gets both barrel sounds without
    // a line of its own.
    if (auto* grenades = dynamic_cast<GrenadeLauncherWeapon*>(&weapon))
    {
        if (field == "m_BarrelOpenSound")
            return &grenades->m_BarrelOpenSound;
        if (field == "m_BarrelCloseSound")
            return &grenades->m_BarrelCloseSound;
    }
    if (auto* m72 = dynamic_cast<M72*>(&weapon); m72 && field == "capOpenSound")
        return &m72->capOpenSound;
    if (auto* rpg = dynamic_cast<RPG7*>(&weapon); rpg && field == "warheadSpinSound")
        return &rpg->warheadSpinSound;
    if (auto* knife = dynamic_cast<BallisticKnife*>(&weapon); knife && field == "m_AltFireSound")
        return &knife->m_AltFireSound;
    if (auto* hammer = dynamic_cast<Warhammer*>(&weapon); hammer && field == "m_ExplosionSoundClip")
        return &hammer->m_ExplosionSoundClip;
    return nullptr;
}

/// A list-of-clips sound field, or null.
std::vector<AudioClipPtr>* SoundListField(WeaponBase& weapon, std::string_view field)
{
    // `hitSounds` is found on melee weapons alone. For a gun the name gives null here and in
    // `SoundField` too, so `AssignSounds` reports it as an error.
    if (field == "fireSounds")
        return &weapon.fireSounds;
    if (auto* melee = dynamic_cast<MeleeWeapon*>(&weapon); melee && field == "hitSounds")
        return &melee->hitSounds;
    return nullptr;
}
} // namespace

// Tries each name as a list field first, then as a one-clip field. `fireSounds` with three names
// ends up holding three clips; `maginSound` with two names, or with none, fails the size test and
// throws. Fields handled before a failing one keep their new clips, as nothing is rolled back.
void WeaponAssembly::AssignSounds(WeaponBase& weapon, std::string_view name, const SoundNames& sounds,
                                  const std::function<AudioClipPtr(const std::string&)>& find)
{
    for (const auto& [field, clips] : sounds)
    {
        if (auto* list = SoundListField(weapon, field))
        {
            // Emptied first, so that a second call replaces the clips instead of adding to them.
            // An empty list of names leaves the field without clips.
            list->clear();
            for (const auto& clip : clips)
                list->push_back(find(clip));
        }
        else if (auto* one = SoundField(weapon, field); one && clips.size() == 1)
            *one = find(clips.front());
        else
            throw engine::FormatError(
                fmt::format("weapon {}: no sound field '{}' taking {} clip(s)", name, field, clips.size()));
    }
}

namespace
{
constexpr float kHeldWeaponVolume = 0.7f;
} // namespace

// The model class goes on first, because later steps write into it, and the upgrades come before
// the mesh search at the end, which asks whether a telescopic scope was added. A failure on the
// way throws and leaves the model with the components it has got so far.
WeaponBase& WeaponAssembly::Assemble(GameObject& model, std::string_view name,
                                     const std::filesystem::path& weapons)
{
    const Parts parts(model, name);
    WeaponBase& weapon = AddModelClass(model, name);
    auto& channels = model.AddComponent<MultiChannelAudioSource>();
    // The count is set before `ForceInitialize`; the volumes have to wait until after it, when
    // there are channels to set them on.
    channels.m_ChannelLength = 3;
    // A shot in hand is the loudest thing the player hears, and the quick ones overlap: they
    // play a little below full gain, leaving room for the ambience and the world.
    channels.ForceInitialize();
    for (int c = 0; c < channels.ChannelLength(); ++c)
        channels.GetChannel(c)->volume = kHeldWeaponVolume;
    model.AddComponent<LookFollowRotator>();
    model.AddComponent<WeaponBobbingV2::BobStyle1>();
    model.AddComponent<WeaponSway>();

    // Required of every weapon, whatever its class. A caller may put another transform here
    // afterwards, as `MakeWeapon` does with the eye, but the model must have the part even so.
    weapon.shootPoint = &parts.Need("ShootPoint").GetTransform();
    if (GameObject* ejector = parts.Find("CaseSpawnPoint"))
        weapon.caseSpawnPoint = &ejector->GetTransform();
    weapon.muzzleFlash = parts.Flash("MuzzleFlash");
    // These casts pick out the classes with parts of their own. A missing shell or bolt is stored
    // as null, while a missing warhead is an error.
    if (auto* shells = dynamic_cast<AmmoInsertionWeapon*>(&weapon))
        shells->m_ShellObject = parts.Find("Shell");
    if (auto* crossbow = dynamic_cast<Crossbow*>(&weapon))
        crossbow->m_Bolt = parts.Find("Bolt");
    if (auto* rpg = dynamic_cast<RPG7*>(&weapon))
    {
        rpg->m_WarheadPG7 = &parts.Need("WarheadPG7");
        rpg->m_WarheadPG7VR = &parts.Need("WarheadPG7VR");
    }

    // The default slots, less those that the profile's migration has withdrawn (the AKM's
    // Body): their components would ask the profile for a slot it no longer has. Without a
    // record of the weapon, a new profile after its migration tells which.
    PlayerData migrated;
    // Points either at the saved data or at `migrated`, which is declared outside the `if` because
    // the loop below still reads through this pointer.
    const PlayerData* profile = &PlayerDataManager::SavedData();
    if (!profile->IsWeaponDataExists(name))
    {
        migrated.weapons = PlayerDataManager::CreateInitialWeapons();
        ProfileMigration::Run(migrated);
        profile = &migrated;
    }
    // The initial weapon list says which slots there are, and the chosen profile only filters
    // them. If the list gives a weapon `Body` and `Grip` and the profile knows only `Grip`, one
    // component is added. A slot found only in the profile adds nothing.
    for (const Weapon& record : PlayerDataManager::CreateInitialWeapons())
        if (record.WeaponName == name)
            for (const WeaponUpgrade& slot : record.Upgrades)
                if (profile->IsUpgradeExists(name, slot.Name))
                    AddUpgrade(model, slot.Name, parts);

    // Applied once the components are in place and before `useScopeTexture` is read just below.
    // The definition is looked up by the same name that chose the model class, so the two have to
    // agree.
    WeaponDefinition::Load(weapons, std::string(name)).ApplyTo(weapon);
    // Through a telescopic sight the display's scope picture is all there is to see: the held
    // gun and the hands go while it is up.
    if (weapon.useScopeTexture || model.GetComponent<TelescopicScopeUpgrade>())
        for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true))
            weapon.hidingMeshesOnScoped.push_back(renderer);
    model.SetActive(false);
    return weapon;
}
