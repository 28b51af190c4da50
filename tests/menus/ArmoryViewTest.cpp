/*
 * Runs the armory screen inside the real menu scene: it opens the view, browses to a weapon,
 * presses its buttons and checks the labels, the model on the stand and the player's profile. The
 * fixture finds the view once, and its helpers open, browse and click. Other helpers decrypt the
 * saved file and the cloud copy, so a purchase is followed from memory to both stores. Cases write
 * cash and ownership straight into the shared profile, then make the view refresh before reading
 * it.
 */
#include "support/GameFixture.h"

#include "foundation/Encryptor.h"
#include "foundation/GameConfig.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "menus/ArmoryView.h"
#include "menus/DialogsView.h"
#include "menus/MainView.h"
#include "menus/ViewManager.h"
#include "menus/WeaponInfoViews.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileMigration.h"
#include "profile/WeaponNames.h"
#include "services/AdsManager.h"
#include "weapons/Glock17.h"
#include "weapons/M79.h"
#include "weapons/M9Knife.h"
#include "weapons/SG500.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

using TessarokGame::Weapon::WeaponFireType;
using TessarokGame::Weapon::WeaponType;
using View::ArmoryView;
using View::DialogsView;

/// The armory of the real menu scene, on a fresh profile with the local services signed in.
class ArmoryViewTest : public GameTest
{
protected:
    // The view can only be found once the menu scene is loaded, so the order of these steps is
    // fixed. A fatal assertion here keeps the test body from running, which lets the cases use the
    // pointer without checking it.
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
        m_Armory = Eng().FindObjectOfType<ArmoryView>(true);
        ASSERT_NE(m_Armory, nullptr);
    }

    /// Switches to the armory and lets its refresh run.
    ArmoryView& Open()
    {
        DialogsView::CloseAll();
        View::ViewManager::SwitchView(*m_Armory);
        Frames(2);
        return *m_Armory;
    }
    // Steps forward until the name matches, relying on the list wrapping at its end. The loop is
    // bounded by the list's size, so an unknown name ends after one full round and fails the
    // assertion instead of looping forever. That assertion leaves only this helper; the calling
    // test carries on with whatever weapon is shown.
    void Browse(std::string_view weapon)
    {
        for (std::size_t i = 0; i < m_Armory->Weapons().size() && m_Armory->CurrentWeapon()->Name() != weapon;
             ++i)
            m_Armory->SetNextWeapon();
        ASSERT_EQ(m_Armory->CurrentWeapon()->Name(), weapon);
    }
    // Fires the handler directly, without looking at whether the button is interactable. The
    // purchase case needs this to press a button that is greyed out.
    static void Click(engine::ui::Button* button) { button->onClick.Invoke(); }
    static std::string Label(engine::ui::Button* button)
    {
        return button->Owner().GetComponentInChildren<engine::ui::Text>(true)->text;
    }
    static bool Shown(engine::ui::Button* button) { return button->Owner().ActiveSelf(); }
    static PlayerData& Profile() { return PlayerDataManager::SavedData(); }
    static const LanguageScheme& Texts() { return LanguageManager::Data(); }

    /// The profile as saved in the file, and as the cloud copy holds it.
    PlayerData FileProfile() const
    {
        // Only the first line holds the profile. Without a line break the search gives npos, and
        // the whole text is taken.
        auto line = engine::FileSystem::ReadText(m_DataDir / "userdata").text;
        return engine::FromJson<PlayerData>(Encryptor::Decrypt(line.substr(0, line.find('\n'))));
    }
    PlayerData CloudProfile() const
    {
        auto text = engine::FileSystem::ReadText(m_DataDir / "services" / "saved" / "data1.bin").text;
        return engine::FromJson<PlayerData>(Encryptor::Decrypt(text));
    }
    // Gives the ids marked as unlocked in the local achievements file. A file that cannot be read
    // gives an empty set, so "nothing unlocked" is the answer after the file was removed; an entry
    // without the flag counts as locked.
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
    // Cases use readable names while the file holds ids, so the name goes through the game
    // configuration first.
    bool IsUnlocked(const char* name) const
    {
        return Unlocked().contains(GameConfig::Current().AchievementId(name));
    }
    // Wipes earlier unlocks, so that a following check can only be satisfied by what the case does
    // next. Removing a file that is not there is no error.
    void ForgetAchievements() const { std::filesystem::remove(m_DataDir / "services" / "achievements.json"); }

    /// A weapon of the model class `T` on an object of its own, with numbers set by the case.
    template <typename T>
    T& Fixture(const std::string& name)
    {
        auto& object = Eng().ActiveScene().CreateObject(name);
        // Switched off before the weapon is added, so the component never sits on an active object
        // of the menu scene.
        object.SetActive(false);
        return object.AddComponent<T>();
    }

    ArmoryView* m_Armory = nullptr;
};

