/*
 * Keeps the profile as the single source of what the upgrade panel and the weapon model show.
 * UpdateUpgrades draws the slots from the profile and wires their buttons to PurchaseUpgrade and
 * SetAttached. Those two change the profile first, save it, and then have the model, the texts and
 * the panel redrawn from it, so no fitted state is held in the view itself. Two constant tables
 * drive the rest, one for prices and one for model parts, both matched by exact weapon and upgrade
 * name. A missing price, text or picture throws, while a weapon without a row of model parts keeps
 * its model unchanged.
 */
#include "menus/ArmoryView.h"

#include "foundation/LanguageManager.h"
#include "menus/ArmoryKit.h"
#include "menus/DialogsView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

// The armory's upgrade panel: the two slot places of the weapon shown, their purchase, fitting
// and removal, and the parts of the model that show what is fitted.

namespace View
{

namespace
{
using namespace ArmoryKit;

// One row per weapon and upgrade pair. The same upgrade may cost different amounts on different
// weapons: HologramSight is 75 on the MP40 and 1000 on the MK18MOD1. The row order is also the
// order UpgradeSlots hands out, so moving rows changes that result.
struct Cost
{
    // A view of a string literal, which lives as long as the program; this is what lets
    // UpgradeSlots return the views without copying the text.
    std::string_view weapon;
    // Must equal the slot's name in the profile letter for letter, since the lookup compares whole
    // strings.
    std::string_view upgrade;
    // Taken from the profile's cash on purchase and added to its spentCash.
    int cash;
};

// clang-format off
constexpr Cost kUpgradeCosts[] = {
    {"M36", "LongBarrel", 25}, {"M36", "FastFire", 50},
    {"PPK", "Suppressor", 25}, {"PPK", "ExMag", 50},
    {"Glock17", "FastFire", 75}, {"Glock17", "ExMag", 50},
    {"MP40", "Suppressor", 60}, {"MP40", "HologramSight", 75},
    {"M1911", "Compensator", 75}, {"M1911", "HologramSight", 100},
    {"DesertEagle", "Compensator", 100}, {"DesertEagle", "HologramSight", 150},
    {"Judge", "HologramSight", 175}, {"Judge", "LaserSight", 200},
    {"M500", "LongBarrel", 200}, {"M500", "Damage", 250},
    {"USP", "HologramSight", 150}, {"USP", "Suppressor", 200},
    {"Colt9mmSMG", "Grip", 75}, {"Colt9mmSMG", "HologramSight", 75},
    {"MP5K", "HologramSight", 80}, {"MP5K", "ExMag", 80},
    {"M12", "Stock", 100}, {"M12", "HologramSight", 125},
    {"MPX", "Stock", 125}, {"MPX", "LongBarrel", 150},
    {"Mac10", "Suppressor", 150}, {"Mac10", "Grip", 175},
    {"Thompson", "HologramSight", 175}, {"Thompson", "ExMag", 230},
    {"Vityaz", "HologramSight", 200}, {"Vityaz", "Grip", 250},
    {"P90", "Suppressor", 250}, {"P90", "HologramSight", 275},
    {"KrissVector", "HologramSight", 350}, {"KrissVector", "ExMag", 400},
    {"Evo", "Grip", 400}, {"Evo", "HologramSight", 425},
    {"UMP45", "Grip", 500}, {"UMP45", "HologramSight", 600},
    {"SG500", "IronSight", 100}, {"SG500", "ExMag", 125},
    {"M3", "ShellCarrier", 200}, {"M3", "ExMag", 150},
    {"DblShotgun", "ShortBarrel", 200}, {"DblShotgun", "ShortStock", 200},
    {"M4", "ShellCarrier", 350}, {"M4", "ExMag", 250},
    {"Six12", "Grip", 400}, {"Six12", "LongBarrel", 500},
    {"Saiga12K", "Grip", 650}, {"Saiga12K", "ExMag", 675},
    {"AA12", "Body", 700}, {"AA12", "ExMag", 850},
    {"KSG", "ShellCarrier", 800}, {"KSG", "HologramSight", 900},
    {"AKS74U", "Stock", 50}, {"AKS74U", "HologramSight", 100},
    {"MK18", "HologramSight", 150}, {"MK18", "Grip", 200},
    {"M16A4", "HologramSight", 250}, {"M16A4", "Grip", 350},
    {"G3", "HologramSight", 375}, {"G3", "ExMag", 450},
    {"AKM", "Grip", 450}, {"AKM", "HologramSight", 480},
    {"AN94", "HologramSight", 550}, {"AN94", "ExMag", 650},
    {"AK12", "Grip", 750}, {"AK12", "HologramSight", 850},
    {"MK18MOD1", "HologramSight", 1000}, {"MK18MOD1", "Grip", 1200},
    {"RDB", "ExMag", 150}, {"RDB", "HologramSight", 100},
    {"M1Carbine", "ExMag", 200}, {"M1Carbine", "HologramSight", 250},
    {"SVD", "CheekPad", 350}, {"SVD", "TelescopicScope", 450},
    {"M14", "ExMag", 650}, {"M14", "HologramSight", 700},
    {"HuntingRifle", "ExMag", 50}, {"HuntingRifle", "TelescopicScope", 60},
    {"Crossbow", "HologramSight", 50},
    {"M24", "ExMag", 100}, {"M24", "TelescopicScope", 75},
    {"AWM", "Muzzlebrake", 200}, {"AWM", "TelescopicScope", 250},
    {"GrenadePistol", "IronSight", 50},
    {"STKGW", "ExplosiveDamage", 125},
    {"M79", "ShortStock", 175}, {"M79", "ShortBarrel", 200},
    {"M320", "IronSight", 250}, {"M320", "Stock", 300},
    {"XM25", "ExplosiveDamage", 500}, {"XM25", "TelescopicScope", 400},
    {"M72", "ExplosiveDamage", 200},
    {"RPG7", "ExplosiveDamage", 300},
};
// clang-format on

/// A part of an armory model that shows when the slot is fitted (or, with `whenAttached`
/// false, while it is not).
struct Toggle
{
    // The name of the child object on the model. It need not equal the upgrade's name: the
    // HologramSight of the Judge shows the child "Aimpoint", and that of the RDB shows "ACOG".
    std::string_view child;
    // Looked up in the profile for the weapon of the enclosing row, so the weapon's record has to
    // hold a slot of this name.
    std::string_view upgrade;
    // The part is active when the slot's fitted state equals this flag. A replaced part therefore
    // takes two rows with opposite flags, while a pure addition, such as a silencer, takes one.
    bool whenAttached;
};

// All the parts to switch for one weapon. An upgrade may drive several parts, as ShellCarrier does
// on the KSG, or none: Damage on the M500 has a price but no part here.
struct ModelToggles
{
    std::string_view weapon;
    std::vector<Toggle> toggles;
};

// clang-format off
const std::vector<ModelToggles>& ModelTable()
{
    // Built on the first call and then shared, as the rows hold vectors of differing length. Each
    // weapon needs a single row, because UpdateWeapon stops at the first match while
    // ModelPartNames gathers from every match.
    static const std::vector<ModelToggles> table = {
        {"M36", {{"ShortBarrel", "LongBarrel", false}, {"LongBarrel", "LongBarrel", true},
                 // The bobbed hammer of the fast fire, as the held revolver shows it.
                 {"FastFireOriginal", "FastFire", false}, {"FastFireNew", "FastFire", true}}},
        {"PPK", {{"Mag", "ExMag", false}, {"ExMag", "ExMag", true}, {"Silencer", "Suppressor", true}}},
        {"Glock17", {{"MagDefault", "ExMag", false}, {"MagEx", "ExMag", true},
                     {"SlideDefault", "FastFire", false}, {"SlideAuto", "FastFire", true}}},
        {"MP40", {{"Silencer", "Suppressor", true}, {"HologramSight", "HologramSight", true}}},
        {"M1911", {{"HologramSight", "HologramSight", true}, {"Compensator", "Compensator", true}}},
        {"DesertEagle", {{"HologramSight", "HologramSight", true}, {"Muzzlebrake", "Compensator", true}}},
        {"Judge", {{"Aimpoint", "HologramSight", true}, {"LaserSight", "LaserSight", true}}},
        {"M500", {{"ShortBarrel", "LongBarrel", false}, {"LongBarrel", "LongBarrel", true}}},
        {"USP", {{"HolographicSight", "HologramSight", true}, {"Suppressor", "Suppressor", true}}},
        {"Colt9mmSMG", {{"ForeGrip", "Grip", true}, {"DefaultSight", "HologramSight", false},
                        {"HolographicSight", "HologramSight", true}}},
        {"MP5K", {{"Mag", "ExMag", false}, {"ExMag", "ExMag", true},
                  {"HolographicSight", "HologramSight", true}}},
        {"M12", {{"HologramSight", "HologramSight", true}, {"Stock", "Stock", true}}},
        {"MPX", {{"ShortBarrel", "LongBarrel", false}, {"LongBarrel", "LongBarrel", true},
                 {"Stock", "Stock", true}}},
        {"Mac10", {{"Grip", "Grip", true}, {"Silencer", "Suppressor", true}}},
        {"Thompson", {{"Mag", "ExMag", false}, {"DrumMag", "ExMag", true},
                      {"HolographicSight", "HologramSight", true}}},
        {"Vityaz", {{"Grip", "Grip", true}, {"HolographicSight", "HologramSight", true}}},
        {"P90", {{"HolographicSight", "HologramSight", true}, {"Suppressor", "Suppressor", true}}},
        {"KrissVector", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true},
                         {"HolographicSight", "HologramSight", true}}},
        {"Evo", {{"HolographicSight", "HologramSight", true}, {"AngledGrip", "Grip", true}}},
        {"UMP45", {{"HolographicSight", "HologramSight", true}, {"VerticalGrip", "Grip", true}}},
        {"SG500", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true}, {"IronSight", "IronSight", true}}},
        {"M3", {{"ExMag", "ExMag", true}, {"ShellCarrier", "ShellCarrier", true}}},
        {"DblShotgun", {{"OrigBarrel", "ShortBarrel", false}, {"ShortBarrel", "ShortBarrel", true},
                        {"OrigStock", "ShortStock", false}, {"ShortStock", "ShortStock", true}}},
        {"M4", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true},
                {"ShellCarrier", "ShellCarrier", true}}},
        {"Six12", {{"Grip", "Grip", true}, {"OrigBarrel", "LongBarrel", false},
                   {"LongBarrel", "LongBarrel", true}}},
        {"Saiga12K", {{"Mag", "ExMag", false}, {"ExMag", "ExMag", true}, {"Grip", "Grip", true}}},
        {"AA12", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true}, {"IronSight", "Body", false},
                  {"NewIronSight", "Body", true}}},
        {"KSG", {{"ShellCarrier", "ShellCarrier", true}, {"Shells", "ShellCarrier", true},
                 {"HologramSight", "HologramSight", true}}},
        {"AKS74U", {{"Stock", "Stock", true}, {"HolographicSight", "HologramSight", true}}},
        {"MK18", {{"Grip", "Grip", true}, {"HolographicSight", "HologramSight", true}}},
        {"M16A4", {{"Grip", "Grip", true}, {"HolographicSight", "HologramSight", true}}},
        {"AKM", {{"Grip", "Grip", true}, {"HolographicSight", "HologramSight", true}}},
        {"G3", {{"HolographicSight", "HologramSight", true}, {"Mag", "ExMag", false}, {"ExMag", "ExMag", true}}},
        {"AN94", {{"HolographicSight", "HologramSight", true}, {"Mag", "ExMag", false},
                  {"ExMag", "ExMag", true}}},
        {"AK12", {{"HolographicSight", "HologramSight", true}, {"Grip", "Grip", true}}},
        {"MK18MOD1", {{"Grip", "Grip", true}, {"OriginalSights", "HologramSight", false},
                      {"HologramSight", "HologramSight", true}}},
        {"RDB", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true}, {"IronSight", "HologramSight", false},
                 {"ACOG", "HologramSight", true}}},
        {"M1Carbine", {{"Mag", "ExMag", false}, {"ExMag", "ExMag", true},
                       {"HologramSight", "HologramSight", true}}},
        {"SVD", {{"CheekPad", "CheekPad", true}, {"TelescopicScope", "TelescopicScope", true}}},
        {"M14", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true}, {"ACOG", "HologramSight", true}}},
        {"HuntingRifle", {{"Mag", "ExMag", false}, {"ExMag", "ExMag", true},
                          {"IronSight", "TelescopicScope", false},
                          {"TelescopicScope", "TelescopicScope", true}}},
        {"Crossbow", {{"HolographicSight", "HologramSight", true}}},
        {"M24", {{"OrigMag", "ExMag", false}, {"ExMag", "ExMag", true}, {"IronSight", "TelescopicScope", false},
                 {"TelescopicScope", "TelescopicScope", true}}},
        {"AWM", {{"OriginalMB", "Muzzlebrake", false}, {"Muzzlebrake", "Muzzlebrake", true},
                 {"TelescopicScope", "TelescopicScope", true}}},
        {"GrenadePistol", {{"IronSight", "IronSight", true}}},
        {"M79", {{"OrigBarrel", "ShortBarrel", false}, {"ShortBarrel", "ShortBarrel", true},
                 {"OrigStock", "ShortStock", false}, {"ShortStock", "ShortStock", true}}},
        {"M320", {{"IronSight", "IronSight", true}, {"Stock", "Stock", true}}},
        {"XM25", {{"IronSight", "TelescopicScope", false}, {"TelescopicScope", "TelescopicScope", true},
                  {"Rounds", "ExplosiveDamage", false}, {"HERounds", "ExplosiveDamage", true}}},
        // The high-explosive rounds and the heavy charge show as they do in the hand.
        {"STKGW", {{"Rounds", "ExplosiveDamage", false}, {"HERounds", "ExplosiveDamage", true}}},
        {"M72", {{"PlainBand", "ExplosiveDamage", false}, {"HeavyBand", "ExplosiveDamage", true}}},
        {"RPG7", {{"PG-7", "ExplosiveDamage", false}, {"PG-7VR", "ExplosiveDamage", true}}},
    };
    // Returned by reference to the static table, so callers may keep views into it.
    return table;
}
// clang-format on
} // namespace

