/*
 * Plays the shop of a match from the player's look to the finished purchase. Turning the eye to a
 * stand makes its shop current; using it then buys ammunition, opens the buy menu on the stand's
 * page, or builds or refills a sentry. A menu purchase goes from the selected item through the
 * refusals to the points, weapon slots and grenade counts. The scene has to be started before
 * points, stands or cards are touched, and profile changes come before that start. The catalogue
 * tests need no scene and read the shop file directly.
 */
#include "MatchSceneFixture.h"
#include "support/LogCapture.h"

#include "foundation/PoolManager.h"
#include "match/ShopBase.h"
#include "match/ShopCatalogue.h"
#include "match/ShopDetector.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Toggle.h"
#include "scenes/SentryTemplates.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/SentryGun.h"
#include "weapons/WeaponType.h"

#include <filesystem>

namespace
{
// The name has to match both the key in the weapon manager's map and the item on the buy card,
// since a purchase goes by name.
class TestSMG : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Colt9mmSMG"; }
};

class TestKnife : public WeaponBase
{
public:
    // Marks the weapon as melee, which puts it in the melee slot and lets the melee boosts apply
    // while it is held.
    TestKnife() { weaponType = TessarokGame::Weapon::WeaponType::Melee; }
    std::string_view WeaponName() const override { return "M9Knife"; }
};
} // namespace

/// The match scene with a shop stand in front of the player's eye, a second gun and a knife
/// for the weapon manager, and the buy menu listing the pistol, the SMG, the grenade and the
/// flashbang.
class ShopTest : public MatchSceneTest
{
protected:
    void TearDown() override
    {
        // Tests fill these hooks with lambdas that hold references to their own local counters.
        // They are cleared first, so that nothing in the base tear-down can call into locals that
        // are gone.
        MatchHooks::grenadesHave = nullptr;
        MatchHooks::setGrenadesHave = nullptr;
        MatchHooks::flashbangsHave = nullptr;
        MatchHooks::setFlashbangsHave = nullptr;
        MatchSceneTest::TearDown();
    }

    // Loads the scene with the given guns equipped. The equipment is written while the scene is
    // being built, before the match starts and hands the weapons out. An empty secondary leaves
    // whatever the profile already holds.
    void StartShop(const std::string& primary = "M36", const std::string& secondary = "")
    {
        // The two names are captured by value because the registered builder can outlive this
        // call.
        Eng().RegisterScene("sv_island",
                            [this, primary, secondary](engine::Scene& scene)
                            {
                                Build(scene);
                                AddExtras(scene);
                                Profile().equipment.primaryWeapon = primary;
                                if (!secondary.empty())
                                    Profile().equipment.secondaryWeapon = secondary;
                                Profile().equipment.meleeWeapon = "M9Knife";
                            });
        Eng().LoadScene("sv_island");
        Frames(2);
        OthersReady();
        ASSERT_TRUE(match->Started());
        // Fetched only after the load, since the counter is a component of a running scene.
        points = PointSystem::Instance();
    }