// The statistics text line by line, from weapons of known numbers.
TEST_F(ArmoryViewTest, TheStatisticsFollowTheWeaponsNumbers)
{
    const auto& s = Texts().WeaponStatus;
    const auto& names = Texts().EquipmentNames;
    const auto& types = Texts().DamageType;

    auto& pistol = Fixture<Glock17>("Glock17");
    pistol.damage = 20;
    pistol.pellets = 1;
    pistol.damageMultiplierClose = 1;
    pistol.damageMultiplierMiddle = 0.8f;
    pistol.damageMultiplierLong = 0.5f;
    pistol.damageType = DamageType::BallisticPistol;
    pistol.fireRate = 0.15f;
    pistol.ammoPerClip = 17;
    pistol.maxAmmo = 120;
    pistol.ammoCostPerBullet = 1;
    pistol.spread = 0.5f;
    // By hand: 20 x 0.8 = 16 and 20 x 0.5 = 10 for the ranges, 60 / 0.15 = 400 rounds a minute,
    // 400 x 20 = 8000 damage a minute. The whole text is compared, so an extra, missing or
    // reordered line fails too.
    EXPECT_EQ(
        m_Armory->GetWeaponDescription("Glock17", pistol),
        fmt::format("{}\n-{}: 20 (20/16/10)\n-{}: {}\n-{}: 400\n-{}: 8000\n-{}: 80%\n-{}: 17/120\n-{}: {}",
                    names.Glock17, s.Damage, s.DamageType, types.BallisticPistol, s.RPM, s.DPM, s.Accuracy,
                    s.Capacity, s.AmmoCost, fmt::format(fmt::runtime(s.AmmoCostPer), 1, s.Bullet)));

    // Accuracy: (1 - spread + 0.3), as a share, held within 0 to 100.
    for (auto [spread, shown] : {std::pair{0.5f, "80%"}, std::pair{0.0f, "100%"}, std::pair{1.5f, "0%"},
                                 std::pair{0.3f, "100%"}, std::pair{1.3f, "0%"}})
    {
        // Spread 0 gives 1.3, cut to 100%; spread 1.5 gives -0.2, raised to 0%. 0.3 and 1.3 land
        // exactly on the two limits, where a rounding slip would show.
        pistol.spread = spread;
        EXPECT_NE(m_Armory->GetWeaponDescription("Glock17", pistol).find(s.Accuracy + ": " + shown),
                  std::string::npos)
            << "spread " << spread;
    }

    // A burst weapon shows both rates: 0.5 s between bursts, 0.1 s between their rounds.
    pistol.spread = 0.5f;
    pistol.damage = 25;
    pistol.fireType = WeaponFireType::Burst;
    pistol.burstFireCount = 3;
    pistol.fireRate = 0.5f;
    pistol.burstFireRate = 0.1f;
    const std::string burst = fmt::format(fmt::runtime(s.Burst), 3);
    const std::string burstText = m_Armory->GetWeaponDescription("Glock17", pistol);
    // 60 / 0.5 = 120 and 60 / 0.1 = 600; times 25 damage these become 3000 and 15000 in the next
    // check. The burst count of 3 is expected only in the label.
    EXPECT_NE(burstText.find(fmt::format("{}: 120 ({} / 600)", s.RPM, burst)), std::string::npos)
        << burstText;
    EXPECT_NE(burstText.find(fmt::format("{}: 3000 ({} / 15000)", s.DPM, burst)), std::string::npos)
        << burstText;

    // A shotgun counts its pellets and its rounds are shells.
    auto& shotgun = Fixture<SG500>("SG500");
    shotgun.weaponType = WeaponType::Shotgun;
    shotgun.damageType = DamageType::BallisticShotgun;
    shotgun.damage = 12.5f;
    shotgun.pellets = 8;
    shotgun.damageMultiplierMiddle = 0.6f;
    shotgun.damageMultiplierLong = 0.25f;
    shotgun.fireRate = 0.95f;
    shotgun.ammoCostPerBullet = 2.5f;
    const std::string shells = m_Armory->GetWeaponDescription("SG500", shotgun);
    // 12.5 x 8 pellets = 100 close up, then 100 x 0.6 = 60 and 100 x 0.25 = 25. The close
    // multiplier is not set here, so its default must be 1.
    EXPECT_NE(shells.find(s.Damage + ": 100 (100/60/25)"), std::string::npos) << shells;
    EXPECT_NE(shells.find(s.RPM + ": 63"), std::string::npos) << "60 / 0.95 = 63.2: " << shells;
    // Damage per minute is built on the rate already rounded: 63 x 100 = 6300, whereas the
    // unrounded rate would give about 6316.
    EXPECT_NE(shells.find(s.DPM + ": 6300"), std::string::npos) << shells;
    EXPECT_NE(shells.find(fmt::format(fmt::runtime(s.AmmoCostPer), "2.5", s.Shell)), std::string::npos)
        << shells;

    // A launcher adds its blast, and its hits are its own type and explosive.
    auto& launcher = Fixture<M79>("M79");
    launcher.weaponType = WeaponType::GrenadeLauncher;
    launcher.damageType = DamageType::BallisticShell;
    launcher.damage = 60;
    launcher.m_ProjectileExplosionDamage = 150;
    launcher.m_ExplosiveRadius = 7.5f;
    const std::string blast = m_Armory->GetWeaponDescription("M79", launcher);
    // The line breaks at both ends are part of the search, so the blast line must stand directly
    // above the damage type line.
    EXPECT_NE(blast.find(fmt::format("\n-{}: 150 (7.5 {})\n-{}: {} / {}\n", s.ExplosiveDamage, s.Units,
                                     s.DamageType, types.BallisticShell, types.Explosives)),
              std::string::npos)
        << blast;
    // The cost per round is left unset, so the expected 1 is the weapon's default.
    EXPECT_NE(blast.find(fmt::format(fmt::runtime(s.AmmoCostPer), 1, s.Grenade)), std::string::npos) << blast;

    // A plain melee weapon: its name, damage, type, rate and damage per minute only.
    auto& knife = Fixture<M9Knife>("M9Knife");
    knife.weaponType = WeaponType::Melee;
    knife.damageType = DamageType::Slashing;
    knife.damage = 50;
    knife.fireRate = 0.5f;
    // Comparing the full text is what proves that accuracy, capacity and ammunition lines are
    // absent. 60 / 0.5 = 120, and 120 x 50 = 6000.
    EXPECT_EQ(m_Armory->GetWeaponDescription("M9Knife", knife),
              fmt::format("{}\n-{}: 50 (50/50/50)\n-{}: {}\n-{}: 120\n-{}: 6000", names.M9Knife, s.Damage,
                          s.DamageType, types.Slashing, s.RPM, s.DPM));

    // Names and types outside the known tables must throw instead of giving an empty text, so a
    // weapon added without its entries is noticed at once.
    EXPECT_THROW(ArmoryView::GetEquipmentName("M67"), engine::Exception)
        << "not a weapon of the profile list";
    EXPECT_THROW(ArmoryView::GetDamageTypeText(static_cast<DamageType>(42)), engine::Exception);
    EXPECT_THROW(m_Armory->GetWeaponPrice("RecAR15"), engine::Exception) << "never sold";
}

