/*
 * Drives the loadout and abilities screens in the booted menu scene and checks three things: what
 * they show, what they change in the saved profile, and what a started match receives. The fixture
 * looks up the screens after boot, and its helpers press buttons by invoking their click handlers
 * and then step frames. Tests usually shape the live profile first and open the screen afterwards,
 * because the screens fill themselves from it. A restart is how a test proves that something
 * reached the profile file, and the screens must be looked up again after one. The closing test
 * measures the layout instead of the behaviour, over window sizes and languages.
 */
#include "support/GameFixture.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GameConfig.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/Utils.h"
#include "match/GameManager.h"
#include "menus/AbilityView.h"
#include "menus/DialogsView.h"
#include "menus/EquipmentsView.h"
#include "menus/HorizontalSelector.h"
#include "menus/MainView.h"
#include "menus/NewGameView.h"
#include "menus/ShopView.h"
#include "menus/ViewManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

using namespace View;
using engine::GameObject;
using engine::Transform;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using TessarokGame::Map;
using TessarokGame::Mode;

namespace
{
/// A shop screen of the bare class, whatever its own texts.
class TestShop : public ShopView
{
public:
    // Shop() gives the bare screen a root object and no texts, so a language change has nothing to
    // fill in here.
    void OnLanguageChanged(const LanguageScheme&) override {}
};
} // namespace

