/*
 * Builds a small scene of menu screens in code and drives it through view switches and direct
 * button events, checking the tutorial offer, quitting, the match choice, the first-run choices
 * and the profile figures. BuildScreens is the scene builder; it hands the views it made to the
 * running test through g_Screens, which points at the fixture's m_Screens from SetUp to TearDown.
 * Tests put settings, profile and global selections in place, call Enter to load the scene, and
 * mostly go on with ShowMain. Results are read from view fields, the settings store and the global
 * game state.
 */
#include "support/GameFixture.h"

#include "foundation/GameSettingManager.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/FirstRunViews.h"
#include "menus/HorizontalSelector.h"
#include "menus/MainScene.h"
#include "menus/MainView.h"
#include "menus/NewGameView.h"
#include "menus/ToastView.h"
#include "menus/ViewManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"

#include <fmt/format.h>

using namespace View;
using namespace engine::ui;
using engine::GameObject;
using engine::Transform;
using TessarokGame::CustomUI::HorizontalImageSelector;
using TessarokGame::CustomUI::HorizontalSelector;

namespace
{
constexpr const char* kStage = "Screens";
struct Screens
{
    MainView* main = nullptr;
    NewGameView* newGame = nullptr;
    LanguageSelectView* language = nullptr;
    FireModeSelectView* fireMode = nullptr;
    DialogsView* dialogs = nullptr;
    ToastView* toast = nullptr;
};
// BuildScreens takes only the scene, so the views it makes travel back to the test through this
// pointer. It writes through it without a check, so the pointer must be set before the scene
// loads.
Screens* g_Screens = nullptr;

// The caption stays empty and only the object gets a name, as the tests reach buttons through the
// views' pointers.
Button& Labelled(Transform& parent, const std::string& name)
{
    return CreateButton(parent, "", false, name);
}

// The selector gets no pointers to its arrows or its display from here. Keep the child names and
// the order: the children come first and the component last, so that they exist when it is added.
template <typename Selector>
Selector& AddSelector(Transform& parent, const std::string& name, bool text)
{
    Widget& row = CreateWidget(parent, name);
    CreateButton(row.GetTransform(), "<", false, "Left");
    CreateButton(row.GetTransform(), ">", false, "Right");
    if (text)
        CreateText(row.GetTransform(), "", 40, nullptr, "Text");
    else
        CreatePanel(row.GetTransform(), "Image");
    return row.Owner().AddComponent<Selector>();
}

/// The main screen, the new-game screen, the first-run screens, the dialogs and the toast.
void BuildScreens(engine::Scene& scene)
{
    Transform& root = CreateCanvas(scene, "Canvas").GetTransform();

    auto& main = scene.CreateObject("MainView").AddComponent<MainView>();
    Transform& mainRoot = CreateWidget(root, "Main").GetTransform();
    // The component sits on an object of its own beside the canvas, while viewObject is the widget
    // subtree with its controls. Every screen below keeps this split.
    main.viewObject = &mainRoot.Owner();
    main.newGameButton = &Labelled(mainRoot, "NewGame");
    main.tutorialButton = &Labelled(mainRoot, "Tutorial");
    main.levelText = &CreateText(mainRoot, "", 40, nullptr, "Level");
    main.expSlider = &CreateSlider(mainRoot, "Exp");
    main.backgroundObject = &CreateWidget(root, "Backdrop").Owner();

    auto& newGame = scene.CreateObject("NewGameView").AddComponent<NewGameView>();
    Transform& newRoot = CreateWidget(root, "NewGame").GetTransform();
    newGame.viewObject = &newRoot.Owner();
    newGame.mainView = &main;
    newGame.map = &AddSelector<HorizontalImageSelector>(newRoot, "Map", false);
    // The pictures may be null, but the number of entries counts: a test steps left from the first
    // map and expects to land on Labs, so the length decides where wrapping ends up.
    newGame.map->data = {nullptr, nullptr, nullptr, nullptr};
    newGame.gameMode = &AddSelector<HorizontalSelector>(newRoot, "Mode", true);
    // Only the length is fixed here. The texts are filled in later, as the tests expect value() to
    // match the current language's Survival text.
    newGame.gameMode->data = {"", "", ""};
    newGame.difficulty = &AddSelector<HorizontalSelector>(newRoot, "Difficulty", true);
    newGame.difficulty->data = {"", "", ""};
    newGame.backButton = &Labelled(newRoot, "Back");
    // The two views point at each other, so this half of the link has to wait until both exist.
    main.newGameView = &newGame;

    auto& language = scene.CreateObject("LanguageSelectView").AddComponent<LanguageSelectView>();
    Transform& languageRoot = CreateWidget(root, "Language").GetTransform();
    language.viewObject = &languageRoot.Owner();
    language.mainView = &main;
    language.englishButton = &Labelled(languageRoot, "English");
    language.koreanButton = &Labelled(languageRoot, "Korean");
    language.chooseButton = &Labelled(languageRoot, "Choose");

    auto& fireMode = scene.CreateObject("FireModeSelectView").AddComponent<FireModeSelectView>();
    Transform& fireRoot = CreateWidget(root, "FireMode").GetTransform();
    fireMode.viewObject = &fireRoot.Owner();
    fireMode.autoFireButton = &Labelled(CreatePanel(fireRoot, "AutoFrame").GetTransform(), "Auto");
    fireMode.manualFireButton = &Labelled(CreatePanel(fireRoot, "ManualFrame").GetTransform(), "Manual");
    fireMode.chooseButton = &Labelled(fireRoot, "Choose");
    fireMode.modeInfoText = &CreateText(fireRoot, "", 40, nullptr, "Info");
    fireMode.mainView = &main;
    language.fireModeSelectView = &fireMode;

    auto& dialogs = scene.CreateObject("Dialogs").AddComponent<DialogsView>();
    GameObject& layer = CreateWidget(root, "DialogLayer").Owner();
    dialogs.viewObject = &layer;
    dialogs.alertObject = &CreatePanel(layer.GetTransform(), "Alert").Owner();
    dialogs.alertText = &CreateText(dialogs.alertObject->GetTransform(), "", 40);
    dialogs.alertCloseButton = &Labelled(dialogs.alertObject->GetTransform(), "Close");
    // Both dialog panels start inactive, so that one found active later was really opened during
    // the test.
    dialogs.alertObject->SetActive(false);
    dialogs.confirmObject = &CreatePanel(layer.GetTransform(), "Confirm").Owner();
    dialogs.confirmText = &CreateText(dialogs.confirmObject->GetTransform(), "", 40);
    dialogs.confirmOkButton = &Labelled(dialogs.confirmObject->GetTransform(), "Ok");
    dialogs.confirmCloseButton = &Labelled(dialogs.confirmObject->GetTransform(), "No");
    dialogs.confirmObject->SetActive(false);

    auto& toast = scene.CreateObject("Toast").AddComponent<ToastView>();
    GameObject& toastRoot = CreateWidget(root, "ToastRoot").Owner();
    toast.viewObject = &toastRoot;
    toast.m_ToastText = &CreateText(toastRoot.GetTransform(), "", 40);
    // The toast's animator gets its two fade states, but the callback drops the value it is given,
    // so fading leaves the look of the toast unchanged.
    engine::FadeMachine machine;
    machine.inName = "Show";
    machine.outName = "Hide";
    engine::AttachFade(
        toastRoot.AddComponent<engine::Animator>(), [](float) {}, machine);

    // Created after all the views. Its list names only the toast, so the main screen does not come
    // up by itself and tests switch to it through ShowMain.
    auto& manager = scene.CreateObject("ViewManager").AddComponent<ViewManager>();
    manager.m_ActiveViewsAfterInit = {&toast};
    *g_Screens = {&main, &newGame, &language, &fireMode, &dialogs, &toast};
}
} // namespace

