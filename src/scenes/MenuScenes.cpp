/*
 * Builds the menu scene and the loading scene out of objects, widgets and scripts. The menu scene
 * sets the camp and its camera, passes one MenuScreens struct through the screen builders, links
 * the screens, and then gives the start-up overlay and the chosen views to the MainScene script.
 * The loading scene reads the global name of the scene to load and picks one of two layouts from
 * it: a map's picture with its name, mode and difficulty, or the plain title. Both layouts share
 * the tip and the progress bar, which the SceneLoader receives at the end.
 */
#include "scenes/MenuScenes.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/Rotator.h"
#include "foundation/SceneLoader.h"
#include "menus/FirstRunViews.h"
#include "menus/MainScene.h"
#include "menus/MainView.h"
#include "menus/ToastView.h"
#include "menus/ViewManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/FadeOverlay.h"
#include "scenes/art/IslandMap.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"
#include "services/AdsManager.h"

#include <filesystem>
#include <memory>
#include <string>

using namespace engine::ui;
using namespace engine::ui::style;

namespace
{
/// A full-screen backdrop: the house background fading darker toward the bottom.
void AddBackdrop(Widget& parent)
{
    auto& back = parent.Owner().GetScene().CreateObject("Backdrop", &parent.GetTransform());
    auto& image = back.AddComponent<Image>();
    image.Fill();
    image.color = engine::Color::Rgb(0x1A212C);
    image.gradientBottom = kBackground;
    image.raycastTarget = false;
}

// Centres the game's title at `y`, a fraction of the parent's height measured from the top. The
// returned text can be placed again, as the loading screen does to move it into a corner.
Text& AddTitle(Widget& parent, float y)
{
    auto& title = CreateText(parent.GetTransform(), "TESSAROK", 220, &engine::Fonts::Display(), "Title");
    title.Place({0.5f, y}, {0, 0}, {1400, 260});
    title.horizontal = engine::HorizontalAlign::Center;
    title.vertical = engine::VerticalAlign::Middle;
    title.color = kAccent;
    return title;
}

/// The size of a map's picture on the loading screen (its 16:9).
constexpr glm::vec2 kPicture{1056, 594};

/// What the loading screen shows of a match scene: "sv_island" is Palm Island in Survival.
struct LoadingMap
{
    // Compared with the scene's name after its first two characters, so it begins with the
    // underscore.
    const char* suffix;
    const char* picture;
    // Functions instead of strings, so the words come from the language data passed in when the
    // screen is built.
    std::string (*name)(const LanguageSchemeMenu&);
    // Null in the table, since a map's row serves all three modes; LoadingMapOf fills it in the
    // copy that it returns.
    std::string (*mode)(const LanguageSchemeMenu&);
};

// Splits a scene's name into mode and map. "df_urban" starts with "df_", which gives Defense, and
// the remaining "_urban" matches the second row. The result is null unless both halves are known.
// It points to a static that the next successful call overwrites, so use it before asking again.
const LoadingMap* LoadingMapOf(const std::string& scene)
{
    static const LoadingMap maps[] = {
        {"_island", "MapIsland", [](const LanguageSchemeMenu& m) { return m.MapIsland; }, nullptr},
        {"_urban", "MapUrban", [](const LanguageSchemeMenu& m) { return m.MapUrban; }, nullptr},
        {"_proto", "MapProto", [](const LanguageSchemeMenu& m) { return m.MapProto; }, nullptr},
        {"_labs", "MapLabs", [](const LanguageSchemeMenu& m) { return m.MapLabs; }, nullptr},
    };
    static LoadingMap found;
    std::string (*mode)(const LanguageSchemeMenu&) = nullptr;
    // Searching backward from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (scene.rfind("sv_", 0) == 0)
        mode = [](const LanguageSchemeMenu& m) { return m.Survival; };
    else if (scene.rfind("df_", 0) == 0)
        mode = [](const LanguageSchemeMenu& m) { return m.Defense; };
    else if (scene.rfind("of_", 0) == 0)
        mode = [](const LanguageSchemeMenu& m) { return m.Offense; };
    // Scenes without a mode prefix, such as the menu, leave here and get the plain title.
    if (!mode)
        return nullptr;
    for (const LoadingMap& map : maps)
        if (scene.size() > 3 && scene.substr(2) == map.suffix)
        {
            // The row is copied before the mode is set, so the shared table keeps its null modes.
            found = map;
            found.mode = mode;
            return &found;
        }
    // The prefix was known but the map was not; the caller treats this like any other scene that
    // is not a match.
    return nullptr;
}

} // namespace

