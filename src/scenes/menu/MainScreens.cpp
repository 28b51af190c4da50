/*
 * Builds the widget trees of the main menu, the new-game, first-run and patch-note screens, and
 * the dialogs and toasts above them. Each builder makes a root under the shared canvas, adds a
 * view component, fills the view's pointers to its widgets and stores the view in MenuScreens.
 * Siblings made later cover earlier ones, so the order in which layers are built decides what lies
 * on top. LinkScreens comes last: it uses the stored views, some of them made by other builders
 * such as BuildEquipmentsScreen, to give each screen its way to the next.
 */
#include "scenes/menu/MenuScreens.h"

#include "menus/AbilityView.h"
#include "menus/ArmoryView.h"
#include "menus/DialogsView.h"
#include "menus/EquipmentsView.h"
#include "menus/FirstRunViews.h"
#include "menus/HorizontalSelector.h"
#include "menus/MainView.h"
#include "menus/NewGameView.h"
#include "menus/ShopView.h"
#include "menus/SkillsView.h"
#include "menus/ToastView.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuKit.h"

#include <filesystem>

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Transform;
using TessarokGame::CustomUI::HorizontalImageSelector;
using TessarokGame::CustomUI::HorizontalSelector;

namespace
{
constexpr float kMenuButtonWidth = 560;
// From one button's top to the next one's: the button's height and the gap under it.
constexpr float kMenuButtonStep = kTouchTarget + kSpace3;

// The view goes on a scene object of its own and only points at the screen's root, so switching
// the root off does not switch off the object that carries the view. Inside this template the name
// View is the parameter and hides the namespace View that callers use to name the type.
template <typename View>
View& Script(MenuScreens& screens, const char* name, Transform& root)
{
    auto& view = screens.scene->CreateObject(name).AddComponent<View>();
    view.viewObject = &root.Owner();
    return view;
}

// Here y runs downwards: Place takes the same point of parent and child, {0, 0} being the top left
// and {1, 1} the bottom right, then an offset. Offsets from the right or bottom edge are therefore
// negative when they lead inwards.
Button& MenuButton(Transform& parent, const char* name, float y, bool primary = false)
{
    Button& button = CreateButton(parent, "", primary, name);
    button.Place({0, 0}, {0, y}, {kMenuButtonWidth, kTouchTarget});
    MenuKit::LabelOf(button).horizontal = engine::HorizontalAlign::Left;
    // The first pair moves the label's top left corner, the second its bottom right, hence the
    // minus sign for the same margin on the right.
    MenuKit::LabelOf(button).SetOffsets({kSpace5, 0}, {-kSpace5, 0});
    return button;
}

/// A left/right selector in the house style: arrows at the ends, the value between them.
template <typename Selector>
Selector& AddSelector(Transform& parent, const char* name, glm::vec2 position, glm::vec2 size, bool text)
{
    // The selector is handed no pointers to its parts: the row that parents them and the names
    // given here are the only link, so a rename has to be checked against the selector's class.
    Widget& row = CreateWidget(parent, name);
    row.Place({0.5f, 0}, position, size);
    Button& left = CreateButton(row.GetTransform(), "<", false, "Left");
    left.Place({0, 0.5f}, {0, 0}, {kTouchTarget, kTouchTarget});
    Button& right = CreateButton(row.GetTransform(), ">", false, "Right");
    right.Place({1, 0.5f}, {0, 0}, {kTouchTarget, kTouchTarget});
    // The flag must agree with the Selector type, and nothing checks it: the calls below pass true
    // for HorizontalSelector and false for HorizontalImageSelector.
    if (text)
    {
        Text& value = MenuKit::Heading(row.GetTransform(), "Text", kButtonSize);
        // What remains of the row once each end has given up an arrow and a gap beside it.
        value.Place({0.5f, 0.5f}, {0, 0}, {size.x - 2 * (kTouchTarget + kSpace3), kTouchTarget});
        value.horizontal = engine::HorizontalAlign::Center;
        value.vertical = engine::VerticalAlign::Middle;
        value.color = kText;
    }
    else
    {
        Image& frame = MenuKit::Plain(row.GetTransform(), "Frame", kOutline);
        frame.Place({0.5f, 0.5f}, {0, 0}, {size.x - 2 * (kTouchTarget + kSpace3), size.y});
        frame.cornerRadius = kCornerRadius;
        Image& picture = MenuKit::Plain(row.GetTransform(), "Image", engine::Color::White());
        // Eight less than the frame both ways and centred on it, so 4 units of the frame show all
        // round as an outline: in a row 420 high the picture is 412. It is made after the frame
        // because it must cover the frame's middle.
        picture.Place({0.5f, 0.5f}, {0, 0}, {size.x - 2 * (kTouchTarget + kSpace3) - 8, size.y - 8});
        picture.cornerRadius = kCornerRadius - 2;
    }
    return row.Owner().AddComponent<Selector>();
}

// The position is that of the caption's top centre, measured from the top centre of the parent;
// the height is fixed at 48, which callers must leave free.
Text& Caption(Transform& parent, const char* name, glm::vec2 position, float width)
{
    Text& caption = MenuKit::Heading(parent, name, kBodySize);
    caption.Place({0.5f, 0}, position, {width, 48});
    caption.horizontal = engine::HorizontalAlign::Center;
    caption.vertical = engine::VerticalAlign::Middle;
    caption.color = kTextDim;
    return caption;
}

/// A first-run choice card: a button whose parent panel's accent outline is its highlight.
Button& ChoiceCard(Transform& parent, const char* name, glm::vec2 position, glm::vec2 size,
                   engine::Color frame = kAccent)
{
    // The frame is the card's parent, so code holding only the returned button reaches the
    // highlight through it. The position places the frame; the card is centred inside.
    Image& highlight = MenuKit::Plain(parent, std::string(name) + "Frame", frame);
    // Twelve more in each direction leaves a rim of 6: a card of 440 by 300 gets a frame of 452 by
    // 312. The corner radius grows by the same 6, which keeps the rim even round the corners.
    highlight.Place({0.5f, 0.5f}, position, size + glm::vec2(12));
    highlight.cornerRadius = kCornerRadius + 6;
    Button& card = CreateButton(highlight.GetTransform(), "", false, name);
    card.Place({0.5f, 0.5f}, {0, 0}, size);
    Text& label = MenuKit::LabelOf(card);
    // Both anchors lie on the bottom edge and span the card's width, so the label sits at the foot
    // and follows the card's size. With such anchors the x of sizeDelta is added to the parent's
    // width: the negative value is the margin of both sides together.
    label.anchorMin = {0, 1};
    label.anchorMax = {1, 1};
    label.pivot = {0.5f, 1};
    label.anchoredPosition = {0, -kSpace4};
    label.sizeDelta = {-2 * kSpace3, 56};
    label.fontSize = kBodySize;
    label.color = kAccent;
    return card;
}
} // namespace