/// The loadout and abilities screens in the real menu scene.
class LoadoutTest : public GameTest
{
protected:
    // A failed assertion here is fatal, and GoogleTest then skips the test body. Tests can
    // therefore use the screen pointers without checking them again.
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
        Find();
    }
    // Fills the pointers below from the live scene. A test that restarts the game must call this
    // again before touching a screen; one that reads only the profile afterwards can do without.
    void Find()
    {
        equipments = Eng().FindObjectOfType<EquipmentsView>();
        abilities = Eng().FindObjectOfType<AbilityView>();
        main = Eng().FindObjectOfType<MainView>();
        newGame = Eng().FindObjectOfType<NewGameView>();
        dialogs = DialogsView::Instance();
        ASSERT_TRUE(equipments && abilities && main && newGame && dialogs);
    }

    // Returned by reference, so a test edits the very data the screens read. An assignment here
    // changes memory only; the tests that check the file go through a purchase or a choice on the
    // screen, then restart.
    static PlayerData& Profile() { return PlayerDataManager::SavedData(); }
    static void Click(Button* button)
    {
        // The assertion leaves only this helper, so the calling test carries on after a missing
        // button. The handlers run directly with no pointer event, so a click here does not show
        // that a player could reach the button. The layout test at the end looks at overlaps for
        // that.
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    /// The loadout as the main screen opens it.
    void OpenFromMain()
    {
        // The main screen has to be current before the click, since the loadout's back button
        // returns to the screen that opened it. Dialogs still open over the menu are closed first
        // so that none is left above the loadout.
        ViewManager::SwitchView(*main);
        Frames(2);
        DialogsView::CloseAll();
        Click(main->equipmentsButton);
        Frames(2);
    }
    void OpenFromNewGame()
    {
        // The new-game flow is the other way in: here the loadout shows its next button, which
        // leads on to the abilities, and back returns to the new-game screen.
        ViewManager::SwitchView(*newGame);
        Frames(2);
        Click(newGame->startButton);
        Frames(2);
    }
    Button* SlotButton(GameObject* slot) { return slot->GetComponentInChildren<Button>(true); }
    /// The list's entries as shown, in order.
    std::vector<GameObject*> Entries()
    {
        // Inactive children of the container are passed over, so only what the player would see
        // counts as an entry. The order is that of the children, which the list test compares
        // exactly.
        std::vector<GameObject*> shown;
        for (Transform* child : equipments->equipmentGroupContainer->Children())
            if (child->Owner().ActiveSelf())
                shown.push_back(&child->Owner());
        return shown;
    }
    // Looks an entry up by its object name, such as "BuyM67", not by the text on its card. The
    // result is null when the list does not hold it, so a wrong list shows up as a failed click.
    GameObject* Entry(const std::string& name)
    {
        for (GameObject* entry : Entries())
            if (entry->Name() == name)
                return entry;
        return nullptr;
    }
    // Finds a component by a slash-separated path below an object. "Border/BuyLock" is walked as
    // "Border", then "BuyLock"; the last piece has no slash, which empties the rest and ends the
    // loop. A missing step or a missing component gives null, and an empty path means the object
    // itself.
    template <typename T>
    static T* Part(GameObject* object, const char* path)
    {
        Transform* at = &object->GetTransform();
        for (std::string_view rest = path; at && !rest.empty();)
        {
            auto slash = rest.find('/');
            at = at->Find(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
        }
        return at ? at->Owner().GetComponent<T>() : nullptr;
    }
    void ClickEntry(const std::string& name)
    {
        GameObject* entry = Entry(name);
        ASSERT_NE(entry, nullptr) << name;
        Click(entry->GetComponent<Button>());
    }
    /// Accepts or declines the open confirm dialog.
    void Answer(bool ok)
    {
        // With no dialog open the helper stops here and presses nothing, so an answer can never
        // land on a dialog that was not asked for.
        ASSERT_TRUE(dialogs->ConfirmActive());
        Seconds(0.2);
        Click(ok ? dialogs->confirmOkButton : dialogs->confirmCloseButton);
    }
    static std::string Label(Button* button)
    {
        return button->Owner().GetComponentInChildren<Text>(true)->text;
    }

    // Reads the unlocked achievements from the service's file instead of asking the game. A file
    // that cannot be read gives an empty set, so a test can delete it to start counting from
    // nothing. An entry without an "unlocked" field counts as locked.
    std::set<std::string> Unlocked() const
    {
        std::set<std::string> ids;
        auto read = engine::FileSystem::ReadText(m_DataDir / "services" / "achievements.json");
        if (read.status != engine::FileSystem::ReadResult::Status::Ok)
            return ids;
        const auto all = nlohmann::json::parse(read.text);
        for (auto& [id, state] : all.items())
            if (state.value("unlocked", false))
                ids.insert(id);
        return ids;
    }
    // The file is keyed by the configured ids, so the name used in the tests has to be translated
    // before it is looked up in Unlocked().
    static std::string Achievement(const char* name) { return GameConfig::Current().AchievementId(name); }

    /// The menu's shop screen; a bare one when the menu has none.
    ShopView& Shop()
    {
        // Call this before the step that should lead to the shop. A second call finds the shop the
        // first one made, so the scene never gets two from here.
        ShopView* shop = Eng().FindObjectOfType<ShopView>();
        if (!shop)
        {
            shop = &Eng().ActiveScene().CreateObject("TestShop").AddComponent<TestShop>();
            // The root is made beside the loadout's own view, under the same parent, and is
            // assigned before Initialize() runs on the shop.
            Transform& canvas = *equipments->viewObject->GetTransform().Parent();
            shop->viewObject = &engine::ui::CreateWidget(canvas, "TestShopRoot").Owner();
            shop->Initialize();
        }
        // Both screens are pointed at the same shop, whichever branch supplied it, so a test can
        // compare the current view with the returned reference.
        equipments->shopView = shop;
        abilities->shopView = shop;
        return *shop;
    }

    // Plain pointers to objects the scene owns; Find() sets them and nothing here deletes them.
    EquipmentsView* equipments = nullptr;
    AbilityView* abilities = nullptr;
    MainView* main = nullptr;
    NewGameView* newGame = nullptr;
    DialogsView* dialogs = nullptr;
};

// Every slot lists its entries in the fixed order: the basic weapons always, the others once
// owned; the owned-list items as themselves or as "Buy" entries; "None" except for the medikit.
TEST_F(LoadoutTest, EachSlotListsWhatFitsItInOrder)
{
    struct Case
    {
        // The slot text only labels failures through SCOPED_TRACE; the type is what picks the
        // button to press.
        const char* slot;
        EquipmentType type;
        std::function<void(PlayerData&)> setup;
        std::vector<std::string> entries;
    };
    // The names are copied: an initializer list's array ends with the full expression.
    auto own = [](std::initializer_list<const char*> weapons)
    {
        return [names = std::vector<std::string>(weapons.begin(), weapons.end())](PlayerData& p)
        {
            for (const std::string& w : names)
                p.GetWeapon(w).Owned = true;
        };
    };
    // Leaves the restored profile as it is, for the cases that look at a new player's lists.
    auto fresh = [](PlayerData&) {};
    // The expected order is the screen's own, not the order of buying: the warhammer is given
    // before the axe and is still listed after it. The MP5K is owned in the second case and
    // expected nowhere in the list.
    const std::vector<Case> cases = {
        {"a new profile's primary weapons (the Rec AR-15 is owned from the start)",
         EquipmentType::PrimaryWeapon,
         fresh,
         {"Colt9mmSMG", "GrenadePistol", "AKS74U", "HuntingRifle", "SG500", "RDB", "RecAR15"}},
        {"primary weapons with the KSG and the MK18 MOD1 bought",
         EquipmentType::PrimaryWeapon,
         own({"KSG", "MK18MOD1", "MP5K"}),
         {"Colt9mmSMG", "GrenadePistol", "AKS74U", "HuntingRifle", "SG500", "RDB", "RecAR15", "MK18MOD1",
          "KSG"}},
        {"secondary weapons", EquipmentType::SecondaryWeapon, fresh, {"M36", "PPK", "BugKillerMK1"}},
        {"secondary weapons with the USP",
         EquipmentType::SecondaryWeapon,
         own({"USP"}),
         {"M36", "PPK", "BugKillerMK1", "USP"}},
        {"melee weapons", EquipmentType::MeleeWeapon, fresh, {"M9Knife"}},
        {"melee weapons with the axe and the warhammer",
         EquipmentType::MeleeWeapon,
         own({"Warhammer", "FireAxe"}),
         {"M9Knife", "FireAxe", "Warhammer"}},
        {"grenades", EquipmentType::Grenade, fresh, {"None", "BuyM67"}},
        {"grenades with the M67 bought",
         EquipmentType::Grenade,
         [](PlayerData& p) { p.equipment.ownedGrenades = {"M67"}; },
         {"None", "M67"}},
        {"utilities",
         EquipmentType::Utility,
         fresh,
         {"None", "BuyFlashbang", "BuyC4", "BuyMobileSentryGun", "BuyClaymore", "BuyTranquilizer",
          "TranquilizerRifle"}},
        {"utilities with the sentry and the claymore",
         EquipmentType::Utility,
         [](PlayerData& p) {
             // The assignment replaces the whole owned list and puts the claymore before the
             // sentry, while the entries are expected the other way round. "Tranquilizer" and
             // "TranquilizerRifle" are separate items, so owning the rifle still leaves the pistol
             // as a "Buy" entry.
             p.equipment.ownedUtilities = {"Claymore", "MobileSentryGun", "TranquilizerRifle"};
         },
         {"None", "BuyFlashbang", "BuyC4", "MobileSentryGun", "Claymore", "BuyTranquilizer",
          "TranquilizerRifle"}},
        {"armors", EquipmentType::Armor, fresh, {"None", "BuyArmorPlate", "BuyBodyArmor", "MilitaryArmor"}},
        {"ammo belts",
         EquipmentType::AmmoBelt,
         fresh,
         {"None", "BuySurvivalAmmoBelt", "BuyPoliceAmmoBelt", "MilitaryAmmoBelt"}},
        {"boots",
         EquipmentType::MobilityBoots,
         fresh,
         {"None", "BuySurvivalBoots", "BuyTacticalBoots", "MilitaryBoots"}},
        {"medikits, which cannot be taken off",
         EquipmentType::Medikit,
         fresh,
         {"SurvivalMedikit", "BuyAdrenalineInjector", "BuyAdvancedMedikit", "MilitaryMedikit"}},
        // An old profile whose owned lists were reset still has the items without a price.
        {"armors of a profile whose owned lists are empty",
         EquipmentType::Armor,
         [](PlayerData& p) { p.equipment.ownedArmors.clear(); },
         {"None", "BuyArmorPlate", "BuyBodyArmor", "MilitaryArmor"}},
        {"medikits of a profile whose owned lists are empty",
         EquipmentType::Medikit,
         [](PlayerData& p) { p.equipment.ownedMedikits.clear(); },
         {"BuySurvivalMedikit", "BuyAdrenalineInjector", "BuyAdvancedMedikit", "MilitaryMedikit"}},
    };
    // Each case starts again from this copy, so weapons or items given in one case do not show up
    // in the lists of the next.
    const PlayerData original = Profile();
    OpenFromMain();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slot);
        Profile() = original;
        c.setup(Profile());
        // This array and the one below run in parallel: index i must name the same slot in both. A
        // new slot has to be added to both at the same place, and the loop's bound of 9 raised
        // with them.
        GameObject* slots[] = {equipments->primary,  equipments->secondary,     equipments->melee,
                               equipments->grenade,  equipments->utility,       equipments->armor,
                               equipments->ammoBelt, equipments->mobilityBoots, equipments->medikit};
        const EquipmentType types[] = {
            EquipmentType::PrimaryWeapon, EquipmentType::SecondaryWeapon, EquipmentType::MeleeWeapon,
            EquipmentType::Grenade,       EquipmentType::Utility,         EquipmentType::Armor,
            EquipmentType::AmmoBelt,      EquipmentType::MobilityBoots,   EquipmentType::Medikit};
        // The types are all different, so exactly one slot is clicked per case. The list is filled
        // on that click, which is why the profile must be set up before it.
        for (int i = 0; i < 9; ++i)
            if (types[i] == c.type)
                Click(SlotButton(slots[i]));
        ASSERT_TRUE(equipments->SelectContentShown());
        Frames(1);
        std::vector<std::string> shown;
        for (GameObject* entry : Entries())
        {
            shown.push_back(entry->Name());
            // The name prefix is the rule for the lock: "BuyM67" must show it and "M67" must not.
            // Both directions are checked by comparing the two booleans.
            const bool buy = entry->Name().starts_with("Buy");
            GameObject* lock = &Part<Image>(entry, "Border/BuyLock")->Owner();
            EXPECT_EQ(lock->ActiveSelf(), buy) << entry->Name();
            EXPECT_EQ(Part<Text>(entry, "Border/Name")->text,
                      EquipmentsView::GetEquipmentName(entry->Name()));
            EXPECT_NE(Part<Image>(entry, "Border/Icon")->sprite, nullptr);
        }
        EXPECT_EQ(shown, c.entries);
        // One step back closes the list and leaves the loadout open, ready for the next case to
        // open another slot.
        equipments->HandleBack();
        EXPECT_FALSE(equipments->SelectContentShown());
    }
}