// The numbers come from a fresh copy of the weapon's template, fitted as the profile says.
TEST_F(ArmoryViewTest, TheStatisticsCountTheFittedUpgrades)
{
    ArmoryView& armory = Open();
    ASSERT_EQ(armory.CurrentWeapon()->Name(), "M36");
    const auto& s = Texts().WeaponStatus;
    // The opening bracket belongs to the search, so 45 cannot match the start of a longer number
    // such as 450.
    auto damageShown = [&]
    { return armory.weaponInfoText->text.find(s.Damage + ": 45 (") != std::string::npos; };
    EXPECT_TRUE(damageShown()) << armory.weaponInfoText->text;
    // Kept only to compare addresses after the next refresh; it must not be read through by then.
    engine::GameObject* copy = armory.WeaponInstance();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf()) << "the copy is read, never shown";

    // Exactly the price of the long barrel, so the purchase succeeds with nothing to spare.
    Profile().cash = 25;
    armory.ShowUpgrades();
    Click(armory.upgrade1->GetTransform().Find("Upgrade")->Owner().GetComponent<engine::ui::Button>());
    Frames(1);
    // 45 + the long barrel's 8.
    EXPECT_NE(armory.weaponInfoText->text.find(s.Damage + ": 53 ("), std::string::npos)
        << armory.weaponInfoText->text;
    EXPECT_NE(armory.WeaponInstance(), copy) << "each refresh reads a new copy";
}

TEST_F(ArmoryViewTest, BrowsingWrapsBothWaysAndMakesEachModelWhenFirstShown)
{
    ArmoryView& armory = Open();
    const auto& weapons = armory.Weapons();
    ASSERT_EQ(weapons.size(), 59u) << "every weapon of the profile list";
    std::set<std::string> names;
    // Names go into a set so that the loop below can look for each profile weapon; together with
    // the count it shows that none is missing.
    for (engine::GameObject* weapon : weapons)
        names.insert(weapon->Name());
    for (std::string_view name : WeaponNames::ProfileWeapons())
        EXPECT_TRUE(names.contains(std::string(name))) << name;
    EXPECT_EQ(weapons.front()->Name(), "M36");
    EXPECT_EQ(weapons.back()->Name(), "Warhammer");

    EXPECT_FALSE(weapons.front()->GetTransform().Children().empty()) << "the model on show is made";
    // Models are built lazily: a weapon without children has not been shown yet. Code that needs a
    // model part must therefore browse to the weapon first.
    EXPECT_TRUE(weapons[1]->GetTransform().Children().empty()) << "the others wait until shown";

    Click(armory.prevWeaponButton);
    // One step back from index 0 wraps to 59 - 1 = 58, and one step forward from there returns to
    // 0.
    EXPECT_EQ(armory.CurrentWeaponIndex(), 58);
    EXPECT_EQ(armory.CurrentWeapon(), weapons.back());
    EXPECT_TRUE(weapons.back()->ActiveSelf());
    EXPECT_FALSE(weapons.front()->ActiveSelf());
    EXPECT_FALSE(weapons.back()->GetTransform().Children().empty());
    Click(armory.nextWeaponButton);
    EXPECT_EQ(armory.CurrentWeapon(), weapons.front());
    Click(armory.nextWeaponButton);
    EXPECT_EQ(armory.CurrentWeapon(), weapons[1]);
    EXPECT_FALSE(weapons[1]->GetTransform().Children().empty());

    // Each visit starts again at the first weapon, on the buy panel.
    armory.ShowUpgrades();
    Open();
    EXPECT_EQ(armory.CurrentWeapon(), weapons.front());
    EXPECT_TRUE(armory.buyUI->ActiveSelf());
    EXPECT_FALSE(armory.upgradeUI->ActiveSelf());
}

