#include "support/GameFixture.h"

#include "combatants/FP_Input.h"
#include "dev/MatchBot.h"
#include "match/GameResult.h"
#include "match/PauseGame.h"
#include "menus/AbilityView.h"
#include "menus/ArmoryView.h"
#include "menus/DialogsView.h"
#include "menus/EquipmentsView.h"
#include "menus/FirstRunViews.h"
#include "menus/MainView.h"
#include "menus/NewGameView.h"
#include "menus/ShopView.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "profile/PlayerDataManager.h"

#include <fmt/format.h>

/// The whole game as a player meets it, by fingers alone: the first run, free cash from the
/// house advert, a weapon bought in the armory, a match from the new-game screen to the
/// reward, and all of it still there when the game starts again.
class WholeGameTest : public GameTest
{
protected:
    /// A finger's tap on the middle of a control, as the touch screen sends it.
    void Tap(const engine::Component* control, const char* what)
    {
        ASSERT_NE(control, nullptr) << what;
        auto* widget = dynamic_cast<const engine::ui::Widget*>(control);
        ASSERT_NE(widget, nullptr) << what;
        ASSERT_TRUE(widget->Owner().ActiveInHierarchy()) << what << " is not on screen";
        const glm::vec2 at = widget->ScreenRect().Center();
        const std::int64_t finger = ++m_Finger;
        engine::Input::Push(engine::InputEvent::FingerDown(finger, at));
        Frames(2);
        engine::Input::Push(engine::InputEvent::FingerUp(finger, at));
        Frames(3);
    }
    template <typename T>
    T* Find()
    {
        return Eng().FindObjectOfType<T>();
    }
    void OpenMenu()
    {
        engine::Input::Push(engine::InputEvent::Resize({1280, 720}));
        engine::Input::SetTouchScreenPresent(true);
        ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
        Seconds(1); // the start-up overlay fades
    }

    std::int64_t m_Finger = 0;
};

TEST_F(WholeGameTest, FromTheFirstRunThroughAPurchaseAndAMatchToTheRewardAndBackAfterARestart)
{
    Boot();
    OpenMenu();

    // The first run: the language, then the fire mode (a touch player), then the tutorial
    // question, declined.
    auto* language = Find<View::LanguageSelectView>();
    ASSERT_TRUE(language->Shown());
    Tap(language->englishButton, "English");
    Tap(language->chooseButton, "the language's OK");
    auto* fireMode = Find<View::FireModeSelectView>();
    ASSERT_TRUE(fireMode->Shown());
    Tap(fireMode->manualFireButton, "manual fire");
    Tap(fireMode->chooseButton, "the fire mode's choose");
    Seconds(0.3);
    auto* dialogs = Find<View::DialogsView>();
    ASSERT_TRUE(dialogs->ConfirmActive()) << "the tutorial question";
    Tap(dialogs->confirmCloseButton, "declining the tutorial");
    Seconds(0.3);
    Tap(dialogs->alertCloseButton, "the reminder's OK");

    // Free cash: the house advert watched to its end.
    auto* main = Find<View::MainView>();
    Tap(main->shopButton, "the shop");
    auto* shop = Find<View::ShopView>();
    Tap(shop->m_WatchAdsButton, "the free-cash advert");
    ASSERT_TRUE(RunUntil([] { return PlayerDataManager::SavedData().cash == 50; }, 30)) << "paid 50 CP";
    Seconds(0.3);
    Tap(dialogs->alertCloseButton, "the reward's OK");
    Tap(shop->m_BackToArmoryButton, "back from the shop");

    // The armory: browse to the Glock 17 (50 CP) and buy it.
    Tap(main->armoryButton, "the armory");
    auto* armory = Find<View::ArmoryView>();
    for (int i = 0; i < 60 && armory->CurrentWeapon()->Name() != "Glock17"; ++i)
        Tap(armory->nextWeaponButton, "the next weapon");
    ASSERT_EQ(armory->CurrentWeapon()->Name(), "Glock17");
    Tap(armory->purchaseButton, "the purchase");
    EXPECT_TRUE(PlayerDataManager::SavedData().GetWeapon("Glock17").Owned);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 0);
    Tap(armory->backButton, "back from the armory");

    // A match: new game, loadout, abilities, play.
    Tap(main->newGameButton, "new game");
    Tap(Find<View::NewGameView>()->startButton, "on to the loadout");
    Tap(Find<View::EquipmentsView>()->nextButton, "on to the abilities");
    Tap(Find<View::AbilityView>()->m_PlayButton, "play");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "sv_island"; }, 20));

    // The bot fights with its fingers for a while, then leaves through the pause panel.
    MatchBot bot(true, 5);
    const double until = engine::Time::GameTime() + 90;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            bot.Act(1.0f / 60);
            return engine::Time::GameTime() >= until || ActiveScene() != "sv_island";
        },
        120));
    if (ActiveScene() == "sv_island")
    {
        bot.LetGo();
        Frames(3);
        Tap(FP_Input::Instance()->mobileInputs.pauseButton.Get(), "the pause button");
        auto* pause = Find<PauseGame>();
        ASSERT_TRUE(PauseGame::IsPaused());
        Tap(pause->exitButton.Get(), "the pause panel's exit");
    }
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GameResult"; }, 30));
    ASSERT_TRUE(RunUntil([&] { return Find<GameResult>()->Finished(); }, 60));
    const PlayerData rewarded = PlayerDataManager::SavedData();
    EXPECT_GT(rewarded.totalKills, 0);
    EXPECT_GT(rewarded.exp + rewarded.level, 0) << "experience for the match";
    Tap(Find<GameResult>()->m_BackToMainSceneButton.Get(), "back to the menu");
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }, 20));

    // Quit and start again: everything was saved.
    Restart();
    OpenMenu();
    const PlayerData& again = PlayerDataManager::SavedData();
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("LanguageSelected", 0), 1);
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("FireMode", 1), 0);
    EXPECT_FALSE(Find<View::LanguageSelectView>()->Shown());
    EXPECT_FALSE(Find<View::FireModeSelectView>()->Shown());
    EXPECT_EQ(again.tutorialSkipped, 1);
    EXPECT_TRUE(again.GetWeapon("Glock17").Owned);
    EXPECT_EQ(again.totalKills, rewarded.totalKills);
    EXPECT_EQ(again.cash, rewarded.cash);
    EXPECT_EQ(again.exp, rewarded.exp);
    EXPECT_FALSE(Find<View::DialogsView>()->HasActiveDialog()) << "nothing is asked again";
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
}