// Redraws the slots on each opening, because the weapon shown and the cash may have changed since
// the panel was last drawn.
void ArmoryView::ShowUpgrades()
{
    PlayConfirmSound();
    SetShown(buyUI, false);
    SetShown(upgradeUI, true);
    UpdateUpgrades();
}

// Swaps the panels without redrawing the buy panel; a purchase or a fitting made meanwhile has
// already called UpdateTexts itself.
void ArmoryView::BackToBuyUI()
{
    PlayConfirmSound();
    SetShown(upgradeUI, false);
    SetShown(buyUI, true);
}

// Rebuilds both slot places from the profile. The same buttons serve every weapon, so each pass
// has to reset whatever the previous weapon left on them: visibility, listeners, labels and the
// interactable flag. Needs a current weapon, whose object name is the key into the profile.
void ArmoryView::UpdateUpgrades()
{
    // Copied rather than referenced, as the listeners below capture it and run long after this
    // method has returned.
    const std::string name = m_CurrentWeapon->Name();
    const PlayerData& profile = PlayerDataManager::SavedData();
    const Weapon& record = profile.GetWeapon(name);
    const auto& menu = LanguageManager::Data().Menu;
    engine::GameObject* places[] = {upgrade1, upgrade2};
    // Checked before any place is touched, which keeps places[i] within its two entries in the
    // loop below.
    if (record.Upgrades.size() > 2)
        throw engine::ArgumentOutOfRange(fmt::format("{} has more upgrade slots than places", name));
    for (std::size_t i = 0; i < record.Upgrades.size(); ++i)
    {
        // Slot order in the record decides the place: the first slot goes to upgrade1, the second
        // to upgrade2. A place that is not set is skipped without affecting the other.
        engine::GameObject* place = places[i];
        if (!place)
            continue;
        const WeaponUpgrade& slot = record.Upgrades[i];
        const std::string upgrade = slot.Name;
        // The place may be hidden from an earlier weapon that had fewer slots.
        place->SetActive(true);
        if (auto* image = place->GetComponent<engine::ui::Image>())
            image->sprite = GetWeaponUpgradeSprite(Format("{0}_{1}", name, upgrade));

        engine::ui::Button& buy = ChildButton(*place, "Upgrade");
        engine::ui::Button& attach = ChildButton(*place, "Attach");
        engine::ui::Button& detach = ChildButton(*place, "Detach");
        // Undoes the disabling below, which would otherwise carry over from an upgrade that was
        // too dear to one that is affordable.
        buy.interactable = true;
        SetText(
            Child(*place, "Text").Owner().GetComponent<engine::ui::Text>(),
            Format("{0}\n{1}", GetLocalizedUpgradeName(upgrade), GetLocalizedUpgradeDescription(upgrade)));

        // Listeners add up, and this method runs after every purchase and fitting. Without the
        // removal one click would also run the handlers of earlier draws, including those bound to
        // other weapons.
        buy.onClick.RemoveAllListeners();
        attach.onClick.RemoveAllListeners();
        detach.onClick.RemoveAllListeners();
        buy.onClick.AddListener(*this,
                                [this, name, upgrade]
                                {
                                    // The slot as it stands when clicked.
                                    PurchaseUpgrade(
                                        name, PlayerDataManager::SavedData().GetWeaponUpgrade(name, upgrade));
                                });
        // Weapon and upgrade are captured by value, so the handler keeps acting on the slot it was
        // drawn for.
        attach.onClick.AddListener(*this, [this, name, upgrade] { SetAttached(name, upgrade, true); });
        detach.onClick.AddListener(*this, [this, name, upgrade] { SetAttached(name, upgrade, false); });
        SetLabel(&attach, menu.Attach);
        SetLabel(&detach, menu.Detach);

        // A bought slot offers just one of two buttons, Attach when it is off and Detach when it
        // is on. Its price is not looked up at all.
        if (slot.Has)
        {
            buy.Owner().SetActive(false);
            attach.Owner().SetActive(!slot.Attached);
            detach.Owner().SetActive(slot.Attached);
        }
        else
        {
            // Throws when the pair has no price row, so a new slot in the profile needs a row in
            // the table before this panel can show it.
            const int cost = GetUpgradeCost(name, upgrade);
            // The buy button carries the word for attaching plus the price: for the long barrel of
            // the M36 the label ends in "(25pts)".
            SetLabel(&buy, Format("{0} ({1}pts)", menu.Attach, cost));
            buy.Owner().SetActive(true);
            attach.Owner().SetActive(false);
            detach.Owner().SetActive(false);
            // Exact cash is enough. At a cost of 75 the button stays usable with 75 and is
            // disabled with 74.
            if (profile.cash < cost)
                buy.interactable = false;
        }
    }
    // Hides the places without a slot: with one slot the loop runs for i = 1 and hides upgrade2,
    // with none it hides both, and with two it does nothing.
    for (std::size_t i = record.Upgrades.size(); i < 2; ++i)
        SetShown(places[i], false);
}

