/*
 * Tracks the player's primary, secondary and melee objects together with the equipment items, and
 * decides which one is shown and in hand. Init fills the slots from the saved loadout, and from
 * then on OnFrame turns input into a weapon switch or the use of an item. The object in hand is
 * held twice, as currentWeapon and as its component m_CurrentWeaponBase, so a change of weapon has
 * to update both. Medikit, grenades and the carried sentry gun only cover the current weapon:
 * currentWeapon stays as it was, and the matching Hide method brings it back through
 * ReselectWeapon. Melee weapons and the other held items replace currentWeapon instead.
 */
#include "weapons/WeaponManager.h"

#include "foundation/LanguageText.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "match/GameManager.h"
#include "match/UIManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "profile/PlayerDataManager.h"
#include "weapons/Flashbang.h"
#include "weapons/FlashbangManager.h"
#include "weapons/M67.h"
#include "weapons/M67GrenadeManager.h"
#include "weapons/Medikit.h"
#include "weapons/MedikitManager.h"
#include "weapons/MobileSentryGunWeapon.h"
#include "weapons/MobileSentryGunWeaponManager.h"
#include "weapons/WeaponBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

// Set in OnCreate, so a manager created later takes the place of an earlier one.
engine::Ref<WeaponManager> WeaponManager::m_Instance;

namespace
{
/// The weapons that a loadout may name.
constexpr std::array<std::string_view, 19> kLoadoutNames = {
    "Colt9mmSMG", "GrenadePistol", "RecAR15",      "AKS74U",       "MK18MOD1", "HuntingRifle",
    "SG500",      "RDB",           "KSG",          "M36",          "PPK",      "BugKillerMK1",
    "USP",        "M9Knife",       "ColdSteelBat", "Sledgehammer", "FireAxe",  "BallisticKnife",
    "Warhammer"};

/// The gun and launcher models, in reference order.
constexpr std::array<std::string_view, 53> kGunNames = {
    "M36",          "PPK",          "Glock17",    "MP40",       "M1911",         "DesertEagle", "Judge",
    "M500",         "BugKillerMK1", "USP",        "Colt9mmSMG", "MP5K",          "M12",         "MPX",
    "Mac10",        "Thompson",     "Vityaz",     "P90",        "KrissVector",   "Evo",         "UMP45",
    "SG500",        "M3",           "DblShotgun", "M4",         "Six12",         "Saiga12K",    "AA12",
    "KSG",          "AKS74U",       "MK18",       "RecAR15",    "M16A4",         "G3",          "AKM",
    "AN94",         "AK12",         "MK18MOD1",   "RDB",        "M1Carbine",     "SVD",         "M14",
    "HuntingRifle", "Crossbow",     "M24",        "AWM",        "GrenadePistol", "STKGW",       "M79",
    "M320",         "XM25",         "M72",        "RPG7"};

// HideMeleeWeapons switches off exactly these, so a melee weapon left out of the list would stay
// visible after a switch.
constexpr std::array<std::string_view, 6> kMeleeNames = {"M9Knife", "ColdSteelBat",   "Sledgehammer",
                                                         "FireAxe", "BallisticKnife", "Warhammer"};
/// The melee weapons that collect no ammunition of their own.
constexpr std::array<std::string_view, 4> kPlainMeleeNames = {"M9Knife", "ColdSteelBat", "Sledgehammer",
                                                              "FireAxe"};
// The items that HideEquipments switches off. The last four become currentWeapon when used, while
// the first four leave it alone.
constexpr std::array<std::string_view, 8> kEquipmentNames = {
    "Medikit", "M67", "Flashbang", "MobileSentryGun", "C4", "Claymore", "Tranquilizer", "TranquilizerRifle"};
/// The items without a display name of their own.
constexpr std::array<std::string_view, 4> kUnnamedItems = {"M67", "Flashbang", "MobileSentryGun", "Medikit"};

// Exact, case-sensitive match. The length is deduced, so one template serves the name lists of
// different sizes.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Null when the profile holds no skill groups; the check comes first so that the active group is
// not asked for on an empty list. Callers treat null as having no melee bonuses to give or take.
SkillGroup* ActiveSkills()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    return profile.skills.empty() ? nullptr : &profile.GetActiveSkillGroup();
}
} // namespace

WeaponBase* WeaponManager::PrimaryWeaponBase() const
{
    return m_PrimaryWeaponBase.Get();
}