// The names, prices and descriptions of the items, and the names that are refused.
TEST_F(LoadoutTest, ItemsHaveTheirNamesPricesAndFigures)
{
    // Item ids and language fields do not always match: the id "MobileSentryGun" takes its text
    // from SentryGun, and "SentryGun" as an id is refused below.
    const auto& names = LanguageManager::Data().EquipmentNames;
    EXPECT_EQ(EquipmentsView::GetEquipmentName("MobileSentryGun"), names.SentryGun);
    EXPECT_EQ(EquipmentsView::GetEquipmentName("None"), "None");
    EXPECT_EQ(EquipmentsView::GetEquipmentName("BuyM67"), "Buy M67")
        << "the fixed text, not the grenade's name";
    EXPECT_EQ(EquipmentsView::GetEquipmentName("BuyArmorPlate"), "Buy " + names.ArmorPlate);
    EXPECT_EQ(EquipmentsView::GetEquipmentName("BuyMobileSentryGun"), "Buy " + names.SentryGun);
    EXPECT_EQ(EquipmentsView::GetEquipmentName("Glock17"), names.Glock17);
    // Ids are matched whole and by case: "None" is accepted and "none" is not. The prefix is not
    // simply cut off either, since "M36" is a listed weapon but "BuyM36" is refused, weapons
    // having no "Buy" form.
    for (const char* refused : {"SentryGun", "Medikit", "none", "Buy", "BuyM36", "BuyNone", "Knife"})
    {
        SCOPED_TRACE(refused);
        // The inner catch checks the message and throws again, because EXPECT_THROW must still see
        // the exception leave the statement. If nothing is thrown, the macro itself reports the
        // failure.
        EXPECT_THROW(
            try { EquipmentsView::GetEquipmentName(refused); } catch (const engine::Exception& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Invalid Equipment: ") + refused);
                throw;
            },
            engine::Exception);
    }

    struct Price
    {
        const char* item;
        int cp;
    };
    // Prices are asked for by the bare item id. A caller holding a list entry such as "BuyM67" has
    // to take the prefix off first, as the loop below shows that form being refused.
    for (auto [item, cp] :
         {Price{"M67", 500}, Price{"Flashbang", 1500}, Price{"MobileSentryGun", 1500}, Price{"C4", 2000},
          Price{"Claymore", 2000}, Price{"Tranquilizer", 1000}, Price{"ArmorPlate", 500},
          Price{"BodyArmor", 1000}, Price{"SurvivalAmmoBelt", 500}, Price{"PoliceAmmoBelt", 1000},
          Price{"SurvivalBoots", 750}, Price{"TacticalBoots", 1500}, Price{"SurvivalMedikit", 1000},
          Price{"AdrenalineInjector", 1000}, Price{"AdvancedMedikit", 2000}})
        EXPECT_EQ(EquipmentsView::GetEquipmentCost(item), cp) << item;
    // An item without a price throws instead of costing 0, so it cannot be mistaken for a free
    // purchase.
    for (const char* unpriced : {"MilitaryArmor", "TranquilizerRifle", "BuyM67"})
        EXPECT_THROW(EquipmentsView::GetEquipmentCost(unpriced), engine::Exception) << unpriced;

    // The effect figures: seconds, hit points, and fractions shown as whole percentages.
    struct Description
    {
        const char* item;
        const char* text;
    };
    // Unlike the price, the description accepts the id with and without the prefix and must give
    // the same text for both, since the preview opens for owned and unowned items alike.
    for (auto [item, text] : {
             Description{"Tranquilizer",
                         "Dart pistol. A hit zombie is sedated for 15 s: it moves at a quarter of "
                         "its speed, hits for half damage and takes 50% more damage."},
             Description{"BuyTranquilizer",
                         "Dart pistol. A hit zombie is sedated for 15 s: it moves at a quarter "
                         "of its speed, hits for half damage and takes 50% more damage."},
             Description{"BodyArmor", "Maximum health +30."},
             Description{"SurvivalAmmoBelt", "Reserve ammo +10% for every weapon."},
             Description{"MilitaryAmmoBelt",
                         "Reserve ammo +30% for every weapon. Carry 2 more hand grenades."},
             Description{"SurvivalBoots", "Move speed +5%, stamina +10%, stamina recovery time -10%."},
             Description{"MilitaryBoots", "Move speed +20%, stamina +40%, stamina recovery time -40%."},
             Description{"AdrenalineInjector", "Heals 15 HP. Ready again after 10 s."},
             Description{"MilitaryMedikit", "Heals 100 HP. Ready again after 15 s."},
         })
        EXPECT_EQ(EquipmentsView::GetEquipmentDescription(item), text) << item;
    EXPECT_EQ(EquipmentsView::GetEquipmentDescription("C4"),
              LanguageManager::Data().EquipmentDescriptions.C4);
    // A weapon has a name but no description: it is put on straight from the list and never
    // reaches the preview that would show one.
    EXPECT_THROW(EquipmentsView::GetEquipmentDescription("M36"), engine::Exception);
}

