#include "menus/MenuScreenTest.h"

#include "foundation/LanguageManager.h"
#include "menus/MainView.h"
#include "menus/ShopView.h"
#include "menus/SkillButton.h"
#include "menus/SkillsView.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"

#include <filesystem>
#include <set>

using View::SkillsView;

/// The skills screen in the real menu scene.
class SkillsViewTest : public MenuScreenTest
{
protected:
    SkillsView& Screen() { return Find<SkillsView>(); }
    SkillGroup& Loadout(int index = 0) { return Profile().skills[static_cast<std::size_t>(index)]; }
    /// A player of `level` with `cash`, on the skills screen.
    void OpenWith(int level, int cash)
    {
        Profile().level = level;
        Profile().cash = cash;
        Open(Screen());
    }
    engine::ui::Button* Card(Skill skill)
    {
        auto* card = Screen().viewObject->GetTransform().FindDeep("Skill_" + SkillName(skill));
        return card ? card->Owner().GetComponent<engine::ui::Button>() : nullptr;
    }
    /// Chooses `skill` on its card and presses buy.
    void Buy(Skill skill)
    {
        Click(Card(skill));
        Click(Screen().buyButton);
    }
    static const LanguageScheme& Texts() { return LanguageManager::Data(); }
    int Level(Skill skill, int loadout = 0)
    {
        return Loadout(loadout).*SkillGroup::Skills()[static_cast<std::size_t>(skill) - 1].level;
    }
    void SetLevel(Skill skill, int level, int loadout = 0)
    {
        Loadout(loadout).*SkillGroup::Skills()[static_cast<std::size_t>(skill) - 1].level = level;
    }
};

// Every level costs 20 CP more than the last within a loadout: 20 for the first, 700 for the
// 35th, 12,600 for all 35; cash equal to the price is enough, and the reset gives half back.
TEST_F(SkillsViewTest, ThirtyFiveLevelsCost12600AndTheirResetReturns6300)
{
    for (auto [spent, cost] : {std::pair{0, 20}, std::pair{1, 40}, std::pair{2, 60}, std::pair{34, 700}})
        EXPECT_EQ(SkillsView::GetSkillCost(spent), cost) << spent;

    OpenWith(35, 12600);
    const Skill bought[] = {Skill::Painkiller,  Skill::Scout,      Skill::ReloadExpert, Skill::EagleEye,
                            Skill::QuickDeploy, Skill::FlakJacket, Skill::Brawler};
    int expectedCash = 12600;
    for (Skill skill : bought)
        for (int i = 0; i < 5; ++i)
        {
            expectedCash -= SkillsView::GetSkillCost(Loadout().SpentSkillpoints());
            Buy(skill);
            ASSERT_FALSE(Dialogs().AlertActive()) << Dialogs().alertText->text;
            ASSERT_EQ(Profile().cash, expectedCash);
        }
    EXPECT_EQ(Profile().cash, 0);
    EXPECT_EQ(Loadout().SpentSkillpoints(), 35);
    EXPECT_EQ(Loadout().Skillpoints(), 0);
    Frames(2);
    for (const char* id : {"ach_first_skill", "ach_skill_level_5", "ach_skill_loadout_full"})
        EXPECT_TRUE(Unlocked(id)) << id;
    EXPECT_FALSE(Unlocked("ach_skills_reset"));

    Click(Screen().resetSkillsButton);
    EXPECT_EQ(Dialogs().confirmText->text, Texts().Skills.ResetSkillsConfirm);
    EXPECT_EQ(Label(Dialogs().confirmOkButton), Texts().Skills.Reset);
    EXPECT_EQ(Label(Dialogs().confirmCloseButton), Texts().Skills.Cancel);
    AnswerConfirm(true);
    EXPECT_EQ(Profile().cash, 6300);
    EXPECT_EQ(Loadout().SpentSkillpoints(), 0);
    Frames(2);
    EXPECT_TRUE(Unlocked("ach_skills_reset"));
}

