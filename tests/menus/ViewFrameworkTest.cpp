/*
 * Drives the menu's view manager, dialogs, toast and left/right pickers through a small scene
 * built in code, and checks what the screens were told and in what order. The fixture boots the
 * game to its menu, registers BuildStage under kStage and enters that scene; the builder fills the
 * Stage behind g_Stage with pointers to what it made. Logging screens append their hooks to one
 * log in that Stage, so a test typically clears the log, acts, lets time pass and compares the
 * entries. Entering the scene again empties the Stage first, so pointers kept from before must not
 * be used afterwards.
 */
#include "support/GameFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/EscapeManager.h"
#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/HorizontalSelector.h"
#include "menus/MainScene.h"
#include "menus/ToastView.h"
#include "menus/ViewManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Text.h"

#include <map>
#include <optional>

using namespace View;
using namespace engine::ui;
using engine::GameObject;
using engine::Transform;

namespace
{
constexpr const char* kStage = "ViewStage";
/// A screen that writes each hook it receives into a shared log, as "name:hook".
class LoggingView : public ViewBase
{
public:
    std::string name;
    // Must be set before any hook runs, since Note dereferences it without a check; AddView does
    // so right after adding the component.
    std::vector<std::string>* log = nullptr;

    void OnInitialized() override { Note("init"); }
    void OnLanguageChanged(const LanguageScheme&) override { Note("lang"); }
    // Records whether the screen was still visible when the hook ran, because a Hide can fall
    // between Show and the later OnShow.
    void OnShow() override { Note(Shown() ? "show" : "show-hidden"); }
    void OnHide() override { Note("hide"); }
    void OnEscaped() override { Note("esc"); }

private:
    void Note(const char* hook) { log->push_back(name + ":" + hook); }
};

// Holds non-owning pointers into the loaded scene; they are good only while that scene lives.
struct Stage
{
    ViewManager* manager = nullptr;
    std::map<std::string, LoggingView*> views;
    DialogsView* dialogs = nullptr;
    ToastView* toast = nullptr;
    std::vector<std::string> log;
};
// BuildStage receives nothing but the scene, so it reaches the running test's Stage through this
// pointer. SetUp points it at the fixture's member and TearDown clears it.
Stage* g_Stage = nullptr;

LoggingView& AddView(engine::Scene& scene, Transform& parent, const std::string& name)
{
    auto& view = scene.CreateObject(name + "View").AddComponent<LoggingView>();
    view.name = name;
    view.log = &g_Stage->log;
    // The component sits on its own object, such as "MainView", while the widget it shows and
    // hides is "Main" under the canvas.
    view.viewObject = &CreateWidget(parent, name).Owner();
    g_Stage->views[name] = &view;
    return view;
}

/// A menu of three screens ("Main", "Armory", the overlay "First"), the dialogs and the toast.
void BuildStage(engine::Scene& scene)
{
    Canvas& canvas = CreateCanvas(scene, "Canvas");
    Transform& root = canvas.GetTransform();
    AddView(scene, root, "Main");
    AddView(scene, root, "Armory");
    AddView(scene, root, "First");

    auto& dialogs = scene.CreateObject("Dialogs").AddComponent<DialogsView>();
    GameObject& layer = CreateWidget(root, "DialogLayer").Owner();
    dialogs.viewObject = &layer;
    dialogs.alertObject = &CreatePanel(layer.GetTransform(), "Alert").Owner();
    dialogs.alertText = &CreateText(dialogs.alertObject->GetTransform(), "", 40);
    // The "?" labels are placeholders: opening a dialog is expected to write the caller's or the
    // language's text over them, so a leftover "?" fails the label checks.
    dialogs.alertCloseButton = &CreateButton(dialogs.alertObject->GetTransform(), "?");
    dialogs.confirmObject = &CreatePanel(layer.GetTransform(), "Confirm").Owner();
    dialogs.confirmText = &CreateText(dialogs.confirmObject->GetTransform(), "", 40);
    dialogs.confirmOkButton = &CreateButton(dialogs.confirmObject->GetTransform(), "?", true, "Ok");
    dialogs.confirmCloseButton = &CreateButton(dialogs.confirmObject->GetTransform(), "?", false, "Close");
    // Both panels start inactive, so a panel found active later was opened by a dialog.
    dialogs.alertObject->SetActive(false);
    dialogs.confirmObject->SetActive(false);
    g_Stage->dialogs = &dialogs;

    auto& toast = scene.CreateObject("Toast").AddComponent<ToastView>();
    GameObject& toastRoot = CreateWidget(root, "ToastRoot").Owner();
    toast.viewObject = &toastRoot;
    toast.m_ToastText = &CreateText(toastRoot.GetTransform(), "", 40);
    auto& animator = toastRoot.AddComponent<engine::Animator>();
    engine::FadeMachine machine;
    machine.inName = "Show";
    machine.outName = "Hide";
    machine.seconds = 0.2f;
    // The callback drops the fade's value, since the tests read the toast's text and Showing and
    // not how far it has faded.
    engine::AttachFade(
        animator, [](float) {}, machine);
    g_Stage->toast = &toast;

    auto& manager = scene.CreateObject("ViewManager").AddComponent<ViewManager>();
    // Only the toast is listed, which is why it alone is expected to be visible after start-up.
    manager.m_ActiveViewsAfterInit = {&toast};
    g_Stage->manager = &manager;
}
} // namespace