// A weapon and "None" are put on at once; an owned item through its preview. Each choice is in
// the profile file, and the game started again shows it.
TEST_F(LoadoutTest, ChoicesAreSavedAndStillThereAfterARestart)
{
    // Three ways of choosing are followed here: a weapon put on straight from the list, an owned
    // item confirmed in its preview, and "None" taking an item off.
    OpenFromMain();
    Click(SlotButton(equipments->primary));
    ClickEntry("HuntingRifle");
    EXPECT_FALSE(equipments->SelectContentShown()) << "the list closes";
    EXPECT_EQ(equipments->titleText->text, LanguageManager::Data().Menu.Equipments);
    EXPECT_EQ(equipments->m_PrimaryWeaponText->text, LanguageManager::Data().EquipmentNames.HuntingRifle);

    Click(SlotButton(equipments->armor));
    ClickEntry("MilitaryArmor");
    ASSERT_TRUE(equipments->PreviewShown()) << "an owned item opens its preview first";
    EXPECT_EQ(equipments->m_PreviewEquipmentDescription->text, "Maximum health +50.");
    // One button serves both uses of the preview. For an owned item it reads "Equip" in #009AFF;
    // for an item still to buy it shows the price in #00FF05, which the purchase test checks.
    Button* action = equipments->m_PreviewEquipmentPurchaseButton;
    EXPECT_EQ(Label(action), LanguageManager::Data().Menu.Equip);
    EXPECT_EQ(action->colors.normal, TessarokGame::ColorUtil::HexToColor("#009AFF"));
    EXPECT_EQ(Profile().equipment.armor, std::nullopt) << "nothing is put on before the button";
    Click(action);
    EXPECT_FALSE(equipments->PreviewShown());
    EXPECT_FALSE(equipments->SelectContentShown());
    EXPECT_TRUE(equipments->m_ArmorImage->Owner().ActiveSelf());
    EXPECT_FALSE(equipments->m_ArmorEmptyText->Owner().ActiveSelf());

    // A grenade is put on first so that "None" has something to take off. With the slot already
    // empty, the checks below would pass even if the click did nothing.
    Profile().equipment.grenade = "M67";
    Profile().equipment.ownedGrenades = {"M67"};
    Click(SlotButton(equipments->grenade));
    ClickEntry("None");
    EXPECT_EQ(Profile().equipment.grenade, std::nullopt) << "None is stored as no item";
    // An empty slot hides both its picture and its name and shows the separate empty text; a
    // filled one does the reverse, as the armor checks above show.
    EXPECT_FALSE(equipments->m_GrenadeImage->Owner().ActiveSelf());
    EXPECT_FALSE(equipments->m_GrenadeText->Owner().ActiveSelf());
    EXPECT_TRUE(equipments->m_GrenadeEmptyText->Owner().ActiveSelf());
    EXPECT_EQ(equipments->m_GrenadeEmptyText->text, LanguageManager::Data().Equipments.Empty);

    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    // The screens are looked up afresh, since the pointers from before the restart belong to the
    // earlier run.
    Find();
    const Equipment& e = Profile().equipment;
    EXPECT_EQ(e.primaryWeapon, "HuntingRifle");
    EXPECT_EQ(e.armor, "MilitaryArmor");
    // After loading, no item may come back as a missing value or as an empty string; either counts
    // as nothing worn.
    EXPECT_FALSE(e.grenade && !e.grenade->empty());
    OpenFromMain();
    EXPECT_EQ(equipments->m_PrimaryWeaponText->text, LanguageManager::Data().EquipmentNames.HuntingRifle);
    EXPECT_EQ(equipments->m_ArmorText->text, LanguageManager::Data().EquipmentNames.MilitaryArmor);
}