/// The main screen and its small screens, in a scene of their own on the booted game.
class MainViewTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Set before the assertion: if the boot fails, gtest skips the test body but still runs
        // TearDown, which clears the pointer again.
        g_Screens = &m_Screens;
        ASSERT_TRUE(BootToMenu());
    }
    void TearDown() override
    {
        // m_Screens belongs to a fixture object that gtest creates anew for each test, so the
        // global pointer must not outlive it.
        g_Screens = nullptr;
        GameTest::TearDown();
    }
    void Enter()
    {
        Eng().RegisterScene(kStage, BuildScreens);
        Eng().LoadScene(kStage);
        // Both conditions are needed. The booted menu has a ViewManager too, so an instance alone
        // does not prove that this scene has replaced it.
        ASSERT_TRUE(
            RunUntil([&] { return ActiveScene() == kStage && ViewManager::Instance() != nullptr; }, 5));
    }
    // Each call counts as a new visit, even when the main screen is already current; tests repeat
    // it to have the tutorial, the reward and the profile looked at again.
    void ShowMain()
    {
        ViewManager::SwitchView(*m_Screens.main);
        Frames(2);
    }
    // Fires the button's event itself, without pointer or hit test, so whatever lies over the
    // button plays no part.
    static void Click(Button* button) { button->onClick.Invoke(); }
    static engine::SettingsStore& Store() { return engine::SettingsStore::Instance(); }
    PlayerData& Profile() { return PlayerDataManager::SavedData(); }

    Screens m_Screens;
};