// Changes the cached component only and leaves the primaryWeapon object as it is. The next
// ReselectWeapon reads the component from that object again if there is one.
void WeaponManager::SetPrimaryWeaponBase(WeaponBase* weapon)
{
    m_PrimaryWeaponBase = weapon;
}

WeaponBase* WeaponManager::SecondaryWeaponBase() const
{
    return m_SecondaryWeaponBase.Get();
}

// As with the primary, only the cached component changes, but ReselectWeapon overwrites this one
// even when the secondary slot is empty.
void WeaponManager::SetSecondaryWeaponBase(WeaponBase* weapon)
{
    m_SecondaryWeaponBase = weapon;
}

WeaponBase* WeaponManager::CurrentWeaponBase() const
{
    return m_CurrentWeaponBase.Get();
}

// Neither shows nor selects anything and leaves currentWeapon alone, so the two can differ until
// the next ReselectWeapon or switch.
void WeaponManager::SetCurrentWeaponBase(WeaponBase* weapon)
{
    m_CurrentWeaponBase = weapon;
}

void WeaponManager::OnCreate()
{
    m_Instance = this;
    // The hooks capture nothing and look the manager up on each call, so they do nothing, or
    // answer false, while there is no manager or no weapon in hand.
    PlayerHooks::updateReloadSpeed = []
    {
        if (WeaponManager* manager = Instance(); manager && manager->CurrentWeaponBase())
            manager->CurrentWeaponBase()->UpdateReloadSpeed();
    };
    PlayerHooks::holdingMeleeWeapon = []
    {
        WeaponManager* manager = Instance();
        return manager && manager->CurrentWeaponBase() &&
               manager->CurrentWeaponBase()->weaponType == TessarokGame::Weapon::WeaponType::Melee;
    };
    // Hides everything without clearing currentWeapon, so ShowWeapon can bring the same weapon
    // back.
    PlayerHooks::hideWeapons = []
    {
        if (WeaponManager* manager = Instance())
        {
            manager->HideEquipments();
            manager->HideMeleeWeapons();
            manager->HideWeapon();
        }
    };
    StartRoutine(CoStart());
}

engine::Routine WeaponManager::CoStart()
{
    // The player has to be loaded first, since the unmodified stamina recovery is read from it.
    co_await DependencyController::WaitUntilDependencyLoaded(Player::kClassName);
    if (Player* player = Player::Instance(); player && player->GetStamina())
        m_OriginalStaminaRecoverAmount = player->GetStamina()->RecoverAmount();
    // Marked loaded only after the recovery amount has been read: HideMeleeWeapons checks this
    // mark before writing the amount back to the player.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

// Looks only among objects that already exist and never builds one; an unknown or unbuilt name
// gives an empty reference.
engine::Ref<engine::GameObject> WeaponManager::Find(std::string_view name) const
{
    auto found = weapons.find(name);
    return found == weapons.end() ? engine::Ref<engine::GameObject>() : found->second;
}

std::vector<std::string> WeaponManager::WeaponNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, object] : weapons)
        names.push_back(name);
    // Take leaves the maker in place after building, so a built weapon can be in both maps.
    // Skipping those keeps each name in the list once.
    for (const auto& [name, make] : weaponMakers)
        if (!weapons.contains(name))
            names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Builds a weapon on first request and hands out the same object afterwards. A name with neither
// an object nor a maker gives an empty reference, not an error.
engine::Ref<engine::GameObject> WeaponManager::Take(std::string_view name)
{
    if (engine::Ref<engine::GameObject> made = Find(name))
        return made;
    auto maker = weaponMakers.find(name);
    if (maker == weaponMakers.end())
        return {};
    engine::GameObject& object = maker->second();
    // Stored before Init runs, so a lookup of this name during Init finds this object instead of
    // building a second one.
    weapons[std::string(name)] = &object;
    // Before the manager's own Init has run, its pass over the children initialises the weapons
    // among them. A weapon built after that pass has to be initialised here.
    if (m_WeaponsInitialized)
        if (auto* weapon = object.GetComponent<WeaponBase>())
            weapon->Init();
    return &object;
}

// Null both for an empty reference and for an object without a weapon component.
WeaponBase* WeaponManager::WeaponOf(const engine::Ref<engine::GameObject>& object)
{
    return object ? object->GetComponent<WeaponBase>() : nullptr;
}

// Ignores an empty reference, so callers can pass an empty slot or the result of Find without
// checking it.
void WeaponManager::SetActive(const engine::Ref<engine::GameObject>& object, bool active) const
{
    if (object)
        object->SetActive(active);
}