// Changes only the fitted flag and leaves Has alone, so a removed upgrade stays owned and can be
// fitted again without paying.
void ArmoryView::SetAttached(const std::string& weaponName, const std::string& upgradeName, bool attached)
{
    PlayClickSound();
    // Has to come before the save and the redraws, which all read the profile.
    PlayerDataManager::SavedData().GetWeaponUpgrade(weaponName, upgradeName).Attached = attached;
    SaveProfile();
    UpdateWeapon();
    // Removes the listeners, among them the one whose captured strings the two name parameters may
    // refer to. Neither name is used from here on, and that should stay so.
    UpdateUpgrades();
    UpdateTexts();
}

// Buys the slot and fits it in the same step. All changes to the profile are made before the first
// save, so the file and the cloud copy receive the same state.
void ArmoryView::PurchaseUpgrade(const std::string& weaponName, const WeaponUpgrade& upgrade)
{
    // Copied because the parameter refers to a slot inside the profile that is changed below.
    const std::string upgradeName = upgrade.Name;
    const int cost = GetUpgradeCost(weaponName, upgradeName);
    PlayerData& profile = PlayerDataManager::SavedData();
    // The same test that disables the buy button, repeated against the cash at the time of the
    // click. On failure it returns before anything in the profile has changed.
    if (profile.cash < cost)
    {
        OfferShop();
        PlayErrorSound();
        return;
    }
    // Fetched anew through the profile because the parameter is const and cannot be written to.
    WeaponUpgrade& slot = profile.GetWeaponUpgrade(weaponName, upgradeName);
    slot.Has = true;
    slot.Attached = true;
    // Together these keep the cash from going below zero, given the test above: 100 cash and a
    // cost of 75 leave 25 and raise spentCash by 75.
    profile.spentCash += cost;
    profile.cash -= cost;
    profile.weaponsUpgraded += 1;
    // With no store instance the file save is skipped; the purchase still stands in memory and the
    // remaining steps run.
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
    // Requested on every purchase, not just the first.
    Achievements::Unlock("FirstUpgrade");
    if (PlayGamesManager* services = PlayGamesManager::Instance())
        services->Save(profile, {}, {});
    // Holds from the 87th counted upgrade on. The counter was raised above, so this purchase is
    // included.
    if (profile.weaponsUpgraded > 86)
        Achievements::Unlock("UpgradeCollector");
    // Holds once the total spent reaches 10000, the present cost included.
    if (profile.spentCash > 9999)
        Achievements::Unlock("BigSpender");
    PlayPurchasedSound();
    UpdateTexts();
    UpdateWeapon();
    // Comes last for the same reason as in SetAttached: it drops the listener that weaponName may
    // belong to.
    UpdateUpgrades();
}