// Buying asks first, takes the cash only when there is enough (exactly enough will do), and
// puts the item on; too little cash offers the shop, whose back leads here again.
TEST_F(LoadoutTest, PurchasesAskFirstAndNeedTheCash)
{
    // The shop has to be in place before the loop, because the last case is led to it for want of
    // cash.
    ShopView& shop = Shop();
    struct Case
    {
        const char* what;
        EquipmentType slot;
        const char* item;
        int cash;
        bool accept;
        // Null means that this case does not compare the question; the dialog's buttons are
        // checked for every case regardless.
        const char* question;
        bool bought;
    };
    // The amounts sit around the limit. 500 for a price of 500 leaves 0 and must succeed, while
    // 1999 for a price of 2000 must fail. The declined case has plenty, so only the answer can
    // stop it.
    const Case cases[] = {
        {"a grenade with exactly its price", EquipmentType::Grenade, "M67", 500, true, "Buy M67 Grenade?",
         true},
        {"the sentry", EquipmentType::Utility, "MobileSentryGun", 1600, true, "Buy Mobile Sentry?", true},
        {"boots, declined", EquipmentType::MobilityBoots, "TacticalBoots", 5000, false, nullptr, false},
        {"a medikit with 1 CP too little", EquipmentType::Medikit, "AdvancedMedikit", 1999, true, nullptr,
         false},
    };
    const PlayerData original = Profile();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Profile() = original;
        Profile().cash = c.cash;
        // Achievements are read from this file, so it is removed for each case. Otherwise the
        // grenade unlocked by the first case would still be counted in the second.
        std::filesystem::remove(m_DataDir / "services" / "achievements.json");
        OpenFromMain();
        GameObject* slot = c.slot == EquipmentType::Grenade         ? equipments->grenade
                           : c.slot == EquipmentType::Utility       ? equipments->utility
                           : c.slot == EquipmentType::MobilityBoots ? equipments->mobilityBoots
                                                                    : equipments->medikit;
        Click(SlotButton(slot));
        // The list entry carries the prefix, while the price and the owned lists use the bare id,
        // so both forms are needed below.
        const std::string entry = std::string("Buy") + c.item;
        ClickEntry(entry);
        ASSERT_TRUE(equipments->PreviewShown());
        Button* action = equipments->m_PreviewEquipmentPurchaseButton;
        EXPECT_EQ(action->colors.normal, TessarokGame::ColorUtil::HexToColor("#00FF05"));
        const int price = EquipmentsView::GetEquipmentCost(c.item);
        // The preview writes the price without a space, as in "Buy (500CP)", and the dialog
        // further down writes "Buy (500 CP)". They are two separate texts and are compared as
        // such.
        EXPECT_EQ(Label(action), "Buy (" + std::to_string(price) + "CP)");
        Click(action);
        if (c.question)
        {
            EXPECT_EQ(dialogs->confirmText->text, c.question);
        }
        EXPECT_EQ(Label(dialogs->confirmOkButton), "Buy (" + std::to_string(price) + " CP)");
        EXPECT_EQ(Label(dialogs->confirmCloseButton), "No");
        Answer(c.accept);

        const auto& owned = c.slot == EquipmentType::Grenade         ? Profile().equipment.ownedGrenades
                            : c.slot == EquipmentType::Utility       ? Profile().equipment.ownedUtilities
                            : c.slot == EquipmentType::MobilityBoots ? Profile().equipment.ownedMobilityBoots
                                                                     : Profile().equipment.ownedMedikits;
        // The owned list and the cash must change together or not at all: the sentry leaves 1600 -
        // 1500 = 100, the declined boots leave 5000, and the medikit leaves 1999 with nothing
        // added.
        const bool has = std::find(owned.begin(), owned.end(), c.item) != owned.end();
        EXPECT_EQ(has, c.bought);
        EXPECT_EQ(Profile().cash, c.bought ? c.cash - price : c.cash);
        if (c.bought)
        {
            EXPECT_FALSE(equipments->PreviewShown());
            EXPECT_FALSE(equipments->SelectContentShown());
            EXPECT_EQ(equipments->cashText->text, "Cash: " + std::to_string(c.cash - price) + " CP");
            // Two frames are run before the achievements file is read, so the unlock is not looked
            // for in the same moment as the purchase.
            Frames(2);
            const auto unlocked = Unlocked();
            EXPECT_EQ(unlocked.count(Achievement("FirstGrenade")),
                      c.slot == EquipmentType::Grenade ? 1u : 0u);
            EXPECT_EQ(unlocked.count(Achievement("FirstMobileSentry")),
                      c.slot == EquipmentType::Utility ? 1u : 0u);
        }
        else if (c.accept)
        {
            // Too little cash: the shop is offered, and its back leads to the loadout.
            ASSERT_TRUE(dialogs->ConfirmActive());
            // The purchase question comes up even when the cash is short; the amount is tested
            // once it is accepted. The same dialog object then carries the shop offer, so its text
            // and button are read again.
            EXPECT_EQ(dialogs->confirmText->text, LanguageManager::Data().Menu.NotEnoughCashShopRedirectAsk);
            EXPECT_EQ(Label(dialogs->confirmOkButton), LanguageManager::Data().Menu.MoveToShop);
            Answer(true);
            EXPECT_EQ(ViewManager::CurrentView(), &shop);
            EXPECT_EQ(shop.DestinationView(), equipments);
        }
        // Clears whatever dialog a case has left behind before the next one opens the loadout.
        DialogsView::CloseAll();
    }
    // Bought with all the cash and put on: both are in the file.
    Profile() = original;
    // Exactly the price again, so that after the restart a cash of 0 shows the payment was saved
    // along with the item.
    Profile().cash = 500;
    OpenFromMain();
    Click(SlotButton(equipments->grenade));
    ClickEntry("BuyM67");
    Click(equipments->m_PreviewEquipmentPurchaseButton);
    Answer(true);
    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    EXPECT_EQ(Profile().cash, 0);
    EXPECT_EQ(Profile().equipment.grenade, "M67");
    EXPECT_EQ(Profile().equipment.ownedGrenades, std::vector<std::string>{"M67"});
}

// The back button and the back key close the preview, then the list, then return to the screen
// that opened the loadout; the next button shows in the new-game flow only and leads on.
TEST_F(LoadoutTest, BackClosesTheInnermostFirstAndReturnsWhereTheLoadoutWasOpened)
{
    // Five digits, so that the label must group the thousands: 12345 is shown as "12,345".
    Profile().cash = 12345;
    OpenFromMain();
    EXPECT_EQ(ViewManager::CurrentView(), equipments);
    EXPECT_EQ(equipments->cashText->text, "Cash: 12,345 CP");
    EXPECT_FALSE(equipments->nextButton->Owner().ActiveSelf());
    Click(SlotButton(equipments->utility));
    EXPECT_EQ(equipments->titleText->text, LanguageManager::Data().Equipments.Utility);
    ClickEntry("TranquilizerRifle");
    ASSERT_TRUE(equipments->PreviewShown());
    // Each press undoes one level only: this one closes the preview and leaves the list open. The
    // button then closes the list, and a second press leaves the screen, so the key and the button
    // follow the same order.
    equipments->OnEscaped();
    EXPECT_FALSE(equipments->PreviewShown());
    EXPECT_TRUE(equipments->SelectContentShown());
    Click(equipments->backButton);
    EXPECT_FALSE(equipments->SelectContentShown());
    EXPECT_EQ(equipments->titleText->text, LanguageManager::Data().Menu.Equipments);
    EXPECT_EQ(ViewManager::CurrentView(), equipments);
    Click(equipments->backButton);
    EXPECT_EQ(ViewManager::CurrentView(), main);

    OpenFromNewGame();
    EXPECT_EQ(ViewManager::CurrentView(), equipments);
    EXPECT_TRUE(equipments->nextButton->Owner().ActiveSelf());
    EXPECT_EQ(Label(equipments->nextButton), LanguageManager::Data().Menu.Abilities + " >>");
    Click(equipments->nextButton);
    EXPECT_EQ(ViewManager::CurrentView(), abilities);
    Click(abilities->m_BackButton);
    EXPECT_EQ(ViewManager::CurrentView(), equipments);
    // The abilities screen is no longer the current one here. Its back key must not move the
    // player off the loadout.
    abilities->OnEscaped();
    EXPECT_EQ(ViewManager::CurrentView(), equipments);
    equipments->OnEscaped();
    EXPECT_EQ(ViewManager::CurrentView(), newGame);

    // Opening the loadout through the view manager, with the remembered screen cleared, covers the
    // case where no opener is known.
    equipments->m_PreivousView = nullptr;
    ViewManager::SwitchView(*equipments);
    Frames(2);
    equipments->HandleBack();
    EXPECT_EQ(ViewManager::CurrentView(), newGame) << "with no screen set, back leads to the new game";
}