    // Relies on Build having run, as it uses the weapon manager, the pistol and the player. The
    // equipment names must be in the weapon map by the time the match starts.
    void AddExtras(engine::Scene& scene)
    {
        engine::Transform& armory = weapons->GetTransform();
        auto add = [&](WeaponBase& gun, const char* name)
        {
            gun.Owner().SetActive(false);
            weapons->weapons[name] = &gun.Owner();
        };
        smg = &scene.CreateObject("Colt9mmSMG", &armory).AddComponent<TestSMG>();
        add(*smg, "Colt9mmSMG");
        knife = &scene.CreateObject("M9Knife", &armory).AddComponent<TestKnife>();
        add(*knife, "M9Knife");
        // The casts give the list a single element type; without them the two different pointer
        // types would not form one list.
        for (WeaponBase* gun : {static_cast<WeaponBase*>(pistol), static_cast<WeaponBase*>(smg)})
        {
            // Fixed figures for both guns, so the sums in the tests do not depend on the weapons'
            // own defaults: at most 40 bullets, in clips of 10.
            gun->ammoPerClip = 10;
            gun->maxAmmo = 40;
        }
        auto& eye = scene.CreateObject("Eye", &player->GetTransform());
        // The eye and both stands share the height 1.6, so a level look meets them. Each box is
        // 0.4 deep and centred 1.2 away, which puts its near face 1 unit from the eye.
        eye.GetTransform().SetPosition({0, 1.6f, 0});
        detector = &player->Owner().AddComponent<ShopDetector>();
        detector->shootPoint = &eye.GetTransform();
        crate = &Stand(scene, "Crate", {0, 1.6f, 1.2f});
        crate->AddComponent<AmmoShop>();
        locker = &Stand(scene, "Locker", {0, 1.6f, -1.2f});
        locker->AddComponent<SMGShop>();
        AddBuyMenuEntries(hud, {"M36", "Colt9mmSMG", "M67", "Flashbang"});
    }

    // Gives the stand the Shop layer and a box collider for the eye's ray to meet. The caller adds
    // the shop component that decides what is offered there.
    engine::GameObject& Stand(engine::Scene& scene, const char* name, glm::vec3 at)
    {
        auto& stand = scene.CreateObject(name);
        stand.SetLayer(engine::LayerMask::NameToLayer("Shop"));
        stand.GetTransform().SetPosition(at);
        stand.AddComponent<engine::BoxCollider>().size = {1, 1, 0.4f};
        return stand;
    }

    /// Turns the eye to +Z (the crate), -Z (the locker) or sideways (nothing) for a frame.
    void Look(glm::vec3 direction)
    {
        // The direction must not be zero, which cannot be normalised, nor straight up or down,
        // where the look rotation has no sideways axis. The frame afterwards lets the detector
        // notice the new view.
        engine::Transform& eye = *detector->shootPoint;
        eye.SetRotation(glm::quatLookAtLH(glm::normalize(direction), {0, 1, 0}));
        Frames(1);
    }

    // Goes straight to the match's handler, so it acts on the current shop without needing the
    // on-screen button.
    void Use() { match->HandleInteractShop(); }
    std::string Info() const { return hud.hud->infoText->text; }
    std::string BuyError() const
    {
        return hud.hud->buyMenuErrorText->GetComponentInChildren<engine::ui::Text>(true)->text;
    }
    std::string PurchaseLabel() const
    {
        return hud.hud->purchaseButton->Owner().GetComponentInChildren<engine::ui::Text>(true)->text;
    }
    // Finds a card by its item name under its page's toggle group. The result of the search is
    // used unchecked, so the item must be among the entries AddExtras put in the menu, and on the
    // page given.
    engine::ui::Toggle& Card(ShopType page, const std::string& item)
    {
        auto& entries = hud.hud->toggleGroups.at(page)->Owner().GetTransform();
        return *entries.Find(item)->Owner().GetComponent<engine::ui::Toggle>();
    }

    TestSMG* smg = nullptr;
    TestKnife* knife = nullptr;
    ShopDetector* detector = nullptr;
    engine::GameObject* crate = nullptr;
    engine::GameObject* locker = nullptr;
    PointSystem* points = nullptr;
};

