#include "menus/ArmoryView.h"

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
using TessarokGame::Weapon::WeaponFireType;
using TessarokGame::Weapon::WeaponType;

struct Price
{
    std::string_view weapon;
    int cash;
};

/// The armory's prices; -1 marks the five dearest weapons, which share one price.
constexpr Price kPrices[] = {
    {"M36", 0},
    {"PPK", 0},
    {"Glock17", 50},
    {"MP40", 60},
    {"M1911", 80},
    {"DesertEagle", 150},
    {"Judge", 250},
    {"M500", 400},
    {"USP", -1},
    {"Colt9mmSMG", 75},
    {"MP5K", 100},
    {"M12", 120},
    {"MPX", 150},
    {"Mac10", 160},
    {"Thompson", 180},
    {"Vityaz", 220},
    {"P90", 300},
    {"KrissVector", 400},
    {"Evo", 475},
    {"UMP45", 530},
    {"SG500", 100},
    {"M3", 150},
    {"DblShotgun", 300},
    {"M4", 400},
    {"Six12", 600},
    {"Saiga12K", 850},
    {"AA12", 1000},
    {"KSG", -1},
    {"AKS74U", 200},
    {"MK18", 300},
    {"M16A4", 500},
    {"G3", 650},
    {"AKM", 800},
    {"AN94", 1000},
    {"AK12", 1250},
    {"MK18MOD1", -1},
    {"RDB", 300},
    {"M1Carbine", 550},
    {"SVD", 800},
    {"M14", 1200},
    {"HuntingRifle", 100},
    {"Crossbow", 125},
    {"M24", 200},
    {"AWM", 350},
    {"GrenadePistol", 50},
    {"STKGW", 150},
    {"M79", 300},
    {"M320", 400},
    {"XM25", 900},
    {"M72", 450},
    {"RPG7", 700},
    {"M9Knife", 0},
    {"ColdSteelBat", 200},
    {"Sledgehammer", 450},
    {"FireAxe", 600},
    {"BallisticKnife", -1},
    {"Warhammer", -1},
};

struct Cost
{
    std::string_view weapon;
    std::string_view upgrade;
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
    std::string_view child;
    std::string_view upgrade;
    bool whenAttached;
};

struct ModelToggles
{
    std::string_view weapon;
    std::vector<Toggle> toggles;
};

// clang-format off
const std::vector<ModelToggles>& ModelTable()
{
    static const std::vector<ModelToggles> table = {
        {"M36", {{"ShortBarrel", "LongBarrel", false}, {"LongBarrel", "LongBarrel", true}}},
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
        {"XM25", {{"IronSight", "TelescopicScope", false}, {"TelescopicScope", "TelescopicScope", true}}},
        {"RPG7", {{"PG-7", "ExplosiveDamage", false}, {"PG-7VR", "ExplosiveDamage", true}}},
    };
    return table;
}
// clang-format on

/// The weapons without upgrade slots: the upgrade button stays hidden for them.
constexpr std::string_view kNoUpgrades[] = {"M9Knife",        "ColdSteelBat", "Sledgehammer", "FireAxe",
                                            "BallisticKnife", "Warhammer",    "BugKillerMK1", "RecAR15"};

bool IsLimited(std::string_view name)
{
    return name == WeaponNames::BugKillerMK1 || name == WeaponNames::RecAR15;
}

