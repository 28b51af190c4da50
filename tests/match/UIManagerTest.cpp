/*
 * Drives the match display and the crosshair through their public calls in a started match, then
 * reads back the texts, sliders, icons and animator states they leave. Most cases call the
 * fixture's start first and then step frames or seconds to let timed effects run. Values that the
 * rest of the game would supply, such as grenades held or the medikit cool-down, come from hooks
 * bound to local variables, so a case changes the variable and looks at the display again.
 */
#include "MatchSceneFixture.h"

#include "foundation/LanguageManager.h"
#include "match/CrosshairController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The display and the crosshair of a started match.
class UIManagerTest : public MatchSceneTest
{
protected:
    UIManager& Ui() { return *hud.hud; }
    CrosshairController& Aim() { return *hud.crosshair; }
};

TEST_F(UIManagerTest, TheTextsComeFromTheLanguageOfTheMatch)
{
    struct Case
    {
        Language language;
        const char* counter;
        const char* paused;
    };
    for (const Case& c : {Case{Language::English, "Zombies: 12  To come: 8", "PAUSED"},
                          Case{Language::Korean, "좀비: 12  대기: 8", "일시 정지"}})
    {
        SCOPED_TRACE(c.paused);
        // The language is chosen before the match starts, since the paused title is checked
        // without any later call that would rewrite it.
        LanguageManager::SetLanguage(c.language);
        Start();
        Ui().SetZombieCount(12, 8);
        EXPECT_EQ(Ui().zombiesCount->text, c.counter);
        EXPECT_EQ(hud.pausedTitle->text, c.paused);
    }
    // The loop ends on Korean, so the label is expected in that language; reordering the cases
    // would break this line.
    EXPECT_EQ(hud.resumeButton->Owner().GetComponentInChildren<engine::ui::Text>(true)->text, "계속하기");
}

TEST_F(UIManagerTest, ASecondInfoLineReplacesTheFirstAndRestartsItsTime)
{
    Start();
    Ui().ShowInfoText("first", 3);
    Seconds(2);
    Ui().ShowInfoText("second", 3);
    // Now 4 s after the first call and 2 s after the second: the first line's 3 s have run out, so
    // a timer left over from it would already have closed the panel.
    Seconds(2);
    EXPECT_TRUE(Ui().infoPanel->ActiveSelf());
    EXPECT_EQ(Ui().infoText->text, "second");
    // This makes 3.1 s since the second call, just past its own 3 s.
    Seconds(1.1);
    EXPECT_FALSE(Ui().infoPanel->ActiveSelf());
    EXPECT_EQ(Ui().infoText->text, "");
}