TEST_F(ShopTest, AmmunitionIsChargedByTheOffersReckoning)
{
    // Without skills: the figures of a plain bullet price.
    struct Case
    {
        float perBullet;
        int missing, points;
        int boughtBullets, charged;
    };
    // With 7 points at 2 each, three bullets fit for 6 and one point stays. Three bullets at 0.3
    // come to 0.9, which would cut to nothing without the least charge. In the last row 100 points
    // still buy no more than the 10 bullets missing.
    const Case cases[] = {
        {2, 10, 7, 3, 6},    // as many as the points pay for
        {0.3f, 3, 50, 3, 1}, // the least charge is one point
        {1, 10, 100, 10, 10},
    };
    StartShop();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.perBullet);
        // Refills the pistol first, so that only this row's missing bullets are on offer.
        pistol->ResetAmmo();
        pistol->ammoCostPerBullet = c.perBullet;
        pistol->bulletsLeft -= c.missing;
        points->SetPoints(c.points);
        match->BuyAmmo();
        EXPECT_EQ(pistol->GetUsedAmmo(), c.missing - c.boughtBullets);
        EXPECT_EQ(points->Points(), c.points - c.charged);
    }
    pistol->ResetAmmo();
    pistol->ammoCostPerBullet = 2;
    pistol->bulletsLeft -= 10;
    // One point does not pay for a single bullet at 2, so the purchase is refused whole: message
    // shown, point kept, all ten bullets still missing.
    points->SetPoints(1);
    match->BuyAmmo();
    EXPECT_EQ(Info(), "Not enough points!");
    EXPECT_EQ(points->Points(), 1);
    EXPECT_EQ(pistol->GetUsedAmmo(), 10);
}

TEST_F(ShopTest, WithTradingSkillsAndTheArmsDealerAFullRefillCostsWhatWasOffered)
{
    // 30 missing at 1 point: less 5 x 4 % for trading gives 24, less 20 % for the arms dealer 19.
    Profile().GetActiveSkillGroup().TradingSkills = 5;
    Profile().abilities.push_back(Ability::ArmsDealer);
    StartShop();
    ASSERT_TRUE(match->HasArmsDealerAbility());
    pistol->bulletsLeft -= 30;
    // 30 x 0.8 = 24, and 24 x 0.8 = 19.2, cut to 19. The label below must show this same figure,
    // and the purchase must charge it.
    EXPECT_EQ(pistol->GetAmmoCost(), 19);
    Look({0, 0, 1});
    EXPECT_EQ(hud.hud->interactionText->text, "Buy ammo (19 pts)");
    points->SetPoints(100);
    Use();
    EXPECT_EQ(points->Points(), 81);
    EXPECT_EQ(pistol->GetUsedAmmo(), 0);

    // Short of points the same reckoning: 17 bullets cost trunc(17 x 0.8 x 0.8) = 10.
    pistol->bulletsLeft -= 30;
    // 17 bullets come to 10.88, cut to 10, which the points just cover. An eighteenth would make
    // 11.52, cut to 11, one point too many.
    points->SetPoints(10);
    Use();
    EXPECT_EQ(pistol->GetUsedAmmo(), 30 - 17);
    EXPECT_EQ(points->Points(), 0);
}

TEST_F(ShopTest, TheDetectorMakesTheShopInFrontCurrentAndLookingAwayClearsIt)
{
    StartShop();
    Look({0, 0, -1});
    EXPECT_EQ(match->CurrentShop(), locker->GetComponent<ShopBase>());
    EXPECT_EQ(match->CurrentShopType(), ShopType::SMG);
    EXPECT_EQ(detector->HitShop(), locker->GetComponent<ShopBase>());
    EXPECT_TRUE(hud.hud->interactionButton->ActiveSelf());
    EXPECT_EQ(hud.hud->interactionText->text, "Buy SMGs");

    // Sideways there is no stand, so the shop, the hit and the button all have to go, not just the
    // label.
    Look({1, 0, 0});
    EXPECT_EQ(match->CurrentShop(), nullptr);
    EXPECT_EQ(detector->HitShop(), nullptr);
    EXPECT_FALSE(hud.hud->interactionButton->ActiveSelf());

    // A full weapon at the crate, just after the locker: the use input acts on the crate.
    Look({0, 0, -1});
    // There is no empty look between the two stands, so the crate has to replace the locker
    // directly, with nothing of the locker left to open a menu.
    Look({0, 0, 1});
    EXPECT_EQ(hud.hud->interactionText->text, "Ammo full");
    EXPECT_EQ(match->CurrentShopType(), ShopType::Ammo);
    Use();
    EXPECT_FALSE(hud.hud->ShopOpened());
    EXPECT_EQ(Info(), "Ammo full");

    // One bullet short turns the offer from full to a price. The frame is needed because the label
    // is brought up to date as the game runs, not by the change to the gun.
    pistol->bulletsLeft -= 1;
    Frames(1);
    EXPECT_EQ(hud.hud->interactionText->text, "Buy ammo (1 pts)");

    // The locker opens the menu on its page, slowing the game.
    Look({0, 0, -1});
    Use();
    EXPECT_TRUE(hud.hud->ShopOpened());
    EXPECT_EQ(hud.hud->buyMenuCategoryText->text, "SMGs");
    EXPECT_TRUE(hud.hud->buyMenuPages.at(ShopType::SMG)->ActiveSelf());
    EXPECT_FALSE(hud.hud->buyMenuPages.at(ShopType::Handgun)->ActiveSelf());
    // Opening a page selects nothing, so the button asks for a choice first.
    EXPECT_EQ(PurchaseLabel(), "Pick an item");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
}