// A missing player or missing health counts as not dead.
bool WeaponManager::PlayerDead() const
{
    Player* player = Player::Instance();
    return player && player->GetHealth() && player->GetHealth()->isDead;
}

void WeaponManager::Init()
{
    for (engine::Transform* child : GetTransform().Children())
        if (auto* weapon = child->Owner().GetComponent<WeaponBase>())
            weapon->Init();
    // Must be set before the slots are filled: filling them can build weapons through Take, which
    // initialises new ones only once this flag is up.
    m_WeaponsInitialized = true;

    // An unset name and an empty one both leave the slot empty, while a name outside kLoadoutNames
    // throws and ends Init early.
    const Equipment& loadout = PlayerDataManager::SavedData().equipment;
    auto slot = [this](const std::optional<std::string>& name)
    { return name && !name->empty() ? GetWeaponNameToRef(*name) : engine::Ref<engine::GameObject>(); };
    primaryWeapon = slot(loadout.primaryWeapon);
    secondaryWeapon = slot(loadout.secondaryWeapon);
    meleeWeapon = slot(loadout.meleeWeapon);

    m_PrimaryWeaponBase = WeaponOf(primaryWeapon);
    m_SecondaryWeaponBase = WeaponOf(secondaryWeapon);
    // Without a primary weapon the secondary is the one in hand.
    currentWeapon = primaryWeapon ? primaryWeapon : secondaryWeapon;
    SetActive(currentWeapon, true);
    m_CurrentWeaponBase = WeaponOf(currentWeapon);
    // With neither a primary nor a secondary weapon there is nothing to select, and the player
    // starts with empty hands.
    if (m_CurrentWeaponBase)
        m_CurrentWeaponBase->Select();
    // Lets OnFrame begin reading input. It comes last, so no switch can happen while the slots are
    // half filled.
    m_Initialized = true;
}

// Handles at most one switch and then at most one use per frame. When several use inputs arrive
// together the order is heal, grenade, utility, melee, and the rest are ignored.
void WeaponManager::OnFrame()
{
    if (!m_Initialized || PlayerDead())
        return;
    FP_Input* input = FP_Input::Instance();
    FP_Controller* controller = FP_Controller::Instance();
    if (!input)
        return;
    // PC input has a key per slot, other input a single button that toggles. SwitchWeapon itself
    // toggles, so on PC the key of the weapon already in hand must raise no request: with the
    // primary out, its own key would otherwise put it away.
    const bool pc = controller && controller->EmulatePCInput();
    bool request = false;
    if (!pc)
        request = input->SwitchToPrimary();
    else if (input->SwitchToPrimary())
        request = currentWeapon != primaryWeapon;
    else if (input->SwitchToSecondary())
        request = currentWeapon != secondaryWeapon;
    if (request)
        SwitchWeapon();

    bool used = true;
    if (input->Heal())
        UseMedikit();
    else if (input->Grenade())
        UseM67Grenade();
    else if (input->Utility())
        UseUtility();
    else if (input->Melee())
        UseMelee();
    else
        used = false;
    // Runs for any use input, even when the use method declined, for example healing at full
    // health.
    if (used)
        ResetZoomAndScope();
}

// Chooses the target by whether the primary is visible, not by currentWeapon. A visible primary
// gives way to the secondary; in any other case, such as a melee weapon or a medikit in hand, the
// primary comes back. Without a primary the target is the secondary.
void WeaponManager::SwitchWeapon()
{
    HideEquipments();
    HideMeleeWeapons();
    engine::Ref<engine::GameObject> target;
    if (!primaryWeapon)
    {
        // The secondary is the only gun and is already out, so its Select is not run again.
        if (currentWeapon == secondaryWeapon && secondaryWeapon && secondaryWeapon->ActiveSelf())
            return;
        target = secondaryWeapon;
    }
    else if (primaryWeapon->ActiveSelf())
    {
        primaryWeapon->SetActive(false);
        target = secondaryWeapon;
    }
    else
    {
        SetActive(secondaryWeapon, false);
        target = primaryWeapon;
    }
    if (!target)
        return;
    target->SetActive(true);
    // Select runs before currentWeapon and m_CurrentWeaponBase move on, so anything it reads from
    // the manager still shows the previous weapon. ReselectWeapon does this the other way round.
    if (WeaponBase* weapon = WeaponOf(target))
        weapon->Select();
    currentWeapon = target;
    m_CurrentWeaponBase = target == primaryWeapon ? m_PrimaryWeaponBase : m_SecondaryWeaponBase;
}