// The refund is half of what the loadout's levels cost, whatever skills hold them; declining
// changes nothing, and an empty loadout only says so.
TEST_F(SkillsViewTest, AResetRefundsHalfOfWhatTheLevelsCost)
{
    struct Case
    {
        int spent;
        int refund;
    };
    for (Case c : {Case{1, 10}, Case{3, 60}, Case{12, 780}, Case{35, 6300}})
    {
        for (int i = 0; i < c.spent; ++i)
            SetLevel(static_cast<Skill>(1 + i / 5), i % 5 + 1);
        OpenWith(35, 1000);
        Click(Screen().resetSkillsButton);
        AnswerConfirm(false);
        EXPECT_EQ(Loadout().SpentSkillpoints(), c.spent);
        Click(Screen().resetSkillsButton);
        AnswerConfirm(true);
        EXPECT_EQ(Profile().cash, 1000 + c.refund) << c.spent << " points";
        EXPECT_EQ(Loadout().SpentSkillpoints(), 0);
    }

    const int errors = Plays(&AudioManager::errorSound, [&] { Click(Screen().resetSkillsButton); });
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(Dialogs().AlertActive());
    EXPECT_EQ(Dialogs().alertText->text, Texts().Skills.NothingToReset);
    EXPECT_EQ(Label(Dialogs().alertCloseButton), Texts().Menu.Close);
    EXPECT_FALSE(Dialogs().ConfirmActive());
    EXPECT_EQ(Profile().cash, 1000 + 6300);
}

// A refused level says why with the error sound and leaves cash and levels as they were. Cash
// is tested first, so a player short of both cash and points is offered the shop.
TEST_F(SkillsViewTest, ARefusedLevelSaysWhyAndChangesNothing)
{
    struct Case
    {
        const char* what;
        int level, cash, spent, skillLevel;
        bool select;
        /// Empty: the shop question.
        std::string alert;
    };
    const auto& skills = Texts().Skills;
    const Case cases[] = {
        {"nothing chosen", 10, 500, 0, 0, false, skills.SelectSkillToBuy},
        {"one CP short", 10, 19, 0, 0, true, ""},
        {"short of cash and points", 0, 0, 0, 0, true, ""},
        {"the exact price, no points", 2, 60, 2, 0, true, skills.NotEnoughkillpoint},
        {"the skill at its top", 10, 500, 5, 5, true, skills.MaxSkillLevelReached},
        {"35 points spent", 40, 5000, 35, 0, true, skills.MaxSkillBuyReached},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Profile().skills = PlayerDataManager::CreateInitialSkillGroups();
        // The chosen skill holds `skillLevel`; the rest of `spent` lies on the skills after it.
        SetLevel(Skill::Adrenaline, c.skillLevel);
        for (int i = 0; i < c.spent - c.skillLevel; ++i)
            SetLevel(static_cast<Skill>(6 + i / 5), i % 5 + 1);
        OpenWith(c.level, c.cash);
        if (c.select)
            Click(Card(Skill::Adrenaline));
        EXPECT_EQ(Plays(&AudioManager::errorSound, [&] { Click(Screen().buyButton); }), 1);
        EXPECT_EQ(Profile().cash, c.cash);
        EXPECT_EQ(Loadout().SpentSkillpoints(), c.spent);
        if (c.alert.empty())
        {
            ASSERT_TRUE(Dialogs().ConfirmActive());
            EXPECT_FALSE(Dialogs().AlertActive());
            EXPECT_EQ(Dialogs().confirmText->text, Texts().Menu.NotEnoughCashShopRedirectAsk);
            EXPECT_EQ(Label(Dialogs().confirmOkButton), Texts().Menu.MoveToShop);
            EXPECT_EQ(Label(Dialogs().confirmCloseButton), Texts().Menu.NextTime);
            AnswerConfirm(false);
        }
        else
        {
            ASSERT_TRUE(Dialogs().AlertActive());
            EXPECT_FALSE(Dialogs().ConfirmActive());
            EXPECT_EQ(Dialogs().alertText->text, c.alert);
            EXPECT_EQ(Label(Dialogs().alertCloseButton), Texts().Menu.Close);
            CloseAlert();
        }
        EXPECT_EQ(View::ViewManager::CurrentView(), &Screen());
    }
}