void BuildMainScreen(MenuScreens& screens)
{
    Transform& canvas = *screens.canvas;
    // The main screen's backdrop: a shade from the left, so the buttons read over the camp.
    Image& shade = MenuKit::Plain(canvas, "MainBackdrop", engine::Color::Rgb(0x0B0E13, 0.88f));
    // The shade is a sibling of the screen's root, made first so that it lies beneath. Switching
    // the root off does not hide it, which is why the view gets it separately as backgroundObject.
    shade.Fill();
    // The same colour at both ends, so only the opacity changes across the screen, from 0.88 to
    // nothing.
    shade.gradientRight = engine::Color::Rgb(0x0B0E13, 0.0f);

    Widget& root = MenuKit::ScreenRoot(canvas, "Main");
    auto& main = Script<View::MainView>(screens, "MainView", root.GetTransform());
    main.backgroundObject = &shade.Owner();

    Text& title = CreateText(root.GetTransform(), "TESSAROK", 168, &engine::Fonts::Display(), "GameTitle");
    title.Place({0, 0}, {kSpace7, kSpace6}, {1000, 190});
    title.vertical = engine::VerticalAlign::Middle;
    title.wrap = false;
    title.color = kAccent;

    Widget& column = CreateWidget(root.GetTransform(), "Buttons");
    column.Place({0, 0}, {kSpace7, 270}, {kMenuButtonWidth, 6 * kMenuButtonStep});
    Transform& c = column.GetTransform();
    // The multiple of the step is the button's slot, counted from 0; a button added here needs the
    // next multiple and one more step in the column's height.
    main.newGameButton = &MenuButton(c, "NewGameButton", 0, true);
    main.armoryButton = &MenuButton(c, "ArmoryButton", kMenuButtonStep);
    main.equipmentsButton = &MenuButton(c, "EquipmentsButton", 2 * kMenuButtonStep);
    main.skillsButton = &MenuButton(c, "SkillsButton", 3 * kMenuButtonStep);
    main.shopButton = &MenuButton(c, "ShopButton", 4 * kMenuButtonStep);
    main.settingsButton = &MenuButton(c, "SettingsButton", 5 * kMenuButtonStep);

    // The player card at the top right: level and experience.
    Image& card = MenuKit::Panel(root.GetTransform(), "PlayerCard", {1, 0}, {-kSpace6, kSpace6}, {520, 150});
    main.levelText = &MenuKit::Heading(card.GetTransform(), "LevelText", kHeadingSize);
    main.levelText->Place({0, 0}, {kSpace5, kSpace3}, {520 - 2 * kSpace5, 72});
    main.levelText->vertical = engine::VerticalAlign::Middle;
    main.levelText->color = kText;
    // The slider has to come with a child named "Handle": it is looked up by that name below and
    // used at once.
    Slider& exp = CreateSlider(card.GetTransform(), "ExpSlider");
    // Ends at 88 + 40 = 128, which leaves 22 of the card's 150 beneath it.
    exp.Place({0, 0}, {kSpace5, 88}, {520 - 2 * kSpace5, 40});
    exp.interactable = false;
    exp.raycastTarget = false;
    // A progress bar: the track and its fill, no handle to drag.
    exp.GetTransform().Find("Handle")->Owner().SetActive(false);
    main.expSlider = &exp;

    // The services' two screens as icons under the player card.
    constexpr float kSquare = kTouchTarget;
    // x is measured from the right edge of the screen to the icon's right edge. The height follows
    // from the player card: its top margin, its 150 and a gap, so a change of the card's height
    // must be made here too.
    auto iconButton = [&](const char* name, const char* icon, float x)
    {
        Button& button = CreateButton(root.GetTransform(), "", false, name);
        button.Place({1, 0}, {x, kSpace6 + 150 + kSpace3}, {kSquare, kSquare});
        MenuKit::Icon(button.GetTransform(), icon, {0.5f, 0.5f}, {0, 0}, {80, 80});
        return &button;
    };
    // One square and one gap further left than the leaderboard button, which keeps the card's
    // right margin.
    main.achievementsButton =
        iconButton("AchievementsButton", "MenuAchievements", -(kSpace6 + kSquare + kSpace3));
    main.leaderboardButton = iconButton("LeaderboardButton", "MenuLeaderboards", -kSpace6);

    // The lesser actions along the bottom right.
    Widget& row = CreateWidget(root.GetTransform(), "Extras");
    // The width is two buttons of 300 and a gap. The buttons hold on to opposite ends of the row,
    // so the gap comes out of the sum and needs no offset of its own.
    row.Place({1, 1}, {-kSpace6, -kSpace6}, {2 * 300 + kSpace3, kTouchTarget});
    main.tutorialButton = &CreateButton(row.GetTransform(), "", false, "TutorialButton");
    main.tutorialButton->Place({0, 0.5f}, {0, 0}, {300, kTouchTarget});
    main.patchNoteButton = &CreateButton(row.GetTransform(), "", false, "PatchNoteButton");
    main.patchNoteButton->Place({1, 0.5f}, {0, 0}, {300, kTouchTarget});
    screens.main = &main;
}

void BuildNewGameScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "NewGame");
    MenuKit::Veil(root.GetTransform(), 0.45f);
    auto& view = Script<View::NewGameView>(screens, "NewGameView", root.GetTransform());
    view.titleText = &MenuKit::Title(root.GetTransform());
    view.backButton = &MenuKit::BackButton(root.GetTransform());

    Image& panel =
        MenuKit::Panel(root.GetTransform(), "Choices", {0.5f, 0}, {0, 200}, {MenuKit::kContentWidth, 690});
    Transform& p = panel.GetTransform();
    constexpr float kMapWidth = 1000;
    view.map = &AddSelector<HorizontalImageSelector>(p, "Map", {0, kSpace5}, {kMapWidth, 420}, false);
    // The selector gets pictures only; the map's name is a text of its own. Whatever turns the
    // selector's position into a map has to keep to this order.
    view.map->data = {MenuKit::MapPicture("MapIsland"), MenuKit::MapPicture("MapUrban"),
                      MenuKit::MapPicture("MapProto"), MenuKit::MapPicture("MapLabs")};
    // The name on a dark band along the picture's foot.
    Image& band = MenuKit::Plain(view.map->GetTransform(), "NameBand", engine::Color::Rgb(0x0B0E13, 0));
    // The width repeats AddSelector's sum for the picture, and the offset of 4 is the outline's
    // thickness, so the band ends exactly at the picture's edges. Change one and the other must
    // follow. Being made after the selector's parts, it lies over the picture.
    band.Place({0.5f, 1}, {0, -4}, {kMapWidth - 2 * (kTouchTarget + kSpace3) - 8, 140});
    band.gradientBottom = engine::Color::Rgb(0x0B0E13, 0.85f);
    view.mapNameText = &MenuKit::Heading(view.map->GetTransform(), "MapName", kHeadingSize);
    view.mapNameText->Place({0.5f, 1}, {0, -kSpace4}, {kMapWidth - 2 * (kTouchTarget + kSpace5), 80});
    view.mapNameText->horizontal = engine::HorizontalAlign::Center;
    view.mapNameText->vertical = engine::VerticalAlign::Middle;
    view.mapNameText->color = kText;
    // Two columns, centred 330 to either side. With selectors 600 wide the left one runs from -630
    // to -30 and the right one from 30 to 630. A caption at 480 is 48 high and ends at 528, just
    // above its selector at 530.
    view.gameModeLabel = &Caption(p, "GameModeLabel", {-330, 480}, 560);
    view.gameMode = &AddSelector<HorizontalSelector>(p, "GameMode", {-330, 530}, {600, kTouchTarget}, true);
    view.gameMode->data = {"", "", ""};
    view.difficultyLabel = &Caption(p, "DifficultyLabel", {330, 480}, 560);
    view.difficulty =
        &AddSelector<HorizontalSelector>(p, "Difficulty", {330, 530}, {600, kTouchTarget}, true);
    view.difficulty->data = {"", "", ""};

    // On the root, not in the panel, and with the same place and size as the next button of the
    // equipments screen, so the way forward stays in one spot from screen to screen.
    view.startButton = &CreateButton(root.GetTransform(), "", true, "StartButton");
    view.startButton->Place({1, 1}, {-kSpace6, -kSpace6}, {520, kTouchTarget});
    screens.newGame = &view;
}