TEST_F(UIManagerTest, TheStaminaBarShowsOnlyBelowTheMaximumAndTheHealthBarFollowsHits)
{
    Start();
    Ui().UpdateStaminaSlider(100);
    EXPECT_FALSE(Ui().staminaSlider->Owner().ActiveSelf());
    Ui().UpdateStaminaSlider(99.5f);
    EXPECT_TRUE(Ui().staminaSlider->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Ui().staminaSlider->Value(), 99.5f);

    // The bar starts from 100: 100 - 36 = 64, and healing 6 gives 70.
    health->TakeDamage(36, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(Ui().healthSlider->Value(), 64);
    health->Heal(6);
    EXPECT_FLOAT_EQ(Ui().healthSlider->Value(), 70);
}

TEST_F(UIManagerTest, TheIconsShowTheGrenadesHeldUpToTheMatchLimit)
{
    int held = 2;
    // The hook captures the variable by reference, so setting it to 0 later changes what the
    // display reads at its next update.
    MatchHooks::grenadesHave = [&] { return held; };
    Start();
    auto shown = [&]
    {
        int n = 0;
        // Icons are switched on and off rather than created, so the active children are counted,
        // not all of them.
        for (auto* icon : Ui().grenadeCountContainer->GetTransform().Children())
            n += icon->Owner().ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 2);
    held = 0;
    Ui().UpdateM67GrenadeCount();
    EXPECT_EQ(shown(), 0);
}

TEST_F(UIManagerTest, TheCrosshairOfTheWeaponAndTheFirstEntryOfAKind)
{
    Start();
    auto spare = std::make_shared<const engine::Sprite>("Spare", "spare.png");
    // The spare is appended behind the existing circle entry, so a lookup that took the last match
    // would show "Spare" instead of "CrosshairCircle".
    Aim().crosshairs.push_back({Crosshair::Circle, spare});
    Aim().Hide();
    Aim().SetCrosshair(Crosshair::Circle);
    EXPECT_EQ(Aim().currentCrosshairInfo.crosshair, Crosshair::Circle);
    EXPECT_EQ(Aim().crosshairImage->sprite->Name(), "CrosshairCircle");
    EXPECT_TRUE(Aim().crosshairImage->Enabled());
    Aim().SetCrosshair(Crosshair::Cross);
    EXPECT_EQ(Aim().crosshairImage->sprite->Name(), "CrosshairCross");
    Aim().Hide(); // aiming
    EXPECT_FALSE(Aim().crosshairImage->Enabled());
    Aim().Show();
    EXPECT_TRUE(Aim().crosshairImage->Enabled());

    try
    {
        Aim().SetCrosshair(static_cast<Crosshair>(7));
        // Reached only when nothing was thrown; without it a silent return would pass the case.
        ADD_FAILURE() << "no error";
    }
    catch (const engine::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Couldn't found matching crosshair 7");
    }
}

TEST_F(UIManagerTest, AHitFlashesTheMarkerAndAQuickSecondHitRestartsIt)
{
    Start();
    engine::Animator& marker = *Aim().crosshairAnimator;
    EXPECT_EQ(marker.GetCurrentStateName(), "Idle");
    Aim().MarkHit();
    Frames(6);
    EXPECT_EQ(marker.GetCurrentStateName(), "Show");
    // A restart shows as the animation's progress falling; had the second hit been ignored, one
    // more frame would have raised it.
    const float before = marker.GetNormalizedTime();
    Aim().MarkHit();
    Frames(1);
    EXPECT_LT(marker.GetNormalizedTime(), before);
    Seconds(1);
    EXPECT_EQ(marker.GetCurrentStateName(), "Idle");

    Aim().MarkScopeHit();
    Frames(2);
    EXPECT_EQ(Aim().scopedHitAnimator->GetCurrentStateName(), "Show");
    EXPECT_EQ(marker.GetCurrentStateName(), "Idle");
}

TEST_F(UIManagerTest, TheTimedOverlaysRunTheirCourseAndARepeatRestartsThem)
{
    Start();
    // The flash holds for its time, then clears; a second flash restarts the time.
    engine::Animator& flash = *Ui().flashbangHitEffectAnimator;
    Ui().ShowFlashbangHitEffect(2);
    Seconds(1.5);
    Ui().ShowFlashbangHitEffect(2);
    // 3 s after the first flash but only 1.5 s into the second, so the state is still the holding
    // one. The next 0.6 s bring the second to 2.1 s, past its 2.
    Seconds(1.5);
    EXPECT_EQ(flash.GetCurrentStateName(), "Start");
    Seconds(0.6);
    EXPECT_EQ(flash.GetCurrentStateName(), "End");

    // The heal overlay shows for 0.8 s.
    Ui().ShowHealEffect();
    Frames(1);
    EXPECT_TRUE(Ui().m_HealEffectAnimator->Owner().ActiveSelf());
    Seconds(0.85);
    EXPECT_FALSE(Ui().m_HealEffectAnimator->Owner().ActiveSelf());

    // The medikit shade follows the cool-down and goes when it ends.
    bool locked = true;
    float left = 0.75f;
    MatchHooks::medikitLocked = [&] { return locked; };
    MatchHooks::medikitCoolTimeFraction = [&] { return left; };
    Ui().ActiveMedikitCoolTime();
    EXPECT_FLOAT_EQ(Ui().medikitCoolTimeEffect->anchorMin.y, 0); // full at first
    Frames(2);
    // The anchor is one minus the fraction left: 1 - 0.75 = 0.25. It rises to 1 when the lock
    // ends, even though the fraction variable still says 0.75.
    EXPECT_FLOAT_EQ(Ui().medikitCoolTimeEffect->anchorMin.y, 0.25f);
    locked = false;
    Frames(2);
    EXPECT_FLOAT_EQ(Ui().medikitCoolTimeEffect->anchorMin.y, 1);
}

TEST_F(UIManagerTest, TheCompletedScreenAndTheBuyMenusPurchaseLine)
{
    Start();
    Ui().ShowCompletedScreen();
    Seconds(1);
    EXPECT_EQ(Ui().completedAnimator->GetCurrentStateName(), "ShowCompleted");

    auto* label = Ui().purchaseButton->Owner().GetComponentInChildren<engine::ui::Text>(true);
    Ui().SetPurchaseButton(450);
    EXPECT_EQ(label->text, "Buy (450 pts)");
    EXPECT_TRUE(Ui().purchaseButton->interactable);
    Ui().ResetPurchaseButton();
    EXPECT_EQ(label->text, "Pick an item");
    EXPECT_FALSE(Ui().purchaseButton->interactable);

    // The error line stays 3 s of game time: 30 s of real time while the menu slows the game.
    Ui().ShowBuyMenu();
    Ui().ShowBuyMenuErrorText("Not enough points!");
    Seconds(2.9);
    EXPECT_TRUE(Ui().buyMenuErrorText->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(Ui().buyMenuErrorText->ActiveSelf());
}