template <typename List>
bool Contains(const List& list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

/// Finds a text of a language section by its key.
struct TextFinder
{
    std::string_view key;
    const std::string* found = nullptr;

    void Field(std::string_view name, std::string& value)
    {
        if (!found && name == key)
            found = &value;
    }
    template <typename T>
    void Field(std::string_view, T&)
    {
    }
};

template <typename Section>
const std::string* FindText(const Section& section, std::string_view key)
{
    TextFinder finder{key};
    JsonMap(finder, const_cast<Section&>(section));
    return finder.found;
}

/// An integer with the thousands separated by commas, as the game's two languages write it.
std::string GroupThousands(int value)
{
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

/// A float in its shortest plain form: 20 for 20.0, 7.5 for 7.5.
std::string Plain(float value)
{
    return fmt::format("{}", value);
}

std::string Format(const std::string& pattern, auto&&... args)
{
    return fmt::format(fmt::runtime(pattern), std::forward<decltype(args)>(args)...);
}

void OnClick(engine::ui::Button* button, engine::Component& owner, std::function<void()> action)
{
    if (button)
        button->onClick.AddListener(owner, std::move(action));
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetShown(engine::ui::Button* button, bool shown)
{
    if (button)
        button->Owner().SetActive(shown);
}

engine::Transform& Child(engine::GameObject& parent, std::string_view name)
{
    engine::Transform* child = parent.GetTransform().Find(name);
    if (!child)
        throw engine::MissingReference(fmt::format("{} has no child {}", parent.Name(), name));
    return *child;
}

engine::ui::Button& ChildButton(engine::GameObject& parent, std::string_view name)
{
    auto* button = Child(parent, name).Owner().GetComponent<engine::ui::Button>();
    if (!button)
        throw engine::MissingReference(fmt::format("{}/{} is no button", parent.Name(), name));
    return *button;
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

    m_Weapons.clear();
    if (weaponContainer)
        for (engine::Transform* child : weaponContainer->Children())
            m_Weapons.push_back(&child->Owner());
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
        if (upgradeUI && upgradeUI->ActiveSelf())
            UpdateUpgrades();
    }
}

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
    m_CurrentWeapon->GetTransform().SetLocalEulerAngles({0, 90, 0});
    UpdateTexts();
}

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
            const int price = GetWeaponPrice(name);
            SetLabel(purchaseButton, Format("{0} ({1} CP)", menu.Purchase, price));
            if (purchaseButton)
                purchaseButton->interactable = profile.cash >= price;
        }
    }
    SetText(cashText, Format("{0}: {1} CP", menu.Cash, GroupThousands(profile.cash)));
}

WeaponBase& ArmoryView::GetWeaponBaseByName(std::string_view weaponName)
{
    if (m_WeaponInstance)
        engine::Destroy(*m_WeaponInstance);
    m_WeaponInstance = nullptr;
    for (const auto& [name, prefab] : weaponTemplates)
        if (name == weaponName)
        {
            engine::GameObject& copy = engine::Instantiate(prefab);
            auto* weapon = copy.GetComponent<WeaponBase>();
            if (!weapon)
                throw engine::MissingReference(fmt::format("The template of {} holds no weapon", weaponName));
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

int ArmoryView::GetWeaponPrice(std::string_view weaponName) const
{
    for (const Price& price : kPrices)
        if (price.weapon == weaponName)
            return price.cash < 0 ? m_SpecialWeaponPrice : price.cash;
    throw engine::Exception(fmt::format("Invalid Weapon Name: {}", weaponName));
}

std::string ArmoryView::GetDamageTypeText(DamageType type)
{
    const std::string* text = FindText(LanguageManager::Data().DamageType, ToString(type));
    if (!text)
        throw engine::Exception("Invalid DamageType: " + ToString(type));
    return *text;
}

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

std::string ArmoryView::GetWeaponDescription(std::string_view weaponName, const WeaponBase& weapon) const
{
    const auto& status = LanguageManager::Data().WeaponStatus;
    const float d = weapon.GetDamage() * static_cast<float>(weapon.pellets);
    const std::string damageLine = Format("{0}: {1} ({2}/{3}/{4})", status.Damage, Plain(std::floor(d)),
                                          Plain(std::floor(d * weapon.damageMultiplierClose)),
                                          Plain(std::floor(d * weapon.damageMultiplierMiddle)),
                                          Plain(std::floor(d * weapon.damageMultiplierLong)));

    std::string a;
    if (weapon.weaponType == WeaponType::GrenadeLauncher || weapon.weaponType == WeaponType::RocketLauncher)
    {
        const auto& launcher = dynamic_cast<const ProjectileWeapon&>(weapon);
        const std::string explosion =
            Format("{0}: {1} ({2} {3})", status.ExplosiveDamage, Plain(launcher.m_ProjectileExplosionDamage),
                   Plain(launcher.m_ExplosiveRadius), status.Units);
        a = Format("{0}\n-{1}", damageLine, explosion);
        a = Format("{0}\n-{1}: {2} / {3}", a, status.DamageType, GetDamageTypeText(weapon.damageType),
                   GetDamageTypeText(DamageType::Explosives));
    }
    else
        a = Format("{0}\n-{1}: {2}", damageLine, status.DamageType, GetDamageTypeText(weapon.damageType));

    // Seconds between shots to rounds per minute, halves to the even neighbour.
    const int rpm = static_cast<int>(std::nearbyint(1.0f / weapon.GetFireRate() * 60.0f));
    const int dpm = rpm * static_cast<int>(std::trunc(d));
    std::string rate, perMinute;
    if (weapon.fireType == WeaponFireType::Burst)
    {
        const std::string burst = Format(status.Burst, weapon.burstFireCount);
        const int burstRpm = static_cast<int>(std::nearbyint(1.0f / weapon.burstFireRate * 60.0f));
        rate = Format("{0}: {1} ({2} / {3})", status.RPM, rpm, burst, burstRpm);
        perMinute =
            Format("{0}: {1} ({2} / {3})", status.DPM, dpm, burst, Plain(d * static_cast<float>(burstRpm)));
    }
    else
    {
        rate = Format("{0}: {1}", status.RPM, rpm);
        perMinute = Format("{0}: {1}", status.DPM, dpm);
    }

    const float s = weapon.GetSpread();
    const float accuracy = std::clamp(std::floor((1.0f - s + 0.3f) * 100.0f), 0.0f, 100.0f);
    const std::string accuracyLine = Format("{0}: {1}%", status.Accuracy, Plain(accuracy));
    const std::string capacity = Format("{0}: {1}/{2}", status.Capacity, weapon.ammoPerClip, weapon.maxAmmo);

    std::string word;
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
    const std::string ammoCost = Format("{0}: {1}", status.AmmoCost,
                                        Format(status.AmmoCostPer, Plain(weapon.ammoCostPerBullet), word));

    const std::string n = GetEquipmentName(weaponName);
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
    const auto& menu = LanguageManager::Data().Menu;
    engine::Ref<ArmoryView> self(this);
    DialogsView::Confirm({.message = menu.NotEnoughCashShopRedirectAsk,
                          .okText = menu.MoveToShop,
                          .closeText = menu.NextTime,
                          .onClosed = [self](bool accepted)
                          {
                              if (!accepted || !self)
                                  return;
                              ShopView::SetDestinationView(*self);
                              if (self->shopView)
                                  ViewManager::SwitchView(*self->shopView);
                          }});
}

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
    UpdateTexts();
}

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
    if (profile.spentCash > 9999)
        Achievements::Unlock("BigSpender");
}