void BuildFirstRunScreens(MenuScreens& screens)
{
    // The fire-mode choice stands under the language choice, so it shows once that is made.
    {
        Widget& root = MenuKit::ScreenRoot(*screens.canvas, "FireModeSelect");
        MenuKit::Veil(root.GetTransform(), 0.8f);
        auto& view = Script<View::FireModeSelectView>(screens, "FireModeSelectView", root.GetTransform());
        view.titleText = &MenuKit::Heading(root.GetTransform(), "Title", kTitleSize);
        view.titleText->Place({0.5f, 0}, {0, 110}, {1300, 130});
        view.titleText->horizontal = engine::HorizontalAlign::Center;
        view.titleText->color = kText;
        constexpr glm::vec2 kCard{440, 300};
        // Centres 250 to either side and cards 440 wide leave 60 between the cards, or 48 between
        // their frames. The negative y lifts the pair above the middle to make room for the texts
        // below.
        view.autoFireButton = &ChoiceCard(root.GetTransform(), "AutoFireButton", {-250, -110}, kCard);
        view.manualFireButton = &ChoiceCard(root.GetTransform(), "ManualFireButton", {250, -110}, kCard);
        // A braced list needs elements of one type. Each std::pair here deduces its second member
        // as const char*, so names of different length still fit together.
        for (auto [button, icon] :
             {std::pair{view.autoFireButton, "ButtonAim"}, std::pair{view.manualFireButton, "ButtonFire"}})
        {
            // Raised above the card's centre, since the label takes up its foot.
            Image& picture =
                MenuKit::Icon(button->GetTransform(), icon, {0.5f, 0.5f}, {0, -kSpace5}, {150, 150});
            picture.color = kText;
        }
        view.modeInfoText = &MenuKit::Body(root.GetTransform(), "ModeInfo", kBodySize);
        // These offsets count up from the bottom of the screen to each text's lower edge: the
        // information covers 440 to 330, the tip 320 to 270, and the button starts at 110. A
        // taller text grows upwards.
        view.modeInfoText->Place({0.5f, 1}, {0, -330}, {1100, 110});
        view.modeInfoText->horizontal = engine::HorizontalAlign::Center;
        view.modeInfoText->color = kText;
        view.tipText = &MenuKit::Body(root.GetTransform(), "Tip", kSmallSize);
        view.tipText->Place({0.5f, 1}, {0, -270}, {1100, 50});
        view.tipText->horizontal = engine::HorizontalAlign::Center;
        view.chooseButton = &CreateButton(root.GetTransform(), "", true, "ChooseButton");
        view.chooseButton->Place({0.5f, 1}, {0, -110}, {480, kTouchTarget});
        screens.fireMode = &view;
    }
    {
        Widget& root = MenuKit::ScreenRoot(*screens.canvas, "LanguageSelect");
        // Opaque: the fire-mode choice waiting below must not show through.
        MenuKit::Veil(root.GetTransform(), 1.0f);
        auto& view = Script<View::LanguageSelectView>(screens, "LanguageSelectView", root.GetTransform());
        Text& heading = MenuKit::Heading(root.GetTransform(), "Heading", kTitleSize);
        // Written out in both languages, because this is the screen on which the language is
        // chosen. The heading is not handed to the view.
        heading.text = "LANGUAGE  ·  언어";
        heading.Place({0.5f, 0}, {0, 140}, {1200, 130});
        heading.horizontal = engine::HorizontalAlign::Center;
        heading.color = kText;
        constexpr glm::vec2 kCard{440, 300};
        // With a clear frame neither card shows an accent outline as built, but the frame is still
        // there as the card's parent and takes up its place.
        view.englishButton =
            &ChoiceCard(root.GetTransform(), "EnglishButton", {-250, -20}, kCard, engine::Color::Clear());
        view.koreanButton =
            &ChoiceCard(root.GetTransform(), "KoreanButton", {250, -20}, kCard, engine::Color::Clear());
        // Each language is named in its own script, so that its readers can find it whatever the
        // current language is.
        for (auto [button, name] :
             {std::pair{view.englishButton, "English"}, std::pair{view.koreanButton, "한국어"}})
        {
            Text& language = MenuKit::Heading(button->GetTransform(), "Language", kTitleSize);
            language.text = name;
            language.Place({0.5f, 0.5f}, {0, -kSpace4}, {400, 130});
            language.horizontal = engine::HorizontalAlign::Center;
            language.vertical = engine::VerticalAlign::Middle;
            language.color = kText;
        }
        view.chooseButton = &CreateButton(root.GetTransform(), "OK", true, "ChooseButton");
        view.chooseButton->Place({0.5f, 1}, {0, -140}, {480, kTouchTarget});
        screens.language = &view;
    }
}

void BuildPatchNoteScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "PatchNote");
    MenuKit::Veil(root.GetTransform());
    auto& view = Script<View::PatchNoteView>(screens, "PatchNoteView", root.GetTransform());
    view.titleText = &MenuKit::Title(root.GetTransform());
    view.closeButton = &MenuKit::BackButton(root.GetTransform());
    Image& panel =
        MenuKit::Panel(root.GetTransform(), "Notes", {0.5f, 0}, {0, 200}, {MenuKit::kContentWidth, 820});
    Text& notes = MenuKit::Body(panel.GetTransform(), "NotesText", kBodySize);
    notes.Fill(kSpace6);
    notes.color = kText;
    view.notesText = &notes;
    screens.patchNote = &view;
}

// To be called after the screens that the messages must cover. The toast is made after the dialogs
// and so lies over an open dialog and its veil.
void BuildMessageLayer(MenuScreens& screens)
{
    engine::Scene& scene = *screens.scene;
    Transform& canvas = *screens.canvas;
    {
        auto& dialogs = scene.CreateObject("DialogsView").AddComponent<View::DialogsView>();
        Widget& layer = MenuKit::ScreenRoot(canvas, "Dialogs");
        MenuKit::Veil(layer.GetTransform(), 0.6f);
        dialogs.viewObject = &layer.Owner();
        // The message is a reference to the view's own pointer, so the lambda fills alertText or
        // confirmText directly; by value it would set a copy and the view's field would stay as it
        // was. Both boxes share the middle of the layer, and each is switched off once it is
        // filled.
        auto panel = [&](const char* name, engine::ui::Text*& message)
        {
            Image& box = MenuKit::Panel(layer.GetTransform(), name, {0.5f, 0.5f}, {0, 0}, {1100, 520});
            box.color = kPanelRaised;
            message = &MenuKit::Body(box.GetTransform(), "Message", kBodySize + 4);
            message->anchorMin = {0, 0};
            message->anchorMax = {1, 1};
            // The text stops short of the bottom by the height of a button and the gaps below and
            // above it, so that a long message cannot run under the buttons.
            message->SetOffsets({kSpace6, kSpace6}, {-kSpace6, -(kTouchTarget + 2 * kSpace5)});
            message->horizontal = engine::HorizontalAlign::Center;
            message->vertical = engine::VerticalAlign::Middle;
            // The box does not grow with its text: a long message is shrunk instead, down to
            // kSmallSize.
            message->bestFit = true;
            message->minFontSize = kSmallSize;
            message->color = kText;
            return &box;
        };
        Image* alert = panel("Alert", dialogs.alertText);
        dialogs.alertObject = &alert->Owner();
        dialogs.alertCloseButton = &CreateButton(alert->GetTransform(), "", true, "CloseButton");
        dialogs.alertCloseButton->Place({0.5f, 1}, {0, -kSpace5}, {420, kTouchTarget});
        alert->Owner().SetActive(false);

        Image* confirm = panel("Confirm", dialogs.confirmText);
        dialogs.confirmObject = &confirm->Owner();
        dialogs.confirmCloseButton = &CreateButton(confirm->GetTransform(), "", false, "CloseButton");
        // Two buttons of 420 centred 230 to either side: each runs from 20 to 440 off the middle,
        // leaving 40 between them.
        dialogs.confirmCloseButton->Place({0.5f, 1}, {-230, -kSpace5}, {420, kTouchTarget});
        dialogs.confirmOkButton = &CreateButton(confirm->GetTransform(), "", true, "OkButton");
        dialogs.confirmOkButton->Place({0.5f, 1}, {230, -kSpace5}, {420, kTouchTarget});
        confirm->Owner().SetActive(false);
        screens.dialogs = &dialogs;
    }
    {
        auto& toast = scene.CreateObject("ToastView").AddComponent<View::ToastView>();
        Widget& root = MenuKit::ScreenRoot(canvas, "Toast");
        toast.viewObject = &root.Owner();
        auto& group = root.Owner().AddComponent<CanvasGroup>();
        // The toast's root lies over the other layers, so it must let the pointer through, or it
        // would keep presses from the buttons beneath.
        group.blocksRaycasts = false;
        Image& pill = MenuKit::Panel(root.GetTransform(), "Pill", {0.5f, 1}, {0, -180}, {900, 96});
        // Half of the pill's height of 96, which makes its ends full half circles.
        pill.cornerRadius = 48;
        pill.raycastTarget = false;
        toast.m_ToastText = &MenuKit::Body(pill.GetTransform(), "ToastText", kBodySize);
        toast.m_ToastText->Fill(kSpace3);
        toast.m_ToastText->horizontal = engine::HorizontalAlign::Center;
        toast.m_ToastText->vertical = engine::VerticalAlign::Middle;
        toast.m_ToastText->color = kText;
        engine::FadeMachine machine;
        machine.inName = "Show";
        machine.outName = "Hide";
        machine.seconds = 0.25f;
        // The lambda keeps a reference to the group after this function has returned. That holds
        // because the group sits on the same object as the animator that runs the fade; it must
        // not be removed while the animator remains.
        engine::AttachFade(
            root.Owner().AddComponent<engine::Animator>(), [&group](float alpha) { group.alpha = alpha; },
            machine);
        screens.toast = &toast;
    }
}