// The Judge at 250 CP: out of reach at 149, bought with one click once affordable, and a stale
// button with too little cash offers the shop and changes nothing.
TEST_F(ArmoryViewTest, WeaponsAreBoughtForCashAtOnce)
{
    Profile().cash = 149;
    ArmoryView& armory = Open();
    Browse("Judge");
    EXPECT_TRUE(Shown(armory.purchaseButton));
    EXPECT_EQ(Label(armory.purchaseButton), Texts().Menu.Purchase + " (250 CP)");
    EXPECT_FALSE(armory.purchaseButton->interactable);
    EXPECT_FALSE(Shown(armory.upgradeButton));
    EXPECT_FALSE(armory.owned->ActiveSelf());

    // A copy, not a reference, so the spent total noted here stays put while the live profile
    // changes.
    const PlayerData before = Profile();
    // The button is greyed out, yet its handler runs. The handler must therefore check the cash
    // itself and not lean on the button's state.
    Click(armory.purchaseButton);
    ASSERT_TRUE(DialogsView::Instance()->ConfirmActive());
    EXPECT_EQ(DialogsView::Instance()->confirmText->text, Texts().Menu.NotEnoughCashShopRedirectAsk);
    EXPECT_EQ(Profile().cash, 149);
    EXPECT_FALSE(Profile().GetWeapon("Judge").Owned);
    EXPECT_EQ(Profile().spentCash, before.spentCash);
    DialogsView::CloseAll();

    Profile().cash = 300;
    // Writing cash into the profile does not redraw the screen by itself; this call makes the
    // button look at the new amount.
    armory.UpdateTexts();
    EXPECT_TRUE(armory.purchaseButton->interactable);
    Click(armory.purchaseButton);
    EXPECT_FALSE(DialogsView::HasActiveDialog()) << "no confirm step";
    EXPECT_TRUE(Profile().GetWeapon("Judge").Owned);
    // 300 - 250 = 50, and the spent total rises by the same 250. The two have to move together,
    // since an achievement depends on the total.
    EXPECT_EQ(Profile().cash, 50);
    EXPECT_EQ(Profile().spentCash, before.spentCash + 250);
    EXPECT_TRUE(armory.owned->ActiveSelf());
    EXPECT_FALSE(Shown(armory.purchaseButton));
    EXPECT_TRUE(Shown(armory.upgradeButton));
    // The file and the cloud copy are read only after a few frames, giving the save time to be
    // written.
    Frames(3);
    EXPECT_TRUE(FileProfile().GetWeapon("Judge").Owned);
    EXPECT_EQ(FileProfile().cash, 50);
    EXPECT_EQ(CloudProfile().cash, 50);
    EXPECT_TRUE(IsUnlocked("FirstWeapon"));
}