// The six abilities at their prices: bought once each with cash (the cash tested first), the
// buy button hidden once bought, the sixth one unlocking the achievement.
TEST_F(LoadoutTest, AbilitiesAreBoughtOnceEachWithCash)
{
    struct Row
    {
        Ability ability;
        int cp;
        const char* title;
    };
    const Row table[] = {{Ability::ExtraAmmo, 5, "Extra Ammo"},    {Ability::BackupPlan, 10, "Backup Plan"},
                         {Ability::Sportsman, 10, "Sportsman"},    {Ability::Grenadier, 15, "Grenade Pouch"},
                         {Ability::ArmsDealer, 15, "Arms Dealer"}, {Ability::Veteran, 30, "Veteran"}};
    for (auto [ability, cp, title] : table)
    {
        EXPECT_EQ(AbilityView::GetAbilityCost(ability), cp);
        EXPECT_EQ(AbilityView::GetAbilityTitle(ability), title);
        EXPECT_NE(abilities->GetAbilityIconSprite(ability), nullptr);
    }
    // A value outside the six abilities throws instead of yielding some price.
    EXPECT_THROW(AbilityView::GetAbilityCost(static_cast<Ability>(6)), engine::Exception);

    ShopView& shop = Shop();
    // 14 is enough for Extra Ammo at 5, which leaves 9, and one short of the Grenade Pouch at 15.
    // One amount thus covers both a purchase and a refusal.
    Profile().cash = 14;
    Profile().abilities.clear();
    OpenFromNewGame();
    Click(equipments->nextButton);
    Frames(2);
    // Three rows of two, in table order, each with its icon, texts and price.
    ASSERT_EQ(abilities->m_AbilityList->ChildCount(), 3);
    // The rows are flattened so that an item's index equals its place in the table: row 1, second
    // column is index 3, the Grenade Pouch. The buy(3) and buy(0) clicks below rely on this order.
    std::vector<GameObject*> items;
    for (Transform* row : abilities->m_AbilityList->Children())
        for (Transform* item : row->Children())
            items.push_back(&item->Owner());
    ASSERT_EQ(items.size(), 6u);
    auto buy = [&](int n) { return Part<Button>(items[n], "Background/BuyButton"); };
    for (int n = 0; n < 6; ++n)
    {
        EXPECT_EQ(Part<Text>(items[n], "Background/Title")->text, table[n].title);
        EXPECT_EQ(Label(buy(n)), "Buy (" + std::to_string(table[n].cp) + " CP)");
        EXPECT_EQ(Part<Text>(items[n], "Background/Owned/Text")->text, "Owned!");
        EXPECT_TRUE(buy(n)->Owner().ActiveSelf());
        EXPECT_EQ(Part<Image>(items[n], "Background/Icon")->sprite,
                  abilities->GetAbilityIconSprite(table[n].ability));
    }
    EXPECT_EQ(abilities->m_CashText->text, "Cash: 14 CP");

    // 14 CP: the Grenade Pouch is out of reach, and the shop is offered.
    Click(buy(3));
    ASSERT_TRUE(dialogs->ConfirmActive());
    EXPECT_EQ(dialogs->confirmText->text, LanguageManager::Data().Menu.NotEnoughCashShopRedirectAsk);
    // Declining the offer must leave both the cash and the abilities as they were.
    Answer(false);
    EXPECT_EQ(Profile().cash, 14);
    EXPECT_FALSE(Profile().HasAbility(Ability::Grenadier));

    Click(buy(0));
    EXPECT_EQ(Profile().cash, 9);
    EXPECT_TRUE(Profile().HasAbility(Ability::ExtraAmmo));
    EXPECT_FALSE(buy(0)->Owner().ActiveSelf());
    EXPECT_EQ(abilities->m_CashText->text, "Cash: 9 CP");
    // The buy button is hidden by now, so the purchase is called directly. The 9 CP left pass the
    // cash test for a price of 5, and ownership alone stops a second payment.
    abilities->Purchase(Ability::ExtraAmmo);
    EXPECT_EQ(Profile().abilities.size(), 1u) << "held once";
    EXPECT_EQ(Profile().cash, 9);

    // The cash is tested before ownership: short of cash, even a held one offers the shop, whose
    // back leads here again, to a list rebuilt with the new cash.
    Profile().cash = 2;
    abilities->Purchase(Ability::ExtraAmmo);
    ASSERT_TRUE(dialogs->ConfirmActive());
    Answer(true);
    EXPECT_EQ(ViewManager::CurrentView(), &shop);
    ASSERT_EQ(shop.DestinationView(), abilities);
    Profile().cash = 100;
    // The switch is made by hand to the destination the shop was given, in place of pressing a
    // button on the bare shop.
    ViewManager::SwitchView(*shop.DestinationView());
    Frames(3);
    EXPECT_EQ(abilities->m_CashText->text, "Cash: 100 CP");

    // Five held: no achievement; the sixth unlocks it.
    std::filesystem::remove(m_DataDir / "services" / "achievements.json");
    // With Extra Ammo already held, these four make five. They cost 10 + 10 + 15 + 15 = 50 of the
    // 100, and Veteran takes 30 more, which leaves the 20 checked after the restart.
    for (Ability a : {Ability::BackupPlan, Ability::Sportsman, Ability::Grenadier, Ability::ArmsDealer})
        abilities->Purchase(a);
    Frames(2);
    EXPECT_EQ(Unlocked().count(Achievement("AbilityHoarder")), 0u);
    abilities->Purchase(Ability::Veteran);
    Frames(2);
    EXPECT_EQ(Unlocked().count(Achievement("AbilityHoarder")), 1u);
    EXPECT_EQ(Profile().cash, 100 - 10 - 10 - 15 - 15 - 30);

    // Only the profile is read from here on, so the screens are not looked up again.
    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    EXPECT_EQ(Profile().abilities.size(), 6u) << "saved with each purchase";
    EXPECT_EQ(Profile().cash, 20);
}

// The scene follows the new-game choice; Sandbox and unknown maps start nothing.
TEST_F(LoadoutTest, TheMatchSceneIsNamedAfterTheModeAndTheMap)
{
    struct Case
    {
        Mode mode;
        Map map;
        const char* scene;
    };
    // A scene name is the mode's prefix, an underscore and the map's name: Offense on Labs gives
    // "of" + "_" + "labs". The names must match exactly, since this string is what gets loaded.
    for (auto [mode, map, scene] :
         {Case{Mode::Offense, Map::Labs, "of_labs"}, Case{Mode::Survival, Map::Island, "sv_island"},
          Case{Mode::Defense, Map::Urban, "df_urban"}, Case{Mode::Survival, Map::Proto, "sv_proto"},
          Case{Mode::Offense, Map::Island, "of_island"}, Case{Mode::Defense, Map::Labs, "df_labs"}})
        EXPECT_EQ(AbilityView::GetGameModePrefix(mode) + "_" + AbilityView::GetMapName(map), scene);

    // The mode is a global shared with the menu screens, so it is set back to Survival once the
    // refused start has been checked.
    GlobalData::Mode = Mode::Sandbox;
    ViewManager::SwitchView(*abilities);
    Frames(2);
    // Caught by hand to compare the message. The exception passes through the button's click
    // handlers up to the test, and a start that goes through without one is reported as a failure.
    try
    {
        Click(abilities->m_PlayButton);
        ADD_FAILURE() << "Sandbox started";
    }
    catch (const engine::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Unknown game mode selected.");
    }
    // A valid start leaves the menu about a second after the click. Waiting 1.5 seconds would
    // therefore show a load that was begun in spite of the exception.
    Seconds(1.5);
    EXPECT_EQ(ActiveScene(), "Main") << "nothing starts";
    // The refusal has to come before a scene name is stored, so that nothing is left for a later
    // load to pick up.
    EXPECT_TRUE(abilities->m_MapToLoad.empty());
    GlobalData::Mode = Mode::Survival;
    try
    {
        AbilityView::GetMapName(static_cast<Map>(7));
        ADD_FAILURE();
    }
    catch (const engine::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Unknown map selected.");
    }
}