TEST_F(ShopTest, ACardSelectsItsItemAndClosingTheMenuSwitchesEveryCardOff)
{
    StartShop();
    Look({0, 0, -1});
    Use();
    // Switching the toggle on is what selects the item; the test never calls SetItem itself.
    Card(ShopType::SMG, "Colt9mmSMG").SetIsOn(true);
    EXPECT_EQ(match->SelectedItem(), "Colt9mmSMG");
    EXPECT_EQ(match->SelectedPrice(), 150);
    EXPECT_EQ(PurchaseLabel(), "Buy (150 pts)");
    EXPECT_TRUE(hud.hud->purchaseButton->interactable);
    // This card belongs to another page and so to another toggle group. It takes over the
    // selection, but the SMG's card need not switch off by itself, which is why closing the menu
    // has to clear both.
    Card(ShopType::Explosive, "M67").SetIsOn(true);
    EXPECT_EQ(match->SelectedPrice(), 75);

    hud.hud->HideBuyMenu();
    EXPECT_FALSE(Card(ShopType::Explosive, "M67").IsOn());
    EXPECT_FALSE(Card(ShopType::SMG, "Colt9mmSMG").IsOn());
    // An item left selected could be bought on the next opening without any card showing it, so
    // the selection goes together with the cards.
    EXPECT_EQ(match->SelectedItem(), std::nullopt);
    EXPECT_EQ(PurchaseLabel(), "Pick an item");
    EXPECT_FALSE(hud.hud->purchaseButton->interactable);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(ShopTest, RefusalsAreToldAndLeavePointsAndWeaponsAlone)
{
    int grenades = 0;
    // The two hooks make the local counter the player's stock: the match reads the number through
    // one and writes it through the other.
    MatchHooks::grenadesHave = [&] { return grenades; };
    MatchHooks::setGrenadesHave = [&](int n) { grenades = n; };
    StartShop("M36", "Colt9mmSMG");
    hud.hud->ShowBuyMenu();

    // A gun in either slot is refused before the points are looked at.
    points->SetPoints(0);
    // With no points and the gun already in the secondary slot, both refusals would fit. The
    // message seen tells which check comes first.
    match->SetItem("Colt9mmSMG", true);
    match->Purchase();
    EXPECT_EQ(BuyError(), "You already have this weapon.");
    match->SetItem("M67", true);
    match->Purchase();
    EXPECT_EQ(BuyError(), "Not enough points!");
    EXPECT_EQ(grenades, 0);

    // The Grenadier ability's fourth grenade is sold while fewer than four are held.
    points->SetPoints(1000);
    // The profile was not given the Grenadier ability, so three grenades are already the limit.
    // The 1000 points rule out a refusal for lack of points.
    grenades = 3;
    // The M67 is still selected: the earlier refusal left both the menu open and the choice in
    // place.
    match->Purchase();
    EXPECT_EQ(BuyError(), "You can't carry any more of these.");
    EXPECT_EQ(points->Points(), 1000);
    EXPECT_TRUE(hud.hud->ShopOpened());

    // Three flashbangs are as many as can be carried.
    int flashbangs = 3;
    MatchHooks::flashbangsHave = [&] { return flashbangs; };
    MatchHooks::setFlashbangsHave = [&](int n) { flashbangs = n; };
    match->SetItem("Flashbang", true);
    match->Purchase();
    EXPECT_EQ(BuyError(), "You can't carry any more of these.");
    EXPECT_EQ(flashbangs, 3);
    EXPECT_EQ(points->Points(), 1000);

    // A card whose gun the match cannot make sells nothing and charges nothing.
    LogCapture log;
    // Ample points leave a single obstacle: no object is registered under this name in the weapon
    // manager's map. The failure is logged once, and it has to be noticed before any points are
    // taken.
    points->SetPoints(100000);
    match->SetItem("AKM", true);
    match->Purchase();
    EXPECT_EQ(log.Count("Weapon not found: AKM"), 1);
    EXPECT_EQ(points->Points(), 100000);
    EXPECT_TRUE(hud.hud->ShopOpened());
}

TEST_F(ShopTest, TheGrenadierAbilityRaisesTheLimitAndABoughtGrenadeClosesTheMenu)
{
    int grenades = 3;
    MatchHooks::grenadesHave = [&] { return grenades; };
    MatchHooks::setGrenadesHave = [&](int n) { grenades = n; };
    // Added before the match starts, so that it starts with the raised limit.
    Profile().abilities.push_back(Ability::Grenadier);
    StartShop();
    ASSERT_EQ(match->MaxGrenades(), 4);
    // Set again because the match can write the counter through the hook while it starts.
    grenades = 3;
    points->SetPoints(100);
    hud.hud->ShowBuyMenu();
    match->SetItem("M67", true);
    match->Purchase();
    EXPECT_EQ(grenades, 4);
    // One grenade at 75 from 100 points leaves 25.
    EXPECT_EQ(points->Points(), 25);
    EXPECT_FALSE(hud.hud->ShopOpened());
}

TEST_F(ShopTest, AGunBoughtWithTheKnifeInHandTakesTheSecondarySlotAndTheMeleeBoostsBack)
{
    // Gives the knife a damage boost while it is held. The check further down that the boost is
    // above 0 proves it was there to be taken back.
    Profile().GetActiveSkillGroup().KillingBlow = 2;
    StartShop("M36");
    weapons->UseMelee();
    ASSERT_EQ(weapons->CurrentWeaponBase(), knife);
    ASSERT_GT(boosts->DamageBoost(), 0);
    points->SetPoints(200);
    hud.hud->ShowBuyMenu();
    // Emptied beforehand, so the full count checked below can only come from the purchase.
    smg->bulletsLeft = 0;
    match->SetItem("Colt9mmSMG", true);
    match->Purchase();
    // The knife in hand is not the weapon replaced: the pistol stays primary and the new gun goes
    // to the secondary slot, then into the hand.
    EXPECT_EQ(weapons->PrimaryWeaponBase(), pistol);
    EXPECT_EQ(weapons->SecondaryWeaponBase(), smg);
    EXPECT_EQ(weapons->CurrentWeaponBase(), smg);
    EXPECT_TRUE(smg->Owner().ActiveSelf());
    EXPECT_FALSE(knife->Owner().ActiveSelf());
    EXPECT_EQ(smg->bulletsLeft, smg->maxAmmo) << "a bought gun comes full";
    EXPECT_FLOAT_EQ(boosts->DamageBoost(), 0) << "the knife's boosts are taken back";
    // 200 points less the SMG's 150.
    EXPECT_EQ(points->Points(), 50);
    EXPECT_FALSE(hud.hud->ShopOpened());
}

TEST_F(ShopTest, PagesListOnlyOwnedWeaponsAndTheFlashbangOnlyWithItsUtility)
{
    // Any utility other than the flashbang takes the flashbang's card off the page, while the
    // grenade stays on sale.
    Profile().equipment.utility = "C4";
    // Ownership is changed before StartShop, since the cards checked below are those of a match
    // already started.
    for (auto& weapon : Profile().weapons)
        if (weapon.WeaponName == "Colt9mmSMG")
            weapon.Owned = false;
    StartShop();
    EXPECT_TRUE(Card(ShopType::Handgun, "M36").Owner().ActiveSelf());
    EXPECT_FALSE(Card(ShopType::SMG, "Colt9mmSMG").Owner().ActiveSelf());
    EXPECT_TRUE(Card(ShopType::Explosive, "M67").Owner().ActiveSelf());
    EXPECT_FALSE(Card(ShopType::Explosive, "Flashbang").Owner().ActiveSelf());
    // The SMG page lists nothing: its list goes and the hint says where to buy.
    engine::GameObject& smgPage = *hud.hud->buyMenuPages.at(ShopType::SMG);
    // The SMG was the only card on this page, so with it hidden the list is empty and the hint
    // takes its place.
    EXPECT_FALSE(smgPage.GetTransform().Find("List")->Owner().ActiveSelf());
    EXPECT_EQ(smgPage.GetTransform().Find("Text")->Owner().GetComponent<engine::ui::Text>()->text,
              "You own no weapons of this type yet. Buy them in the Armory first.");
    // The grenade's card carries its price by the Grenadier skill.
    EXPECT_EQ(Card(ShopType::Explosive, "M67")
                  .GetTransform()
                  .Find("Price")
                  ->Owner()
                  .GetComponent<engine::ui::Text>()
                  ->text,
              "75 Points");
}

TEST(ShopCatalogueTest, TheFileSellsEveryGunAtItsPriceInItsLocker)
{
    const ShopCatalogue catalogue =
        ShopCatalogue::Load(std::filesystem::path(TESSAROK_CONTENT_DIR) / "shop.json");
    EXPECT_EQ(catalogue.items.size(), 53u);
    const std::pair<const char*, int> prices[] = {{"M36", 20},        {"MPX", 275},           {"Mac10", 325},
                                                  {"Six12", 1000},    {"KSG", 3000},          {"RDB", 300},
                                                  {"M1Carbine", 550}, {"GrenadePistol", 100}, {"RPG7", 1000}};
    for (const auto& [name, price] : prices)
    {
        SCOPED_TRACE(name);
        // A missing item ends the test here, before the next line would read through a null
        // pointer.
        ASSERT_NE(catalogue.Find(name), nullptr);
        EXPECT_EQ(catalogue.Find(name)->price, price);
    }
    EXPECT_EQ(catalogue.InCategory(ShopType::DMR).size(), 3u);
    EXPECT_EQ(catalogue.Find("M67"), nullptr) << "priced by the match";
    // Ammunition is a kind of shop but not a locker that guns are listed under, so the lookup
    // gives no category instead of throwing.
    EXPECT_EQ(ShopCatalogue::CategoryOf("Ammo"), std::nullopt);
}

// A buy card whose item has no picture quietly shows its locker's sign, so a gun added to the
// file without one would go unnoticed in play.
TEST(ShopCatalogueTest, EveryGunOnSaleHasItsOwnPicture)
{
    const std::filesystem::path content(TESSAROK_CONTENT_DIR);
    // Each gun needs two files: the SVG among the content and the PNG in the generated folder.
    // Either can be absent without the other.
    const std::filesystem::path drawn = std::filesystem::path(TESSAROK_GENERATED_DIR) / "icons";
    const ShopCatalogue catalogue = ShopCatalogue::Load(content / "shop.json");
    // With an empty catalogue the loop would check nothing and the test would pass.
    ASSERT_FALSE(catalogue.items.empty());
    for (const ShopCatalogue::Item& item : catalogue.items)
    {
        // The file name is a fixed prefix followed by the item's exact name, so renaming a gun in
        // the shop file means renaming its picture too.
        const std::string picture = "EquipmentSprite" + item.name;
        EXPECT_TRUE(std::filesystem::exists(content / "icons" / (picture + ".svg"))) << item.name;
        EXPECT_TRUE(std::filesystem::exists(drawn / (picture + ".png"))) << item.name;
    }
}

TEST_F(ShopTest, AFingerChoosesACardAndTheMouseBuysIt)
{
    // The size is set before the scene loads, so the layout is made for it. Both axes then shrink
    // alike, 1280 / 1920 = 720 / 1080 = 2/3, and one factor turns canvas units into pixels.
    engine::Input::Push(engine::InputEvent::Resize({1280, 720}));
    StartShop();
    points->SetPoints(160);
    Look({0, 0, -1});
    Use();
    Frames(2); // the page takes its layout
    // The canvas is 1920 by 1080 units on the 1280 by 720 screen.
    auto px = [](const engine::ui::Widget& w) { return w.GetRect().Center() * (2.0f / 3.0f); };
    engine::ui::Toggle& card = Card(ShopType::SMG, "Colt9mmSMG");
    // Press and release are both queued before the frame runs, so a tap shorter than a frame must
    // still count.
    engine::Input::Push(engine::InputEvent::FingerDown(1, px(card)));
    engine::Input::Push(engine::InputEvent::FingerUp(1, px(card)));
    Frames(1);
    EXPECT_TRUE(card.IsOn());
    EXPECT_EQ(PurchaseLabel(), "Buy (150 pts)");
    const glm::vec2 buy = px(*hud.hud->purchaseButton);
    // The pointer is moved onto the button before the press, as a real mouse would be.
    engine::Input::Push(engine::InputEvent::MouseMove(buy, {0, 0}));
    engine::Input::Push(engine::InputEvent::MouseDown(buy));
    engine::Input::Push(engine::InputEvent::MouseUp(buy));
    Frames(1);
    EXPECT_EQ(weapons->CurrentWeaponBase(), smg);
    // 160 points less 150 for the SMG.
    EXPECT_EQ(points->Points(), 10);
    EXPECT_FALSE(hud.hud->ShopOpened());
}

// Sentry places and turrets: building costs 300 and replaces the place with a turret from the
// pool; a built turret takes 500 bullets for 125 again and again; a deployed one is charged by
// the bullets it lacks at its own price per bullet (150 of 200 at 0.5 offers 25; 10 points buy
// 20 bullets).
TEST_F(ShopTest, SentryPlacesBuildTurretsAndTurretsAreRefilled)
{
    // Filled in by the scene builder through a reference. That works because LoadScene and the
    // frames after it run while this local still exists.
    engine::GameObject* place = nullptr;
    // Takes the place of StartShop, which has no turret pools and no sentry place; the steps after
    // loading are the same.
    Eng().RegisterScene("sv_island",
                        [this, &place](engine::Scene& scene)
                        {
                            Build(scene);
                            AddExtras(scene);
                            Profile().equipment.primaryWeapon = "M36";
                            auto& pools = scene.CreateObject("PoolManager").AddComponent<PoolManager>();
                            // Makes a silent clip of 441 samples at 22050 per second, which is
                            // 0.02 s. The templates are handed sounds, but the test needs none to
                            // be heard.
                            auto silence = [](const char* name) {
                                return engine::AudioClip::Create(name, 1, 22050,
                                                                 std::vector<float>(441, 0.0f));
                            };
                            const SentryTemplates::Sounds sounds{silence("SentryShot"), silence("SentryDry")};
                            // The pool is asked for turrets by name, so each group has to carry
                            // exactly the name used in the request, as with "MobileSentryGun"
                            // below.
                            for (std::string name : {"SentryGun", "MobileSentryGun"})
                            {
                                auto group = std::make_shared<PoolGroup>();
                                group->name = name;
                                group->targetTemplate = SentryTemplates::Template(name, sounds);
                                group->defaultSize = 1;
                                group->extendSize = 1;
                                pools.m_SceneOnlyPoolGroups.push_back(group);
                            }
                            // Low enough that the eye's level ray meets the turret built on it.
                            place = &Stand(scene, "SentryPlace", {2, 1.2f, 0});
                            place->AddComponent<SentryShop>();
                        });
    Eng().LoadScene("sv_island");
    Frames(2);
    OthersReady();
    ASSERT_TRUE(match->Started());
    points = PointSystem::Instance();

    Look({1, 0, 0});
    EXPECT_EQ(match->CurrentShopType(), ShopType::Sentry);
    EXPECT_EQ(match->TargetSentry(), place);
    EXPECT_EQ(hud.hud->interactionText->text, "Build sentry (300 pts)");
    // One point short of the price, to pin the limit: nothing is built and nothing is charged.
    points->SetPoints(299);
    Use();
    EXPECT_EQ(Info(), "Not enough points!");
    EXPECT_EQ(points->Points(), 299);

    points->SetPoints(1000);
    // From here the place gives way to the turret, so the pointer to it is not used again.
    Use();
    EXPECT_EQ(points->Points(), 700);
    Frames(2);
    SentryGun* built = nullptr;
    // The turret comes out of the pool, so the test has no pointer to it and searches the scene.
    // Just one is expected; with several, the last found would be kept.
    for (SentryGun* turret : Eng().ActiveScene().FindObjectsOfType<SentryGun>())
        built = turret;
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->Owner().ActiveInHierarchy());
    EXPECT_NEAR(glm::distance(built->GetTransform().Position(), glm::vec3(2, 1.2f, 0)), 0, 1e-4f);

    // The turret now stands in front of the eye, and refills.
    Look({1, 0, 0});
    EXPECT_EQ(match->CurrentShopType(), ShopType::SentryAmmoRefill);
    EXPECT_EQ(hud.hud->interactionText->text, "Refill sentry (125 pts)");
    // Exactly two refills of 125. They add 2 x 500 bullets with no upper limit in the way, and the
    // third attempt finds no points left.
    points->SetPoints(250);
    const int before = built->BulletsLeft();
    Use();
    Use();
    EXPECT_EQ(built->BulletsLeft(), before + 1000);
    EXPECT_EQ(points->Points(), 0);
    Use();
    EXPECT_EQ(Info(), "Not enough points!");
    EXPECT_EQ(built->BulletsLeft(), before + 1000);

    // A deployed turret in the same place.
    engine::Engine::Current().Destroy(built->Owner());
    // Lets the destruction take effect, so that the old turret is not still in front of the eye
    // when the next one stands in the same spot.
    Frames(1);
    auto& mobile = *PoolManager::Instance()
                        ->Get("MobileSentryGun", {2, 1.2f, 0}, engine::Transform::EulerToQuat({0, -90, 0}))
                        .GetComponent<MobileSentryGun>();
    Frames(2);
    // The figures are set by hand so that the sums come out whole: 50 bullets missing at 0.5 make
    // 25 points, and 10 points pay for 20 bullets, from 150 to 170.
    mobile.maxBullets = 200;
    mobile.ammoCost = 0.5f;
    mobile.SetBulletsLeft(150);
    Look({1, 0, 0});
    EXPECT_EQ(hud.hud->interactionText->text, "Refill sentry (25 pts)");
    points->SetPoints(10);
    Use();
    EXPECT_EQ(mobile.BulletsLeft(), 170);
    EXPECT_EQ(points->Points(), 0);
    // The points are at 0 as well, so the message shows that a full turret is noticed before the
    // points are looked at.
    mobile.SetBulletsLeft(200);
    Use();
    EXPECT_EQ(Info(), "This sentry is already fully loaded.");
}