void ArmoryView::LoadShootingRange()
{
    GlobalData::TestingWeaponName = m_CurrentWeapon->Name();
    AsyncSceneLoader::LoadScene("ShootingRange");
}

void ArmoryView::ShowStaringEquipmentInfo()
{
    PlayClickSound();
    DialogsView::Alert({.message = LanguageManager::Data().Menu.StartingEquipmentInfo});
}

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
    ShopView::SetDestinationView(*this);
    if (shopView)
        ViewManager::SwitchView(*shopView);
}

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

// The upgrade panel.

void ArmoryView::ShowUpgrades()
{
    PlayConfirmSound();
    SetShown(buyUI, false);
    SetShown(upgradeUI, true);
    UpdateUpgrades();
}

void ArmoryView::BackToBuyUI()
{
    PlayConfirmSound();
    SetShown(upgradeUI, false);
    SetShown(buyUI, true);
}

void ArmoryView::UpdateUpgrades()
{
    const std::string name = m_CurrentWeapon->Name();
    const PlayerData& profile = PlayerDataManager::SavedData();
    const Weapon& record = profile.GetWeapon(name);
    const auto& menu = LanguageManager::Data().Menu;
    engine::GameObject* places[] = {upgrade1, upgrade2};
    if (record.Upgrades.size() > 2)
        throw engine::ArgumentOutOfRange(fmt::format("{} has more upgrade slots than places", name));
    for (std::size_t i = 0; i < record.Upgrades.size(); ++i)
    {
        engine::GameObject* place = places[i];
        if (!place)
            continue;
        const WeaponUpgrade& slot = record.Upgrades[i];
        const std::string upgrade = slot.Name;
        place->SetActive(true);
        if (auto* image = place->GetComponent<engine::ui::Image>())
            image->sprite = GetWeaponUpgradeSprite(Format("{0}_{1}", name, upgrade));

        engine::ui::Button& buy = ChildButton(*place, "Upgrade");
        engine::ui::Button& attach = ChildButton(*place, "Attach");
        engine::ui::Button& detach = ChildButton(*place, "Detach");
        buy.interactable = true;
        SetText(
            Child(*place, "Text").Owner().GetComponent<engine::ui::Text>(),
            Format("{0}\n{1}", GetLocalizedUpgradeName(upgrade), GetLocalizedUpgradeDescription(upgrade)));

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
        attach.onClick.AddListener(*this, [this, name, upgrade] { SetAttached(name, upgrade, true); });
        detach.onClick.AddListener(*this, [this, name, upgrade] { SetAttached(name, upgrade, false); });
        SetLabel(&attach, menu.Attach);
        SetLabel(&detach, menu.Detach);

        if (slot.Has)
        {
            buy.Owner().SetActive(false);
            attach.Owner().SetActive(!slot.Attached);
            detach.Owner().SetActive(slot.Attached);
        }
        else
        {
            const int cost = GetUpgradeCost(name, upgrade);
            SetLabel(&buy, Format("{0} ({1}pts)", menu.Attach, cost));
            buy.Owner().SetActive(true);
            attach.Owner().SetActive(false);
            detach.Owner().SetActive(false);
            if (profile.cash < cost)
                buy.interactable = false;
        }
    }
    for (std::size_t i = record.Upgrades.size(); i < 2; ++i)
        SetShown(places[i], false);
}

