#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
}

class WeaponBase;

/// The match's owner of the weapon objects (its children, one per weapon name): initialises
/// them at match start, builds the primary, secondary and melee slots from the profile, switches
/// between them on input, applies the melee skills while a melee weapon is in hand, brings up
/// the utility items that are held like weapons, and hands ammunition pickups to the right
/// weapon. Takes no input once the player is dead.
class WeaponManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "WeaponManager";
    static WeaponManager* Instance() { return m_Instance.Get(); }

    /// The weapon objects made so far, by weapon name (set by the scene, and by `Take`).
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> weapons;
    /// Makes a weapon's object under this manager and returns it. The scene registers one for
    /// each held weapon, made the first time it is taken into hand (`Take`): a match builds
    /// only the weapons that come into the player's hands.
    using WeaponMaker = std::function<engine::GameObject&()>;
    std::map<std::string, WeaponMaker, std::less<>> weaponMakers;
    /// Every weapon name of the scene, made or not, in order.
    std::vector<std::string> WeaponNames() const;
    /// The weapon object of that name, made now if it has a maker (and initialised, once the
    /// manager's weapons are); null when there is neither.
    engine::Ref<engine::GameObject> Take(std::string_view name);
    /// The object whose shop marker the player's shop ray points at, as the shop detector sees
    /// it. Unset, a ray of `kShopReach` along the "Shop" layer from the weapons' origin stands in.
    std::function<const engine::GameObject*()> shopTarget;
    static constexpr float kShopReach = 2;

    engine::Ref<engine::GameObject> currentWeapon;
    /// May be empty (the shooting range).
    engine::Ref<engine::GameObject> primaryWeapon;
    engine::Ref<engine::GameObject> secondaryWeapon;
    engine::Ref<engine::GameObject> meleeWeapon;

    WeaponBase* PrimaryWeaponBase() const;
    void SetPrimaryWeaponBase(WeaponBase* weapon);
    WeaponBase* SecondaryWeaponBase() const;
    void SetSecondaryWeaponBase(WeaponBase* weapon);
    WeaponBase* CurrentWeaponBase() const;
    void SetCurrentWeaponBase(WeaponBase* weapon);
    bool Initialized() const { return m_Initialized; }
    float OriginalStaminaRecoverAmount() const { return m_OriginalStaminaRecoverAmount; }

    void Init();
    void SwitchWeapon();
    void UseMelee();
    /// Brings up the medikit for one use, unless it is up, cooling down or not needed.
    void UseMedikit();
    /// The medikit's last animation event: hides it and brings back the weapon in hand.
    void HideMedikit();
    /// Brings up the hand grenade for one throw, unless it is up or none is left.
    void UseM67Grenade();
    /// Brings up the flashbang for one throw, unless it is up or none is left.
    void UseFlashbang();
    /// The throw's last animation event: hides the item and brings back the weapon in hand.
    void HideM67Grenade();
    void HideFlashbang();
    void UseUtility();
    /// Sets the carried turret down, or picks the deployed one up when the player looks at it.
    void HandleSentryGun();
    /// Brings up the carried turret, unless it is up or cooling down.
    void DeploySentryGun();
    void PickupSentryGun();
    /// The carried turret's last animation event: hides it and brings back the weapon in hand.
    void HideSentryGunWeapon();
    /// A utility item that stays in hand as the current weapon (C4, claymore, the tranquilizers).
    void HandleHeldItem(std::string_view name);
    void HideEquipments();
    void HideMeleeWeapons();
    void ReselectWeapon();
    void ResetZoomAndScope();
    /// Gives a weapon its pickup amount of ammunition; always true.
    bool PickupAmmo();
    void ShowWeapon();
    void HideWeapon();
    /// The loadout name's weapon object; a name outside the loadout raises "Invalid Weapon Name: ".
    engine::Ref<engine::GameObject> GetWeaponNameToRef(std::string_view name);
    /// The gun or launcher object of that model class; any other raises
    /// "Cannot found weapon of weapon type ".
    engine::Ref<engine::GameObject> GetWeaponRefByType(std::string_view className);
    /// The display name of the weapon's model in the current language, or "Unknown".
    static std::string GetWeaponNameWithType(const WeaponBase& weapon);

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine CoStart();
    /// The weapon object of that name if it has been made; never makes one.
    engine::Ref<engine::GameObject> Find(std::string_view name) const;
    static WeaponBase* WeaponOf(const engine::Ref<engine::GameObject>& object);
    void SetActive(const engine::Ref<engine::GameObject>& object, bool active) const;
    bool PlayerDead() const;
    const engine::GameObject* ShopTarget() const;

    static engine::Ref<WeaponManager> m_Instance;
    engine::Ref<WeaponBase> m_PrimaryWeaponBase;
    engine::Ref<WeaponBase> m_SecondaryWeaponBase;
    engine::Ref<WeaponBase> m_CurrentWeaponBase;
    float m_OriginalStaminaRecoverAmount = 0;
    bool m_Initialized = false;
    /// Set once `Init` has initialised the weapons made before it.
    bool m_WeaponsInitialized = false;
};