TEST_F(ArmoryViewTest, MarkersFollowTheWeaponShown)
{
    Profile().cash = 12345;
    ArmoryView& armory = Open();
    // The amount is shown with a thousands separator, which a smaller number would not reveal.
    EXPECT_EQ(armory.cashText->text, Texts().Menu.Cash + ": 12,345 CP");
    struct Case
    {
        const char* weapon;
        bool starting, purchase, limited, upgrade;
    };
    // The flags are independent of each other: the fire axe is marked as starting equipment and is
    // still for sale, and the knife has neither a price nor an upgrade button.
    for (const Case& c :
         {Case{"M36", true, false, false, true}, Case{"Glock17", false, true, false, false},
          Case{"BugKillerMK1", true, false, false, false}, Case{"M9Knife", true, false, false, false},
          Case{"FireAxe", true, true, false, false}})
    {
        Browse(c.weapon);
        EXPECT_EQ(armory.startingEquipment->ActiveSelf(), c.starting) << c.weapon;
        EXPECT_EQ(Shown(armory.purchaseButton), c.purchase) << c.weapon;
        EXPECT_EQ(Shown(armory.limitedWeaponInfoButton), c.limited) << c.weapon;
        EXPECT_EQ(Shown(armory.upgradeButton), c.upgrade) << c.weapon;
        EXPECT_TRUE(Shown(armory.testFireButton)) << c.weapon;
    }

    // A limited weapon the player does not hold is explained, never sold.
    Profile().GetWeapon("RecAR15").Owned = false;
    Browse("RecAR15");
    EXPECT_FALSE(Shown(armory.purchaseButton));
    ASSERT_TRUE(Shown(armory.limitedWeaponInfoButton));
    Click(armory.limitedWeaponInfoButton);
    EXPECT_TRUE(armory.limitedWeaponView->Shown());
    EXPECT_EQ(armory.limitedWeaponView->weaponInfoText->text, Texts().Menu.LimitedWeaponInfo.RecAR15);
    // The back key closes the pop-up first, then leaves for the main screen.
    View::ViewManager::HandleEscape();
    // Escape undoes one layer at a time. The pop-up goes while the armory stays the current view,
    // the upgrade panel falls back to the buy panel, and only a press with nothing left open
    // leaves the screen.
    EXPECT_FALSE(armory.limitedWeaponView->Shown());
    EXPECT_EQ(View::ViewManager::CurrentView(), &armory);
    Click(armory.infoButton);
    EXPECT_TRUE(armory.weaponInfoView->Shown());
    EXPECT_EQ(armory.weaponInfoView->weaponInfoText->text, Texts().Menu.WeaponInfoText);
    View::ViewManager::HandleEscape();
    EXPECT_FALSE(armory.weaponInfoView->Shown());
    armory.ShowUpgrades();
    View::ViewManager::HandleEscape();
    EXPECT_TRUE(armory.buyUI->ActiveSelf()) << "from the upgrade panel back to the buy panel";
    EXPECT_EQ(View::ViewManager::CurrentView(), &armory);
    View::ViewManager::HandleEscape();
    EXPECT_NE(View::ViewManager::CurrentView(), &armory);
    EXPECT_NE(dynamic_cast<View::MainView*>(View::ViewManager::CurrentView()), nullptr);
}

// Owning the last of the 57 buyable weapons collects them all; the two limited ones do not count.
TEST_F(ArmoryViewTest, BuyingTheLastWeaponCompletesTheCollection)
{
    // Ownership is written straight into the profile, so a single real purchase is left to
    // complete the set.
    for (std::string_view name : WeaponNames::ProfileWeapons())
        Profile().GetWeapon(name).Owned = name != "Warhammer";
    // Both limited weapons are taken away on purpose: 59 in the list less these 2 leaves 57, and
    // the unlock must come without them.
    Profile().GetWeapon("BugKillerMK1").Owned = false;
    Profile().GetWeapon("RecAR15").Owned = false;
    Profile().cash = 2000;
    ForgetAchievements();
    ArmoryView& armory = Open();
    // Time for anything the opening might trigger, so that the negative check below means
    // something.
    Frames(2);
    EXPECT_FALSE(IsUnlocked("FullArsenal"));
    Browse("Warhammer");
    Click(armory.purchaseButton);
    Frames(2);
    EXPECT_TRUE(IsUnlocked("FullArsenal"));
    // The cash was set to exactly the price, 2000, so the balance ends at 0.
    EXPECT_EQ(Profile().cash, 0);
}

