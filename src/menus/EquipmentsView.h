#pragma once

#include "menus/ViewBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "profile/EquipmentType.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Transform;
namespace ui
{
class Button;
class Image;
class ScrollView;
class Text;
} // namespace ui
} // namespace engine

namespace View
{
class ShopView;

/// The loadout screen: the nine slots of the profile's loadout, the lists of what fits each,
/// and the purchase of the items that are owned one by one.
///
/// Over the slots the item list of one slot may be open, and over the list the preview of one
/// item; the back key and the back button close the innermost first. The profile changes only
/// through `ChooseEquipment` and the purchases, and each change is saved to the file at once.
class EquipmentsView : public ViewBase
{
public:
    /// The slot being edited; the primary weapon whenever the screen is shown.
    EquipmentType m_CurrentEquipmentType = EquipmentType::PrimaryWeapon;
    /// The screen that the back button returns to; none means the new-game screen.
    ViewBase* m_PreivousView = nullptr;

    // The slots' pictures, names and empty labels, looked up under the slot objects.
    engine::ui::Image* m_PrimaryWeaponImage = nullptr;
    engine::ui::Text* m_PrimaryWeaponText = nullptr;
    engine::ui::Image* m_SecondaryWeaponImage = nullptr;
    engine::ui::Text* m_SecondaryWeaponText = nullptr;
    engine::ui::Image* m_MeleeWeaponImage = nullptr;
    engine::ui::Text* m_MeleeWeaponText = nullptr;
    engine::ui::Image* m_GrenadeImage = nullptr;
    engine::ui::Text* m_GrenadeText = nullptr;
    engine::ui::Text* m_GrenadeEmptyText = nullptr;
    engine::ui::Image* m_UtilityImage = nullptr;
    engine::ui::Text* m_UtilityText = nullptr;
    engine::ui::Text* m_UtilityEmptyText = nullptr;
    engine::ui::Image* m_ArmorImage = nullptr;
    engine::ui::Text* m_ArmorText = nullptr;
    engine::ui::Text* m_ArmorEmptyText = nullptr;
    engine::ui::Image* m_AmmoBeltImage = nullptr;
    engine::ui::Text* m_AmmoBeltText = nullptr;
    engine::ui::Text* m_AmmoBeltEmptyText = nullptr;
    engine::ui::Image* m_MobilityBootsImage = nullptr;
    engine::ui::Text* m_MobilityBootsText = nullptr;
    engine::ui::Text* m_MobilityBootsEmptyText = nullptr;
    engine::ui::Image* m_MedikitImage = nullptr;
    engine::ui::Text* m_MedikitText = nullptr;
    engine::ui::Text* m_MedikitEmptyText = nullptr;

    ViewBase* newGameView = nullptr;
    ViewBase* m_AbilityView = nullptr;
    ShopView* shopView = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* cashText = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* backButton = nullptr;

    /// The nine slot objects. Each holds its caption (its first text) and a button with
    /// "Icon", "EquipmentName" and, for the six optional slots, "EmptyText".
    engine::GameObject* primary = nullptr;
    engine::GameObject* secondary = nullptr;
    engine::GameObject* melee = nullptr;
    engine::GameObject* grenade = nullptr;
    engine::GameObject* utility = nullptr;
    engine::GameObject* armor = nullptr;
    engine::GameObject* ammoBelt = nullptr;
    engine::GameObject* mobilityBoots = nullptr;
    engine::GameObject* medikit = nullptr;

    /// The item list panel, the parent of its entries and the list's scroll view.
    engine::GameObject* selectContent = nullptr;
    engine::Transform* equipmentGroupContainer = nullptr;
    engine::ui::ScrollView* selectScroll = nullptr;
    /// One list entry: a button with "Border/Icon", "Border/Name" and an inactive
    /// "Border/BuyLock" holding "Icon" and "Text".
    engine::Prefab equipmentGroupTemplate;
    /// Played when an item is equipped.
    engine::AudioClipPtr selectSound;

    /// The preview of one item over the list.
    engine::GameObject* m_Preview = nullptr;
    engine::ui::Text* m_PreviewEquipmentName = nullptr;
    engine::ui::Image* m_PreviewEquipmentImage = nullptr;
    engine::ui::Text* m_PreviewEquipmentDescription = nullptr;
    engine::ui::Button* m_PreviewEquipmentPurchaseButton = nullptr;
    engine::ui::Button* m_PreviewEquipmentExitButton = nullptr;