// Offense on the labs chosen on the new-game screen: the start loads "of_labs" through the
// loading scene a second after the fade begins.
TEST_F(LoadoutTest, StartLoadsTheChosenSceneThroughTheLoadingScene)
{
    OpenFromNewGame();
    // The clicks count from Survival and Island, the choices a fresh menu starts with according to
    // the next test. The assertions below catch a change in the selectors' order before it can
    // confuse the rest.
    newGame->gameMode->OnRightClicked();
    newGame->gameMode->OnRightClicked();
    newGame->map->OnLeftClicked();
    ASSERT_EQ(GlobalData::Mode, Mode::Offense);
    ASSERT_EQ(GlobalData::Map, Map::Labs);
    // The loadout step is left out on purpose of the check: the scene depends only on the mode and
    // the map chosen above.
    ViewManager::SwitchView(*abilities);
    Frames(2);
    Click(abilities->m_PlayButton);
    EXPECT_EQ(abilities->m_MapToLoad, "of_labs");
    // The two waits bracket the delay: after 0.9 seconds the menu must still be there, and after
    // 0.9 + 0.3 = 1.2 it must be gone.
    Seconds(0.9);
    EXPECT_EQ(ActiveScene(), "Main") << "the menu fades first";
    Seconds(0.3);
    EXPECT_EQ(ActiveScene(), "SceneLoader");
    // The loading scene gets the name through this static member, which outlives the menu scene
    // that set it.
    EXPECT_EQ(AsyncSceneLoader::MapToLoad, "of_labs");
}

// The island match started from the menu carries what was chosen: the weapons and the items of
// the loadout, and the ability bought, used up at the start.
TEST_F(LoadoutTest, TheMatchStartsWithWhatWasChosen)
{
    // Enough for the claymore at 2000 and Veteran at 30. The abilities are cleared so that Veteran
    // is really bought in this test and not already held.
    Profile().cash = 5000;
    Profile().abilities.clear();
    OpenFromNewGame();
    ASSERT_EQ(GlobalData::Mode, Mode::Survival);
    ASSERT_EQ(GlobalData::Map, Map::Island);
    Click(SlotButton(equipments->primary));
    ClickEntry("HuntingRifle");
    Click(SlotButton(equipments->secondary));
    ClickEntry("PPK");
    Click(SlotButton(equipments->utility));
    ClickEntry("BuyClaymore");
    // Accepting the purchase also puts the claymore on, so there is no separate step to equip it;
    // the assertion below confirms that.
    Click(equipments->m_PreviewEquipmentPurchaseButton);
    Answer(true);
    ASSERT_EQ(Profile().equipment.utility, "Claymore");
    Click(equipments->nextButton);
    Frames(2);
    abilities->Purchase(Ability::Veteran);
    Click(abilities->m_PlayButton);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "sv_island"; }, 15));
    // The scene being active does not mean its managers are ready. The pointer is tested before
    // the flag because there may be no instance yet, and only after this wait is it dereferenced.
    ASSERT_TRUE(
        RunUntil([] { return WeaponManager::Instance() && WeaponManager::Instance()->Initialized(); }));
    WeaponManager& weapons = *WeaponManager::Instance();
    ASSERT_NE(weapons.PrimaryWeaponBase(), nullptr);
    EXPECT_EQ(weapons.PrimaryWeaponBase()->WeaponName(), "HuntingRifle");
    ASSERT_NE(weapons.SecondaryWeaponBase(), nullptr);
    EXPECT_EQ(weapons.SecondaryWeaponBase()->WeaponName(), "PPK");
    // Waits until the match holds the ability itself. The profile is checked only afterwards,
    // because it gives the ability up at the start and could no longer tell whether the match
    // received it.
    ASSERT_TRUE(
        RunUntil([] { return GameManager::Instance() && GameManager::Instance()->HasVeteranAbility(); }));
    EXPECT_EQ(GameManager::Instance()->Utility(), "Claymore");
    EXPECT_FALSE(Profile().HasAbility(Ability::Veteran)) << "used up by this match";
}

// The screen's texts follow the language at once, the slot captions and labels included.
TEST_F(LoadoutTest, TheTextsFollowTheLanguage)
{
    OpenFromNewGame();
    // The language changes while the loadout is open, and the screen is not opened again, so the
    // texts must be replaced in place.
    LanguageManager::SetLanguage(Language::Korean);
    Frames(1);
    const LanguageScheme& korean = LanguageManager::Data();
    // A literal is compared here because the checks below use the current language data itself.
    // Had the switch failed, they would compare English with English and still pass.
    ASSERT_EQ(korean.Equipments.Primary, "주무기");
    EXPECT_EQ(equipments->primary->GetComponentInChildren<Text>(true)->text, korean.Equipments.Primary);
    EXPECT_EQ(equipments->medikit->GetComponentInChildren<Text>(true)->text, korean.Equipments.Medikit);
    EXPECT_EQ(equipments->m_ArmorEmptyText->text, korean.Equipments.Empty);
    EXPECT_EQ(Label(equipments->nextButton), korean.Menu.Abilities + " >>");
    EXPECT_EQ(Label(equipments->backButton), korean.Menu.Back);
    EXPECT_EQ(equipments->titleText->text, korean.Menu.Equipments);
    EXPECT_EQ(equipments->m_PrimaryWeaponText->text, korean.EquipmentNames.Colt9mmSMG);
    // The abilities screen is not open at this point, yet its texts must have changed as well,
    // ready for when it is shown.
    EXPECT_EQ(Label(abilities->m_PlayButton), korean.Menu.Start + " >>");
    EXPECT_EQ(abilities->m_TitleText->text, korean.Menu.Abilities);
    // Back to English, the language in which the literal texts elsewhere in these tests are
    // written.
    LanguageManager::SetLanguage(Language::English);
}

