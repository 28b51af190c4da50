/*
 * Steps through the weapon models of a container, shows the figures and price of the current one,
 * and sells it for the profile's cash. `m_CurrentWeaponIndex` and `m_CurrentWeapon` name the
 * selection and must change together; `OnInitialized` sets them, and every other handler relies on
 * them. A change of weapon runs `ShowCurrentWeapon` for the model and `UpdateTexts` for the words
 * and buttons. `UpdateTexts` reads its figures from a hidden copy of the weapon's template, so the
 * models themselves carry only a name and a look. Purchases and advert rewards change the saved
 * profile, save it, and then refresh the texts.
 */
#include "menus/ArmoryView.h"

#include "menus/MenuFormat.h"

#include "menus/ArmoryKit.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/ShopView.h"
#include "menus/ViewManager.h"
#include "menus/WeaponInfoViews.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "profile/WeaponNames.h"
#include "services/Achievements.h"
#include "services/AdsManager.h"
#include "services/PlayGamesManager.h"
#include "weapons/BallisticKnife.h"
#include "weapons/ProjectileWeapon.h"
#include "weapons/Warhammer.h"
#include "weapons/WeaponBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace View
{

namespace
{
using namespace ArmoryKit;
using TessarokGame::Weapon::WeaponFireType;
using TessarokGame::Weapon::WeaponType;

// One row of the price table. A negative `cash` is a marker and not an amount; `GetWeaponPrice`
// replaces it by `m_SpecialWeaponPrice`.
struct Price
{
    std::string_view weapon;
    int cash;
};

/// The armory's prices; -1 marks the five dearest weapons, which share one price.
// clang-format off
constexpr Price kPrices[] = {
    {"M36", 0}, {"PPK", 0}, {"Glock17", 50}, {"MP40", 60},
    {"M1911", 80}, {"DesertEagle", 150}, {"Judge", 250}, {"M500", 400},
    {"USP", -1}, {"Colt9mmSMG", 75}, {"MP5K", 100}, {"M12", 120},
    {"MPX", 150}, {"Mac10", 160}, {"Thompson", 180}, {"Vityaz", 220},
    {"P90", 300}, {"KrissVector", 400}, {"Evo", 475}, {"UMP45", 530},
    {"SG500", 100}, {"M3", 150}, {"DblShotgun", 300}, {"M4", 400},
    {"Six12", 600}, {"Saiga12K", 850}, {"AA12", 1000}, {"KSG", -1},
    {"AKS74U", 200}, {"MK18", 300}, {"M16A4", 500}, {"G3", 650},
    {"AKM", 800}, {"AN94", 1000}, {"AK12", 1250}, {"MK18MOD1", -1},
    {"RDB", 300}, {"M1Carbine", 550}, {"SVD", 800}, {"M14", 1200},
    {"HuntingRifle", 100}, {"Crossbow", 125}, {"M24", 200}, {"AWM", 350},
    {"GrenadePistol", 50}, {"STKGW", 150}, {"M79", 300}, {"M320", 400},
    {"XM25", 900}, {"M72", 450}, {"RPG7", 700}, {"M9Knife", 0},
    {"ColdSteelBat", 200}, {"Sledgehammer", 450}, {"FireAxe", 600}, {"BallisticKnife", -1},
    {"Warhammer", -1},
};
// clang-format on

/// The weapons without upgrade slots: the upgrade button stays hidden for them.
constexpr std::string_view kNoUpgrades[] = {"M9Knife",        "ColdSteelBat", "Sledgehammer", "FireAxe",
                                            "BallisticKnife", "Warhammer",    "BugKillerMK1", "RecAR15"};

// These two weapons have no row in `kPrices`, so `GetWeaponPrice` throws for them. Code that may
// meet one must ask here first, as `UpdateTexts` does.
bool IsLimited(std::string_view name)
{
    return name == WeaponNames::BugKillerMK1 || name == WeaponNames::RecAR15;
}

// Linear search that takes built-in arrays as well as containers, as long as their elements
// compare with a string view.
template <typename List>
bool Contains(const List& list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

/// A float in its shortest plain form: 20 for 20.0, 7.5 for 7.5.
std::string Plain(float value)
{
    return fmt::format("{}", value);
}

// Skips a button the scene has not set, so the rest of the wiring still takes place.
void OnClick(engine::ui::Button* button, engine::Component& owner, std::function<void()> action)
{
    if (button)
        button->onClick.AddListener(owner, std::move(action));
}

} // namespace

ArmoryView::ArmoryView()
    : m_StartingEquipments{
          "Colt9mmSMG", "GrenadePistol", "AKS74U",       "RecAR15",      "MK18MOD1", "HuntingRifle",
          "SG500",      "RDB",           "KSG",          "M36",          "PPK",      "BugKillerMK1",
          "USP",        "M9Knife",       "ColdSteelBat", "Sledgehammer", "FireAxe",  "BallisticKnife",
          "Warhammer"}
{
}

void ArmoryView::OnInitialized()
{
    OnClick(adsButton, *this, [this] { ShowAds(); });
    OnClick(shopButton, *this, [this] { SwitchToShopView(); });
    OnClick(backButton, *this, [this] { HandleBack(); });
    OnClick(prevWeaponButton, *this, [this] { SetPreviousWeapon(); });
    OnClick(nextWeaponButton, *this, [this] { SetNextWeapon(); });
    OnClick(infoButton, *this, [this] { ShowWeaponInfo(); });
    OnClick(purchaseButton, *this, [this] { Purchase(); });
    OnClick(upgradeButton, *this, [this] { ShowUpgrades(); });
    OnClick(testFireButton, *this, [this] { LoadShootingRange(); });
    OnClick(startingEquipmentInfoButton, *this, [this] { ShowStaringEquipmentInfo(); });
    OnClick(limitedWeaponInfoButton, *this, [this] { ShowLimitedWeaponInfo(); });

    // The children's order in the container is the order of browsing. The pointers do not own the
    // objects, so the container must keep its children as long as this view uses the list.
    m_Weapons.clear();
    if (weaponContainer)
        for (engine::Transform* child : weaponContainer->Children())
            m_Weapons.push_back(&child->Owner());
    // An empty list stops the set-up here, because the later code takes `front()` and divides by
    // the number of weapons without asking again.
    if (m_Weapons.empty())
        throw engine::ArgumentOutOfRange("The armory's weapon container holds no weapon");
    m_CurrentWeapon = m_Weapons.front();
    m_CurrentWeaponIndex = 0;
    ShowCurrentWeapon();
    UpdateTexts();
}

void ArmoryView::OnLanguageChanged(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetText(titleText, menu.Armory);
    SetLabel(backButton, menu.Back);
    SetLabel(adsButton, menu.WatchAdsFreeCash);
    if (owned)
        SetText(owned->GetComponentInChildren<engine::ui::Text>(true), menu.Owned);
    SetLabel(testFireButton, menu.TestFire);
    SetText(startingEquipmentText, menu.StartingEquipment);
    SetLabel(upgradeButton, menu.Upgrade);
    SetText(UpgradesText, menu.Upgrades);
    SetLabel(limitedWeaponInfoButton, menu.LimitedWeapon);
    SetLabel(shopButton, menu.Shop);
    // Before set-up there is no current weapon to describe.
    if (m_CurrentWeapon)
    {
        UpdateTexts();
        // The upgrade panel's texts are rewritten only while it is open.
        if (upgradeUI && upgradeUI->ActiveSelf())
            UpdateUpgrades();
    }
}

// Each visit starts at the first weapon with the buy panel open, whatever was selected before. The
// achievements are checked here too, which catches conditions met by something other than
// `Purchase`.
void ArmoryView::OnShow()
{
    m_CurrentWeaponIndex = 0;
    m_CurrentWeapon = m_Weapons.front();
    ShowCurrentWeapon();
    UpdateTexts();
    UpdateWeapon();
    SetShown(buyUI, true);
    SetShown(upgradeUI, false);
    CheckAchievements();
}

// One press closes one layer, in this order: the upgrade panel, the limited-weapon view, the
// weapon info view, and last the armory itself. A hidden buy panel is the sign that the upgrade
// panel is up.
void ArmoryView::OnEscaped()
{
    if (buyUI && !buyUI->ActiveSelf())
    {
        BackToBuyUI();
        return;
    }
    if (limitedWeaponView && limitedWeaponView->Shown())
    {
        limitedWeaponView->Hide();
        PlayConfirmSound();
        return;
    }
    if (weaponInfoView && weaponInfoView->Shown())
    {
        weaponInfoView->Hide();
        PlayConfirmSound();
        return;
    }
    PlayConfirmSound();
    if (mainView)
        ViewManager::SwitchView(*mainView);
}

void ArmoryView::SetPreviousWeapon()
{
    const int count = static_cast<int>(m_Weapons.size());
    // `count` is added before the remainder because in C++ -1 % 3 is -1, which would become a huge
    // index after the cast. With 3 weapons, index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    m_CurrentWeaponIndex = (m_CurrentWeaponIndex - 1 + count) % count;
    m_CurrentWeapon = m_Weapons[static_cast<std::size_t>(m_CurrentWeaponIndex)];
    ShowCurrentWeapon();
    UpdateTexts();
    UpdateWeapon();
    PlayClickSound();
}

void ArmoryView::SetNextWeapon()
{
    const int count = static_cast<int>(m_Weapons.size());
    // Wraps past the end: with 3 weapons, index 2 gives 3 % 3 = 0.
    m_CurrentWeaponIndex = (m_CurrentWeaponIndex + 1) % count;
    m_CurrentWeapon = m_Weapons[static_cast<std::size_t>(m_CurrentWeaponIndex)];
    ShowCurrentWeapon();
    UpdateTexts();
    UpdateWeapon();
    PlayClickSound();
}

void ArmoryView::ShowWeaponInfo()
{
    PlayConfirmSound();
    if (weaponInfoView)
        weaponInfoView->Show();
}

void ArmoryView::ShowCurrentModel()
{
    // A model gets its parts the first time it is shown.
    if (modelMaker && m_CurrentWeapon->GetTransform().Children().empty())
        modelMaker(*m_CurrentWeapon);
}

// Leaves exactly one model of the list active. The model gets its parts before it is activated,
// and the others are switched off first.
void ArmoryView::ShowCurrentWeapon()
{
    if (!m_CurrentWeapon)
        throw engine::MissingReference("Can't find weapon of null");
    ShowCurrentModel();
    SetShown(startingEquipment, IsStartingEquipment(m_CurrentWeapon->Name()));
    for (engine::GameObject* weapon : m_Weapons)
        if (weapon != m_CurrentWeapon)
            weapon->SetActive(false);
    m_CurrentWeapon->SetActive(true);
    // Sets the angle anew, so a turn the model was given earlier does not carry over to this
    // showing.
    m_CurrentWeapon->GetTransform().SetLocalEulerAngles({0, 90, 0});
    UpdateTexts();
}

// Puts the buttons into one of three states: owned, limited, or for sale. Each branch sets the
// owned mark and all three buttons that depend on the state, because the widgets still hold what
// the previous weapon left. Needs a current weapon whose name has a template, since the look-up
// below throws otherwise.
void ArmoryView::UpdateTexts()
{
    const std::string& name = m_CurrentWeapon->Name();
    WeaponBase& weapon = GetWeaponBaseByName(name);
    SetText(weaponInfoText, GetWeaponDescription(name, weapon));

    PlayerData& profile = PlayerDataManager::SavedData();
    const auto& menu = LanguageManager::Data().Menu;
    if (profile.GetWeapon(name).Owned)
    {
        SetShown(owned, true);
        SetShown(purchaseButton, false);
        SetShown(limitedWeaponInfoButton, false);
        // An owned weapon without upgrade slots shows the owned mark and no button from this
        // group.
        SetShown(upgradeButton, !Contains(kNoUpgrades, name));
    }
    else
    {
        SetShown(owned, false);
        SetShown(upgradeButton, false);
        if (IsLimited(name))
        {
            SetShown(purchaseButton, false);
            SetShown(limitedWeaponInfoButton, true);
        }
        else
        {
            SetShown(limitedWeaponInfoButton, false);
            SetShown(purchaseButton, true);
            // Asked only in this branch, after the limited weapons are ruled out, because they
            // have no price. A DesertEagle gives "(150 CP)" after the purchase word, and the
            // button reacts from exactly 150 cash upwards.
            const int price = GetWeaponPrice(name);
            SetLabel(purchaseButton, Format("{0} ({1} CP)", menu.Purchase, price));
            if (purchaseButton)
                purchaseButton->interactable = profile.cash >= price;
        }
    }
    SetText(cashText, Format("{0}: {1} CP", menu.Cash, MenuFormat::Grouped(profile.cash)));
}

// Keeps a single hidden copy at a time: each call destroys the one before. The returned reference
// therefore holds only until the next call and must not be stored.
WeaponBase& ArmoryView::GetWeaponBaseByName(std::string_view weaponName)
{
    if (m_WeaponInstance)
        engine::Destroy(*m_WeaponInstance);
    // Cleared before the search, so that an unknown name, which throws below, does not leave a
    // pointer to the destroyed copy for the next call to destroy again.
    m_WeaponInstance = nullptr;
    for (const auto& [name, prefab] : weaponTemplates)
        if (name == weaponName)
        {
            engine::GameObject& copy = engine::Instantiate(prefab);
            auto* weapon = copy.GetComponent<WeaponBase>();
            if (!weapon)
            {
                // `m_WeaponInstance` does not hold this copy yet, so nothing else would remove it
                // from the scene once the exception leaves.
                engine::Destroy(copy);
                throw engine::MissingReference(fmt::format("The template of {} holds no weapon", weaponName));
            }
            weapon->Init();
            copy.SetActive(false);
            m_WeaponInstance = &copy;
            return *weapon;
        }
    throw engine::Exception(fmt::format("Invalid Weapon Name: {}", weaponName));
}

bool ArmoryView::IsStartingEquipment(std::string_view weaponName) const
{
    return Contains(m_StartingEquipments, weaponName);
}

// Looks the name up in `kPrices`: Glock17 gives 50, while USP is marked -1 and gives
// `m_SpecialWeaponPrice`. A name without a row throws, so a missing price cannot pass for a free
// weapon.
int ArmoryView::GetWeaponPrice(std::string_view weaponName) const
{
    for (const Price& price : kPrices)
        if (price.weapon == weaponName)
            return price.cash < 0 ? m_SpecialWeaponPrice : price.cash;
    throw engine::Exception(fmt::format("Invalid Weapon Name: {}", weaponName));
}

// The enumerator's name is the key into the language data; a type without a text there throws
// instead of showing an empty word.
std::string ArmoryView::GetDamageTypeText(DamageType type)
{
    const std::string* text = FindText(LanguageManager::Data().DamageType, ToString(type));
    if (!text)
        throw engine::Exception("Invalid DamageType: " + ToString(type));
    return *text;
}

// The name must be one of the profile's weapons before the language data is asked, so a text
// stored under some other key is not accepted as a weapon's name.
std::string ArmoryView::GetEquipmentName(std::string_view weaponName)
{
    const auto profileWeapons = WeaponNames::ProfileWeapons();
    const std::string* text = Contains(profileWeapons, weaponName)
                                  ? FindText(LanguageManager::Data().EquipmentNames, weaponName)
                                  : nullptr;
    if (!text)
        throw engine::Exception(fmt::format("Invalid Equipment: {}", weaponName));
    return *text;
}

// Builds the parts of the text first and joins them at the end, where the weapon's name decides
// which parts appear. The name comes first and every later line begins with "-".
std::string ArmoryView::GetWeaponDescription(std::string_view weaponName, const WeaponBase& weapon) const
{
    const auto& status = LanguageManager::Data().WeaponStatus;
    // Damage of one shot with all its pellets. The fraction is kept for the three range figures,
    // which are rounded down only after their multiplier: 22.5 at a multiplier of 2 shows 45, not
    // 44.
    const float d = weapon.GetDamage() * static_cast<float>(weapon.pellets);
    const std::string damageLine = Format("{0}: {1} ({2}/{3}/{4})", status.Damage, Plain(std::floor(d)),
                                          Plain(std::floor(d * weapon.damageMultiplierClose)),
                                          Plain(std::floor(d * weapon.damageMultiplierMiddle)),
                                          Plain(std::floor(d * weapon.damageMultiplierLong)));

    std::string a;
    if (weapon.weaponType == WeaponType::GrenadeLauncher || weapon.weaponType == WeaponType::RocketLauncher)
    {
        // The cast to a reference throws when the object is of another class, so every weapon with
        // one of these two types must derive from `ProjectileWeapon`.
        const auto& launcher = dynamic_cast<const ProjectileWeapon&>(weapon);
        const std::string explosion =
            Format("{0}: {1} ({2} {3})", status.ExplosiveDamage, Plain(launcher.m_ProjectileExplosionDamage),
                   Plain(launcher.m_ExplosiveRadius), status.Units);
        a = Format("{0}\n-{1}", damageLine, explosion);
        // Adds to the two lines already in `a`. A launcher shows two damage types, its own and
        // that of the explosion.
        a = Format("{0}\n-{1}: {2} / {3}", a, status.DamageType, GetDamageTypeText(weapon.damageType),
                   GetDamageTypeText(DamageType::Explosives));
    }
    else
        a = Format("{0}\n-{1}: {2}", damageLine, status.DamageType, GetDamageTypeText(weapon.damageType));

    // Seconds between shots to rounds per minute, halves to the even neighbour.
    const int rpm = static_cast<int>(std::nearbyint(1.0f / weapon.GetFireRate() * 60.0f));
    // Works from the rounded rate and the damage without its fraction. At 0.07 seconds between
    // shots and 22.5 damage, 857.14 becomes 857 and 22.5 becomes 22, which gives 18854.
    const int dpm = rpm * static_cast<int>(std::trunc(d));
    std::string rate, perMinute;
    if (weapon.fireType == WeaponFireType::Burst)
    {
        const std::string burst = Format(status.Burst, weapon.burstFireCount);
        // The rate inside a burst, from its own interval: 0.05 seconds gives 1200. It stands in
        // brackets beside the overall rate.
        const int burstRpm = static_cast<int>(std::nearbyint(1.0f / weapon.burstFireRate * 60.0f));
        rate = Format("{0}: {1} ({2} / {3})", status.RPM, rpm, burst, burstRpm);
        // The figure in brackets uses the damage with its fraction, unlike `dpm`: 22.5 at 1200
        // shots gives 27000.
        perMinute =
            Format("{0}: {1} ({2} / {3})", status.DPM, dpm, burst, Plain(d * static_cast<float>(burstRpm)));
    }
    else
    {
        rate = Format("{0}: {1}", status.RPM, rpm);
        perMinute = Format("{0}: {1}", status.DPM, dpm);
    }

    const float s = weapon.GetSpread();
    // Spread lowers the percentage, with 0.3 forgiven: a spread of 0.5 gives 80. The clamp is
    // needed at both ends, as 0.25 would give 105 and 1.5 would give -20.
    const float accuracy = std::clamp(std::floor((1.0f - s + 0.3f) * 100.0f), 0.0f, 100.0f);
    const std::string accuracyLine = Format("{0}: {1}%", status.Accuracy, Plain(accuracy));
    const std::string capacity = Format("{0}: {1}/{2}", status.Capacity, weapon.ammoPerClip, weapon.maxAmmo);

    std::string word;
    // Picks the word for one round in the ammo cost line. The first match wins; some weapons are
    // told apart by name instead of type, and whatever is left fires bullets.
    if (weapon.weaponType == WeaponType::Shotgun || weaponName == WeaponNames::Judge ||
        weaponName == WeaponNames::Warhammer)
        word = status.Shell;
    else if (weapon.weaponType == WeaponType::GrenadeLauncher)
        word = status.Grenade;
    else if (weapon.weaponType == WeaponType::RocketLauncher)
        word = status.Rocket;
    else if (weaponName == WeaponNames::Crossbow)
        word = status.Bolt;
    else if (weaponName == WeaponNames::BallisticKnife)
        word = status.Blade;
    else
        word = status.Bullet;
    // Formatted twice: the inner pattern joins the cost of one round with its word, and the outer
    // one puts the label in front.
    const std::string ammoCost = Format("{0}: {1}", status.AmmoCost,
                                        Format(status.AmmoCostPer, Plain(weapon.ammoCostPerBullet), word));

    const std::string n = GetEquipmentName(weaponName);
    // These four get no accuracy, capacity or ammo cost line. The Warhammer below adds its
    // explosion and ammo cost, and the BallisticKnife has the full set plus its projectile's
    // damage.
    if (weaponName == WeaponNames::M9Knife || weaponName == WeaponNames::ColdSteelBat ||
        weaponName == WeaponNames::Sledgehammer || weaponName == WeaponNames::FireAxe)
        return Format("{0}\n-{1}\n-{2}\n-{3}", n, a, rate, perMinute);
    if (weaponName == WeaponNames::Warhammer)
    {
        const auto& hammer = dynamic_cast<const Warhammer&>(weapon);
        const std::string explosion =
            Format("{0}: {1} ({2} {3})", status.ExplosiveDamage, Plain(hammer.m_ExplosionDamage),
                   Plain(hammer.m_ExplosionRadius), status.Units);
        return Format("{0}\n-{1}\n-{2}\n-{3}\n-{4}\n-{5}", n, a, rate, perMinute, explosion, ammoCost);
    }
    if (weaponName == WeaponNames::BallisticKnife)
    {
        const auto& knife = dynamic_cast<const BallisticKnife&>(weapon);
        const std::string projectile =
            Format("{0}: {1}", status.ProjectileDamage, Plain(knife.m_ProjectileDamage));
        return Format("{0}\n-{1}\n-{2}\n-{3}\n-{4}\n-{5}\n-{6}\n-{7}", n, a, projectile, rate, perMinute,
                      accuracyLine, capacity, ammoCost);
    }
    return Format("{0}\n-{1}\n-{2}\n-{3}\n-{4}\n-{5}\n-{6}", n, a, rate, perMinute, accuracyLine, capacity,
                  ammoCost);
}

// Writes the local save in either case and hands the profile to `PlayGamesManager` only when
// `cloud` is set. A manager that does not exist is passed over.
void ArmoryView::SaveProfile(bool cloud) const
{
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
    if (cloud)
        if (PlayGamesManager* services = PlayGamesManager::Instance())
            services->Save(PlayerDataManager::SavedData(), {}, {});
}

void ArmoryView::OfferShop()
{
    ShopView::OfferMoreCash(*this, shopView);
}

// Expects a weapon that is for sale and not yet owned; `UpdateTexts` hides the purchase button for
// the others. The price look-up throws for a limited weapon before the profile is touched.
void ArmoryView::Purchase()
{
    const std::string name = m_CurrentWeapon->Name();
    const int price = GetWeaponPrice(name);
    PlayerData& profile = PlayerDataManager::SavedData();
    if (profile.cash < price)
    {
        PlayErrorSound();
        OfferShop();
        return;
    }
    // All three fields change before the saves, so both saves carry the whole purchase.
    // `spentCash` only grows here and feeds the spending achievement, while `cash` is what
    // remains.
    profile.GetWeapon(name).Owned = true;
    profile.spentCash += price;
    profile.cash -= price;
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
    if (PlayGamesManager* services = PlayGamesManager::Instance())
        services->Save(profile, {}, {});
    Achievements::Unlock("FirstWeapon");
    CheckAchievements();
    PlayPurchasedSound();
    // Comes after the profile change, so the purchase button gives way to the owned mark and the
    // cash line shows the new amount.
    UpdateTexts();
}

// Works from the profile alone, so it can run at any time and in any number. Limited weapons are
// left out of the full set because they cannot be bought here.
void ArmoryView::CheckAchievements()
{
    const PlayerData& profile = PlayerDataManager::SavedData();
    bool all = true;
    for (std::string_view name : WeaponNames::ProfileWeapons())
        if (!IsLimited(name) && !profile.GetWeapon(name).Owned)
        {
            all = false;
            break;
        }
    if (all)
        Achievements::Unlock("FullArsenal");
    // Reached from a total of 10000 onwards.
    if (profile.spentCash > 9999)
        Achievements::Unlock("BigSpender");
}

void ArmoryView::LoadShootingRange()
{
    // Stored in `GlobalData` before the load begins, because this view's own selection is not
    // something the next scene can read.
    GlobalData::TestingWeaponName = m_CurrentWeapon->Name();
    AsyncSceneLoader::LoadScene("ShootingRange");
}

void ArmoryView::ShowStaringEquipmentInfo()
{
    PlayClickSound();
    DialogsView::Alert({.message = LanguageManager::Data().Menu.StartingEquipmentInfo});
}

// Valid only for the two limited weapons, the same two for which `UpdateTexts` shows its button.
// Another name throws before any sound or view appears.
void ArmoryView::ShowLimitedWeaponInfo()
{
    const std::string& name = m_CurrentWeapon->Name();
    const auto& info = LanguageManager::Data().Menu.LimitedWeaponInfo;
    std::string message;
    if (name == WeaponNames::BugKillerMK1)
        message = info.BugKillerMK1;
    else if (name == WeaponNames::RecAR15)
        message = info.RecAR15;
    else
        throw engine::Exception("Invalid Weapon Name: " + name);
    PlayConfirmSound();
    if (limitedWeaponView)
    {
        limitedWeaponView->SetText(message);
        limitedWeaponView->Show();
    }
}

// With the limit reached, it tells the hours and minutes left and starts no advert. Otherwise the
// reward is paid in the success callback alone; a failed advert only leaves a log line.
void ArmoryView::ShowAds()
{
    const auto& menu = LanguageManager::Data().Menu;
    if (!AdsManager::CanWatchAds(AdsType::Cash))
    {
        DialogsView::Alert(
            {.message = Format(menu.AdsLimitReached, AdsManager::GetRemainHoursForNextWatch(AdsType::Cash),
                               AdsManager::GetRemainMinutesForNextWatch(AdsType::Cash))});
        PlayErrorSound();
        return;
    }
    PlayConfirmSound();
    // The callback may run after this view is gone, so it captures a reference that can be tested,
    // not `this`. It also fetches the profile itself instead of using one looked up before the
    // advert.
    engine::Ref<ArmoryView> self(this);
    AdsManager::ShowAds(
        AdsType::Cash,
        [self]
        {
            engine::Log::Info("Ads Success");
            PlayerData& profile = PlayerDataManager::SavedData();
            profile.cash += GameSettings::WatchAdsCash;
            if (PlayerDataManager* store = PlayerDataManager::Instance())
                store->Save();
            if (PlayGamesManager* services = PlayGamesManager::Instance())
                services->Save(profile, {}, {});
            DialogsView::Alert(
                {.message = Format(LanguageManager::Data().Menu.WatchAdsReward, GameSettings::WatchAdsCash)});
            PlayPurchasedSound();
            // The reward is kept even when the armory is gone by the time the advert ends.
            if (self)
                self->UpdateTexts();
        },
        [] { engine::Log::Info("Ads Failed"); });
}

void ArmoryView::SwitchToShopView()
{
    PlayConfirmSound();
    // Set before the switch, so the shop already has its destination when it comes up.
    ShopView::SetDestinationView(*this);
    if (shopView)
        ViewManager::SwitchView(*shopView);
}

// From the upgrade panel this returns to the buy panel and stays in the armory; a second press
// then leaves for the main view.
void ArmoryView::HandleBack()
{
    if (buyUI && !buyUI->ActiveSelf())
    {
        BackToBuyUI();
        return;
    }
    PlayConfirmSound();
    if (mainView)
        ViewManager::SwitchView(*mainView);
}

void ArmoryView::SwitchToMainView()
{
    PlayConfirmSound();
    if (mainView)
        ViewManager::SwitchView(*mainView);
}

} // namespace View
