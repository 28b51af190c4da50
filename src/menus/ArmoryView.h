#pragma once

#include "combatants/DamageType.h"
#include "menus/ViewBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class Sprite;
class Transform;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class WeaponBase;
class WeaponUpgrade;

namespace View
{
class LimitedWeaponInfoView;
class ShopView;
class WeaponInfoView;

/// The armory: one weapon model at a time with its statistics, bought with cash, fitted with
/// upgrades on the upgrade panel, tried in the shooting range. The statistics are read from a
/// fresh initialised copy of the weapon's template, so they count the fitted upgrades. Every
/// change of the profile is saved at once, the file first and then the cloud copy.
class ArmoryView : public ViewBase
{
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    /// The weapon templates by weapon name, in the order of the profile's weapon list.
    std::vector<std::pair<std::string, engine::Prefab>> weaponTemplates;

    ViewBase* mainView = nullptr;
    ShopView* shopView = nullptr;
    engine::ui::Text* titleText = nullptr;
    /// The weapon models, one child per weapon named after it, in browse order.
    engine::Transform* weaponContainer = nullptr;
    /// Gives a model child its parts the first time it is shown (models are made on demand,
    /// since making every weapon's at once would hold up the menu).
    std::function<void(engine::GameObject& model)> modelMaker;
    engine::ui::Text* cashText = nullptr;
    engine::GameObject* owned = nullptr;
    engine::ui::Button* prevWeaponButton = nullptr;
    engine::ui::Button* nextWeaponButton = nullptr;
    engine::ui::Text* weaponInfoText = nullptr;
    WeaponInfoView* weaponInfoView = nullptr;
    engine::ui::Button* infoButton = nullptr;
    engine::ui::Button* purchaseButton = nullptr;
    engine::ui::Button* upgradeButton = nullptr;
    engine::ui::Button* adsButton = nullptr;
    engine::ui::Button* shopButton = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* testFireButton = nullptr;
    engine::GameObject* startingEquipment = nullptr;
    engine::ui::Text* startingEquipmentText = nullptr;
    engine::ui::Button* startingEquipmentInfoButton = nullptr;
    engine::GameObject* buyUI = nullptr;
    engine::GameObject* upgradeUI = nullptr;
    LimitedWeaponInfoView* limitedWeaponView = nullptr;
    engine::ui::Button* limitedWeaponInfoButton = nullptr;

    // The upgrade panel.
    /// The pictures of the upgrade slots by "<weapon>_<upgrade>".
    std::vector<std::pair<std::string, SpritePtr>> upgradeSprites;
    engine::ui::Text* UpgradesText = nullptr;
    /// The two slot places: an image on the place, and the children "Upgrade", "Text",
    /// "Attach" and "Detach".
    engine::GameObject* upgrade1 = nullptr;
    engine::GameObject* upgrade2 = nullptr;

    /// The price shared by the five dearest weapons.
    int m_SpecialWeaponPrice = 2000;

    ArmoryView();

    // Browsing and the buy panel.
    void SetPreviousWeapon();
    void SetNextWeapon();
    void ShowWeaponInfo();
    void Purchase();
    void LoadShootingRange();
    void ShowStaringEquipmentInfo();
    void ShowLimitedWeaponInfo();
    void ShowAds();
    void SwitchToShopView();
    void HandleBack();
    void SwitchToMainView();
    void ShowCurrentWeapon();
    void UpdateTexts();
    void CheckAchievements();

    int GetWeaponPrice(std::string_view weaponName) const;
    std::string GetWeaponDescription(std::string_view weaponName, const WeaponBase& weapon) const;
    static std::string GetDamageTypeText(DamageType type);
    static std::string GetEquipmentName(std::string_view weaponName);
    /// A fresh initialised, inactive copy of the weapon's template; the previous copy goes.
    WeaponBase& GetWeaponBaseByName(std::string_view weaponName);
    bool IsStartingEquipment(std::string_view weaponName) const;

    // The upgrade panel.
    void ShowUpgrades();
    void BackToBuyUI();
    void UpdateUpgrades();
    void PurchaseUpgrade(const std::string& weaponName, const WeaponUpgrade& upgrade);
    void UpdateWeapon();
    static int GetUpgradeCost(std::string_view weaponName, std::string_view upgradeName);
    /// The direct children of the weapon's model that `UpdateWeapon` switches.
    static std::vector<std::string_view> ModelPartNames(std::string_view weaponName);
    /// Every weapon's upgrade slots as (weapon, upgrade), in the order of the weapon list.
    static std::vector<std::pair<std::string_view, std::string_view>> UpgradeSlots();
    const SpritePtr& GetWeaponUpgradeSprite(std::string_view key) const;
    static std::string GetLocalizedUpgradeName(std::string_view upgradeName);
    static std::string GetLocalizedUpgradeDescription(std::string_view upgradeName);
    static bool HasUpgrade(std::string_view weaponName, std::string_view upgradeName);
    static bool IsUpgradeAttached(std::string_view weaponName, std::string_view upgradeName);

    const std::vector<engine::GameObject*>& Weapons() const { return m_Weapons; }
    engine::GameObject* CurrentWeapon() const { return m_CurrentWeapon; }
    int CurrentWeaponIndex() const { return m_CurrentWeaponIndex; }
    engine::GameObject* WeaponInstance() const { return m_WeaponInstance.Get(); }
    const std::vector<std::string>& StartingEquipments() const { return m_StartingEquipments; }

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnShow() override;
    void OnEscaped() override;

private:
    /// The shop redirect of a purchase that lacks cash.
    void OfferShop();
    /// Fits or removes a bought slot.
    void SetAttached(const std::string& weaponName, const std::string& upgradeName, bool attached);
    void SaveProfile(bool cloud = true) const;
    void ShowCurrentModel();

    engine::Ref<engine::GameObject> m_WeaponInstance;
    std::vector<engine::GameObject*> m_Weapons;
    engine::GameObject* m_CurrentWeapon = nullptr;
    int m_CurrentWeaponIndex = 0;
    std::vector<std::string> m_StartingEquipments;
};

} // namespace View