// A new player is asked once: declining shows the reminder, marks the tutorial skipped and saves,
// and the next visit asks nothing. A first completion's reward is told once.
TEST_F(MainViewTest, TheTutorialIsOfferedOnceAndItsRewardToldOnce)
{
    // With the language already chosen and both tutorial flags at zero, nothing holds the tutorial
    // question back.
    Store().SetInt("LanguageSelected", 1);
    Profile().tutorialPlayed = Profile().tutorialSkipped = 0;
    Enter();
    ShowMain();
    DialogsView& d = *m_Screens.dialogs;
    const auto& menu = LanguageManager::Data().Menu;
    ASSERT_TRUE(d.ConfirmActive());
    EXPECT_EQ(d.confirmText->text, menu.WelcomeTutorialAsk);
    Seconds(0.2);
    Click(d.confirmCloseButton);
    EXPECT_EQ(Profile().tutorialSkipped, 1);
    ASSERT_TRUE(d.AlertActive());
    EXPECT_EQ(d.alertText->text, menu.TutorialReminder);
    Seconds(0.2);
    Click(d.alertCloseButton);
    EXPECT_FALSE(DialogsView::HasActiveDialog());

    // The close button has set tutorialSkipped to 1, and this second visit must respect it.
    ShowMain();
    EXPECT_FALSE(DialogsView::HasActiveDialog()) << "never asked again";

    Store().SetInt("ShowTutorialReward", 1);
    ShowMain();
    ASSERT_TRUE(d.AlertActive());
    // Only the digits are looked for, so the check does not depend on the wording around the
    // amount.
    EXPECT_NE(d.alertText->text.find("300"), std::string::npos);
    EXPECT_FALSE(Store().HasKey("ShowTutorialReward")) << "deleted as soon as it is told";
    DialogsView::CloseAll();
    ShowMain();
    EXPECT_FALSE(DialogsView::HasActiveDialog());
}