// Short of cash, the shop question's OK opens the shop, whose back comes back here.
TEST_F(SkillsViewTest, TheShopQuestionOpensTheShopThatLeadsBackHere)
{
    auto& shop = Find<View::ShopView>();
    OpenWith(5, 0);
    Buy(Skill::Scout);
    AnswerConfirm(true);
    Frames(2);
    EXPECT_EQ(View::ViewManager::CurrentView(), &shop);
    EXPECT_TRUE(shop.Shown());
    EXPECT_FALSE(Screen().Shown());
    EXPECT_EQ(shop.DestinationView(), &Screen());
    Click(shop.m_BackToArmoryButton);
    Frames(2);
    EXPECT_EQ(View::ViewManager::CurrentView(), &Screen());

    // The skills screen's own back, button or key, leads to the main screen.
    Click(Screen().backButton);
    EXPECT_EQ(View::ViewManager::CurrentView(), &Find<View::MainView>());
    Open(Screen());
    View::ViewManager::HandleEscape();
    EXPECT_EQ(View::ViewManager::CurrentView(), &Find<View::MainView>());
}

// The chosen skill's line shows its name and level, and its effect at this level and the next
// as the effect per level times the level; at level 5 only the current effect, and no price.
TEST_F(SkillsViewTest, TheChosenSkillShowsItsEffectNowAndNext)
{
    struct Case
    {
        Skill skill;
        int level;
        std::string name, now, next;
    };
    const Case cases[] = {
        {Skill::CombatMedic, 0, "Combat Medic Lv0", "Medikit use speed +0%, damage +0% for 10 s after",
         "Medikit use speed +10%, damage +10% for 10 s after"},
        {Skill::Avenger, 2, "Avenger Lv2", "Below 20% health: reload +20%, damage +10%",
         "Below 30% health: reload +30%, damage +15%"},
        {Skill::Grenadier, 3, "Grenadier Lv3", "Throw speed +45%, grenade price -30%",
         "Throw speed +60%, grenade price -40%"},
        {Skill::Diesel, 1, "Diesel Lv1", "Melee attack speed +7.5%", "Melee attack speed +15%"},
        {Skill::ExtraAmmoSpace, 4, "Extra Ammo Space Lv4", "Mobile sentry ammo +80",
         "Mobile sentry ammo +100"},
        {Skill::ExplosiveAmmoVest, 5, "Explosive Ammo Vest Lv5", "Launcher grenades +10, rockets +5", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Profile().skills = PlayerDataManager::CreateInitialSkillGroups();
        SetLevel(c.skill, c.level);
        OpenWith(10, 0);
        EXPECT_FALSE(Screen().selectedSkillIcon->Owner().ActiveSelf());
        EXPECT_FALSE(Screen().buyButton->interactable);
        EXPECT_EQ(Screen().selectedSkillName->text, "");
        EXPECT_EQ(Screen().selectedSkillCost->text, Texts().Skills.SkillcostEmpty);

        const int clicks = Plays(&AudioManager::clickSound, [&] { Click(Card(c.skill)); });
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Screen().SelectedSkill(), c.skill);
        EXPECT_EQ(Screen().selectedSkillName->text, c.name);
        EXPECT_EQ(Screen().selectedSkillDescription->text, SkillsView::GetSkillDescription(c.skill));
        EXPECT_TRUE(Screen().selectedSkillIcon->Owner().ActiveSelf());
        EXPECT_EQ(Screen().selectedSkillIcon->sprite, Screen().GetSkillIconSprite(c.skill));
        EXPECT_TRUE(Screen().buyButton->interactable);
        if (c.next.empty())
        {
            EXPECT_EQ(Screen().selectedSkillDetails->text, "Current: " + c.now);
            EXPECT_EQ(Screen().selectedSkillCost->text, Texts().Skills.SkillcostEmpty);
        }
        else
        {
            EXPECT_EQ(Screen().selectedSkillDetails->text,
                      "Current: " + c.now + "\nNext: <color=#7CFC00>" + c.next + "</color>");
            EXPECT_EQ(Screen().selectedSkillCost->text,
                      "Cost: " + std::to_string(20 * (c.level + 1)) + " CP + 1 skill point");
        }
        const std::string levelText =
            c.level == 0 ? "0" : "<color=#fcf647>" + std::to_string(c.level) + "</color>";
        EXPECT_EQ(Label(Card(c.skill)), levelText);
    }
}