// Puts the melee weapon in hand and grants the melee skill bonuses. HideMeleeWeapons runs first,
// which resets stamina recovery and takes back old boosts, so the bonuses start from the base
// values instead of piling up.
void WeaponManager::UseMelee()
{
    if (m_CurrentWeaponBase && m_CurrentWeaponBase->weaponType == TessarokGame::Weapon::WeaponType::Melee)
        return;
    HideEquipments();
    HideMeleeWeapons();
    SetActive(primaryWeapon, false);
    SetActive(secondaryWeapon, false);
    currentWeapon = meleeWeapon;
    ReselectWeapon();

    SkillGroup* skills = ActiveSkills();
    Player* player = Player::Instance();
    if (!skills || !player)
        return;
    using Melee = GameSettings::Skills::MeleeCombat;
    // The skill adds a flat amount in hundredths: if points times tuning value come to 20,
    // recovery rises by 0.2, whatever it was before.
    if (Stamina* stamina = player->GetStamina())
        stamina->SetRecoverAmount(stamina->RecoverAmount() +
                                  static_cast<float>(skills->Brawler * Melee::Brawler) * 0.01f);
    BoostManager* boosts = BoostManager::Instance();
    if (!boosts)
        return;
    // The boosts get the longest duration a float can hold, and HideMeleeWeapons takes them back
    // by the same names. A name changed here must change there too.
    constexpr float endless = std::numeric_limits<float>::max();
    if (skills->HardTrained > 0)
        boosts->GiveUniqueDamageReductionBoost(static_cast<float>(skills->HardTrained * Melee::HardTrained) *
                                                   0.01f,
                                               endless, "Skill_HardTrained");
    if (skills->KillingBlow > 0)
        boosts->GiveUniqueDamageBoost(static_cast<float>(skills->KillingBlow * Melee::KillingBlow) * 0.01f,
                                      endless, "Skill_KillingBlow");
    if (skills->Berserker > 0)
        if (Health* health = player->GetHealth())
        {
            // Counts whole tenths of health lost, rounding down: with 65 of 100 left, 35 / 10
            // gives 3 steps. This is worked out once as the weapon comes out, so later damage or
            // healing does not change the boost.
            const int steps =
                static_cast<int>((health->MaxValue() - health->Value()) / (health->MaxValue() * 0.1f));
            boosts->GiveUniqueDamageBoost(static_cast<float>(skills->Berserker * steps * Melee::Berserker) *
                                              0.01f,
                                          endless, "Skill_Berserker");
        }
}

// Also undoes what UseMelee granted. It is called on every switch, whether or not a melee weapon
// is out, so it has to be harmless to repeat.
void WeaponManager::HideMeleeWeapons()
{
    for (std::string_view name : kMeleeNames)
        SetActive(Find(name), false);
    // Until CoStart has marked this class loaded, the stored amount has not been read from the
    // player, and writing it would overwrite the real recovery value.
    Player* player = Player::Instance();
    if (player && player->GetStamina() && DependencyController::IsLoaded(kClassName))
        player->GetStamina()->SetRecoverAmount(m_OriginalStaminaRecoverAmount);
    SkillGroup* skills = ActiveSkills();
    BoostManager* boosts = BoostManager::Instance();
    if (!skills || !boosts)
        return;
    // The conditions mirror those in UseMelee, so each boost is taken back under the same test
    // that granted it.
    if (skills->HardTrained > 0)
        boosts->TakeUniqueDamageReductionBoost("Skill_HardTrained");
    if (skills->KillingBlow > 0)
        boosts->TakeUniqueDamageBoost("Skill_KillingBlow");
    if (skills->Berserker > 0)
        boosts->TakeUniqueDamageBoost("Skill_Berserker");
}

// Does nothing at full health, while the medikit is already out or while its manager is locked.
// Only the weapon's visibility changes, which lets HideMedikit restore it.
void WeaponManager::UseMedikit()
{
    engine::Ref<engine::GameObject> medikit = Find("Medikit");
    Player* player = Player::Instance();
    Health* health = player ? player->GetHealth() : nullptr;
    if (!medikit || medikit->ActiveSelf() || MedikitManager::Locked() || !health ||
        health->Value() >= health->MaxValue())
        return;
    SetActive(currentWeapon, false);
    SetActive(medikit, true);
    for (std::string_view item : {"M67", "Flashbang", "MobileSentryGun"})
        SetActive(Find(item), false);
    if (auto* kit = medikit->GetComponent<Medikit>())
        kit->PlayAnimation();
}