// Makes the model match the profile by setting every listed part, whatever state it was in, so it
// can be called repeatedly. Parts that are not in the table are left alone.
void ArmoryView::UpdateWeapon()
{
    const std::string& name = m_CurrentWeapon->Name();
    for (const ModelToggles& model : ModelTable())
    {
        if (model.weapon != name)
            continue;
        for (const Toggle& toggle : model.toggles)
        {
            const bool attached = IsUpgradeAttached(name, toggle.upgrade);
            // Traced for the M36 with the long barrel fitted: attached is true, so "ShortBarrel"
            // with flag false is hidden and "LongBarrel" with flag true is shown. Removing the
            // upgrade reverses both.
            Child(*m_CurrentWeapon, toggle.child).Owner().SetActive(attached == toggle.whenAttached);
        }
        break;
    }
    // Reached for weapons without a row as well.
    SetShown(testFireButton, true);
}

// Scans the price table for the exact pair. An unknown pair throws instead of returning 0, which
// would make the upgrade free.
int ArmoryView::GetUpgradeCost(std::string_view weaponName, std::string_view upgradeName)
{
    for (const Cost& cost : kUpgradeCosts)
        if (cost.weapon == weaponName && cost.upgrade == upgradeName)
            return cost.cash;
    throw engine::Exception(fmt::format("Invalid Upgrade: {}_{}", weaponName, upgradeName));
}

