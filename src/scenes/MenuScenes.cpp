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
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/FadeOverlay.h"
#include "scenes/art/IslandMap.h"
#include "scenes/menu/MenuScreens.h"
#include "services/AdsManager.h"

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

Text& AddTitle(Widget& parent, float y)
{
    auto& title = CreateText(parent.GetTransform(), "TESSAROK", 220, &engine::Fonts::Display(), "Title");
    title.Place({0.5f, y}, {0, 0}, {1400, 260});
    title.horizontal = engine::HorizontalAlign::Center;
    title.vertical = engine::VerticalAlign::Middle;
    title.color = kAccent;
    return title;
}
} // namespace

void BuildMainScene(engine::Scene& scene)
{
    // The camp at dusk behind the menus, seen from a camera that circles the fire slowly.
    BuildIslandCamp(scene);
    auto& rig = scene.CreateObject("CameraRig");
    rig.AddComponent<Rotator>().speed = 2.5f;
    auto& cameraObject = scene.CreateObject("Main Camera", &rig.GetTransform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    cameraObject.AddComponent<engine::AudioListener>();
    cameraObject.GetTransform().SetLocalPosition({-3.5f, 1.9f, -8.5f});
    cameraObject.GetTransform().LookAt({0.8f, 1.2f, 0});

    // The rewarded adverts of the armory and the shop.
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();

    auto& canvas = CreateCanvas(scene, "MainCanvas");
    MenuScreens screens;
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
    LinkScreens(screens);

    // The start-up overlay: the title and the progress text, faded out once the menus open.
    auto& overlay = CreateWidget(canvas.GetTransform(), "StartupOverlay");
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
    machine.startIn = true;
    machine.seconds = 0.5f;
    engine::AttachFade(
        animator,
        [&group](float alpha)
        {
            group.alpha = alpha;
            group.blocksRaycasts = alpha > 0;
        },
        machine);

    auto& manager = scene.CreateObject("ViewManager").AddComponent<View::ViewManager>();
    manager.m_ActiveViewsAfterInit = {screens.toast};

    auto& main = scene.CreateObject("MainScene").AddComponent<MainScene>();
    main.startupAnimator = &animator;
    main.infoText = &info;
    main.languageSelectView = screens.language;
    main.fireModeSelectView = screens.fireMode;
    main.mainView = screens.main;
    AddFadeOverlay(scene);
}

void BuildLoadingScene(engine::Scene& scene)
{
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    auto& canvas = CreateCanvas(scene, "LoadingCanvas");
    AddBackdrop(canvas);
    AddTitle(canvas, 0.38f);

    // One true tip, picked by the game's seeded random source.
    const auto& tips = LanguageManager::Data().Tips;
    std::string tip =
        tips.empty() ? std::string() : tips[engine::Random::Range(0, static_cast<int>(tips.size()))];
    auto& panel = CreatePanel(canvas.GetTransform(), "TipPanel");
    panel.Place({0.5f, 0.78f}, {0, 0}, {1300, 200});
    auto& text = CreateText(panel.GetTransform(), tip, kBodySize, &engine::Fonts::Body(), "Tip");
    text.Fill(kSpace5);
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    text.color = kText;
    AddFadeOverlay(scene);
}