/// The menu's screen framework in a scene of its own, on the booted game's kept-alive services.
class ViewFrameworkTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Has to come before Enter, because the scene builder writes through this pointer.
        g_Stage = &m_Stage;
        ASSERT_TRUE(BootToMenu());
        Eng().RegisterScene(kStage, BuildStage);
        Enter();
    }
    void TearDown() override
    {
        // The screens log through their own pointers into m_Stage, a member that outlives
        // TearDown, so a hook that runs during the base teardown still has a log to write to.
        g_Stage = nullptr;
        GameTest::TearDown();
    }
    void Enter()
    {
        // Assigning an empty Stage keeps the member's address, so g_Stage stays right and screens
        // of the scene being left still write to this same log. A test that enters again therefore
        // clears the log before it counts entries.
        m_Stage = {};
        Eng().LoadScene(kStage);
        ASSERT_TRUE(
            RunUntil([&] { return ActiveScene() == kStage && ViewManager::Instance() != nullptr; }, 5));
    }
    // Throws std::out_of_range for a name BuildStage did not add, where operator[] would insert a
    // null pointer.
    LoggingView& V(const std::string& name) { return *m_Stage.views.at(name); }
    // Returns one screen's hooks in order, without the prefix: "Main:show" becomes "show" for
    // "Main". The colon is part of the match, so a name that merely begins with another screen's
    // name is not mixed in.
    std::vector<std::string> Log(const std::string& name) const
    {
        std::vector<std::string> mine;
        for (const auto& entry : m_Stage.log)
            if (entry.rfind(name + ":", 0) == 0)
                mine.push_back(entry.substr(name.size() + 1));
        return mine;
    }
    void ClearLog() { m_Stage.log.clear(); }
    // Raises the button's event directly, with no pointer input involved.
    static void Click(Button* button) { button->onClick.Invoke(); }

    Stage m_Stage;
};

// Every screen is set up, hidden and given its texts before any is shown; the toast listed to
// show stays on; the manager is ready and registered, with no current screen.
TEST_F(ViewFrameworkTest, StartUpSetsUpHidesAndTranslatesEveryScreenBeforeShowingAny)
{
    for (const char* name : {"Main", "Armory", "First"})
    {
        SCOPED_TRACE(name);
        // The exact match also proves that no "show" was logged during start-up.
        EXPECT_EQ(Log(name), (std::vector<std::string>{"init", "hide", "lang"}));
        EXPECT_FALSE(V(name).Shown());
    }
    EXPECT_TRUE(m_Stage.toast->Shown());
    EXPECT_FALSE(m_Stage.dialogs->Shown());
    EXPECT_EQ(ViewManager::CurrentView(), nullptr);
    EXPECT_TRUE(DependencyController::IsLoaded(ViewManager::kClassName));
    // Three logging screens, the dialogs and the toast make five.
    EXPECT_EQ(m_Stage.manager->Views().size(), 5u);
}