// Two back presses within 3 s quit; a second press after 3 s only warns again.
TEST_F(MainViewTest, TwoBackPressesWithinThreeSecondsQuit)
{
    // Keeps the tutorial question from opening over the main screen during this test.
    Profile().tutorialSkipped = 1;
    Enter();
    ShowMain();
    MainView& main = *m_Screens.main;
    main.OnEscaped();
    EXPECT_TRUE(main.QuitPending());
    EXPECT_EQ(m_Screens.toast->m_ToastText->text, LanguageManager::Data().Menu.PressBackAgainToExit);
    // Counting from the first press, the 3 s window has closed at 3.2 s, so the second press only
    // opens a new one. The third press comes at about 4.2 s, 1 s into that window, and quits.
    Seconds(3.2);
    EXPECT_FALSE(main.QuitPending());
    main.OnEscaped();
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Seconds(1);
    main.OnEscaped();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

// The new-game screen keeps its choice in the match selection from the start, and every step of
// a selector moves it; its back button goes to the main screen.
TEST_F(MainViewTest, TheNewGameChoiceIsTheMatchSelectionFromTheFirstFrame)
{
    Profile().tutorialSkipped = 1;
    // Deliberately not the selector's first entry, so the check after Enter fails if loading the
    // scene leaves the old mode in place.
    GlobalData::Mode = TessarokGame::Mode::Offense;
    Enter();
    EXPECT_EQ(GlobalData::Mode, TessarokGame::Mode::Survival) << "the selector's first entry";
    EXPECT_EQ(GlobalData::Map, TessarokGame::Map::Island);
    NewGameView& newGame = *m_Screens.newGame;
    EXPECT_EQ(newGame.gameMode->value(), LanguageManager::Data().Menu.Survival);
    newGame.gameMode->OnRightClicked();
    // The map selector stands on its first entry, Island, so a step to the left wraps round to the
    // other end of the list.
    newGame.map->OnLeftClicked();
    newGame.difficulty->OnRightClicked();
    EXPECT_EQ(GlobalData::Mode, TessarokGame::Mode::Defense);
    EXPECT_EQ(GlobalData::Map, TessarokGame::Map::Labs);
    EXPECT_EQ(GlobalData::Difficulty, TessarokGame::Difficulty::Hardcore);
    // Without this switch the main screen might already be current, and the last check would say
    // nothing about the back button.
    ViewManager::SwitchView(newGame);
    Click(newGame.backButton);
    EXPECT_EQ(ViewManager::CurrentView(), m_Screens.main);
}

// The first-run choices: Korean switches every screen's texts before the invitation; the fire mode
// is stored, marked as chosen and used at once.
TEST_F(MainViewTest, TheFirstRunChoicesTakeEffectAtOnce)
{
    Profile().tutorialPlayed = Profile().tutorialSkipped = 0;
    // The tutorial flags alone would allow the question; the missing key is what must hold it
    // back.
    Store().DeleteKey("LanguageSelected");
    Enter();
    ShowMain();
    EXPECT_FALSE(DialogsView::HasActiveDialog()) << "no invitation before a language is chosen";
    LanguageSelectView& language = *m_Screens.language;
    language.Show();
    Click(language.koreanButton);
    Click(language.chooseButton);
    EXPECT_EQ(Store().GetInt("LanguageSelected", 0), 1);
    EXPECT_EQ(LanguageManager::GetLanguage(), Language::Korean);
    // Data() is read again after the switch, so the expected texts are Korean. The new-game
    // selector got its texts when the scene loaded and must have been refilled to match.
    EXPECT_EQ(m_Screens.dialogs->confirmText->text, LanguageManager::Data().Menu.WelcomeTutorialAsk);
    EXPECT_EQ(m_Screens.newGame->gameMode->value(), LanguageManager::Data().Menu.Survival) << "in Korean";
    // Declining the question brings up the reminder, so a second call clears any dialog that
    // closing the first one raises.
    DialogsView::CloseAll();
    DialogsView::CloseAll();

    FireModeSelectView& fire = *m_Screens.fireMode;
    fire.Show();
    Click(fire.manualFireButton);
    EXPECT_EQ(fire.modeInfoText->text, LanguageManager::Data().Menu.ManualFireInfo);
    Click(fire.chooseButton);
    // Each fallback is the opposite of the expected value, 1 against 0 and 0 against 1, so a key
    // that was never written fails the check instead of passing by default.
    EXPECT_EQ(Store().GetInt("FireMode", 1), 0);
    EXPECT_EQ(Store().GetInt("FireModeSelected", 0), 1);
    EXPECT_FALSE(GameSettingManager::Instance()->AutoFire()) << "the next match fires by hand";
    EXPECT_FALSE(fire.Shown());
}

// On a touch player's first run the fire-mode choice waits under the language choice: the
// tutorial question comes once both are made, not over the second.
TEST_F(MainViewTest, TheTutorialQuestionWaitsForBothFirstRunChoices)
{
    Profile().tutorialPlayed = Profile().tutorialSkipped = 0;
    Store().DeleteKey("LanguageSelected");
    Enter();
    ShowMain();
    // The order matters: the language screen is shown second and so lies on top of the fire-mode
    // screen.
    m_Screens.fireMode->Show();
    m_Screens.language->Show();
    Frames(2);
    // No language or fire mode is picked beforehand; pressing the two choose buttons alone must
    // carry the player on to the question.
    Click(m_Screens.language->chooseButton);
    EXPECT_FALSE(DialogsView::HasActiveDialog()) << "the fire mode is still to be chosen";
    Click(m_Screens.fireMode->chooseButton);
    EXPECT_TRUE(m_Screens.dialogs->ConfirmActive());
    EXPECT_EQ(m_Screens.dialogs->confirmText->text, LanguageManager::Data().Menu.WelcomeTutorialAsk);
    DialogsView::CloseAll();
    DialogsView::CloseAll();
}

// The level and the experience bar come from the profile in use at each show: a cloud copy
// that replaced the profile after set-up shows its own figures.
TEST_F(MainViewTest, TheLevelAndExperienceFollowAProfileReplacedAfterSetUp)
{
    Store().SetInt("LanguageSelected", 1);
    Profile().tutorialPlayed = 1;
    Enter();
    ShowMain();
    // Profile() returns a reference to the live data, so this takes a copy. Editing the original
    // would change the profile in place rather than replace it, which is the case under test.
    PlayerData cloud = Profile();
    cloud.level = 7;
    // At level 7 the bar ends at 200 + 200 * 7 = 1600, so 900 lies within its range.
    cloud.exp = 900;
    PlayerDataManager::SetSavedData(cloud);
    ShowMain();
    const auto& menu = LanguageManager::Data().Menu;
    // The pattern comes from the language data at run time, so fmt::runtime is needed to get past
    // fmt's compile-time format check.
    EXPECT_EQ(m_Screens.main->levelText->text, fmt::format(fmt::runtime(menu.Level), 7));
    EXPECT_FLOAT_EQ(m_Screens.main->expSlider->maxValue, 200 + 200 * 7); // the experience to the next level
    EXPECT_FLOAT_EQ(m_Screens.main->expSlider->Value(), 900);
}