void ArmoryView::SetAttached(const std::string& weaponName, const std::string& upgradeName, bool attached)
{
    PlayClickSound();
    PlayerDataManager::SavedData().GetWeaponUpgrade(weaponName, upgradeName).Attached = attached;
    SaveProfile();
    UpdateWeapon();
    UpdateUpgrades();
    UpdateTexts();
}

void ArmoryView::PurchaseUpgrade(const std::string& weaponName, const WeaponUpgrade& upgrade)
{
    const std::string upgradeName = upgrade.Name;
    const int cost = GetUpgradeCost(weaponName, upgradeName);
    PlayerData& profile = PlayerDataManager::SavedData();
    if (profile.cash < cost)
    {
        OfferShop();
        PlayErrorSound();
        return;
    }
    WeaponUpgrade& slot = profile.GetWeaponUpgrade(weaponName, upgradeName);
    slot.Has = true;
    slot.Attached = true;
    profile.spentCash += cost;
    profile.cash -= cost;
    profile.weaponsUpgraded += 1;
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
    Achievements::Unlock("FirstUpgrade");
    if (PlayGamesManager* services = PlayGamesManager::Instance())
        services->Save(profile, {}, {});
    if (profile.weaponsUpgraded > 86)
        Achievements::Unlock("UpgradeCollector");
    if (profile.spentCash > 9999)
        Achievements::Unlock("BigSpender");
    PlayPurchasedSound();
    UpdateTexts();
    UpdateWeapon();
    UpdateUpgrades();
}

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
            Child(*m_CurrentWeapon, toggle.child).Owner().SetActive(attached == toggle.whenAttached);
        }
        break;
    }
    SetShown(testFireButton, true);
}

int ArmoryView::GetUpgradeCost(std::string_view weaponName, std::string_view upgradeName)
{
    for (const Cost& cost : kUpgradeCosts)
        if (cost.weapon == weaponName && cost.upgrade == upgradeName)
            return cost.cash;
    throw engine::Exception(fmt::format("Invalid Upgrade: {}_{}", weaponName, upgradeName));
}

std::vector<std::string_view> ArmoryView::ModelPartNames(std::string_view weaponName)
{
    std::vector<std::string_view> names;
    for (const ModelToggles& model : ModelTable())
        if (model.weapon == weaponName)
            for (const Toggle& toggle : model.toggles)
                names.push_back(toggle.child);
    return names;
}

std::vector<std::pair<std::string_view, std::string_view>> ArmoryView::UpgradeSlots()
{
    std::vector<std::pair<std::string_view, std::string_view>> slots;
    for (const Cost& cost : kUpgradeCosts)
        slots.emplace_back(cost.weapon, cost.upgrade);
    return slots;
}

const ArmoryView::SpritePtr& ArmoryView::GetWeaponUpgradeSprite(std::string_view key) const
{
    for (const auto& [name, sprite] : upgradeSprites)
        if (name == key)
            return sprite;
    throw engine::Exception(fmt::format("Invalid WeaponUpgradeName: {}", key));
}

std::string ArmoryView::GetLocalizedUpgradeName(std::string_view upgradeName)
{
    const std::string* text = FindText(LanguageManager::Data().UpgradeNames, upgradeName);
    if (!text)
        throw engine::NotSupported(fmt::format("Invalid upgrade name {}", upgradeName));
    return *text;
}

std::string ArmoryView::GetLocalizedUpgradeDescription(std::string_view upgradeName)
{
    const std::string* text = FindText(LanguageManager::Data().UpgradeDescriptions, upgradeName);
    if (!text)
        throw engine::NotSupported(fmt::format("Invalid upgrade name {}", upgradeName));
    return *text;
}

bool ArmoryView::HasUpgrade(std::string_view weaponName, std::string_view upgradeName)
{
    return PlayerDataManager::SavedData().GetWeaponUpgrade(weaponName, upgradeName).Has;
}

bool ArmoryView::IsUpgradeAttached(std::string_view weaponName, std::string_view upgradeName)
{
    return PlayerDataManager::SavedData().GetWeaponUpgrade(weaponName, upgradeName).Attached;
}

} // namespace View
