/*
 * Lays out the screen shown after a match: a title, a panel with the reward text, a row of end
 * buttons, a skip control and a hidden-or-shown card for the advert reward. The texts and button
 * labels are created empty. Once all the widgets exist, their addresses go to a GameResult
 * component, which is the one script here that holds them together. Widgets made later on the
 * canvas lie over earlier ones, so the advert card is built after the rest.
 */
#include "scenes/ResultScene.h"

#include "match/GameResult.h"
#include "match/MobileButton.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/FadeOverlay.h"
#include "services/AdsManager.h"

#include <filesystem>

using namespace engine::ui;
using namespace engine::ui::style;

namespace
{
// The button row uses this width too, so the buttons are centred under the panel.
constexpr float kPanelWidth = 1180;
constexpr float kPanelHeight = 690;

// A flat decoration under `parent` that takes no pointers, so it can lie on a control without
// getting in the way of it.
Image& Plain(engine::Transform& parent, const std::string& name, engine::Color color)
{
    Image& image = parent.Owner().GetScene().CreateObject(name, &parent).AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

/// The hold-to-speed control in the corner: a raised panel with a fast-forward mark.
MobileButton& AddSkipButton(Canvas& canvas)
{
    auto& object = canvas.Owner().GetScene().CreateObject("RewardSkipButton", &canvas.GetTransform());
    auto& skip = object.AddComponent<MobileButton>();
    // Anchored to the bottom right corner, so the negative offsets move it inward.
    skip.Place({1, 1}, {-kSpace6, -kSpace6}, {kTouchTarget * 1.5f, kTouchTarget});
    skip.cornerRadius = kCornerRadius;
    skip.borderWidth = kBorderWidth;
    skip.borderColor = kOutline;
    skip.swapColors = true;
    skip.colors = {kPanelRaised, kPanelHover, kAccentPressed, kDisabled};
    // Pointers go to the control, not to its picture.
    Image& icon = Plain(object.GetTransform(), "Icon", engine::Color::White());
    icon.Place({0.5f, 0.5f}, {0, 0}, {80, 80});
    auto path =
        std::filesystem::path(engine::Application::GeneratedPath()) / "icons" / "ButtonFastForward.png";
    // Loaded from the generated icons folder under the application's path, so the picture depends
    // on that folder being there at run time.
    icon.sprite = std::make_shared<const engine::Sprite>("ButtonFastForward", path.string());
    return skip;
}
} // namespace

void BuildResultScene(engine::Scene& scene)
{
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();

    auto& canvas = CreateCanvas(scene, "ResultCanvas");
    Image& back = Plain(canvas.GetTransform(), "Backdrop", engine::Color::Rgb(0x1A212C));
    back.Fill();
    back.gradientBottom = kBackground;

    Text& title = CreateText(canvas.GetTransform(), "", kTitleSize, &engine::Fonts::Display(), "Title");
    title.Place({0.5f, 0}, {0, kSpace6}, {1400, 130});
    title.horizontal = engine::HorizontalAlign::Center;
    title.vertical = engine::VerticalAlign::Middle;
    title.wrap = false;
    title.color = kAccent;
    Image& rule = Plain(title.GetTransform(), "Rule", kAccent);
    // A child of the title, anchored to its lower edge, so the line moves along when the title is
    // placed elsewhere.
    rule.Place({0.5f, 1}, {0, kSpace2}, {160, 6});
    rule.cornerRadius = 3;

    Image& panel = CreatePanel(canvas.GetTransform(), "RewardPanel");
    panel.raycastTarget = false;
    panel.Place({0.5f, 0}, {0, 200}, {kPanelWidth, kPanelHeight});
    Image& stripe = Plain(panel.GetTransform(), "Stripe", kAccent);
    stripe.anchorMin = {0, 0};
    stripe.anchorMax = {0, 1};
    stripe.pivot = {0, 0.5f};
    stripe.anchoredPosition = {kSpace5, 0};
    // The anchors stretch the stripe over the panel's height, and the negative size takes kSpace6
    // off at the top and at the bottom.
    stripe.sizeDelta = {8, -2 * kSpace6};
    stripe.cornerRadius = 4;
    Text& reward = CreateText(panel.GetTransform(), "", 40, &engine::Fonts::Body(), "RewardText");
    reward.SetAnchors({0, 0}, {1, 1});
    // The left inset clears the stripe: its offset kSpace5, its width 8, and another kSpace5 of
    // space. The right and bottom insets are negative because they are measured from the far
    // corner.
    reward.SetOffsets({kSpace5 + 8 + kSpace5, kSpace6}, {-kSpace6, -kSpace5});
    reward.color = kText;
    reward.lineSpacing = 1.2f;
    // Only a longer report than the game writes shrinks; the usual one keeps its size as it grows.
    reward.bestFit = true;
    reward.minFontSize = kSmallSize;

    // The end buttons, centred in a row: the advert button may hide.
    Widget& row = CreateWidget(canvas.GetTransform(), "ButtonContainer");
    row.Place({0.5f, 1}, {0, -kSpace6}, {kPanelWidth, kTouchTarget});
    auto& layout = row.Owner().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kSpace4;
    layout.childAlignment = Alignment::MiddleCenter;
    // The layout leaves the widths alone, so the buttons keep their 420 and 560. Together they
    // take 980 plus one gap of the row's 1180. If the advert button is hidden, the other one is
    // centred alone.
    layout.childControlWidth = false;
    Button& home = CreateButton(row.GetTransform(), "", false, "BackToMainSceneButton");
    home.sizeDelta = {420, kTouchTarget};
    Button& watch = CreateButton(row.GetTransform(), "", true, "WatchAdsButton");
    watch.sizeDelta = {560, kTouchTarget};

    MobileButton& skip = AddSkipButton(canvas);

    // The advert reward: a modal card over a dimmed screen, faded in by its state machine.
    auto& modal = scene.CreateObject("AdsRewardPanel", &canvas.GetTransform());
    Image& dim = modal.AddComponent<Image>();
    dim.Fill();
    dim.color = kBackground.WithAlpha(0.82f);
    // One alpha for the whole group, so the dimming, the card and its contents fade together.
    auto& group = modal.AddComponent<CanvasGroup>();
    Image& card = CreatePanel(modal.GetTransform(), "Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {900, 420});
    card.color = kPanelRaised;
    card.borderColor = kAccent;
    Image& mark = Plain(card.GetTransform(), "Mark", kAccent);
    mark.Place({0.5f, 0}, {0, kSpace6}, {120, 8});
    mark.cornerRadius = 4;
    Text& adsText =
        CreateText(card.GetTransform(), "", kHeadingSize, &engine::Fonts::Display(), "AdsRewardText");
    adsText.Place({0.5f, 0.5f}, {0, -kSpace5}, {820, 100});
    adsText.horizontal = engine::HorizontalAlign::Center;
    adsText.vertical = engine::VerticalAlign::Middle;
    // The text shrinks to stay within its box of 820 by 100 when a translation or an amount runs
    // long.
    adsText.bestFit = true;
    adsText.color = kText;
    Button& close = CreateButton(card.GetTransform(), "", false, "AdsRewardCloseButton");
    close.Place({0.5f, 1}, {0, -kSpace5}, {360, kTouchTarget});
    auto& animator = modal.AddComponent<engine::Animator>();
    engine::FadeMachine machine;
    // These names replace the fade's own state names, so whatever plays the states by name has to
    // use "Show" and "Hide".
    machine.inName = "Show";
    machine.outName = "Hide";
    machine.seconds = 0.25f;
    // The group is captured by reference and lives on the same object as the animator.
    engine::AttachFade(
        animator, [&group](float alpha) { group.alpha = alpha; }, machine);

    auto& result = scene.CreateObject("GameResult").AddComponent<GameResult>();
    result.m_ResultTitleText = &title;
    result.m_RewardText = &reward;
    // The row's object is passed, not a button, so both end buttons can be switched together,
    // while the advert button is also passed by itself below.
    result.m_ButtonContainer = &row.Owner();
    result.m_WatchAdsButton = &watch;
    result.m_BackToMainSceneButton = &home;
    result.m_RewardSkipButton = &skip;
    result.m_AdsRewardAnimator = &animator;
    result.m_AdsRewardText = &adsText;
    result.m_AdsRewardCloseButton = &close;
    AddFadeOverlay(scene);
}
