/*
 * Shows the player's nine equipment slots and lets each be changed or, for six of them, filled by
 * buying. Fixed tables say what a slot offers; they are turned into entry strings, where a plain
 * name is something to equip and a name with the Buy prefix is an item for sale. A click on a slot
 * sets m_CurrentEquipmentType and opens the list, a click on an entry equips it or opens the
 * preview, and the preview equips or asks to buy. Changes go into the saved profile and are
 * stored, after which the slots are drawn again from it.
 */
#include "menus/EquipmentsView.h"

#include "foundation/LanguageText.h"

#include "foundation/AudioManager.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/Utils.h"
#include "menus/DialogsView.h"
#include "menus/MenuFormat.h"
#include "menus/ShopView.h"
#include "menus/ViewManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "profile/EquipmentNames.h"
#include "profile/PlayerDataManager.h"
#include "profile/WeaponNames.h"
#include "services/Achievements.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace View
{

namespace
{
using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using TessarokGame::ColorUtil;

// The entry that empties a slot. For the owned-list slots ChooseEquipment turns it into an absent
// value, so the word itself is not stored there.
constexpr std::string_view kNone = "None";
// The prefix that marks an entry as for sale: an M67 not yet owned is listed as BuyM67.
constexpr std::string_view kBuy = "Buy";
constexpr const char* kBuyLockColor = "#FFFD00";
constexpr const char* kPurchaseColor = "#00FF05";
constexpr const char* kEquipColor = "#009AFF";

/// A slot whose item is one of a fixed list, each owned by itself.
struct OwnedSlot
{
    EquipmentType type;
    // Pointers to members, so that one table row can read and write its own fields in whichever
    // Equipment it is applied to.
    std::optional<std::string> Equipment::*equipped;
    std::vector<std::string> Equipment::*owned;
    /// In list order.
    std::vector<std::string_view> items;
    /// Whether the list offers to empty the slot.
    bool canEmpty;
};

// Built on the first call and kept. FindOwnedSlot and SlotSelling hand out pointers into it, which
// stay valid because the array is static and constant.
const std::array<OwnedSlot, 6>& OwnedSlots()
{
    static const std::array<OwnedSlot, 6> slots = {{
        {EquipmentType::Grenade, &Equipment::grenade, &Equipment::ownedGrenades, {"M67"}, true},
        {EquipmentType::Utility,
         &Equipment::utility,
         &Equipment::ownedUtilities,
         {"Flashbang", "C4", "MobileSentryGun", "Claymore", "Tranquilizer", "TranquilizerRifle"},
         true},
        {EquipmentType::Armor,
         &Equipment::armor,
         &Equipment::ownedArmors,
         {"ArmorPlate", "BodyArmor", "MilitaryArmor"},
         true},
        {EquipmentType::AmmoBelt,
         &Equipment::ammoBelt,
         &Equipment::ownedAmmoBelts,
         {"SurvivalAmmoBelt", "PoliceAmmoBelt", "MilitaryAmmoBelt"},
         true},
        {EquipmentType::MobilityBoots,
         &Equipment::mobilityBoots,
         &Equipment::ownedMobilityBoots,
         {"SurvivalBoots", "TacticalBoots", "MilitaryBoots"},
         true},
        // A medikit cannot be taken off here, only exchanged.
        {EquipmentType::Medikit,
         &Equipment::medikit,
         &Equipment::ownedMedikits,
         {"SurvivalMedikit", "AdrenalineInjector", "AdvancedMedikit", "MilitaryMedikit"},
         false},
    }};
    return slots;
}

const OwnedSlot* FindOwnedSlot(EquipmentType type)
{
    for (const OwnedSlot& slot : OwnedSlots())
        if (slot.type == type)
            return &slot;
    return nullptr;
}

/// The owned-list slot that sells this item, or null.
const OwnedSlot* SlotSelling(std::string_view item)
{
    // Items are compared by their bare names, so an entry must lose its Buy prefix first. Weapons
    // and None give null, which ClickEntry uses to tell direct equipping from a preview.
    for (const OwnedSlot& slot : OwnedSlots())
        if (std::find(slot.items.begin(), slot.items.end(), item) != slot.items.end())
            return &slot;
    return nullptr;
}

/// The weapon slots: the weapons every player has, then those listed only once owned.
struct WeaponSlot
{
    EquipmentType type;
    std::vector<std::string_view> always;
    std::vector<std::string_view> whenOwned;
};

// These weapons are not offered for sale in the list: one from whenOwned that the player lacks is
// left out, not shown with a price.
const std::array<WeaponSlot, 3>& WeaponSlots()
{
    static const std::array<WeaponSlot, 3> slots = {{
        {EquipmentType::PrimaryWeapon,
         {"Colt9mmSMG", "GrenadePistol", "AKS74U", "HuntingRifle", "SG500", "RDB"},
         {"RecAR15", "MK18MOD1", "KSG"}},
        {EquipmentType::SecondaryWeapon, {"M36", "PPK"}, {"BugKillerMK1", "USP"}},
        {EquipmentType::MeleeWeapon,
         {"M9Knife"},
         {"ColdSteelBat", "Sledgehammer", "FireAxe", "BallisticKnife", "Warhammer"}},
    }};
    return slots;
}

/// The items that have no price: every profile owns them, so they are never for sale, even in
/// a profile whose owned lists have lost them.
bool AlwaysOwned(std::string_view item)
{
    for (std::string_view free :
         {"MilitaryArmor", "MilitaryAmmoBelt", "MilitaryBoots", "MilitaryMedikit", "TranquilizerRifle"})
        if (item == free)
            return true;
    return false;
}

bool IsBuyEntry(std::string_view entry)
{
    // What follows the prefix must be an item of an owned-list slot, so a name that merely begins
    // with Buy is not taken for something to purchase.
    return entry.starts_with(kBuy) && SlotSelling(entry.substr(kBuy.size()));
}

std::string ItemOf(std::string_view entry)
{
    // BuyC4 becomes C4; C4, None and weapon names come back unchanged.
    return std::string(IsBuyEntry(entry) ? entry.substr(kBuy.size()) : entry);
}

bool Empty(const std::optional<std::string>& name)
{
    return !name || name->empty();
}

std::string SlotName(EquipmentType type)
{
    switch (type)
    {
    case EquipmentType::PrimaryWeapon:
        return "PrimaryWeapon";
    case EquipmentType::SecondaryWeapon:
        return "SecondaryWeapon";
    case EquipmentType::MeleeWeapon:
        return "MeleeWeapon";
    case EquipmentType::Grenade:
        return "Grenade";
    case EquipmentType::Utility:
        return "Utility";
    case EquipmentType::Armor:
        return "Armor";
    case EquipmentType::AmmoBelt:
        return "AmmoBelt";
    case EquipmentType::MobilityBoots:
        return "MobilityBoots";
    case EquipmentType::Medikit:
        return "Medikit";
    }
    // Reached only by a value outside the enumerators above: 42 gives the text 42, so the error
    // messages built from this still name the bad value.
    return std::to_string(static_cast<int>(type));
}

/// The slot's caption, also the list's title while the slot is edited.
const std::string& Caption(EquipmentType type, const LanguageSchemeEquipments& texts)
{
    switch (type)
    {
    case EquipmentType::PrimaryWeapon:
        return texts.Primary;
    case EquipmentType::SecondaryWeapon:
        return texts.Secondary;
    case EquipmentType::MeleeWeapon:
        return texts.Melee;
    case EquipmentType::Grenade:
        return texts.Grenade;
    case EquipmentType::Utility:
        return texts.Utility;
    case EquipmentType::Armor:
        return texts.Armor;
    case EquipmentType::AmmoBelt:
        return texts.AmmoBelt;
    case EquipmentType::MobilityBoots:
        return texts.MobilityBoots;
    case EquipmentType::Medikit:
        return texts.Medikit;
    }
    // The result is a reference into texts, so a type without a caption has nothing to return and
    // ends in an exception.
    throw engine::Exception("Invalid Equipment Select Mode: " + SlotName(type));
}

/// Whether `EquipmentNames` holds the item under its own name.
bool HasPlainName(std::string_view name)
{
    // GetEquipmentName dereferences the text it looks up for these names without testing it, so a
    // name accepted here needs a text under the same name in each language.
    for (std::string_view profileWeapon : WeaponNames::ProfileWeapons())
        if (name == profileWeapon)
            return true;
    for (std::string_view item : EquipmentNames::All)
        if (name == item)
            return true;
    for (std::string_view item : {"M67", "Flashbang", "C4", "Claymore", "Tranquilizer", "TranquilizerRifle"})
        if (name == item)
            return true;
    return false;
}

void Paint(Button& button, engine::Color color)
{
    // Moves each colour channel a share of the way to white (1) or black (0) and leaves alpha
    // alone: a channel of 0.2 becomes 0.4 for hover and 0.15 for pressed.
    auto shade = [&](float towards, float amount)
    {
        return engine::Color{color.r + (towards - color.r) * amount, color.g + (towards - color.g) * amount,
                             color.b + (towards - color.b) * amount, color.a};
    };
    button.colors.normal = color;
    button.colors.hover = shade(1, 0.25f);
    button.colors.pressed = shade(0, 0.25f);
    button.colors.disabled = engine::ui::style::kDisabled;
}

void SetActive(GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Switches the widget's whole game object, not just the widget. Null is accepted, so optional
// parts of the scene need no test at the call.
void SetActive(engine::Component* widget, bool active)
{
    if (widget)
        widget->Owner().SetActive(active);
}

void SetSprite(Image* image, std::string_view name)
{
    if (!image)
        return;
    // Without a SpriteManager the image keeps the sprite it has.
    if (SpriteManager* sprites = SpriteManager::Instance())
        image->sprite = sprites->GetEquipmentSprite(name);
}

template <typename T>
T* FindUnder(GameObject* slot, std::string_view path)
{
    if (!slot)
        return nullptr;
    engine::Transform* at = &slot->GetTransform();
    std::string_view rest = path;
    while (at && !rest.empty())
    {
        // For Button/Icon the first pass finds Button and leaves Icon; the second meets no slash,
        // takes the whole rest and empties it, which ends the loop. A step that finds no child
        // stops the walk with null.
        auto slash = rest.find('/');
        at = at->Find(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // A missing child and a missing component both give null, so callers have one case to test.
    return at ? at->Owner().GetComponent<T>() : nullptr;
}

PlayerData& Profile()
{
    return PlayerDataManager::SavedData();
}

void SaveProfile()
{
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
}
} // namespace

void EquipmentsView::ShowNextButton()
{
    if (nextButton)
        nextButton->Owner().SetActive(true);
}

void EquipmentsView::HideNextButton()
{
    if (nextButton)
        nextButton->Owner().SetActive(false);
}

std::string EquipmentsView::GetEquipmentName(std::string_view name)
{
    const LanguageSchemeEquipmentNames& names = LanguageManager::Data().EquipmentNames;
    if (name == kNone)
        return names.None;
    // The sentry's text goes by a shorter name than the item, so it is matched before the general
    // lookup.
    if (name == "MobileSentryGun")
        return names.SentryGun;
    if (HasPlainName(name))
        return *FindText(names, name);
    if (IsBuyEntry(name))
    {
        // The inner call gets the bare item, so the recursion is one level deep. BuyC4 puts the
        // name of C4 into the Buy text, while the grenade goes in as M67 without a lookup.
        std::string item = ItemOf(name);
        return fmt::format(fmt::runtime(names.Buy),
                           item == "M67" ? std::string("M67") : GetEquipmentName(item));
    }
    throw engine::Exception("Invalid Equipment: " + std::string(name));
}

int EquipmentsView::GetEquipmentCost(std::string_view name)
{
    struct Price
    {
        std::string_view item;
        int cp;
    };
    // Each item that can be listed with the Buy prefix needs a row here. The items AlwaysOwned
    // names have none and would end in the exception, but GetEquipmentEntries does not list them
    // for sale.
    static constexpr Price kPrices[] = {
        {"M67", 500},
        {"Flashbang", 1500},
        {"MobileSentryGun", 1500},
        {"C4", 2000},
        {"Claymore", 2000},
        {"Tranquilizer", 1000},
        {"ArmorPlate", 500},
        {"BodyArmor", 1000},
        {"SurvivalAmmoBelt", 500},
        {"PoliceAmmoBelt", 1000},
        {"SurvivalBoots", 750},
        {"TacticalBoots", 1500},
        {"SurvivalMedikit", 1000},
        {"AdrenalineInjector", 1000},
        {"AdvancedMedikit", 2000},
    };
    for (const Price& price : kPrices)
        if (price.item == name)
            return price.cp;
    throw engine::Exception("Invalid EquipmentName: " + std::string(name));
}

std::string EquipmentsView::GetEquipmentDescription(std::string_view name)
{
    using Armor = GameSettings::Equipment::Armor;
    using Belt = GameSettings::Equipment::AmmoBelt;
    using Boots = GameSettings::Equipment::MobilityBoots;
    using Kit = GameSettings::Equipment::Medikit;
    // BuyBodyArmor and BodyArmor lead to the same text, so the preview reads alike before and
    // after the purchase.
    const std::string item = ItemOf(name);
    // Null stands both for a name that no owned-list slot has and for an item without a text;
    // either one throws below.
    const std::string* text =
        SlotSelling(item) ? FindText(LanguageManager::Data().EquipmentDescriptions, item) : nullptr;
    if (!text)
        throw engine::Exception("Invalid Equipment: " + std::string(name));
    // The text comes from the language data, so its placeholders are checked only when it is
    // formatted. The number and order of the arguments below must fit the text in each language.
    auto with = [&](auto... args) { return fmt::format(fmt::runtime(*text), MenuFormat::Number(args)...); };
    // The settings hold fractions and the texts show percentages: 0.25 becomes 25.
    auto percent = [](float fraction) { return fraction * 100; };

    if (item == "Tranquilizer")
        return with(GameSettings::TranquilizerDuration);
    if (item == "TranquilizerRifle")
        return with(GameSettings::TranqulizerRifleDuration);
    if (item == "ArmorPlate")
        return with(Armor::ArmorPlateExtraHP);
    if (item == "BodyArmor")
        return with(Armor::BodyArmorExtraHP);
    if (item == "MilitaryArmor")
        return with(Armor::MilitaryArmorExtraHP);
    if (item == "SurvivalAmmoBelt")
        return with(percent(Belt::SurvivalAmmoBeltExtraAmmo));
    if (item == "PoliceAmmoBelt")
        return with(percent(Belt::PoliceAmmoBeltExtraAmmo), Belt::PoliceAmmoBeltAdditionalMaxGrenade);
    if (item == "MilitaryAmmoBelt")
        return with(percent(Belt::MilitaryAmmoBeltExtraAmmo), Belt::MilitaryAmmoBeltAdditionalMaxGrenade);
    if (item == "SurvivalBoots")
        return with(percent(Boots::SurvivalBootsExtraMoveSpeed), percent(Boots::SurvivalBootsExtraStamina),
                    percent(Boots::SurvivalBootsExtraStaminaRecovery));
    if (item == "TacticalBoots")
        return with(percent(Boots::TacticalBootsExtraMoveSpeed), percent(Boots::TacticalBootsExtraStamina),
                    percent(Boots::TacticalBootsExtraStaminaRecovery));
    if (item == "MilitaryBoots")
        return with(percent(Boots::MilitaryBootsExtraMoveSpeed), percent(Boots::MilitaryBootsExtraStamina),
                    percent(Boots::MilitaryBootsExtraStaminaRecovery));
    if (item == "SurvivalMedikit")
        return with(Kit::SurvivalMedikitHealAmount, Kit::SurvivalMedikitReuseTime);
    if (item == "AdrenalineInjector")
        return with(Kit::AdrenalineInjectorHealAmount, Kit::AdrenalineInjectorReuseTime);
    if (item == "AdvancedMedikit")
        return with(Kit::AdvancedMedikitHealAmount, Kit::AdvancedMedikitReuseTime);
    if (item == "MilitaryMedikit")
        return with(Kit::MilitaryMedikitHealAmount, Kit::MilitaryMedikitReuseTime);
    // The grenade, the flashbang, the sentry and the charges have no figures.
    return *text;
}

std::vector<std::string> EquipmentsView::GetEquipmentEntries() const
{
    const PlayerData& profile = Profile();
    std::vector<std::string> entries;
    for (const WeaponSlot& slot : WeaponSlots())
    {
        if (slot.type != m_CurrentEquipmentType)
            continue;
        for (std::string_view weapon : slot.always)
            entries.emplace_back(weapon);
        for (std::string_view weapon : slot.whenOwned)
            if (profile.HasWeapon(weapon))
                entries.emplace_back(weapon);
        // A weapon slot is complete here: it gets neither a None entry nor anything for sale, and
        // must not reach the owned-list lookup, which would throw for it.
        return entries;
    }
    const OwnedSlot* slot = FindOwnedSlot(m_CurrentEquipmentType);
    if (!slot)
        throw engine::Exception("Invalid Equipment Select Mode: " + SlotName(m_CurrentEquipmentType));
    if (slot->canEmpty)
        entries.emplace_back(kNone);
    const std::vector<std::string>& owned = profile.equipment.*(slot->owned);
    for (std::string_view item : slot->items)
    {
        // With only ArmorPlate in the owned list, the armour slot gives None, ArmorPlate,
        // BuyBodyArmor and MilitaryArmor, the last one plain because AlwaysOwned names it.
        bool has = AlwaysOwned(item) || std::find(owned.begin(), owned.end(), item) != owned.end();
        entries.push_back(has ? std::string(item) : std::string(kBuy) + std::string(item));
    }
    return entries;
}

void EquipmentsView::OnInitialized()
{
    if (nextButton)
        nextButton->onClick.AddListener(*this, [this] { HandleNext(); });
    if (backButton)
        backButton->onClick.AddListener(*this, [this] { HandleBack(); });
    struct SlotButton
    {
        GameObject* slot;
        EquipmentType type;
    };
    // A slot that is unset or has no button is skipped. Each listener copies its type, because the
    // loop's variables are gone by the time of the click.
    for (auto [slot, type] :
         {SlotButton{primary, EquipmentType::PrimaryWeapon},
          SlotButton{secondary, EquipmentType::SecondaryWeapon},
          SlotButton{melee, EquipmentType::MeleeWeapon}, SlotButton{grenade, EquipmentType::Grenade},
          SlotButton{utility, EquipmentType::Utility}, SlotButton{armor, EquipmentType::Armor},
          SlotButton{ammoBelt, EquipmentType::AmmoBelt},
          SlotButton{mobilityBoots, EquipmentType::MobilityBoots},
          SlotButton{medikit, EquipmentType::Medikit}})
        if (Button* button = slot ? slot->GetComponentInChildren<Button>(true) : nullptr)
            button->onClick.AddListener(*this, [this, type = type] { Select(type); });

    // The children are looked up once and kept, since the slots are redrawn after each change. A
    // missing slot or child leaves a null pointer.
    m_PrimaryWeaponImage = FindUnder<Image>(primary, "Button/Icon");
    m_PrimaryWeaponText = FindUnder<Text>(primary, "Button/EquipmentName");
    m_SecondaryWeaponImage = FindUnder<Image>(secondary, "Button/Icon");
    m_SecondaryWeaponText = FindUnder<Text>(secondary, "Button/EquipmentName");
    m_MeleeWeaponImage = FindUnder<Image>(melee, "Button/Icon");
    m_MeleeWeaponText = FindUnder<Text>(melee, "Button/EquipmentName");
    // Holds the addresses of the member pointers, so that the loop below can fill the members
    // themselves.
    struct Optional
    {
        GameObject* slot;
        Image** image;
        Text** name;
        Text** empty;
    };
    for (auto [slot, image, name, empty] :
         {Optional{grenade, &m_GrenadeImage, &m_GrenadeText, &m_GrenadeEmptyText},
          Optional{utility, &m_UtilityImage, &m_UtilityText, &m_UtilityEmptyText},
          Optional{armor, &m_ArmorImage, &m_ArmorText, &m_ArmorEmptyText},
          Optional{ammoBelt, &m_AmmoBeltImage, &m_AmmoBeltText, &m_AmmoBeltEmptyText},
          Optional{mobilityBoots, &m_MobilityBootsImage, &m_MobilityBootsText, &m_MobilityBootsEmptyText},
          Optional{medikit, &m_MedikitImage, &m_MedikitText, &m_MedikitEmptyText}})
    {
        *image = FindUnder<Image>(slot, "Button/Icon");
        *name = FindUnder<Text>(slot, "Button/EquipmentName");
        *empty = FindUnder<Text>(slot, "Button/EmptyText");
    }
}

void EquipmentsView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetLabel(nextButton, fmt::format("{0} >>", locale.Menu.Abilities));
    SetLabel(backButton, locale.Menu.Back);
    const auto& texts = locale.Equipments;
    struct Captioned
    {
        GameObject* slot;
        const std::string& caption;
    };
    for (auto [slot, caption] :
         {Captioned{primary, texts.Primary}, Captioned{secondary, texts.Secondary},
          Captioned{melee, texts.Melee}, Captioned{grenade, texts.Grenade}, Captioned{utility, texts.Utility},
          Captioned{armor, texts.Armor}, Captioned{ammoBelt, texts.AmmoBelt},
          Captioned{mobilityBoots, texts.MobilityBoots}, Captioned{medikit, texts.Medikit}})
        if (slot)
            SetText(slot->GetComponentInChildren<Text>(true), caption);
    // The three weapon slots have no text for being empty; the other six carry one each.
    for (Text* empty : {m_GrenadeEmptyText, m_UtilityEmptyText, m_ArmorEmptyText, m_AmmoBeltEmptyText,
                        m_MobilityBootsEmptyText, m_MedikitEmptyText})
        SetText(empty, texts.Empty);
    SetLabel(m_PreviewEquipmentExitButton, locale.Menu.Close);
    // The screen's shown texts follow the language at once.
    if (Initialized() && Shown())
    {
        // With the list open the title names the slot being edited, otherwise it names the screen.
        SetText(titleText,
                SelectContentShown() ? Caption(m_CurrentEquipmentType, texts) : locale.Menu.Equipments);
        UpdateCashText();
        UpdateSelectedEquipments();
    }
}

void EquipmentsView::OnShow()
{
    // The screen starts without list or preview, whatever was open when it was left. This type is
    // a starting value that Select replaces when a slot is clicked.
    m_CurrentEquipmentType = EquipmentType::PrimaryWeapon;
    SetText(titleText, LanguageManager::Data().Menu.Equipments);
    SetActive(m_Preview, false);
    SetActive(selectContent, false);
    UpdateCashText();
    UpdateSelectedEquipments();
}

bool EquipmentsView::SelectContentShown() const
{
    // The open state is read from the object itself, so there is no separate flag to keep in step.
    // HandleBack and OnLanguageChanged decide by it.
    return selectContent && selectContent->ActiveSelf();
}

bool EquipmentsView::PreviewShown() const
{
    return m_Preview && m_Preview->ActiveSelf();
}

void EquipmentsView::UpdateCashText()
{
    SetText(cashText, MenuFormat::CashLine(Profile().cash));
}

void EquipmentsView::UpdateSelectedEquipments()
{
    // The rows below refer to the profile's fields and do not copy the names, so the profile must
    // stay in place while the two loops run.
    const Equipment& e = Profile().equipment;
    struct Weapon
    {
        const std::optional<std::string>& name;
        Image* image;
        Text* text;
    };
    for (auto [name, image, text] : {Weapon{e.primaryWeapon, m_PrimaryWeaponImage, m_PrimaryWeaponText},
                                     Weapon{e.secondaryWeapon, m_SecondaryWeaponImage, m_SecondaryWeaponText},
                                     Weapon{e.meleeWeapon, m_MeleeWeaponImage, m_MeleeWeaponText}})
    {
        // A weapon slot is never emptied here; one left empty by an old profile shows as such
        // instead of stopping the screen.
        std::string shown = Empty(name) ? std::string(kNone) : *name;
        SetSprite(image, shown);
        SetText(text, GetEquipmentName(shown));
    }
    struct Item
    {
        const std::optional<std::string>& name;
        Image* image;
        Text* text;
        Text* empty;
    };
    for (auto [name, image, text, empty] :
         {Item{e.grenade, m_GrenadeImage, m_GrenadeText, m_GrenadeEmptyText},
          Item{e.utility, m_UtilityImage, m_UtilityText, m_UtilityEmptyText},
          Item{e.armor, m_ArmorImage, m_ArmorText, m_ArmorEmptyText},
          Item{e.ammoBelt, m_AmmoBeltImage, m_AmmoBeltText, m_AmmoBeltEmptyText},
          Item{e.mobilityBoots, m_MobilityBootsImage, m_MobilityBootsText, m_MobilityBootsEmptyText},
          Item{e.medikit, m_MedikitImage, m_MedikitText, m_MedikitEmptyText}})
    {
        // A slot shows either its icon and name or its empty text. All three are switched on each
        // pass, because the slot may have been filled or emptied since the last one.
        const bool none = Empty(name);
        SetActive(image, !none);
        SetActive(text, !none);
        SetActive(empty, none);
        if (none)
            continue;
        SetSprite(image, *name);
        SetText(text, GetEquipmentName(*name));
    }
}

void EquipmentsView::Select(EquipmentType type)
{
    // Must be set before the list is built: the title, the entries and later ChooseEquipment all
    // go by it.
    m_CurrentEquipmentType = type;
    PlayConfirmSound();
    ShowSelectContent();
}

void EquipmentsView::ShowSelectContent()
{
    SetText(titleText, Caption(m_CurrentEquipmentType, LanguageManager::Data().Equipments));
    // The entries are built before the panel is switched on, so it opens with those of the chosen
    // slot.
    GenerateEquipmentGroups();
    SetActive(selectContent, true);
}

void EquipmentsView::HideSelectContent()
{
    SetActive(selectContent, false);
    SetText(titleText, LanguageManager::Data().Menu.Equipments);
}

void EquipmentsView::HidePreview()
{
    SetActive(m_Preview, false);
}

void EquipmentsView::GenerateEquipmentGroups()
{
    if (!equipmentGroupContainer)
        return;
    // The old entries go at the end of the frame; hidden now, they are neither laid out nor
    // drawn beside the new ones.
    for (engine::Transform* child : equipmentGroupContainer->Children())
        child->Owner().SetActive(false);
    Utils::RemoveAllChildren(*equipmentGroupContainer);
    // The scroll offset of the last list would otherwise carry over to the new one.
    if (selectScroll)
        selectScroll->SetContentPosition({0, 0});
    if (!equipmentGroupTemplate)
        return;
    const engine::Color lockColor = ColorUtil::HexToColor(kBuyLockColor);
    const auto& menu = LanguageManager::Data().Menu;
    for (const std::string& entry : GetEquipmentEntries())
    {
        GameObject& group = engine::Instantiate(equipmentGroupTemplate, equipmentGroupContainer);
        group.SetName(entry);
        // The sprite is asked for by the whole entry, prefix included, so SpriteManager receives
        // BuyC4 for a C4 that is not owned.
        SetSprite(FindUnder<Image>(&group, "Border/Icon"), entry);
        SetText(FindUnder<Text>(&group, "Border/Name"), GetEquipmentName(entry));
        if (IsBuyEntry(entry))
        {
            if (auto* lock = FindUnder<engine::ui::Widget>(&group, "Border/BuyLock"))
                lock->Owner().SetActive(true);
            if (Image* icon = FindUnder<Image>(&group, "Border/BuyLock/Icon"))
                icon->color = lockColor;
            if (Text* text = FindUnder<Text>(&group, "Border/BuyLock/Text"))
            {
                text->color = lockColor;
                // For BuyC4 this gives the purchase word and, on a second line, 2000 CP. The price
                // lookup needs the bare name, hence ItemOf.
                text->text = fmt::format("{0}\n{1} CP", menu.Purchase, GetEquipmentCost(ItemOf(entry)));
            }
        }
        // The listener keeps its own copy of the entry, because the vector the loop runs over is
        // gone when the loop ends.
        if (Button* button = group.GetComponentInChildren<Button>(true))
            button->onClick.AddListener(*this, [this, entry] { ClickEntry(entry); });
    }
}

void EquipmentsView::ClickEntry(const std::string& entry)
{
    // Weapons and None are equipped at once; items of the owned-list slots go through the preview,
    // whether owned or for sale.
    if (IsBuyEntry(entry) || SlotSelling(entry))
        ShowPreview(entry);
    else
        Equip(entry);
}

void EquipmentsView::Equip(const std::string& entry)
{
    AudioManager::PlaySound(selectSound);
    // The profile has to change before UpdateSelectedEquipments reads it. Both the list and the
    // preview lead here, so both are closed.
    ChooseEquipment(entry);
    HideSelectContent();
    HidePreview();
    UpdateSelectedEquipments();
}

void EquipmentsView::ShowPreview(const std::string& entry)
{
    PlayConfirmSound();
    SetText(m_PreviewEquipmentName, GetEquipmentName(entry));
    SetSprite(m_PreviewEquipmentImage, entry);
    SetText(m_PreviewEquipmentDescription, GetEquipmentDescription(entry));

    const auto& menu = LanguageManager::Data().Menu;
    if (Button* action = m_PreviewEquipmentPurchaseButton)
    {
        // One button serves every previewed item, so the last item's listener has to go first;
        // otherwise a single click would also buy or equip the item seen before.
        action->onClick.RemoveAllListeners();
        if (IsBuyEntry(entry))
        {
            const std::string item = ItemOf(entry);
            Paint(*action, ColorUtil::HexToColor(kPurchaseColor));
            SetLabel(action, fmt::format("{0} ({1}CP)", menu.Purchase, GetEquipmentCost(item)));
            // The slot is found from the item, not from m_CurrentEquipmentType; Buy uses it to
            // pick the owned list that receives the item.
            const OwnedSlot* kind = SlotSelling(item);
            if (!kind)
                throw engine::Exception("Invalid Equipment: " + item);
            const EquipmentType type = kind->type;
            action->onClick.AddListener(*this, [this, type, item] { Buy(type, item); });
        }
        else
        {
            Paint(*action, ColorUtil::HexToColor(kEquipColor));
            SetLabel(action, menu.Equip);
            action->onClick.AddListener(*this, [this, entry] { Equip(entry); });
        }
    }
    if (Button* close = m_PreviewEquipmentExitButton)
    {
        // Without this each preview would add one more listener, and after three previews a single
        // click would play the sound three times.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(*this,
                                   [this]
                                   {
                                       PlayConfirmSound();
                                       HidePreview();
                                   });
    }
    // Switched on last, when name, picture, text and buttons all belong to the new item.
    SetActive(m_Preview, true);
}

void EquipmentsView::ChooseEquipment(const std::string& equipment)
{
    Equipment& e = Profile().equipment;
    // None becomes an absent value for the six owned-list slots. The weapon cases do not use this
    // and store the string as it is.
    const std::optional<std::string> item =
        equipment == kNone ? std::nullopt : std::optional<std::string>(equipment);
    switch (m_CurrentEquipmentType)
    {
    case EquipmentType::PrimaryWeapon:
        e.primaryWeapon = equipment;
        break;
    case EquipmentType::SecondaryWeapon:
        e.secondaryWeapon = equipment;
        break;
    case EquipmentType::MeleeWeapon:
        e.meleeWeapon = equipment;
        break;
    case EquipmentType::Grenade:
    case EquipmentType::Utility:
    case EquipmentType::Armor:
    case EquipmentType::AmmoBelt:
    case EquipmentType::MobilityBoots:
    case EquipmentType::Medikit:
        // The six cases above are the six rows of OwnedSlots, so the lookup finds a row and its
        // result is used untested. A new slot type of this sort needs both a case and a row.
        e.*(FindOwnedSlot(m_CurrentEquipmentType)->equipped) = item;
        break;
    default:
        throw engine::Exception("Invalid Equipment Type: " + SlotName(m_CurrentEquipmentType));
    }
    // Reached only after a slot was written; an invalid type throws before anything is saved.
    SaveProfile();
}

void EquipmentsView::Buy(EquipmentType kind, const std::string& name)
{
    const int price = GetEquipmentCost(name);
    PlayConfirmSound();
    const LanguageScheme& texts = LanguageManager::Data();
    // The grenade is shown as its item name followed by the slot's word, the other items by their
    // name in the current language.
    const std::string shown =
        kind == EquipmentType::Grenade ? name + " " + texts.Equipments.Grenade : GetEquipmentName(name);
    // The answer may come after the view has gone, so the callback holds a Ref that it tests
    // before use, with its own copies of slot, item and price.
    engine::Ref<EquipmentsView> self(this);
    DialogsView::Confirm({.message = fmt::format(fmt::runtime(texts.Equipments.AskBuy), shown),
                          .okText = fmt::format(fmt::runtime(texts.Equipments.Cost), price),
                          .closeText = texts.Equipments.No,
                          .onClosed = [self, kind, name, price](bool accepted)
                          {
                              if (!accepted || !self)
                                  return;
                              // Cash is compared when the player answers, not when the question is
                              // put. An equal amount is enough: 2000 buys a C4, while 1999 leads
                              // to the shop's offer and no purchase.
                              PlayerData& profile = Profile();
                              if (profile.cash < price)
                              {
                                  ShopView::OfferMoreCash(*self, self->shopView);
                                  PlayErrorSound();
                                  return;
                              }
                              // Placed after the cash check, so that an attempt the player cannot
                              // pay for unlocks nothing.
                              if (kind == EquipmentType::Grenade)
                                  Achievements::Unlock("FirstGrenade");
                              else if (kind == EquipmentType::Utility && name == "MobileSentryGun")
                                  Achievements::Unlock("FirstMobileSentry");
                              PlayPurchasedSound();
                              // The price is taken and the item added before the one save, so both
                              // are stored together. HandlePurchase comes after them because it
                              // looks for the item in the owned list.
                              profile.cash -= price;
                              (profile.equipment.*(FindOwnedSlot(kind)->owned)).push_back(name);
                              SaveProfile();
                              self->HandlePurchase(kind, name);
                          }});
}

void EquipmentsView::HandlePurchase(EquipmentType kind, const std::string& name)
{
    const std::vector<std::string>& owned = Profile().equipment.*(FindOwnedSlot(kind)->owned);
    // Only an item that the owned list holds is equipped; for any other the list and the preview
    // stay open.
    if (std::find(owned.begin(), owned.end(), name) == owned.end())
    {
        PlayErrorSound();
        return;
    }
    // This writes to the slot of m_CurrentEquipmentType, not of kind, so the two must agree. It
    // also saves the profile again, now with the item equipped.
    ChooseEquipment(name);
    HideSelectContent();
    HidePreview();
    UpdateSelectedEquipments();
    // Needed here but not in Equip, since only a purchase changes the cash.
    UpdateCashText();
}

void EquipmentsView::HandleNext()
{
    SwitchToAbilityView();
}

void EquipmentsView::SwitchToAbilityView()
{
    PlayConfirmSound();
    // Without an ability view the sound plays and this screen stays.
    if (m_AbilityView)
        ViewManager::SwitchView(*m_AbilityView);
}

void EquipmentsView::HandleBack()
{
    PlayConfirmSound();
    // Each press closes one layer, the topmost first: the preview, then the list, then the screen
    // itself.
    if (PreviewShown())
    {
        HidePreview();
        return;
    }
    if (SelectContentShown())
    {
        HideSelectContent();
        return;
    }
    // m_PreivousView is preferred and newGameView stands in when it is null; with neither set, the
    // screen stays open.
    if (ViewBase* back = m_PreivousView ? m_PreivousView : newGameView)
        ViewManager::SwitchView(*back);
}

} // namespace View