// A profile from before the melee slot existed opens the loadout with that slot shown empty,
// rather than stopping the screen.
TEST_F(LoadoutTest, AnEmptyWeaponSlotOfAnOldProfileShowsAsNone)
{
    Profile().equipment.meleeWeapon.reset();
    // Only the difference counts, so errors logged before the loadout opens do not fail this test.
    const int errors = engine::Log::ErrorCount();
    OpenFromMain();
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
    // The melee slot shows the name for "None" here, unlike the grenade slot, which has a separate
    // empty text.
    EXPECT_EQ(equipments->m_MeleeWeaponText->text, LanguageManager::Data().EquipmentNames.None);
    EXPECT_EQ(equipments->m_PrimaryWeaponText->text, LanguageManager::Data().EquipmentNames.Colt9mmSMG);
    Click(SlotButton(equipments->melee));
    // The knife is a basic weapon and is listed without being bought, so even such a profile can
    // fill the slot again.
    ClickEntry("M9Knife");
    EXPECT_EQ(Profile().equipment.meleeWeapon, "M9Knife");
}

// Every list and every preview, in both languages at 4:3, 16:9 and 21:9: nothing off screen, no
// text outside its box, no button on another (the list's cards scroll under its clipping).
TEST_F(LoadoutTest, EveryListAndPreviewFitsEveryWindowInBothLanguages)
{
    // Looks at the ancestors only: a widget that clips its own children is not itself treated as
    // clipped.
    auto clipped = [](const engine::ui::Widget& w)
    {
        for (const engine::ui::Widget* p = w.ParentWidget(); p; p = p->ParentWidget())
            if (p->clipChildren)
                return true;
        return false;
    };
    auto shown = [](const engine::Component& c) { return c.Enabled() && c.Owner().ActiveInHierarchy(); };
    // Faults are gathered and reported together at the end, so one run shows every screen and size
    // that fails, not just the first.
    std::vector<std::string> faults;
    int measured = 0; // texts laid out with real glyphs
    // Measures the visible widgets below one root. Those of other screens and of covered layers
    // are left out, as they may share the same space without ever being seen together.
    auto check = [&](const std::string& where, GameObject& root)
    {
        const glm::vec2 screen = engine::Input::ScreenSize();
        std::vector<Button*> buttons;
        for (auto* w : Eng().FindObjectsOfType<engine::ui::Widget>())
        {
            if (!shown(*w) || !w->GetTransform().IsChildOf(root.GetTransform()))
                continue;
            const engine::Rect r = w->ScreenRect();
            // Two pixels of slack absorb rounding: on a 1024 wide window a right edge at 1026
            // passes and one at 1027 is a fault. Scrolled content may lie outside and is not
            // tested here.
            if (!clipped(*w) &&
                (r.min.x < -2 || r.min.y < -2 || r.max.x > screen.x + 2 || r.max.y > screen.y + 2))
                faults.push_back(where + ": " + w->Owner().Name() + " leaves the screen");
            // Texts are measured even inside a clipping parent, because a card's text has to fit
            // its box wherever the card is scrolled to.
            if (auto* text = dynamic_cast<Text*>(w); text && !text->text.empty())
            {
                const glm::vec2 size = text->Layout().size;
                // Adds 1 for a text with real width and 0 otherwise. Texts that measure as zero
                // would fit any box, so the total is checked at the end.
                measured += size.x > 0;
                if (size.x > r.Width() + 2 || size.y > r.Height() + 2)
                    faults.push_back(where + ": \"" + text->text + "\" overflows its box");
            }
            // Buttons under a clipping parent are left out, since cards scrolled out of sight can
            // lie behind other buttons without being visible there.
            if (auto* button = dynamic_cast<Button*>(w); button && !clipped(*button))
                buttons.push_back(button);
        }
        // Each pair is compared once. The shared area must exceed two pixels both ways, so buttons
        // that touch along an edge, or overlap in a strip one pixel high, are accepted.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
            {
                const engine::Rect o = buttons[i]->ScreenRect().Intersect(buttons[j]->ScreenRect());
                if (o.Width() > 2 && o.Height() > 2)
                    faults.push_back(where + ": " + buttons[i]->Owner().Name() + " lies on " +
                                     buttons[j]->Owner().Name());
            }
    };
    // One ability is held so that the abilities screen is measured with an owned card and buy
    // buttons side by side.
    Profile().abilities = {Ability::BackupPlan};
    for (Language language : {Language::English, Language::Korean})
    {
        LanguageManager::SetLanguage(language);
        for (glm::vec2 size : {glm::vec2(1024, 768), glm::vec2(1280, 720), glm::vec2(2560, 1080)})
        {
            // The resize is only queued here; the frames run while the loadout is being opened
            // take it in before anything is measured.
            engine::Input::Push(engine::InputEvent::Resize(size));
            const std::string at =
                fmt::format("{} {}x{}", language == Language::Korean ? "ko" : "en", size.x, size.y);
            OpenFromNewGame();
            check(at + " slots", *equipments->viewObject);
            for (GameObject* slot : {equipments->primary, equipments->secondary, equipments->melee,
                                     equipments->grenade, equipments->utility, equipments->armor,
                                     equipments->ammoBelt, equipments->mobilityBoots, equipments->medikit})
            {
                Click(SlotButton(slot));
                Frames(2);
                // The list covers the slots, and the preview the list: each is checked alone.
                check(at + " " + slot->Name() + " list", *equipments->selectContent);
                for (GameObject* entry : Entries())
                {
                    // Previews are opened for the entries still to buy; weapons, "None" and items
                    // already owned are passed over. The entry's full name is handed on, prefix
                    // included.
                    if (entry->Name() == "None" || !entry->Name().starts_with("Buy"))
                        continue;
                    equipments->ShowPreview(entry->Name());
                    Frames(2);
                    check(at + " " + entry->Name() + " preview", *equipments->m_Preview);
                    // This closes the preview only, so the list is still open for the next entry.
                    // The call after the loop closes the list and brings the slots back for the
                    // next click.
                    equipments->HandleBack();
                }
                equipments->HandleBack();
            }
            Click(equipments->nextButton);
            Frames(3);
            check(at + " abilities", *abilities->viewObject);
        }
    }
    LanguageManager::SetLanguage(Language::English);
    // Guards against an empty pass: without usable glyphs every text would measure zero and no
    // overflow could be found.
    EXPECT_GT(measured, 500);
    for (const auto& fault : faults)
        ADD_FAILURE() << fault;
}