// Each of the 30 skills has its own card, named after it, with its level as its first text and
// an icon of its own; the card selects that skill. A value outside the list is refused.
TEST_F(SkillsViewTest, EachSkillHasItsOwnCardAndIcon)
{
    OpenWith(1, 0);
    std::set<std::string> pictures;
    for (int i = 1; i <= kSkillCount; ++i)
    {
        const auto skill = static_cast<Skill>(i);
        SCOPED_TRACE(SkillName(skill));
        engine::ui::Button* card = Card(skill);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->Owner().GetComponent<SkillButton>(), nullptr);
        EXPECT_EQ(Label(card), "0");
        auto sprite = Screen().GetSkillIconSprite(skill);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(std::filesystem::exists(sprite->Path())) << sprite->Path();
        pictures.insert(sprite->Path());
        Click(card);
        EXPECT_EQ(Screen().SelectedSkill(), skill);
        EXPECT_NE(SkillsView::GetSkillName(skill), "Unknown Skill");
        EXPECT_NE(SkillsView::GetSkillDetailByLevel(skill, 1), "Unknown");
    }
    EXPECT_EQ(pictures.size(), 30u);
    EXPECT_EQ(Screen().viewObject->GetComponentsInChildren<SkillButton>(true).size(), 30u);

    EXPECT_EQ(SkillsView::GetSkillName(Skill::None), "Unknown Skill");
    EXPECT_EQ(SkillsView::GetSkillDescription(static_cast<Skill>(31)), "Unknown");
    EXPECT_EQ(SkillsView::GetSkillDetailByLevel(Skill::None, 1), "Unknown");
    try
    {
        SkillsView::GetSkillLevel(static_cast<Skill>(31));
        ADD_FAILURE() << "no error";
    }
    catch (const engine::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid Skill: 31");
    }
    EXPECT_THROW(Screen().GetSkillIconSprite(Skill::None), engine::Exception);
    SkillsView::IncreaseSkillLevel(Skill::None);
    EXPECT_EQ(Loadout().SpentSkillpoints(), 0);
}

// Loadouts 3 and 4 are open from the first start and 2 is sold for 1000 CP; each loadout keeps
// its own levels and free points, and switching shows the other loadout at once.
TEST_F(SkillsViewTest, EachLoadoutKeepsItsOwnLevelsAndTheSecondIsSold)
{
    SkillsView& s = Screen();
    auto locked = [](engine::ui::Button* slot)
    {
        return slot->GetTransform().Find("Locked")->Owner().ActiveSelf() &&
               !slot->GetTransform().Find("Text")->Owner().ActiveSelf();
    };
    EXPECT_FALSE(locked(s.m_FirstSkillSlotButton));
    EXPECT_TRUE(locked(s.m_SecondSkillSlotButton));
    EXPECT_FALSE(locked(s.m_ThirdSkillSlotButton));
    EXPECT_FALSE(locked(s.m_FourthSkillSlotButton));

    SetLevel(Skill::Painkiller, 3);
    OpenWith(10, 999);
    EXPECT_EQ(s.pointsText->text, "999 CP   Skill points: 7");
    EXPECT_EQ(Label(Card(Skill::Painkiller)), "<color=#fcf647>3</color>");
    Click(s.m_ThirdSkillSlotButton);
    EXPECT_EQ(Profile().activeSkillIndex, 2);
    EXPECT_EQ(s.pointsText->text, "999 CP   Skill points: 10");
    EXPECT_EQ(Label(Card(Skill::Painkiller)), "0");
    EXPECT_EQ(s.m_ThirdSkillSlotButton->colors.normal, engine::ui::style::kAccent);
    EXPECT_NE(s.m_FirstSkillSlotButton->colors.normal, engine::ui::style::kAccent);
    Click(s.m_FirstSkillSlotButton);
    EXPECT_EQ(Label(Card(Skill::Painkiller)), "<color=#fcf647>3</color>");

    // The second slot: declined, then too little cash, then bought.
    Click(s.m_SecondSkillSlotButton);
    EXPECT_EQ(Dialogs().confirmText->text, Texts().Skills.AskPurchaseSecondSkillSlot);
    EXPECT_EQ(Label(Dialogs().confirmOkButton), Texts().Skills.Purchase + " (1000 CP)");
    AnswerConfirm(false);
    EXPECT_FALSE(Dialogs().AlertActive());
    Click(s.m_SecondSkillSlotButton);
    AnswerConfirm(true);
    ASSERT_TRUE(Dialogs().AlertActive());
    EXPECT_EQ(Dialogs().alertText->text, Texts().Skills.NotEnoughCash);
    CloseAlert();
    EXPECT_FALSE(Profile().unlocked2ndSkillGroup);
    EXPECT_EQ(Profile().cash, 999);

    Profile().cash = 1000;
    Click(s.m_SecondSkillSlotButton);
    AnswerConfirm(true);
    EXPECT_FALSE(Dialogs().AlertActive());
    EXPECT_TRUE(Profile().unlocked2ndSkillGroup);
    EXPECT_EQ(Profile().cash, 0);
    EXPECT_FALSE(locked(s.m_SecondSkillSlotButton));
    EXPECT_EQ(Profile().activeSkillIndex, 0) << "buying the slot does not switch to it";
    Click(s.m_SecondSkillSlotButton);
    EXPECT_FALSE(Dialogs().ConfirmActive());
    EXPECT_EQ(Profile().activeSkillIndex, 1);
}