// Switching hides the old screen at once and shows the new one; its OnShow comes a frame later.
// A Show undone within the frame still runs OnShow once, on the hidden screen.
TEST_F(ViewFrameworkTest, SwitchingShowsOneScreenAndOnShowComesAFrameLater)
{
    // Drops the start-up entries, so the exact comparisons below see only what the switch causes.
    ClearLog();
    ViewManager::SwitchView(V("Main"));
    EXPECT_TRUE(V("Main").Shown());
    EXPECT_TRUE(Log("Main").empty()) << "OnShow waits for the next frame";
    Frames(2);
    EXPECT_EQ(Log("Main"), (std::vector<std::string>{"show"}));

    ViewManager::SwitchView(V("Armory"));
    EXPECT_FALSE(V("Main").Shown());
    EXPECT_EQ(Log("Main").back(), "hide");
    EXPECT_EQ(ViewManager::CurrentView(), &V("Armory"));

    ClearLog();
    V("First").Show();
    V("First").Hide();
    Frames(3);
    // "hide" comes first although Show was called first: Hide reports at once, while OnShow waits.
    // Running three frames would also expose a second OnShow.
    EXPECT_EQ(Log("First"), (std::vector<std::string>{"hide", "show-hidden"}));
}

// The back key: an open dialog first (closed as declined), then the popup only, then the current
// screen; an overlay shown by itself never gets it.
TEST_F(ViewFrameworkTest, TheBackKeyGoesToADialogThenThePopupThenTheCurrentScreen)
{
    ViewManager::SwitchView(V("Main"));
    V("First").Show(); // an overlay
    ViewManager::DisplayAsPopup(V("Armory"));
    // Lets the pending OnShow calls run before the log is cleared; otherwise a late "show" could
    // land in the log that must stay empty while the dialog takes the key.
    Frames(2);
    std::optional<bool> answer;
    DialogsView::Confirm({.message = "Buy?", .onClosed = [&](bool ok) { answer = ok; }});
    ClearLog();

    EscapeManager::HandleEscape();
    // An empty optional does not equal false, so this fails if the callback never ran as well as
    // if it answered true.
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(DialogsView::HasActiveDialog());
    EXPECT_TRUE(m_Stage.log.empty()) << "the dialog took the key";

    EscapeManager::HandleEscape();
    EXPECT_EQ(Log("Armory"), (std::vector<std::string>{"esc"}));
    EXPECT_TRUE(Log("Main").empty());

    // With the popup gone and no dialog open, the next key press falls through to Main, which
    // stayed the current screen throughout.
    ViewManager::HidePopup();
    EXPECT_FALSE(V("Armory").Shown());
    EscapeManager::HandleEscape();
    EXPECT_EQ(Log("Main"), (std::vector<std::string>{"esc"}));
    EXPECT_TRUE(Log("First").empty());
}

// A language change reaches every screen, shown or hidden; after the menu was left and entered
// again it reaches only the live scene's screens.
TEST_F(ViewFrameworkTest, ALanguageChangeReachesEveryScreenOfTheLiveMenuOnly)
{
    ViewManager::SwitchView(V("Main"));
    ClearLog();
    // Main is visible and the other two are hidden, so both kinds are covered. No frame passes
    // after the clear, so Main's waiting "show" cannot mix into the result.
    LanguageManager::SetLanguage(Language::Korean);
    for (const char* name : {"Main", "Armory", "First"})
        EXPECT_EQ(Log(name), (std::vector<std::string>{"lang"})) << name;

    Enter();
    ClearLog();
    LanguageManager::SetLanguage(Language::English);
    // Screens of the scene that was left share this log, so one that still listened would push the
    // count above 3. The dialogs and the toast do not write to it.
    EXPECT_EQ(m_Stage.log.size(), 3u) << "one change for each screen of the new scene";
}