// Returns an empty list for a weapon without a row. The views point at string literals and stay
// valid after the call.
std::vector<std::string_view> ArmoryView::ModelPartNames(std::string_view weaponName)
{
    std::vector<std::string_view> names;
    for (const ModelToggles& model : ModelTable())
        if (model.weapon == weaponName)
            for (const Toggle& toggle : model.toggles)
                names.push_back(toggle.child);
    return names;
}

// Derived from the price table, so a priced slot appears here with no second list to maintain.
// Weapons with a single upgrade, such as the Crossbow, give one pair.
std::vector<std::pair<std::string_view, std::string_view>> ArmoryView::UpgradeSlots()
{
    std::vector<std::pair<std::string_view, std::string_view>> slots;
    for (const Cost& cost : kUpgradeCosts)
        slots.emplace_back(cost.weapon, cost.upgrade);
    return slots;
}

// The key joins weapon and upgrade with an underscore, as in "M36_LongBarrel". The result refers
// into upgradeSprites, so it holds only until that vector is changed.
const ArmoryView::SpritePtr& ArmoryView::GetWeaponUpgradeSprite(std::string_view key) const
{
    for (const auto& [name, sprite] : upgradeSprites)
        if (name == key)
            return sprite;
    throw engine::Exception(fmt::format("Invalid WeaponUpgradeName: {}", key));
}