void WeaponManager::HideMedikit()
{
    SetActive(Find("Medikit"), false);
    ReselectWeapon();
}

// Needs at least one grenade in stock and none in hand. Nothing is deducted from the stock here.
void WeaponManager::UseM67Grenade()
{
    engine::Ref<engine::GameObject> grenade = Find("M67");
    const M67GrenadeManager* count = M67GrenadeManager::Instance();
    if (!grenade || grenade->ActiveSelf() || !count || count->Have() <= 0)
        return;
    SetActive(currentWeapon, false);
    SetActive(grenade, true);
    for (std::string_view item : {"Flashbang", "Medikit", "MobileSentryGun"})
        SetActive(Find(item), false);
    if (auto* item = grenade->GetComponent<M67>())
        item->PlayAnimation();
}

// The flashbang counterpart of UseM67Grenade, reached through UseUtility when the match's utility
// is a flashbang.
void WeaponManager::UseFlashbang()
{
    engine::Ref<engine::GameObject> flashbang = Find("Flashbang");
    const FlashbangManager* count = FlashbangManager::Instance();
    if (!flashbang || flashbang->ActiveSelf() || !count || count->Have() <= 0)
        return;
    SetActive(currentWeapon, false);
    SetActive(Find("M67"), false);
    SetActive(flashbang, true);
    for (std::string_view item : {"Medikit", "MobileSentryGun"})
        SetActive(Find(item), false);
    if (auto* item = flashbang->GetComponent<Flashbang>())
        item->PlayAnimation();
}

void WeaponManager::HideM67Grenade()
{
    SetActive(Find("M67"), false);
    ReselectWeapon();
}

void WeaponManager::HideFlashbang()
{
    SetActive(Find("Flashbang"), false);
    ReselectWeapon();
}

// Uses Find and not Take, so items that were never built stay unbuilt. It can also hide
// currentWeapon when that is a held item such as C4; the callers then choose a new weapon.
void WeaponManager::HideEquipments()
{
    for (std::string_view name : kEquipmentNames)
        SetActive(Find(name), false);
}

// The match decides which utility the button uses. No match or an empty name does nothing, while
// an unrecognised name throws.
void WeaponManager::UseUtility()
{
    const GameManager* match = GameManager::Instance();
    const std::string name = match ? match->Utility() : std::string();
    if (name.empty())
        return;
    if (name == "C4" || name == "Claymore" || name == "Tranquilizer" || name == "TranquilizerRifle")
        HandleHeldItem(name);
    else if (name == "MobileSentryGun")
        HandleSentryGun();
    else if (name == "Flashbang")
        UseFlashbang();
    else
        throw engine::Exception("Invalid Utility: " + name);
}

// One button serves both ways: it takes the gun out while none is deployed, and afterwards picks
// it up if the player is aiming at that very gun. The null test keeps a missed aim from matching
// an empty sentry reference.
void WeaponManager::HandleSentryGun()
{
    if (!MobileSentryGunWeaponManager::Deployed)
        DeploySentryGun();
    else if (const engine::GameObject* target = ShopTarget();
             target && target == MobileSentryGunWeaponManager::SentryInstance.Get())
        PickupSentryGun();
}

// Only brings the carried gun into the hands; it does not set Deployed, so until that changes
// another press comes back here and stops at the visibility check.
void WeaponManager::DeploySentryGun()
{
    engine::Ref<engine::GameObject> carried = Find("MobileSentryGun");
    if (!carried || carried->ActiveSelf() || MobileSentryGunWeaponManager::Locked)
        return;
    SetActive(currentWeapon, false);
    for (std::string_view item : {"M67", "Flashbang", "Medikit"})
        SetActive(Find(item), false);
    SetActive(carried, true);
    if (auto* weapon = carried->GetComponent<MobileSentryGunWeapon>())
        weapon->PlayAnimation();
}

void WeaponManager::PickupSentryGun()
{
    if (MobileSentryGunWeaponManager* manager = MobileSentryGunWeaponManager::Instance())
        manager->TakeSentryGun();
}

void WeaponManager::HideSentryGunWeapon()
{
    SetActive(Find("MobileSentryGun"), false);
    ReselectWeapon();
}