TEST_F(ArmoryViewTest, UpgradeSlotsAreBoughtFittedAndRemoved)
{
    Profile().cash = 25;
    ArmoryView& armory = Open();
    ASSERT_EQ(armory.CurrentWeapon()->Name(), "M36");
    Click(armory.upgradeButton);
    ASSERT_TRUE(armory.upgradeUI->ActiveSelf());
    EXPECT_FALSE(armory.buyUI->ActiveSelf());
    engine::GameObject& slot1 = *armory.upgrade1;
    // Each slot holds its three buttons as named children, so they are found by name and not by
    // position. An unknown name would be dereferenced as null here.
    auto button = [](engine::GameObject& place, const char* name)
    { return place.GetTransform().Find(name)->Owner().GetComponent<engine::ui::Button>(); };
    EXPECT_EQ(slot1.GetComponent<engine::ui::Image>()->sprite,
              armory.GetWeaponUpgradeSprite("M36_LongBarrel"));
    EXPECT_EQ(Label(button(slot1, "Upgrade")), Texts().Menu.Attach + " (25pts)");
    // 25 CP reach the long barrel, not the 50 CP fast fire.
    EXPECT_TRUE(button(slot1, "Upgrade")->interactable);
    EXPECT_FALSE(button(*armory.upgrade2, "Upgrade")->interactable);
    EXPECT_EQ(Label(button(*armory.upgrade2, "Upgrade")), Texts().Menu.Attach + " (50pts)");

    Click(button(slot1, "Upgrade"));
    // A reference into the live profile, so the checks after each click read the current state
    // without fetching the slot again.
    const WeaponUpgrade& barrel = Profile().GetWeaponUpgrade("M36", "LongBarrel");
    EXPECT_TRUE(barrel.Has);
    EXPECT_TRUE(barrel.Attached);
    EXPECT_EQ(Profile().cash, 0);
    EXPECT_EQ(Profile().weaponsUpgraded, 1);
    engine::Transform& model = armory.CurrentWeapon()->GetTransform();
    // The two barrels are alternatives on one model: fitting one must hide the other, or both
    // would be drawn in the same place.
    EXPECT_TRUE(model.Find("LongBarrel")->Owner().ActiveSelf());
    EXPECT_FALSE(model.Find("ShortBarrel")->Owner().ActiveSelf());
    // One of the three buttons fits each state: Upgrade while not bought, Detach while fitted,
    // Attach when bought but removed.
    EXPECT_FALSE(Shown(button(slot1, "Upgrade")));
    EXPECT_TRUE(Shown(button(slot1, "Detach")));
    EXPECT_FALSE(Shown(button(slot1, "Attach")));
    Frames(3);
    EXPECT_TRUE(FileProfile().GetWeaponUpgrade("M36", "LongBarrel").Attached);
    EXPECT_TRUE(CloudProfile().GetWeaponUpgrade("M36", "LongBarrel").Has);
    EXPECT_TRUE(IsUnlocked("FirstUpgrade"));

    // Removing keeps it bought; fitting it again costs nothing.
    Click(button(slot1, "Detach"));
    EXPECT_TRUE(barrel.Has);
    EXPECT_FALSE(barrel.Attached);
    EXPECT_TRUE(model.Find("ShortBarrel")->Owner().ActiveSelf());
    EXPECT_TRUE(Shown(button(slot1, "Attach")));
    // A change of fitting has to reach the file as well, not only a purchase, or the choice would
    // be lost on a restart.
    Frames(1);
    EXPECT_FALSE(FileProfile().GetWeaponUpgrade("M36", "LongBarrel").Attached);
    Click(button(slot1, "Attach"));
    EXPECT_TRUE(barrel.Attached);
    EXPECT_EQ(Profile().cash, 0);

    // Too little cash for a slot: the shop is offered and nothing changes.
    Click(button(*armory.upgrade2, "Upgrade"));
    // The balance is 0 here against a price of 50, so the handler has to refuse before it touches
    // the slot.
    EXPECT_TRUE(DialogsView::Instance()->ConfirmActive());
    EXPECT_FALSE(Profile().GetWeaponUpgrade("M36", "FastFire").Has);
    DialogsView::CloseAll();

    // One slot only: the second place is off.
    armory.BackToBuyUI();
    // Given directly, with no purchase, because only the layout of a weapon with a single slot
    // matters here.
    Profile().GetWeapon("Crossbow").Owned = true;
    Browse("Crossbow");
    armory.ShowUpgrades();
    EXPECT_TRUE(armory.upgrade1->ActiveSelf());
    EXPECT_FALSE(armory.upgrade2->ActiveSelf());
    Frames(1);
    // Nor does the second slot's card stand there empty.
    EXPECT_FALSE(armory.upgrade2->GetTransform().Parent()->Owner().ActiveSelf());
    // The first card is checked as well, so that hiding the container of both would not pass.
    EXPECT_TRUE(armory.upgrade1->GetTransform().Parent()->Owner().ActiveSelf());
}

TEST_F(ArmoryViewTest, TheEightySeventhUpgradeBoughtCollectsThemAll)
{
    ArmoryView& armory = Open();
    // The two starting counts sit on either side of the limit: 85 becomes 86 and unlocks nothing,
    // 86 becomes 87 and unlocks.
    for (int upgraded : {85, 86})
    {
        Profile().weaponsUpgraded = upgraded;
        Profile().cash = 100;
        // The same slot is bought in each round, so it must be cleared first; otherwise it would
        // already be owned.
        for (WeaponUpgrade& slot : Profile().GetWeapon("M36").Upgrades)
            slot.Has = slot.Attached = false;
        // Without this, an unlock from an earlier round would still be in the file and hide a
        // wrong result.
        ForgetAchievements();
        armory.PurchaseUpgrade("M36", Profile().GetWeaponUpgrade("M36", "LongBarrel"));
        Frames(2);
        EXPECT_EQ(Profile().weaponsUpgraded, upgraded + 1);
        EXPECT_EQ(IsUnlocked("UpgradeCollector"), upgraded + 1 == 87) << "purchase " << upgraded + 1;
    }
    // Spending past 9,999 CP in all is an achievement of its own: the long barrel costs 25.
    for (int spent : {9974, 9975})
    {
        // 9974 + 25 = 9999 is not yet enough, while 9975 + 25 = 10000 is: the limit itself does
        // not count.
        Profile().spentCash = spent;
        Profile().cash = 100;
        for (WeaponUpgrade& slot : Profile().GetWeapon("M36").Upgrades)
            slot.Has = slot.Attached = false;
        ForgetAchievements();
        armory.PurchaseUpgrade("M36", Profile().GetWeaponUpgrade("M36", "LongBarrel"));
        Frames(2);
        EXPECT_EQ(Profile().spentCash, spent + 25);
        EXPECT_EQ(IsUnlocked("BigSpender"), spent + 25 > 9999) << spent + 25;
    }
}