// OK answers true, the close button false; labels default to the language's "Confirm" and
// "Close"; a panel shows 0.1 s after it opens.
TEST_F(ViewFrameworkTest, AConfirmDialogAnswersThroughItsButtonsWithTheLanguagesLabels)
{
    DialogsView& d = *m_Stage.dialogs;
    const auto& menu = LanguageManager::Data().Menu;
    // The second pass reopens the same panel with the same objects, so it also shows that
    // answering leaves the dialog ready for another question.
    for (bool ok : {true, false})
    {
        SCOPED_TRACE(ok);
        std::optional<bool> answer;
        DialogsView::Confirm({.message = "Reset skills?", .onClosed = [&](bool a) { answer = a; }});
        EXPECT_TRUE(DialogsView::HasActiveDialog());
        EXPECT_FALSE(d.confirmObject->ActiveSelf());
        // The dialog counts as active at once, but its panel waits 0.1 s; 0.15 s is past that
        // delay.
        Seconds(0.15);
        EXPECT_TRUE(d.confirmObject->ActiveSelf());
        EXPECT_TRUE(d.viewObject->ActiveSelf());
        EXPECT_EQ(d.confirmText->text, "Reset skills?");
        EXPECT_EQ(d.confirmOkButton->Owner().GetComponentInChildren<Text>(true)->text, menu.Confirm);
        EXPECT_EQ(d.confirmCloseButton->Owner().GetComponentInChildren<Text>(true)->text, menu.Close);
        Click(ok ? d.confirmOkButton : d.confirmCloseButton);
        EXPECT_EQ(answer, ok);
        EXPECT_FALSE(DialogsView::HasActiveDialog());
        EXPECT_FALSE(d.viewObject->ActiveSelf());
    }
    DialogsView::Alert({.message = "Saved", .closeText = "Fine"});
    // Read without waiting: the label is expected to be written when the alert opens, not when its
    // panel appears. It also shows that a caller's text wins over the language's default.
    EXPECT_EQ(d.alertCloseButton->Owner().GetComponentInChildren<Text>(true)->text, "Fine");
}

// A question asked from the answer of another stays open with its own callback, shows 0.1 s
// later, and the back key declines it.
TEST_F(ViewFrameworkTest, AQuestionAskedFromAnAnswerStaysOpenAndTheBackKeyDeclinesIt)
{
    DialogsView& d = *m_Stage.dialogs;
    std::vector<std::string> calls;
    DialogsView::Confirm({.message = "Buy the AKM?",
                          .onClosed = [&](bool ok)
                          {
                              calls.push_back(ok ? "buy:yes" : "buy:no");
                              // Opened while the first dialog's answer is still being delivered,
                              // so closing the first must not clear the second's callback or
                              // state. The inner lambda refers to the test's own vector, which
                              // outlives both dialogs.
                              DialogsView::Confirm({.message = "Not enough cash. Open the shop?",
                                                    .onClosed = [&](bool shop)
                                                    { calls.push_back(shop ? "shop:yes" : "shop:no"); }});
                          }});
    Seconds(0.15);
    Click(d.confirmOkButton);
    EXPECT_TRUE(DialogsView::HasActiveDialog());
    EXPECT_FALSE(d.confirmObject->ActiveSelf()) << "closed, to show again";
    Seconds(0.15);
    EXPECT_TRUE(d.confirmObject->ActiveSelf());
    EXPECT_EQ(d.confirmText->text, "Not enough cash. Open the shop?");
    EscapeManager::HandleEscape();
    // The exact list shows that each callback ran once and that the back key reached the second
    // question, not the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy:yes", "shop:no"}));
    EXPECT_FALSE(DialogsView::HasActiveDialog());
}

// A second alert replaces the first, whose callback never runs; CloseAll closes the alert first
// and then the question as declined.
TEST_F(ViewFrameworkTest, ASecondAlertReplacesTheFirstAndCloseAllTakesTheAlertFirst)
{
    std::vector<std::string> calls;
    DialogsView::Alert({.message = "one", .onClosed = [&] { calls.push_back("one"); }});
    DialogsView::Alert({.message = "two", .onClosed = [&] { calls.push_back("two"); }});
    // The question has its own panel, so it is open together with the alert and does not replace
    // it.
    DialogsView::Confirm(
        {.message = "q", .onClosed = [&](bool ok) { calls.push_back(ok ? "q:yes" : "q:no"); }});
    EXPECT_EQ(m_Stage.dialogs->alertText->text, "two");
    DialogsView::CloseAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"two", "q:no"}));
    EXPECT_FALSE(DialogsView::HasActiveDialog());
}

// A toast shown over another replaces it at once and lasts its own full time.
TEST_F(ViewFrameworkTest, ANewToastReplacesTheOldOneAndLastsItsOwnTime)
{
    ToastView& toast = *m_Stage.toast;
    ToastView::Show("Press back again to exit", 3);
    Seconds(2);
    // At this point 2 s have passed, so the first toast would end at 3 s and the second at 5 s.
    // The check at 4 s falls between the two, and the one at 5.2 s lies after both.
    ToastView::Show("Purchased", 3);
    EXPECT_EQ(toast.m_ToastText->text, "Purchased");
    Seconds(2);
    EXPECT_TRUE(toast.Showing()) << "the first toast's time does not cut the second short";
    Seconds(1.2);
    EXPECT_FALSE(toast.Showing());
}