// A level bought and the slot it was bought in are saved at once; a slot switch alone waits for
// the next save.
TEST_F(SkillsViewTest, ABoughtLevelIsStillThereAfterARestart)
{
    OpenWith(3, 100);
    Click(Screen().m_FourthSkillSlotButton);
    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    EXPECT_EQ(Profile().activeSkillIndex, 0) << "a switch alone is not saved";

    Profile().level = 3;
    Profile().cash = 100;
    Open(Screen());
    Click(Screen().m_FourthSkillSlotButton);
    EXPECT_EQ(Plays(&AudioManager::purchasedSound, [&] { Buy(Skill::SteadyAim); }), 1);
    Buy(Skill::SteadyAim);
    EXPECT_EQ(Profile().cash, 40);
    Restart();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    EXPECT_EQ(Profile().cash, 40);
    EXPECT_EQ(Profile().activeSkillIndex, 3);
    EXPECT_EQ(Level(Skill::SteadyAim, 3), 2);
    EXPECT_EQ(Level(Skill::SteadyAim, 0), 0);
    Open(Screen());
    EXPECT_EQ(Label(Card(Skill::SteadyAim)), "<color=#fcf647>2</color>");
    EXPECT_EQ(Screen().pointsText->text, "40 CP   Skill points: 1");
}

// The level line, and the bar filling to the experience in about 30 steps with the progress
// sound at each; with no experience the bar stays empty and silent.
TEST_F(SkillsViewTest, TheExperienceBarFillsInAboutThirtySteps)
{
    SkillsView& s = Screen();
    s.progressSound = engine::AudioClip::Create("tick", 1, 8000, std::vector<float>(8000 * 10, 0.0f));
    engine::AudioSource& channel = *AudioManager::SFXChannel();

    Profile().exp = 0;
    OpenWith(3, 0);
    EXPECT_EQ(s.levelText->text, "Lv. 3   XP 0 / 800");
    EXPECT_EQ(s.expSlider->maxValue, 800);
    EXPECT_EQ(s.expSlider->Value(), 0);
    EXPECT_FALSE(s.AnimatingSlider());
    EXPECT_FALSE(channel.IsPlaying());

    Profile().exp = 300;
    View::ViewManager::SwitchView(s);
    std::vector<float> shown;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            if (s.AnimatingSlider() && (shown.empty() || shown.back() != s.expSlider->Value()))
                shown.push_back(s.expSlider->Value());
            return !shown.empty() && !s.AnimatingSlider();
        },
        5));
    EXPECT_EQ(s.levelText->text, "Lv. 3   XP 300 / 800");
    EXPECT_FLOAT_EQ(s.expSlider->Value(), 300);
    EXPECT_GE(shown.size(), 29u);
    EXPECT_LE(shown.size(), 31u);
    EXPECT_NEAR(shown.front(), 10, 0.01);
    EXPECT_TRUE(channel.IsPlaying()) << "the progress sound";
}