TEST_F(ArmoryViewTest, TheTestFireTakesTheWeaponShownToTheRange)
{
    ArmoryView& armory = Open();
    Browse("MP5K");
    Click(armory.testFireButton);
    // The weapon's name is handed over in global state, since the armory's own scene gives way to
    // the range.
    EXPECT_EQ(GlobalData::TestingWeaponName.value_or(""), "MP5K");
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "ShootingRange"; }, 20));
}

// Every slot of every weapon, as a new profile has them, has its picture in the content.
TEST_F(ArmoryViewTest, EveryUpgradeSlotHasItsPicture)
{
    PlayerData fresh;
    fresh.weapons = PlayerDataManager::CreateInitialWeapons();
    // The migration runs on the new list too, so the slots compared are those after every step it
    // applies and not just the initial ones.
    ProfileMigration::Run(fresh);
    std::set<std::pair<std::string, std::string>> slots, pictured;
    for (const Weapon& weapon : fresh.weapons)
        for (const WeaponUpgrade& slot : weapon.Upgrades)
            slots.emplace(weapon.WeaponName, slot.Name);
    for (const auto& [weapon, upgrade] : ArmoryView::UpgradeSlots())
        pictured.emplace(weapon, upgrade);
    EXPECT_EQ(slots.size(), 97u);
    // Comparing the sets catches both directions: a slot without a picture entry, and an entry for
    // a slot that no weapon has. The fixed count before it notices a slot dropped from both.
    EXPECT_EQ(slots, pictured);
    for (const auto& [weapon, upgrade] : slots)
    {
        const std::string key = weapon + "_" + upgrade;
        const auto& sprite = m_Armory->GetWeaponUpgradeSprite(key);
        // Fatal, because the path is read through this pointer next.
        ASSERT_NE(sprite, nullptr) << key;
        const std::filesystem::path file = sprite->Path();
        EXPECT_EQ(file.filename(), key + ".png");
        std::ifstream png(file, std::ios::binary);
        char signature[8] = {};
        png.read(signature, 8);
        // The bytes after the first of a PNG signature spell the format's name. A missing or
        // shorter file fails the read, so the stream's state is tested along with the letters.
        EXPECT_TRUE(png && std::string(signature + 1, 3) == "PNG") << file;
    }
    // An unknown weapon and slot pair must throw, for the picture as for the price, instead of
    // giving an empty picture or a free upgrade.
    EXPECT_THROW(m_Armory->GetWeaponUpgradeSprite("M36_Suppressor"), engine::Exception);
    EXPECT_THROW(ArmoryView::GetUpgradeCost("M9Knife", "Grip"), engine::Exception);
}

// Every model carries the parts its upgrades switch, fitted or not, and its numbers read.
TEST_F(ArmoryViewTest, EveryWeaponShowsWithAndWithoutItsUpgrades)
{
    ArmoryView& armory = Open();
    for (std::size_t i = 0; i < armory.Weapons().size(); ++i)
    {
        const std::string name = armory.CurrentWeapon()->Name();
        // Fitted first, then bare, so both sets of model parts are looked up for each weapon. The
        // bare state is what remains when browsing goes on.
        for (bool fitted : {true, false})
        {
            for (WeaponUpgrade& slot : Profile().GetWeapon(name).Upgrades)
                slot.Has = slot.Attached = fitted;
            // The model and the text are refreshed separately, and either can throw when a part,
            // name or type is missing. The weapon's name is streamed so that a failure says which
            // one it was.
            EXPECT_NO_THROW(armory.UpdateWeapon()) << name;
            EXPECT_NO_THROW(armory.UpdateTexts()) << name;
        }
        EXPECT_NE(armory.weaponInfoText->text.find(ArmoryView::GetEquipmentName(name)), std::string::npos)
            << name;
        EXPECT_NO_THROW(armory.SetNextWeapon()) << "after " << name;
    }
}