void BuildMainScene(engine::Scene& scene)
{
    // The camp at dusk behind the menus, seen from a camera that circles the fire slowly.
    BuildIslandCamp(scene);
    // The rig stands at the origin and the camera hangs from it off centre, so turning the rig
    // carries the camera around a circle of about 9.2 units, the length of (-3.5, -8.5) on the
    // ground.
    auto& rig = scene.CreateObject("CameraRig");
    rig.AddComponent<Rotator>().speed = 2.5f;
    auto& cameraObject = scene.CreateObject("Main Camera", &rig.GetTransform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    cameraObject.AddComponent<engine::AudioListener>();
    cameraObject.GetTransform().SetLocalPosition({-3.5f, 1.9f, -8.5f});
    // Has to follow the position, because the direction is worked out from where the camera
    // stands. The aim then turns along with the rig.
    cameraObject.GetTransform().LookAt({0.8f, 1.2f, 0});

    // The rewarded adverts of the armory and the shop.
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();

    auto& canvas = CreateCanvas(scene, "MainCanvas");
    MenuScreens screens;
    // The scene and the canvas are set before any builder runs, because the struct is all that the
    // builders are given.
    screens.scene = &scene;
    screens.canvas = &canvas.GetTransform();
    BuildMainScreen(screens);
    BuildNewGameScreen(screens);
    BuildPatchNoteScreen(screens);
    BuildSkillsScreen(screens);
    BuildShopScreen(screens);
    BuildSettingsScreen(screens);
    BuildEquipmentsScreen(screens);
    BuildAbilitiesScreen(screens);
    BuildArmoryScreen(screens);
    BuildFirstRunScreens(screens);
    BuildMessageLayer(screens);
    // Linking comes after all the builders, when the views that they put into the struct exist.
    LinkScreens(screens);

    // The start-up overlay: the title and the progress text, faded out once the menus open.
    auto& overlay = CreateWidget(canvas.GetTransform(), "StartupOverlay");
    // Created after the screens on the same canvas, so it covers them until it fades.
    overlay.Fill();
    auto& group = overlay.Owner().AddComponent<CanvasGroup>();
    AddBackdrop(overlay);
    AddTitle(overlay, 0.45f);
    auto& info = CreateText(overlay.GetTransform(), "", kBodySize, &engine::Fonts::Body(), "InfoText");
    info.Place({0.5f, 0.62f}, {0, 0}, {1200, 60});
    info.horizontal = engine::HorizontalAlign::Center;
    info.color = kTextDim;
    auto& animator = overlay.Owner().AddComponent<engine::Animator>();
    engine::FadeMachine machine;
    // The overlay begins fully shown, hiding the menus while they start, and its fade takes half a
    // second.
    machine.startIn = true;
    machine.seconds = 0.5f;
    engine::AttachFade(
        animator,
        [&group](float alpha)
        {
            // The group is captured by reference, which works because it sits on the same object
            // as the animator that calls this. The blocking flag stays on at any alpha above 0 and
            // goes off only at 0, so a half-faded overlay still counts as blocking.
            group.alpha = alpha;
            group.blocksRaycasts = alpha > 0;
        },
        machine);

    auto& manager = scene.CreateObject("ViewManager").AddComponent<View::ViewManager>();
    manager.m_ActiveViewsAfterInit = {screens.toast};

    auto& main = scene.CreateObject("MainScene").AddComponent<MainScene>();
    // From here on the script holds the overlay's animator and progress text, and the views it may
    // open.
    main.startupAnimator = &animator;
    main.infoText = &info;
    main.languageSelectView = screens.language;
    main.fireModeSelectView = screens.fireMode;
    main.mainView = screens.main;
    AddFadeOverlay(scene);
}

void BuildLoadingScene(engine::Scene& scene)
{
    auto& loader = scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    auto& canvas = CreateCanvas(scene, "LoadingCanvas");
    AddBackdrop(canvas);
    const auto& menu = LanguageManager::Data().Menu;

    // A match shows its map: the picture of the new-game screen, its name, the mode and the
    // difficulty. Other scenes (the menu, the result) show the title.
    const LoadingMap* map = LoadingMapOf(AsyncSceneLoader::MapToLoad);
    // Null for a scene that is not a match, and the test below also covers a map whose picture
    // can't be had. Everything that reads `map` stays inside that test, so `map` is never null
    // there.
    auto picture = map ? MenuKit::MapPicture(map->picture) : nullptr;
    if (picture)
    {
        // The height given here doesn't matter: the next lines move the title to the top left
        // corner, make it smaller and align it left, which frees the middle for the picture.
        Text& title = AddTitle(canvas, 0);
        title.Place({0, 0}, {kSpace6, kSpace3}, {600, 110});
        title.fontSize = 104;
        title.horizontal = engine::HorizontalAlign::Left;

        auto& frame = CreatePanel(canvas.GetTransform(), "MapFrame");
        // Larger than the picture by kSpace2 on each side; the image fills the frame with the same
        // inset and so comes out at exactly kPicture, undistorted.
        frame.Place({0.5f, 0}, {0, 130}, kPicture + glm::vec2(2 * kSpace2));
        frame.borderColor = kOutline;
        auto& image = scene.CreateObject("MapPicture", &frame.GetTransform()).AddComponent<Image>();
        image.Fill(kSpace2);
        image.sprite = picture;
        image.raycastTarget = false;
        // A shade up from the picture's foot, under the name.
        auto& shade = scene.CreateObject("NameShade", &image.GetTransform()).AddComponent<Image>();
        shade.anchorMin = {0, 1};
        shade.anchorMax = {1, 1};
        shade.pivot = {0.5f, 1};
        shade.sizeDelta = {0, 230};
        // Both ends of the gradient have the same colour and differ only in opacity, from 0 at the
        // top to 0.92 at the foot, so the shade has no visible upper edge.
        shade.color = engine::Color::Rgb(0x0B0E13, 0);
        shade.gradientBottom = engine::Color::Rgb(0x0B0E13, 0.92f);
        shade.raycastTarget = false;
        auto& name =
            CreateText(image.GetTransform(), map->name(menu), 96, &engine::Fonts::Display(), "MapName");
        // Anchored to the picture's foot, where a negative offset moves up. The extra 44 units
        // lift the name over the line with the mode.
        name.Place({0, 1}, {kSpace6, -kSpace6 - 44}, {kPicture.x - 2 * kSpace6, 110});
        name.color = kText;
        name.wrap = false;
        // Any value other than Insane or Hardcore reads as Standard.
        const std::string difficulty =
            GlobalData::Difficulty == TessarokGame::Difficulty::Insane     ? menu.Insane
            : GlobalData::Difficulty == TessarokGame::Difficulty::Hardcore ? menu.Hardcore
                                                                           : menu.Standard;
        // Reads, for example, "Survival  /  Hardcore" in English. The mode function is set here,
        // since LoadingMapOf never returns a map without one.
        auto& mode = CreateText(image.GetTransform(), map->mode(menu) + "  /  " + difficulty, 44,
                                &engine::Fonts::Display(), "ModeText");
        mode.Place({0, 1}, {kSpace6, -kSpace5}, {kPicture.x - 2 * kSpace6, 52});
        mode.color = kAccent;
        mode.wrap = false;
    }
    else
        AddTitle(canvas, 0.38f);

    // One true tip, picked by the game's seeded random source.
    const auto& tips = LanguageManager::Data().Tips;
    // An empty list gives an empty tip, which avoids indexing into nothing.
    std::string tip =
        tips.empty() ? std::string() : tips[engine::Random::Range(0, static_cast<int>(tips.size()))];
    // Beside a picture the panel goes under the frame: 130 down to the frame, 594 of picture, the
    // two insets and a gap of kSpace5. It also takes the frame's width. Without a picture it sits
    // at 78% of the height.
    auto& panel = CreatePanel(canvas.GetTransform(), "TipPanel");
    if (picture)
        panel.Place({0.5f, 0}, {0, 130 + kPicture.y + 2 * kSpace2 + kSpace5},
                    {kPicture.x + 2 * kSpace2, 140});
    else
        panel.Place({0.5f, 0.78f}, {0, 0}, {1300, 200});
    auto& text = CreateText(panel.GetTransform(), tip, kBodySize, &engine::Fonts::Body(), "Tip");
    text.Fill(kSpace4);
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    text.color = kText;
    // A long tip shrinks to fit the panel, but not below 24.
    text.bestFit = true;
    text.minFontSize = 24;

    // The bar fills as the change goes on: the first wait, the load, the last wait.
    auto& track = scene.CreateObject("ProgressTrack", &canvas.GetTransform()).AddComponent<Image>();
    track.Place({0.5f, 0.92f}, {0, 0}, {picture ? kPicture.x + 2 * kSpace2 : 1300, 12});
    track.color = kPanelRaised;
    track.cornerRadius = 6;
    track.raycastTarget = false;
    auto& fill = scene.CreateObject("ProgressFill", &track.GetTransform()).AddComponent<Image>();
    // Both anchors lie on the track's left edge and the size is zero, so the bar starts with no
    // width and the track's full height.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0, 1};
    fill.pivot = {0, 0.5f};
    fill.sizeDelta = {0, 0};
    fill.color = kAccent;
    fill.cornerRadius = 6;
    fill.raycastTarget = false;
    // The loader was created first, but it can be given the bar only now that the bar exists.
    loader.progressFill = &fill;
    AddFadeOverlay(scene);
}