    /// The next button leads on to the abilities screen in the new-game flow only.
    void ShowNextButton();
    void HideNextButton();
    void SetPreviousView(ViewBase& view) { m_PreivousView = &view; }

    /// The item's name in the current language; also "None" and "Buy" + an item of the owned
    /// lists. Any other name raises "Invalid Equipment: " + name.
    static std::string GetEquipmentName(std::string_view name);
    /// The price in CP of an item of the owned lists that has one; any other name raises
    /// "Invalid EquipmentName: " + name.
    static int GetEquipmentCost(std::string_view name);
    /// The item's description with its effect figures; also for its "Buy" entry. Any other
    /// name raises "Invalid Equipment: " + name.
    static std::string GetEquipmentDescription(std::string_view name);
    /// The entries of the slot being edited, in list order: item names, "None" and "Buy" +
    /// item.
    std::vector<std::string> GetEquipmentEntries() const;

    void SelectPrimaryWeapon() { Select(EquipmentType::PrimaryWeapon); }
    void SelectSecondaryWeapon() { Select(EquipmentType::SecondaryWeapon); }
    void SelectMeleeWeapon() { Select(EquipmentType::MeleeWeapon); }
    void SelectGrenade() { Select(EquipmentType::Grenade); }
    void SelectUtility() { Select(EquipmentType::Utility); }
    void SelectArmor() { Select(EquipmentType::Armor); }
    void SelectAmmoBelt() { Select(EquipmentType::AmmoBelt); }
    void SelectMobilityBoots() { Select(EquipmentType::MobilityBoots); }
    void SelectMedikit() { Select(EquipmentType::Medikit); }

    void HandleNext();
    void SwitchToAbilityView();
    /// Closes the preview, else the list, else returns to the screen that opened this one.
    void HandleBack();

    /// Writes the item (or "None": nothing) into the slot being edited and saves the profile.
    void ChooseEquipment(const std::string& equipment);
    /// What a click on a list entry does: the preview for an item of the owned lists or a
    /// "Buy" entry, else equips it at once.
    void ClickEntry(const std::string& entry);
    void ShowPreview(const std::string& entry);

    // A confirm dialog, then the purchase for cash, then the completion that equips it.
    void BuyGrenade(const std::string& name) { Buy(EquipmentType::Grenade, name); }
    void BuyUtility(const std::string& name) { Buy(EquipmentType::Utility, name); }
    void BuyArmor(const std::string& name) { Buy(EquipmentType::Armor, name); }
    void BuyAmmoBelt(const std::string& name) { Buy(EquipmentType::AmmoBelt, name); }
    void BuyMobilityBoots(const std::string& name) { Buy(EquipmentType::MobilityBoots, name); }
    void BuyMedikit(const std::string& name) { Buy(EquipmentType::Medikit, name); }
    void HandleGrenadePurchase(const std::string& name) { HandlePurchase(EquipmentType::Grenade, name); }
    void HandleUtilityPurchase(const std::string& name) { HandlePurchase(EquipmentType::Utility, name); }
    void HandleArmorPurchase(const std::string& name) { HandlePurchase(EquipmentType::Armor, name); }
    void HandleAmmoBeltPurchase(const std::string& name) { HandlePurchase(EquipmentType::AmmoBelt, name); }
    void HandleMobilityBootsPurchase(const std::string& name)
    {
        HandlePurchase(EquipmentType::MobilityBoots, name);
    }
    void HandleMedikitPurchase(const std::string& name) { HandlePurchase(EquipmentType::Medikit, name); }

    void UpdateSelectedEquipments();
    void UpdateCashText();

    bool SelectContentShown() const;
    bool PreviewShown() const;

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnShow() override;
    void OnEscaped() override { HandleBack(); }

private:
    void Select(EquipmentType type);
    void ShowSelectContent();
    void HideSelectContent();
    void HidePreview();
    void GenerateEquipmentGroups();
    /// An item equipped from the list: the select sound, the slot written, everything closed.
    void Equip(const std::string& entry);
    void Buy(EquipmentType kind, const std::string& name);
    void HandlePurchase(EquipmentType kind, const std::string& name);
};

} // namespace View