// The free-cash advert pays 50 CP once watched to the end; at the limit it says how long to wait.
TEST_F(ArmoryViewTest, TheAdvertPaysFreeCashAndTellsTheWaitAtTheLimit)
{
    std::time_t now = 1773483600; // a fixed wall clock
    // The clock is captured by reference and never moves, so the waiting time worked out further
    // down does not depend on when the test runs.
    AdsManager::SetClock([&now] { return now; });
    Profile().cash = 10;
    ArmoryView& armory = Open();
    Click(armory.adsButton);
    EXPECT_EQ(Profile().cash, 10) << "paid at the end only";
    // 10 + 50 = 60, and it must arrive within the time allowed for the advert to play.
    ASSERT_TRUE(RunUntil([] { return Profile().cash == 60; }, 30));
    ASSERT_TRUE(DialogsView::Instance()->AlertActive());
    EXPECT_EQ(DialogsView::Instance()->alertText->text,
              fmt::format(fmt::runtime(Texts().Menu.WatchAdsReward), 50));
    EXPECT_EQ(armory.cashText->text, Texts().Menu.Cash + ": 60 CP");
    Frames(3);
    EXPECT_EQ(FileProfile().cash, 60);
    EXPECT_EQ(CloudProfile().cash, 60);
    DialogsView::CloseAll();

    // Every view of the day used, the last 20 minutes ago: the next comes in 0 h 40 min.
    auto& store = engine::SettingsStore::Instance();
    // The limit is reached by writing the stored counter and last time directly, in the format the
    // manager uses itself. With the last view 20 minutes ago, the alert's values of 0 and 40 are
    // the rest of an hour.
    store.SetInt(AdsManager::GetAdsKey(AdsType::Cash), GameSettings::DailyAdsLimit);
    store.SetString(AdsManager::GetAdsLastTimeKey(AdsType::Cash), AdsManager::FormatTime(now - 20 * 60));
    Click(armory.adsButton);
    ASSERT_TRUE(DialogsView::Instance()->AlertActive());
    EXPECT_EQ(DialogsView::Instance()->alertText->text,
              fmt::format(fmt::runtime(Texts().Menu.AdsLimitReached), 0, 40));
    // Long enough to show that the refused click did not start an advert which pays later.
    Seconds(20);
    EXPECT_EQ(Profile().cash, 60);
}

// A change of language rewrites the screen, the statistics with it.
TEST_F(ArmoryViewTest, TheScreenFollowsTheLanguage)
{
    ArmoryView& armory = Open();
    Click(armory.startingEquipmentInfoButton);
    ASSERT_TRUE(DialogsView::Instance()->AlertActive());
    EXPECT_EQ(DialogsView::Instance()->alertText->text, Texts().Menu.StartingEquipmentInfo);
    // The alert is closed before the language changes, so the checks below read the screen without
    // a dialog open.
    DialogsView::CloseAll();
    LanguageManager::SetLanguage(Language::Korean);
    Frames(1);
    // The texts are fetched anew in each check, so after the switch they come from the Korean set
    // and not from a reference taken earlier.
    EXPECT_EQ(armory.titleText->text, Texts().Menu.Armory);
    EXPECT_EQ(Label(armory.testFireButton), Texts().Menu.TestFire);
    EXPECT_EQ(armory.startingEquipmentText->text, Texts().Menu.StartingEquipment);
    EXPECT_NE(armory.weaponInfoText->text.find(Texts().WeaponStatus.Damage + ": 45"), std::string::npos)
        << armory.weaponInfoText->text;
    // Guards the checks above: had the switch done nothing, screen and expected texts would both
    // be English and still agree.
    EXPECT_NE(Texts().WeaponStatus.Damage, "Damage") << "the Korean texts are in use";
}

// A fitted slot shows its part on the model on the stand, in place of the standard one.
TEST_F(ArmoryViewTest, TheModelShowsTheFittedUpgrades)
{
    struct Case
    {
        const char* weapon;
        const char* upgrade;
        const char* fitted;
        const char* standard;
    };
    ArmoryView& armory = Open();
    for (const Case& c : {Case{"Glock17", "FastFire", "SlideAuto", "SlideDefault"},
                          Case{"AA12", "Body", "NewIronSight", "IronSight"},
                          Case{"RPG7", "ExplosiveDamage", "PG-7VR", "PG-7"},
                          Case{"M36", "FastFire", "FastFireNew", "FastFireOriginal"},
                          Case{"M72", "ExplosiveDamage", "HeavyBand", "PlainBand"}})
    {
        // Browsing comes first because a model's parts exist only once the weapon has been shown.
        Browse(c.weapon);
        engine::Transform& model = armory.CurrentWeapon()->GetTransform();
        WeaponUpgrade& slot = Profile().GetWeaponUpgrade(c.weapon, c.upgrade);
        // The second pass takes the upgrade off again, which shows that the standard part comes
        // back and is not merely hidden once.
        for (bool fitted : {true, false})
        {
            slot.Has = slot.Attached = fitted;
            // Changing the slot in the profile leaves the model as it was; this call carries the
            // fitting over to its parts.
            armory.UpdateWeapon();
            ASSERT_NE(model.Find(c.fitted), nullptr) << c.weapon;
            EXPECT_EQ(model.Find(c.fitted)->Owner().ActiveSelf(), fitted) << c.weapon << " " << c.fitted;
            // Exactly one of the pair may be active: with the upgrade fitted the standard part is
            // off, and without it the roles swap.
            EXPECT_EQ(model.Find(c.standard)->Owner().ActiveSelf(), !fitted) << c.weapon << " " << c.standard;
        }
    }
}
