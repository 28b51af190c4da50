#include "scenes/MenuScenes.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/SceneLoader.h"
#include "menus/MainScene.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/FadeOverlay.h"

using namespace engine::ui;
using namespace engine::ui::style;

namespace
{
/// A full-screen backdrop: the house background fading darker toward the bottom.
void AddBackdrop(Canvas& canvas)
{
    auto& back = canvas.Owner().GetScene().CreateObject("Backdrop", &canvas.GetTransform());
    auto& image = back.AddComponent<Image>();
    image.Fill();
    image.color = engine::Color::Rgb(0x1A212C);
    image.gradientBottom = kBackground;
    image.raycastTarget = false;
}

Text& AddTitle(Canvas& canvas, float y)
{
    auto& title = CreateText(canvas.GetTransform(), "TESSAROK", 220, &engine::Fonts::Display(), "Title");
    title.Place({0.5f, y}, {0, 0}, {1400, 260});
    title.horizontal = engine::HorizontalAlign::Center;
    title.vertical = engine::VerticalAlign::Middle;
    title.color = kAccent;
    return title;
}
} // namespace

void BuildMainScene(engine::Scene& scene)
{
    auto& canvas = CreateCanvas(scene, "MainCanvas");
    AddBackdrop(canvas);
    AddTitle(canvas, 0.45f);

    // The start-up overlay: the progress text under the title, hidden once the menus open.
    auto& overlay = CreateWidget(canvas.GetTransform(), "StartupOverlay");
    overlay.Fill();
    auto& group = overlay.Owner().AddComponent<CanvasGroup>();
    auto& info = CreateText(overlay.GetTransform(), "", kBodySize, &engine::Fonts::Body(), "InfoText");
    info.Place({0.5f, 0.62f}, {0, 0}, {1200, 60});
    info.horizontal = engine::HorizontalAlign::Center;
    info.color = kTextDim;
    auto& animator = overlay.Owner().AddComponent<engine::Animator>();
    engine::FadeMachine machine;
    machine.startIn = true;
    machine.seconds = 0.5f;
    engine::AttachFade(
        animator, [&group](float alpha) { group.alpha = alpha; }, machine);

    auto& main = scene.CreateObject("MainScene").AddComponent<MainScene>();
    main.startupAnimator = &animator;
    main.infoText = &info;

    // Until the menus arrive: one button into a Survival match on the island, once the start-up
    // (sign-in and profile) is done.
    const auto& menu = LanguageManager::Data().Menu;
    auto& start =
        CreateButton(canvas.GetTransform(), menu.Start + " - " + menu.Survival, true, "StartSurvival");
    start.Place({0.5f, 0.7f}, {0, 0}, {520, kTouchTarget});
    start.onClick.AddListener(start.Owner(),
                              [&main]
                              {
                                  if (!main.Started())
                                      return;
                                  GlobalData::Mode = TessarokGame::Mode::Survival;
                                  GlobalData::Map = TessarokGame::Map::Island;
                                  AsyncSceneLoader::LoadScene("sv_island");
                              });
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