// Call it once the builders have run: the views for main, new game, patch notes, language, fire
// mode, skills, equipments and abilities are dereferenced without a test. The links are plain
// copies of the pointers, so a view stored in MenuScreens afterwards does not reach the screens
// already linked.
void LinkScreens(MenuScreens& screens)
{
    View::MainView& main = *screens.main;
    main.newGameView = screens.newGame;
    main.patchNoteView = screens.patchNote;
    main.armoryView = screens.armory;
    main.equipmentsView = screens.equipments;
    main.skillsView = screens.skills;
    main.shopView = screens.shop;
    main.settingsView = screens.settings;
    screens.newGame->mainView = &main;
    // New game, equipments and abilities form a chain linked in both directions: each holds the
    // next, and the latter two also hold the one before.
    screens.newGame->equipmentsView = screens.equipments;
    screens.patchNote->mainView = &main;
    screens.language->mainView = &main;
    // The first-run path: the language choice knows the fire-mode choice, and both know the main
    // screen.
    screens.language->fireModeSelectView = screens.fireMode;
    screens.fireMode->mainView = &main;
    main.fireModeSelectView = screens.fireMode;
    screens.skills->mainView = &main;
    screens.skills->shopView = screens.shop;
    screens.equipments->newGameView = screens.newGame;
    screens.equipments->m_AbilityView = screens.abilities;
    screens.equipments->shopView = screens.shop;
    screens.abilities->m_EquipmentsView = screens.equipments;
    screens.abilities->shopView = screens.shop;
    // The armory may be absent. The main screen's armoryView was then set to null above, and the
    // two links back are left out.
    if (screens.armory)
    {
        screens.armory->mainView = &main;
        screens.armory->shopView = screens.shop;
    }
}