/// Left/right pickers, in the screen framework's scene.
TEST_F(ViewFrameworkTest, SelectorsStepWrapOnlyWhenCircularAndRefreshWithoutRaisingOnSetValue)
{
    using TessarokGame::CustomUI::HorizontalSelector;
    engine::Scene& scene = Eng().ActiveScene();
    Eng().BeginBuild();
    Canvas& canvas = CreateCanvas(scene, "SelectorCanvas");
    Widget& row = CreateWidget(canvas.GetTransform(), "Quality");
    // Nothing passes these parts to the selector; they are its children and are told apart by the
    // names "Left", "Right" and "Text", which the test also uses to find them.
    CreateButton(row.GetTransform(), "<", false, "Left");
    CreateButton(row.GetTransform(), ">", false, "Right");
    CreateText(row.GetTransform(), "", 40, nullptr, "Text");
    auto& selector = row.Owner().AddComponent<HorizontalSelector>();
    selector.data = {"Low", "Medium", "High"};
    // Has no children at all, so Initialize must throw.
    Widget& broken = CreateWidget(canvas.GetTransform(), "Broken");
    auto& missing = broken.Owner().AddComponent<HorizontalSelector>();
    missing.data = {"x"};
    // A "Text" or "Image" child that is no text or picture: the selector says which it lacks.
    Widget& plain = CreateWidget(canvas.GetTransform(), "Plain");
    CreateWidget(plain.GetTransform(), "Text");
    CreateWidget(plain.GetTransform(), "Image");
    auto& noText = plain.Owner().AddComponent<HorizontalSelector>();
    noText.data = {"x"};
    Widget& plainImage = CreateWidget(canvas.GetTransform(), "PlainImage");
    CreateWidget(plainImage.GetTransform(), "Image");
    auto& noImage = plainImage.Owner().AddComponent<TessarokGame::CustomUI::HorizontalImageSelector>();
    noImage.data = {nullptr};
    Eng().EndBuild();
    // Called by hand once the data and the children are in place; the label then shows entry 0,
    // "Low".
    selector.Initialize();
    EXPECT_THROW(missing.Initialize(), engine::MissingReference);
    // Returns the text of the fault. If nothing is thrown it returns "no fault", which contains
    // neither expected message, so the checks below fail in that case too. The parameter is
    // generic because the two selectors are of different types.
    auto message = [](auto& broken)
    {
        try
        {
            broken.Initialize();
        }
        catch (const engine::MissingReference& e)
        {
            return std::string(e.what());
        }
        return std::string("no fault");
    };
    EXPECT_NE(message(noText).find("Text is Missing!"), std::string::npos);
    EXPECT_NE(message(noImage).find("Image is Missing!"), std::string::npos);
    Text& label = *row.GetTransform().Find("Text")->Owner().GetComponent<Text>();
    int changes = 0;
    selector.onChanged.AddListener([&] { ++changes; });
    auto click = [&](const char* side)
    { Click(row.GetTransform().Find(side)->Owner().GetComponent<Button>()); };

    EXPECT_EQ(label.text, "Low");
    // Wrapping is on without being set: left from index 0 goes to 2, "High", and right from 2
    // returns to 0, "Low". Both steps raise onChanged, giving 2.
    click("Left");
    EXPECT_EQ(label.text, "High");
    click("Right");
    EXPECT_EQ(label.text, "Low");
    EXPECT_EQ(changes, 2);

    // Without wrapping, left at index 0 and right at index 2 do nothing and raise nothing; only
    // SetIndex(2) between them adds to the count, from 2 to 3.
    selector.circularRotation = false;
    click("Left");
    selector.SetIndex(2);
    click("Right");
    EXPECT_EQ(selector.index(), 2);
    EXPECT_EQ(changes, 3) << "only SetIndex changed anything";

    // Index 2 is the current one, so its new text appears at once. Replacing entry 0 below leaves
    // the label alone, and neither call raises onChanged.
    selector.SetValue(2, "Ultra");
    EXPECT_EQ(label.text, "Ultra");
    selector.SetValue(0, "Lowest");
    EXPECT_EQ(label.text, "Ultra");
    EXPECT_EQ(changes, 3);
}