// Reads the language data in force at the time of the call and returns a copy, so text already on
// the panel changes only when it is drawn again.
std::string ArmoryView::GetLocalizedUpgradeName(std::string_view upgradeName)
{
    const std::string* text = FindText(LanguageManager::Data().UpgradeNames, upgradeName);
    if (!text)
        throw engine::NotSupported(fmt::format("Invalid upgrade name {}", upgradeName));
    return *text;
}

// Uses a separate table from the names, so a new upgrade needs an entry in both or drawing its
// slot throws.
std::string ArmoryView::GetLocalizedUpgradeDescription(std::string_view upgradeName)
{
    const std::string* text = FindText(LanguageManager::Data().UpgradeDescriptions, upgradeName);
    if (!text)
        throw engine::NotSupported(fmt::format("Invalid upgrade name {}", upgradeName));
    return *text;
}

// Tells whether the slot is bought, which remains true while the upgrade is detached.
bool ArmoryView::HasUpgrade(std::string_view weaponName, std::string_view upgradeName)
{
    return PlayerDataManager::SavedData().GetWeaponUpgrade(weaponName, upgradeName).Has;
}

// Tells whether the slot is fitted, read from the profile on each call; UpdateWeapon relies on
// this to see a change made just before it.
bool ArmoryView::IsUpgradeAttached(std::string_view weaponName, std::string_view upgradeName)
{
    return PlayerDataManager::SavedData().GetWeaponUpgrade(weaponName, upgradeName).Attached;
}

} // namespace View