// The object aimed at, or null. A shopTarget function, when set, replaces the ray entirely;
// otherwise the ray runs forward from the manager's own transform, up to kShopReach, and hits only
// the Shop layer.
const engine::GameObject* WeaponManager::ShopTarget() const
{
    if (shopTarget)
        return shopTarget();
    const engine::Transform& origin = GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin.Position(), origin.Forward(), hit, kShopReach,
                                  engine::LayerMask::GetMask({"Shop"})))
        return nullptr;
    return &hit.collider->Owner();
}

// Unlike medikit or grenades, the item becomes currentWeapon and stays in hand until another
// weapon is chosen. Take builds it on first use, and a repeated press with it in hand is ignored.
void WeaponManager::HandleHeldItem(std::string_view name)
{
    engine::Ref<engine::GameObject> item = Take(name);
    if (!item || currentWeapon == item)
        return;
    HideEquipments();
    HideMeleeWeapons();
    SetActive(primaryWeapon, false);
    SetActive(secondaryWeapon, false);
    // Set before ReselectWeapon, which shows and selects whatever currentWeapon names. It comes
    // after the hiding, which may have switched this same item off.
    currentWeapon = item;
    ReselectWeapon();
}

// Reads the cached components from their objects again, then shows and selects currentWeapon. An
// empty currentWeapon leaves m_CurrentWeaponBase null and selects nothing.
void WeaponManager::ReselectWeapon()
{
    if (primaryWeapon)
        m_PrimaryWeaponBase = WeaponOf(primaryWeapon);
    m_SecondaryWeaponBase = WeaponOf(secondaryWeapon);
    SetActive(currentWeapon, true);
    m_CurrentWeaponBase = WeaponOf(currentWeapon);
    if (m_CurrentWeaponBase)
        m_CurrentWeaponBase->Select();
}

void WeaponManager::ResetZoomAndScope()
{
    if (Player* player = Player::Instance())
        player->Unzoom();
    if (UIManager* ui = UIManager::Instance())
        ui->HideScopeTexture();
}

// Ammunition goes to the weapon in hand unless that cannot use it. With an M9Knife or an equipment
// item in hand the primary gets it, while a BallisticKnife or Warhammer keeps it. The answer is
// true even when no weapon was there to receive any.
bool WeaponManager::PickupAmmo()
{
    WeaponBase* inHand = m_CurrentWeaponBase.Get();
    const bool forPrimary = inHand && (inHand->weaponType == TessarokGame::Weapon::WeaponType::Equipments ||
                                       Contains(kPlainMeleeNames, inHand->WeaponName()));
    WeaponBase* target = inHand;
    if (forPrimary || !inHand)
        // With no primary weapon (the shooting range) the secondary takes it.
        target = m_PrimaryWeaponBase ? m_PrimaryWeaponBase.Get() : m_SecondaryWeaponBase.Get();
    // The amount is the receiving weapon's own pickupAmmo, not that of the item in hand.
    if (target)
        target->GiveAmmo(target->pickupAmmo);
    return true;
}

// Changes visibility only: Select is not run, unlike in ReselectWeapon.
void WeaponManager::ShowWeapon()
{
    SetActive(currentWeapon, true);
}

void WeaponManager::HideWeapon()
{
    SetActive(currentWeapon, false);
}

// Throws for a name outside the loadout list. A listed name that has neither an object nor a maker
// still gives an empty reference.
engine::Ref<engine::GameObject> WeaponManager::GetWeaponNameToRef(std::string_view name)
{
    if (!Contains(kLoadoutNames, name))
        throw engine::Exception(fmt::format("Invalid Weapon Name: {}", name));
    return Take(name);
}

// Checks against the gun and launcher list, so melee and equipment names throw here even if such
// an object exists.
engine::Ref<engine::GameObject> WeaponManager::GetWeaponRefByType(std::string_view className)
{
    if (!Contains(kGunNames, className))
        throw engine::Exception(fmt::format("Cannot found weapon of weapon type {}", className));
    return Take(className);
}

std::string WeaponManager::GetWeaponNameWithType(const WeaponBase& weapon)
{
    const std::string_view name = weapon.WeaponName();
    if (Contains(kUnnamedItems, name))
        return "Unknown";
    // A weapon without an entry in the current language data falls back to the same text as the
    // unnamed items.
    const std::string* text = FindText(LanguageManager::Data().EquipmentNames, name);
    return text ? *text : "Unknown";
}
