/*
 * Builds the whole in-match display in code. BuildMatchHud creates the canvas and runs the part
 * builders in drawing order, and they leave references to their widgets in UIManager,
 * CrosshairController and the returned MatchHud. WirePause and WirePlayer then pass those
 * references on to the pause logic and the player, while ShowTouchControls rearranges the finished
 * parts between touch and keyboard play. Animated parts run small state machines over one float,
 * whose setter writes the widget's colour or position. The hudkit helpers at the top are shared
 * with the buy menu.
 */
#include "scenes/MatchHud.h"

#include "scenes/MatchHudKit.h"

#include "combatants/FP_Button.h"
#include "combatants/FP_Input.h"
#include "combatants/FP_Joystick.h"
#include "combatants/FP_Lookpad.h"
#include "combatants/HealthUIController.h"
#include "foundation/LanguageManager.h"
#include "match/CrosshairController.h"
#include "match/DisplayTip.h"
#include "match/GameManager.h"
#include "match/PauseGame.h"
#include "match/ShopCatalogue.h"
#include "match/UIManager.h"
#include "menus/CustomLayoutReceiver.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/FadeController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/MatchSettings.h"
#include "scenes/TouchControlsArt.h"

#include <algorithm>
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::style;

namespace hudkit
{
// Makes a new sprite on each call and does not check that the file is there; BuildBuyCard makes
// that check itself before it chooses a name.
std::shared_ptr<const Sprite> Icon(const std::string& name)
{
    auto path = std::filesystem::path(Application::GeneratedPath()) / "icons" / (name + ".png");
    return std::make_shared<const Sprite>(name, path.string());
}

// The new object goes into the parent's own scene, so builders need only a Transform and no Scene
// argument.
GameObject& Child(Transform& parent, const std::string& name)
{
    return parent.Owner().GetScene().CreateObject(name, &parent);
}

// For decoration: with raycastTarget off, the image lets touches through to the control it lies
// on. A caller that wants to block touches turns it back on, as the loading cover does.
Image& Plain(Transform& parent, const std::string& name, Color color)
{
    Image& image = Child(parent, name).AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Starts empty, on one line and centred vertically. Callers that expect long or translated text
// switch on wrap or bestFit afterwards.
Text& Label(Transform& parent, const std::string& name, float size, Font* font, Color color,
            HorizontalAlign horizontal)
{
    Text& text = CreateText(parent, "", size, font, name);
    text.color = color;
    text.horizontal = horizontal;
    text.vertical = VerticalAlign::Middle;
    text.wrap = false;
    return text;
}
} // namespace hudkit

using namespace hudkit;

namespace
{
// The display's own colours beside the shared palette: blood for damage, a cold white flash,
// a green heal. Everything that is not an overlay uses the palette.
constexpr Color kBlood = Color::Rgb(0xC3131F);
constexpr Color kHeal = Color::Rgb(0x3DDC84);
constexpr Color kHudPanel = Color::Rgb(0x0E1218, 0.78f);
constexpr float kEdge = kSpace6;
constexpr float kIconSize = 56;
/// Hand grenade icons: the most a match can allow (3, two more from the belt, one from the ability).
constexpr int kGrenadeIcons = 6;
// All flashbang plates are made at build time, so this is the highest count the row can show.
constexpr int kFlashbangIcons = 3;

Image& HudPanel(Transform& parent, const std::string& name)
{
    Image& panel = Plain(parent, name, kHudPanel);
    panel.cornerRadius = kCornerRadius;
    panel.borderWidth = kBorderWidth;
    panel.borderColor = kOutline.WithAlpha(0.6f);
    return panel;
}

// Covers the full canvas yet takes no touches, because it is made by Plain. The vignette picture
// is optional: without it the tint fills the screen evenly.
Image& Overlay(Transform& parent, const std::string& name, Color tint, bool vignette)
{
    Image& image = Plain(parent, name, tint);
    image.Fill();
    if (vignette)
        image.sprite = Icon("OverlayVignette");
    return image;
}

/// One state of a one-float machine: its keys, whether it loops, and the state that follows
/// when a one-shot state ends.
struct AlphaState
{
    std::string name;
    // Time in seconds and value. A single key means a constant value; the list must not be empty
    // for the first state, whose first key is the starting value.
    std::vector<Keyframe> keys;
    bool looping = true;
    // Used only when `looping` is false; left empty, no follow-up transition is made.
    std::string then;
};

/// Gives `animator` a machine of `states` over the float "alpha", entered at the first state.
void AttachAlpha(Animator& animator, std::function<void(float)> setter, const std::vector<AlphaState>& states,
                 const std::vector<std::string>& triggers = {})
{
    // Turns the table of states into a controller in a fixed order: clips and states first, then
    // transitions, then the entry state, and Build before the animator receives it. `states` must
    // hold at least one entry, since the first one is both the entry and the source of the
    // starting value.
    auto controller = std::make_shared<AnimatorController>(animator.Owner().Name());
    for (const auto& trigger : triggers)
        controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    for (const AlphaState& state : states)
    {
        // The last key sets the clip's length: "Hit", with keys up to 0.5, lasts 0.5 s. One key
        // spans no time, so such a state gets 1 s instead of a clip of zero length.
        float length = state.keys.size() > 1 ? state.keys.back().time : 1.0f;
        auto clip = std::make_shared<AnimationClip>(state.name, length, state.looping);
        clip->AddCurve("alpha", state.keys);
        layer.AddState(state.name, clip);
    }
    // A second pass, because a state may be followed by one further down the list, as
    // "DeathCloseStart" is by "DeathClosePulse". The change comes at the end of the clip and
    // without a blend, so matching end and start values avoid a jump.
    for (const AlphaState& state : states)
        if (!state.looping && !state.then.empty())
            layer.AddTransition(state.name, state.then).ExitTime(1).Duration(0);
    // A trigger's name is also the name of the state it leads to, so each trigger needs a state of
    // the same name.
    for (const auto& trigger : triggers)
        layer.AddAnyStateTransition(trigger).If(trigger).Duration(0.25f).CanInterrupt();
    layer.Entry(states.front().name);
    controller->Build();
    animator.SetController(controller);
    // The first key of the first state becomes the bound default: 1 for the wave text, which is
    // visible at rest, and 0 for the hit overlay.
    animator.BindFloat("alpha", std::move(setter), states.front().keys.front().value);
}

// `full` scales the curve, so the tables can run from 0 to 1 whatever the strongest tint: with
// 0.9, a key of 0.9 gives an alpha of 0.81. The image is captured by reference and has to outlive
// the animator; callers put both on the same object.
std::function<void(float)> AlphaOf(Image& image, float full = 1)
{
    return [&image, full](float a) { image.color.a = a * full; };
}

std::function<void(float)> AlphaOf(Text& text)
{
    return [&text](float a) { text.color.a = a; };
}

/// A bar: a dark track with a coloured fill from the left; it shows a value, it takes no finger.
Slider& Bar(Transform& parent, const std::string& name, Color fillColor, float height)
{
    // Sets the look and the height only. The caller still has to give the anchors, position, width
    // and maxValue, as BuildVitals does for its two bars.
    Slider& bar = Child(parent, name).AddComponent<Slider>();
    bar.interactable = false;
    bar.raycastTarget = false;
    bar.color = kPanelPressed;
    bar.cornerRadius = height / 2;
    bar.borderWidth = kBorderWidth;
    bar.borderColor = kOutline.WithAlpha(0.7f);
    bar.sizeDelta = {0, height};
    Image& fill = Plain(bar.GetTransform(), "Fill", fillColor);
    // Both horizontal anchors start at the left edge, so the fill has no width until the slider is
    // given a value.
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0, 1};
    fill.pivot = {0, 0.5f};
    fill.sizeDelta = {0, 0};
    fill.cornerRadius = height / 2;
    bar.fill = &fill;
    return bar;
}

/// A round touch button with a glyph: dark, lit while held, the fire button in the accent.
FP_Button& TouchButton(Transform& parent, const std::string& name, const std::string& icon, glm::vec2 anchor,
                       glm::vec2 centre, float size, bool accent = false)
{
    // `centre` is the offset of the button's middle from `anchor`, not of its corner, so changing
    // the size makes it grow evenly around the same point.
    FP_Button& button = Child(parent, name).AddComponent<FP_Button>();
    button.Place(anchor, centre, {size, size});
    button.pivot = {0.5f, 0.5f}; // placed by its centre
    button.cornerRadius = size / 2;
    button.color = accent ? kAccent.WithAlpha(0.9f) : kPanelRaised.WithAlpha(0.85f);
    button.borderWidth = 3;
    button.borderColor = accent ? kAccentHover : kOutline;
    button.defaultAlpha = 0.7f;
    button.disableAlpha = 0.3f;
    Image& glyph = Plain(button.GetTransform(), "Icon", accent ? kTextOnAccent : Color::White());
    // At 0.56 of the diameter, the glyph's square has a diagonal of about 0.79 of it, so even its
    // corners stay inside the circle.
    glyph.Place({0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    glyph.sprite = Icon(icon);
    return button;
}

/// Puts the control where the player's layout has it, once the layout editor has set it up.
void Movable(Widget& control, const std::string& saveKey)
{
    // The key ties the control to its saved place. Two controls sharing a key would share a
    // position, so each takes its own from TouchControlsArt.
    control.Owner().AddComponent<CustomLayoutReceiver>().m_SaveKey = saveKey;
}

void BuildOverlays(Transform& root, UIManager& ui, MatchHud& out)
{
    // Has no animator: the tint stays at half strength and the object is switched on and off.
    Image& avenger = Overlay(root, "AvengerEffect", kAccent.WithAlpha(0.5f), true);
    avenger.Owner().SetActive(false);
    ui.avengerEffect = &avenger;

    Image& hit = Overlay(root, "HitOverlay", kBlood.WithAlpha(0), true);
    auto& hitAnimator = hit.Owner().AddComponent<Animator>();
    // A hit shows at once, because "Hit" starts at 1 with no fade in; it has faded out after 0.5 s
    // and falls back to "Idle".
    AttachAlpha(hitAnimator, AlphaOf(hit, 0.9f),
                {{"Idle", {{0, 0}}}, {"Hit", {{0, 1}, {0.08f, 0.9f}, {0.5f, 0}}, false, "Idle"}});
    out.hitOverlay = &hitAnimator;

    Image& close = Overlay(root, "NearDeathOverlay", kBlood.WithAlpha(0), true);
    auto& closeAnimator = close.Owner().AddComponent<Animator>();
    // "DeathCloseStart" fades in over 0.4 s and hands over to "DeathClosePulse", which swings
    // between 1 and 0.65 every 1.2 s. The pulse begins and ends at 1, so neither the hand-over nor
    // the loop jumps. Nothing in the table ends the pulse: "DeathCloseEnd" has to be started from
    // outside, and it starts at 0.8, a value within the pulse's range.
    AttachAlpha(closeAnimator, AlphaOf(close),
                {{"Idle", {{0, 0}}},
                 {"DeathCloseStart", {{0, 0}, {0.4f, 1}}, false, "DeathClosePulse"},
                 {"DeathClosePulse", {{0, 1}, {0.6f, 0.65f}, {1.2f, 1}}},
                 {"DeathCloseEnd", {{0, 0.8f}, {0.6f, 0}}, false, "Idle"}});
    out.nearDeathOverlay = &closeAnimator;

    // The view through a telescopic sight: the eyepiece as tall as the display, black beside
    // it, and a reticle of thick posts that thin to a fine cross at the centre.
    Image& scopeLine = Plain(root, "ScopeLine", Color::Rgb(0x000000, 0));
    scopeLine.Fill();
    const float lens = 1080;
    Image& eyepiece = Plain(scopeLine.GetTransform(), "Eyepiece", Color::Black());
    eyepiece.sprite = Icon("OverlayScope");
    eyepiece.Place({0.5f, 0.5f}, {0, 0}, {lens, lens});
    for (float side : {0.0f, 1.0f})
    {
        Image& dark = Plain(scopeLine.GetTransform(), side == 0 ? "Left" : "Right", Color::Black());
        // Each half of the screen gets a black strip pinned to its outer edge and narrowed by half
        // the lens less 2. On a canvas 1920 wide that is 960 - 540 + 2 = 422, which overlaps the
        // eyepiece by 2 so that no bright seam shows.
        dark.SetAnchors({side * 0.5f, 0}, {0.5f + side * 0.5f, 1});
        dark.pivot = {side, 0.5f};
        dark.sizeDelta = {-lens * 0.5f + 2, 0};
    }
    const Color ink = Color::Rgb(0x000000, 0.92f);
    Plain(scopeLine.GetTransform(), "Horizontal", ink).Place({0.5f, 0.5f}, {0, 0}, {lens, 2});
    Plain(scopeLine.GetTransform(), "Vertical", ink).Place({0.5f, 0.5f}, {0, 0}, {2, lens});
    // 540 - 110 = 430 long. Centred at 110 + 215 = 325 from the middle, a post runs from 110 out
    // to the rim at 540 and leaves the centre to the fine cross.
    const float post = lens * 0.5f - 110;
    // Left, right and down, as y grows downwards; there is no post at the top.
    for (glm::vec2 dir : {glm::vec2{-1, 0}, glm::vec2{1, 0}, glm::vec2{0, 1}})
    {
        const glm::vec2 size = dir.x != 0 ? glm::vec2{post, 9} : glm::vec2{9, post};
        Plain(scopeLine.GetTransform(), "Post", ink).Place({0.5f, 0.5f}, dir * (110 + post * 0.5f), size);
    }
    for (int mark = 1; mark <= 4; ++mark) // range marks down the fine cross
    {
        // The marks stand at 22, 44, 66 and 88 from the centre on all four arms, so the last one
        // still lies inside the 110 gap before the posts. Each tick runs across its arm: 2 by 12
        // on the horizontal, 12 by 2 on the vertical.
        const float at = 22.0f * static_cast<float>(mark);
        for (glm::vec2 dir : {glm::vec2{-1, 0}, glm::vec2{1, 0}, glm::vec2{0, 1}, glm::vec2{0, -1}})
            Plain(scopeLine.GetTransform(), "Mark", ink)
                .Place({0.5f, 0.5f}, dir * at, dir.x != 0 ? glm::vec2{2, 12} : glm::vec2{12, 2});
    }
    scopeLine.Owner().SetActive(false);
    ui.scopeLine = &scopeLine.Owner();

    Image& heal = Overlay(root, "HealEffect", kHeal.WithAlpha(0), true);
    auto& healAnimator = heal.Owner().AddComponent<Animator>();
    AttachAlpha(healAnimator, AlphaOf(heal, 0.7f),
                {{"Idle", {{0, 0}}}, {"Show", {{0, 0}, {0.15f, 1}, {0.8f, 0}}, false, "Idle"}});
    // The animator sits on this inactive object, so the object has to be switched on before "Show"
    // can be seen.
    heal.Owner().SetActive(false);
    ui.m_HealEffectAnimator = &healAnimator;
}

/// Top left: health and stamina bars on a panel, the active boosts under it.
void BuildVitals(Transform& root, UIManager& ui)
{
    Image& panel = HudPanel(root, "Vitals");
    // The height of 104 appears again in the boost text's offset below; change both together.
    panel.Place({0, 0}, {kEdge, kEdge}, {440, 104});
    panel.pivot = {0, 0};
    Image& cross = Plain(panel.GetTransform(), "HealthMark", kAccent);
    // Placed by its centre: half of the 28 long bar is added to the margin, so the mark's left end
    // lies exactly kSpace4 from the edge.
    cross.Place({0, 0}, {kSpace4 + 14, kSpace4 + 14}, {28, 8});
    Plain(cross.GetTransform(), "Upright", kAccent).Place({0.5f, 0.5f}, {0, 0}, {8, 28});
    Slider& health = Bar(panel.GetTransform(), "HealthBar", kAccent, 24);
    health.anchorMin = {0, 0};
    health.anchorMax = {1, 0};
    health.pivot = {0, 0};
    health.anchoredPosition = {kSpace4 + 28 + kSpace3, kSpace4 + 2};
    // The bar stretches with the panel, so its width is given as what to take away: the mark with
    // its gaps on the left and one margin on the right.
    health.sizeDelta = {-(kSpace4 + 28 + kSpace3) - kSpace4, 24};
    // The range is set before the value, so that 100 is a valid value when it arrives.
    health.maxValue = 100;
    health.SetValue(100, false);
    ui.healthSlider = &health;

    Slider& stamina = Bar(panel.GetTransform(), "StaminaSlider", kText.WithAlpha(0.85f), 12);
    stamina.anchorMin = {0, 0};
    stamina.anchorMax = {1, 0};
    stamina.pivot = {0, 0};
    // Starts kSpace3 below the lower edge of the health bar, which lies at kSpace4 + 2 + 24.
    stamina.anchoredPosition = {kSpace4 + 28 + kSpace3, kSpace4 + 24 + kSpace3 + 2};
    stamina.sizeDelta = {-(kSpace4 + 28 + kSpace3) - kSpace4, 12};
    stamina.maxValue = 100;
    stamina.Owner().SetActive(false);
    ui.staminaSlider = &stamina;

    Text& boosts = CreateText(root, "", kSmallSize + 4, &Fonts::Display(), "BoostText");
    boosts.Place({0, 0}, {kEdge + kSpace2, kEdge + 104 + kSpace3}, {440, 180});
    boosts.pivot = {0, 0};
    boosts.color = kAccentHover;
    boosts.lineSpacing = 1.05f;
    ui.boostText = &boosts;
}

/// Top centre: the wave in the accent over the zombie counter.
void BuildWave(Transform& root, UIManager& ui)
{
    Image& panel = HudPanel(root, "WavePanel");
    // What hangs under this panel repeats its height: the info line in BuildMessages and the cards
    // in TutorialPanel both start from kEdge + 148. Changing it here means changing it there.
    panel.Place({0.5f, 0}, {0, kEdge}, {420, 148});
    panel.pivot = {0.5f, 0};
    Text& wave =
        Label(panel.GetTransform(), "WaveText", 72, &Fonts::Display(), kAccent, HorizontalAlign::Center);
    wave.Place({0.5f, 0}, {0, kSpace2}, {388, 84});
    wave.pivot = {0.5f, 0};
    // A wave's number fits on one line; a longer instruction goes on two rather than past the
    // panel's edges.
    wave.wrap = true;
    wave.bestFit = true;
    wave.minFontSize = 30;
    auto& waveAnimator = wave.Owner().AddComponent<Animator>();
    // "WaveChange" loops, unlike the one-shot pulses elsewhere: it dims to 0.25 and returns every
    // 0.7 s until another state is played. "Idle" stays at 1 so that the wave remains readable.
    AttachAlpha(waveAnimator, AlphaOf(wave),
                {{"Idle", {{0, 1}}}, {"WaveChange", {{0, 1}, {0.35f, 0.25f}, {0.7f, 1}}}});
    ui.waveText = &wave;
    Image& rule = Plain(panel.GetTransform(), "Rule", kOutline);
    rule.Place({0.5f, 0}, {0, kSpace2 + 84 + kSpace1}, {356, 2});
    Text& count =
        Label(panel.GetTransform(), "ZombiesCount", 36, &Fonts::Display(), kText, HorizontalAlign::Center);
    count.Place({0.5f, 1}, {0, -kSpace2}, {388, 44});
    count.bestFit = true;
    count.minFontSize = 24;
    count.pivot = {0.5f, 1};
    ui.zombiesCount = &count;
}

/// Top right: the points and their pop-up.
Widget& BuildPoints(Transform& root, MatchHud& out, UIManager& ui)
{
    Image& panel = HudPanel(root, "PointsPanel");
    // Only a first position: ShowTouchControls moves the panel aside for the pause button, and
    // also counts on its height of 104 when it puts the ammunition below it.
    panel.Place({1, 0}, {-kEdge, kEdge}, {300, 104});
    panel.pivot = {1, 0};
    Text& points =
        Label(panel.GetTransform(), "PointsText", 64, &Fonts::Display(), kText, HorizontalAlign::Right);
    points.Fill(kSpace4);
    points.bestFit = true;
    points.minFontSize = 32;
    out.pointsText = &points;
    Text& pop =
        Label(panel.GetTransform(), "PointInfoText", 52, &Fonts::Display(), kAccent, HorizontalAlign::Right);
    // Anchored to the panel's left edge with its pivot on the right, the pop-up stands outside the
    // panel and never covers the total.
    pop.Place({0, 0.5f}, {-kSpace3, 0}, {320, 80});
    pop.pivot = {1, 0.5f};
    pop.color.a = 0;
    auto& popAnimator = pop.Owner().AddComponent<Animator>();
    // Stays fully visible for 0.7 s, then fades until 1.2 s. Playing the state again begins at 1,
    // with no fade in.
    AttachAlpha(popAnimator, AlphaOf(pop),
                {{"Idle", {{0, 0}}}, {"ShowPointInfo", {{0, 1}, {0.7f, 1}, {1.2f, 0}}, false, "Idle"}});
    ui.pointInfoText = &pop;
    return panel;
}

/// Bottom right: the weapon's ammunition, its name, and the grenade and flashbang icons.
Widget& BuildAmmo(Transform& root, UIManager& ui)
{
    // The panel and the icon rows share one block so that ShowTouchControls can move them
    // together. Of its 230 height the panel takes the lower 160 and the icons the top 56, which
    // leaves a gap of 14.
    Widget& block = CreateWidget(root, "AmmoBlock");
    block.Place({1, 1}, {-kEdge, -kEdge}, {380, 230});
    block.pivot = {1, 1};
    Image& panel = HudPanel(block.GetTransform(), "AmmoPanel");
    panel.SetAnchors({0, 1}, {1, 1});
    panel.pivot = {0.5f, 1};
    panel.sizeDelta = {0, 160};
    Image& stripe = Plain(panel.GetTransform(), "Stripe", kAccent);
    stripe.SetAnchors({1, 0}, {1, 1});
    stripe.pivot = {1, 0.5f};
    stripe.anchoredPosition = {-kSpace3, 0};
    stripe.sizeDelta = {6, -2 * kSpace4};
    stripe.cornerRadius = 3;
    Text& ammo =
        Label(panel.GetTransform(), "AmmoText", 92, &Fonts::Display(), kText, HorizontalAlign::Right);
    // The right offset clears the 6 wide stripe with kSpace3 on either side of it; the weapon name
    // uses the same offset so that both lines end flush.
    ammo.Place({1, 0}, {-kSpace3 - 6 - kSpace3, kSpace2}, {320, 96});
    ammo.bestFit = true;
    ammo.minFontSize = 48;
    ammo.pivot = {1, 0};
    ui.ammoText = &ammo;
    Text& name = Label(panel.GetTransform(), "WeaponNameText", 36, &Fonts::Display(), kTextDim,
                       HorizontalAlign::Right);
    name.Place({1, 1}, {-kSpace3 - 6 - kSpace3, -kSpace3}, {320, 40});
    name.bestFit = true;
    name.minFontSize = 24;
    name.pivot = {1, 1};
    ui.weaponNameText = &name;

    // Grenades from the right edge, flashbangs from the left, each on a small dark plate.
    auto icons = [&](const std::string& containerName, const std::string& icon, int count, bool right)
    {
        Widget& row = CreateWidget(block.GetTransform(), containerName);
        // The two rows split the block at its middle: `right` picks the half, and below it the
        // side from which the plates line up.
        row.SetAnchors({right ? 0.5f : 0.0f, 0}, {right ? 1.0f : 0.5f, 0});
        row.pivot = {0.5f, 0};
        row.sizeDelta = {-kSpace1, kIconSize};
        auto& layout = row.Owner().AddComponent<HorizontalLayoutGroup>();
        layout.spacing = kSpace1;
        layout.childAlignment = right ? Alignment::MiddleRight : Alignment::MiddleLeft;
        // Plates keep their own 56 by 56 size; otherwise the layout could stretch them out of
        // round.
        layout.childControlWidth = false;
        layout.childControlHeight = false;
        layout.childForceExpandWidth = false;
        for (int i = 0; i < count; ++i)
        {
            Image& plate = Plain(row.GetTransform(), icon + std::to_string(i), kHudPanel);
            plate.sizeDelta = {kIconSize, kIconSize};
            plate.cornerRadius = kIconSize / 2;
            plate.borderWidth = kBorderWidth;
            plate.borderColor = kOutline.WithAlpha(0.6f);
            Image& image = Plain(plate.GetTransform(), "Icon", Color::White());
            image.Fill(kSpace1);
            image.sprite = Icon(icon);
            // Every plate exists from the start but is hidden, so a row shows nothing until plates
            // are switched on.
            plate.Owner().SetActive(false);
        }
        return &row.Owner();
    };
    ui.flashbangCountContainer = icons("FlashbangCount", "EquipmentSpriteFlashbang", kFlashbangIcons, false);
    ui.grenadeCountContainer = icons("GrenadeCount", "EquipmentSpriteM67", kGrenadeIcons, true);
    return block;
}

/// The info line under the wave and the interaction button above the bottom edge.
void BuildMessages(Transform& root, UIManager& ui, MatchHud& out)
{
    Image& banner = HudPanel(root, "InfoPanel");
    // A share of the width, so that it stays clear of the corner blocks on a 4:3 screen.
    banner.SetAnchors({0.3f, 0}, {0.7f, 0});
    banner.pivot = {0.5f, 0};
    // Hangs below the wave panel: 148 is that panel's height.
    banner.anchoredPosition = {0, kEdge + 148 + kSpace4};
    banner.sizeDelta = {0, 76};
    Image& mark = Plain(banner.GetTransform(), "Mark", kAccent);
    mark.SetAnchors({0, 0}, {0, 1});
    mark.pivot = {0, 0.5f};
    mark.anchoredPosition = {kSpace3, 0};
    mark.sizeDelta = {6, -2 * kSpace3};
    mark.cornerRadius = 3;
    Text& info =
        Label(banner.GetTransform(), "InfoText", kBodySize, &Fonts::Body(), kText, HorizontalAlign::Center);
    info.Fill(kSpace4);
    info.bestFit = true;
    info.minFontSize = kSmallSize - 4;
    banner.Owner().SetActive(false);
    ui.infoText = &info;
    ui.infoPanel = &banner.Owner();

    FP_Button& use = Child(root, "InteractionButton").AddComponent<FP_Button>();
    TouchControlsArt::StyleInteraction(use);
    use.defaultAlpha = 0.95f;
    Movable(use, TouchControlsArt::kInteractionKey);
    Image& shop = Plain(use.GetTransform(), "ShopIcon", Color::White());
    // The picture is left empty here, as it depends on what the player stands at; UIManager gets
    // the image as interactionIcon.
    shop.Place({0, 0.5f}, {kSpace4, 0}, {80, 80});
    Text& useText = Label(use.GetTransform(), "Text", 40, &Fonts::Display(), kText);
    useText.SetAnchors({0, 0}, {1, 1});
    // The left offset clears the 80 wide icon. The right one is provisional: ShowTouchControls
    // sets it again, depending on whether the key cap is shown.
    useText.SetOffsets({kSpace4 + 80 + kSpace3, 0}, {-kSpace5, 0});
    useText.bestFit = true;
    useText.minFontSize = 24;
    // With keyboard and mouse the button is pressed with the use key: its cap sits at the end.
    Image& cap = Plain(use.GetTransform(), "UseKey", kPanelPressed);
    // ShowTouchControls repeats this width of 60 when it shortens the text in front of the cap.
    cap.Place({1, 0.5f}, {-kSpace4, 0}, {60, 60});
    cap.cornerRadius = 8;
    cap.borderWidth = kBorderWidth;
    cap.borderColor = kTextDim;
    Text& key = Label(cap.GetTransform(), "Key", 40, &Fonts::Display(), kText, HorizontalAlign::Center);
    key.Fill();
    key.text = "F";
    out.useKeyHint = &cap.Owner();
    use.Owner().SetActive(false);
    // On touch the button itself is the use input.
    out.touch.useButton = &use;
    ui.interactionButton = &use.Owner();
    ui.interactionIcon = &shop;
    ui.interactionText = &useText;
}

void BuildCompleted(Transform& root, UIManager& ui)
{
    // The completed screen: a dark band across the middle with the line in the accent, both
    // faded in together.
    Image& band = Plain(root, "CompletedBand", kBackground.WithAlpha(0));
    band.SetAnchors({0, 0.5f}, {1, 0.5f});
    band.sizeDelta = {0, 220};
    // Has to be set before the fade is attached, because the setter writes through gradientBottom
    // and needs a colour to be there. Its alpha starts at 0 like that of the other parts.
    band.gradientBottom = kPanel.WithAlpha(0);
    Image& edge = Plain(band.GetTransform(), "Edge", kAccent.WithAlpha(0));
    edge.SetAnchors({0, 1}, {1, 1});
    edge.pivot = {0.5f, 1};
    edge.sizeDelta = {0, 4};
    Text& completed =
        Label(band.GetTransform(), "CompletedText", 120, &Fonts::Display(), kAccent, HorizontalAlign::Center);
    completed.SetAnchors({0.05f, 0}, {0.95f, 1});
    completed.sizeDelta = {0, -kSpace5};
    completed.bestFit = true;
    completed.minFontSize = 60;
    completed.color.a = 0;
    auto& completedAnimator = band.Owner().AddComponent<Animator>();
    FadeMachine machine;
    machine.inName = "ShowCompleted";
    machine.outName = "HideCompleted";
    machine.seconds = 0.6f;
    // One fade value drives four colours, which keeps the parts in step. The band stops at 0.82 so
    // that the scene still shows through, while the line and its edge become fully opaque.
    AttachFade(
        completedAnimator,
        [&band, &edge, &completed](float a)
        {
            band.color.a = a * 0.82f;
            band.gradientBottom->a = a * 0.82f;
            edge.color.a = a;
            completed.color.a = a;
        },
        machine);
    ui.completedText = &completed;
    ui.completedAnimator = &completedAnimator;
}

/// One instruction panel of the tutorial at the top centre: a dark card with an accent rule on
/// top, one row per text, each behind an accent bullet. Returns the card's object.
GameObject& TutorialPanel(Transform& root, const std::string& name, std::vector<Ref<Text>*> texts)
{
    // Canvas offsets run downwards from a top anchor: the card hangs under the wave panel.
    constexpr float kRow = 64;
    // Each entry of `texts` points to a reference in UIManager, which is filled with the label of
    // its row. The order of the list is therefore the order on the card, and its length sets the
    // card's height.
    Image& card = HudPanel(root, name);
    card.SetAnchors({0.27f, 0}, {0.73f, 0});
    card.pivot = {0.5f, 0};
    card.anchoredPosition = {0, kEdge + 148 + kSpace3};
    // Three rows make 3 * 64 = 192 plus a kSpace3 margin at the top and bottom.
    card.sizeDelta = {0, kSpace3 * 2 + kRow * static_cast<float>(texts.size())};
    Image& rule = Plain(card.GetTransform(), "Rule", kAccent);
    rule.SetAnchors({0, 0}, {1, 0});
    rule.pivot = {0.5f, 0};
    rule.sizeDelta = {-2 * kCornerRadius, 4};
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        // Row i takes up the band from `top` to top + 64; the bullet is centred in it at top + 32,
        // level with its vertically centred text.
        const float top = kSpace3 + kRow * static_cast<float>(i);
        Image& bullet = Plain(card.GetTransform(), "Bullet", kAccent);
        bullet.SetAnchors({0, 0}, {0, 0});
        bullet.pivot = {0, 0.5f};
        bullet.anchoredPosition = {kSpace4, top + kRow / 2};
        bullet.sizeDelta = {12, 12};
        bullet.cornerRadius = 2;
        Text& line = Label(card.GetTransform(), "Text", kBodySize, &Fonts::Body(), kText);
        line.SetAnchors({0, 0}, {1, 0});
        line.SetOffsets({kSpace4 + 12 + kSpace3, top}, {-kSpace4, top + kRow});
        line.wrap = true;
        line.bestFit = true;
        line.minFontSize = kSmallSize - 6;
        *texts[i] = &line;
    }
    // Cards start hidden inside a root that is hidden too, so an instruction appears only when
    // both its card and tutorialRoot are active.
    card.Owner().SetActive(false);
    return card.Owner();
}

void BuildTutorialPanels(Transform& root, UIManager& ui)
{
    GameObject& panels = Child(root, "TutorialRoot");
    // The widget gives the root a rectangle the size of the canvas, against which the cards'
    // anchors are measured.
    panels.AddComponent<Widget>().Fill();
    Transform& at = panels.GetTransform();
    ui.tutorialMovement = &TutorialPanel(at, "TutorialMovement", {&ui.tutorialMovementText});
    ui.tutorialRotate = &TutorialPanel(at, "TutorialRotate", {&ui.tutorialRotateText});
    ui.tutorialSprint = &TutorialPanel(at, "TutorialSprint", {&ui.tutorialSprintText});
    ui.tutorialCombat =
        &TutorialPanel(at, "TutorialCombat", {&ui.tutorialCombatFireText, &ui.tutorialCombatReloadText});
    ui.tutorialCombat2 = &TutorialPanel(
        at, "TutorialCombat2",
        {&ui.tutorialCombat2MeleeText, &ui.tutorialCombat2HealText, &ui.tutorialCombat2SwitchText});
    ui.tutorialCombat3 =
        &TutorialPanel(at, "TutorialCombat3", {&ui.tutorialCombat3AimText, &ui.tutorialCombat3SwitchText});
    panels.SetActive(false);
    ui.tutorialRoot = &panels;
}

void BuildCrosshair(Transform& root, CrosshairController& crosshair)
{
    Image& image = Plain(root, "Crosshair", Color::White());
    image.Place({0.5f, 0.5f}, {0, 0}, {72, 72});
    // The first entry is also the one shown at the start, so the list must not be empty and its
    // order matters.
    crosshair.crosshairs = {{Crosshair::Cross, Icon("CrosshairCross")},
                            {Crosshair::Circle, Icon("CrosshairCircle")}};
    image.sprite = crosshair.crosshairs.front().sprite;
    crosshair.currentCrosshairInfo = crosshair.crosshairs.front();
    crosshair.crosshairImage = &image;

    // Makes a hit marker that is invisible at rest, stands at full strength for 0.12 s and is gone
    // after 0.32 s. The scope view is built earlier, so both markers are drawn on top of it.
    auto marker = [&](const std::string& name, float size, Color tint)
    {
        Image& mark = Plain(root, name, tint.WithAlpha(0));
        mark.Place({0.5f, 0.5f}, {0, 0}, {size, size});
        mark.sprite = Icon("HitMarker");
        auto& animator = mark.Owner().AddComponent<Animator>();
        AttachAlpha(animator, AlphaOf(mark),
                    {{"Idle", {{0, 0}}}, {"Show", {{0, 1}, {0.12f, 1}, {0.32f, 0}}, false, "Idle"}});
        return &animator;
    };
    crosshair.crosshairAnimator = marker("HitMarker", 88, Color::White());
    crosshair.scopedHitAnimator = marker("ScopedHitMarker", 132, kAccentHover);
}

void BuildTouchControls(Transform& root, MatchHud& out)
{
    // One parent for all touch controls, so that ShowTouchControls switches them with a single
    // call.
    Widget& group = CreateWidget(root, "TouchControls");
    group.Fill();
    Transform& t = group.GetTransform();
    out.touchControls = &group.Owner();

    // The look pad under the right-hand buttons: a drag anywhere there turns the view.
    FP_Lookpad& look = Child(t, "LookPad").AddComponent<FP_Lookpad>();
    // Takes the right half of the screen. It is created before the buttons so that they lie above
    // it and get their touches first.
    look.SetAnchors({0.5f, 0}, {1, 1});
    look.sizeDelta = {0, 0};
    out.touch.lookPad = &look;

    FP_Joystick& joystick = Child(t, "Joystick").AddComponent<FP_Joystick>();
    // StyleJoystick both styles the base and creates the knob, which the joystick needs as its
    // `stick`.
    joystick.stick = &TouchControlsArt::StyleJoystick(joystick);
    Movable(joystick, TouchControlsArt::kJoystickKey);
    out.touch.moveJoystick = &joystick;

    Inputs& in = out.touch;
    // Collects the buttons by the name in the art table, so the table's order does not matter to
    // the assignments below.
    std::map<std::string, FP_Button*> buttons;
    for (const TouchButtonArt& art : TouchControlsArt::Buttons())
    {
        FP_Button& button = Child(t, art.name).AddComponent<FP_Button>();
        TouchControlsArt::StyleButton(button, art);
        button.defaultAlpha = 0.7f;
        button.disableAlpha = 0.3f;
        Movable(button, art.saveKey);
        buttons[art.name] = &button;
    }
    // The names must match those in TouchControlsArt::Buttons() exactly. The map's [] answers an
    // unknown name with a null pointer instead of an error, and BuildMedikitShade uses the heal
    // button without checking it.
    in.runButton = buttons["RunButton"];
    in.turnButton = buttons["TurnButton"];
    in.shotButton = buttons["ShotButton"];
    in.aimButton = buttons["AimButton"];
    in.reloadButton = buttons["ReloadButton"];
    in.switchWeaponButton = buttons["SwitchWeaponButton"];
    in.meleeButton = buttons["MeleeButton"];
    in.healButton = buttons["HealButton"];
    in.grenadeButton = buttons["GrenadeButton"];
    in.utilityButton = buttons["UtilityButton"];
    in.altFireButton = buttons["AltFireButton"];
    // The pause button keeps its corner: it is not part of the layout.
    in.pauseButton = &TouchButton(t, "PauseButton", "ButtonPause", {1, 0},
                                  {-kEdge - kTouchTarget / 2, kEdge + 52}, kTouchTarget);
}

/// The medikit's cool-down shade over the heal button.
Image& CoolTimeShade(Widget& over, float cornerRadius)
{
    Image& shade = Plain(over.GetTransform(), "MedikitCoolTime", kBackground.WithAlpha(0.7f));
    // Both vertical anchors lie on the bottom edge, so the shade starts with no height. The
    // anchors carry the state of the cool-down, which is why ShowTouchControls copies them from
    // one shade to the other.
    shade.SetAnchors({0, 1}, {1, 1});
    shade.sizeDelta = {0, 0};
    shade.cornerRadius = cornerRadius;
    return shade;
}

/// The medikit's cool-down shade over the heal button; with keyboard and mouse, where the touch
/// buttons are hidden, the same shade over a medikit badge in the bottom-left corner (where the
/// stick would be; beside the ammunition it hid the gun in hand), with its key.
void BuildMedikitShade(Transform& root, MatchHud& out, UIManager& ui)
{
    // Needs the heal button, so BuildTouchControls must have run.
    FP_Button* heal = out.touch.healButton.Get();
    // Half of the button's width as radius makes the shade as round as the button.
    out.touchMedikitShade = &CoolTimeShade(*heal, heal->sizeDelta.x / 2);
    ui.medikitCoolTimeEffect = out.touchMedikitShade;

    Image& badge = HudPanel(root, "MedikitBadge");
    badge.Place({0, 1}, {kEdge, -kEdge}, {160, 160});
    badge.pivot = {0, 1};
    badge.cornerRadius = kCornerRadius;
    Image& icon = Plain(badge.GetTransform(), "Icon", Color::White());
    // Moved right and down by kSpace2 to leave the top left corner to the key cap.
    icon.Place({0.5f, 0.5f}, {kSpace2, kSpace2}, {136, 136});
    icon.sprite = Icon("EquipmentSpriteSurvivalMedikit");
    // Created between the icon and the cap: the shade darkens the medikit but not the key.
    out.desktopMedikitShade = &CoolTimeShade(badge, kCornerRadius);
    Image& cap = Plain(badge.GetTransform(), "HealKey", kPanelPressed);
    cap.Place({0, 0}, {kSpace2, kSpace2}, {48, 48});
    cap.cornerRadius = 6;
    cap.borderWidth = kBorderWidth;
    cap.borderColor = kTextDim;
    Text& key = Label(cap.GetTransform(), "Key", 34, &Fonts::Display(), kText, HorizontalAlign::Center);
    key.Fill();
    // A fixed caption, not read from any key setting.
    key.text = "Q";
    out.desktopMedikit = &badge.Owner();
}

void BuildPausePanel(Transform& root, MatchHud& out)
{
    GameObject& panel = Child(root, "PausePanel");
    Image& dim = panel.AddComponent<Image>(); // catches the fingers that miss the card
    dim.Fill();
    dim.color = kBackground.WithAlpha(0.78f);
    Image& card = CreatePanel(panel.GetTransform(), "Card");
    // The 560 is extended by one button row (kTouchTarget and its gap), which gives the three
    // stacked buttons room under the title.
    card.Place({0.5f, 0.5f}, {0, 0}, {720, 560 + kTouchTarget + kSpace4});
    card.color = kPanelRaised;
    Image& bar = Plain(card.GetTransform(), "Stripe", kAccent);
    bar.SetAnchors({0, 0}, {1, 0});
    bar.pivot = {0.5f, 0};
    bar.sizeDelta = {-2 * kCornerRadius, 6};
    Text& title = Label(card.GetTransform(), "PausedTitle", kTitleSize, &Fonts::Display(), kText,
                        HorizontalAlign::Center);
    title.Place({0.5f, 0}, {0, kSpace6}, {640, 110});
    title.pivot = {0.5f, 0};
    Image& rule = Plain(card.GetTransform(), "Rule", kAccent);
    rule.Place({0.5f, 0}, {0, kSpace6 + 110 + kSpace2}, {120, 6});
    rule.cornerRadius = 3;
    Button& resume = CreateButton(card.GetTransform(), "", true, "ResumeButton");
    // The buttons are placed upwards from the bottom in steps of kTouchTarget + kSpace4: exit at
    // step 0, settings at 1, resume at 2. A further button would need another step and a taller
    // card.
    resume.Place({0.5f, 1}, {0, -kSpace6 - 2 * (kTouchTarget + kSpace4)}, {560, kTouchTarget});
    resume.pivot = {0.5f, 1};
    Button& settings = CreateButton(card.GetTransform(), "", false, "SettingsButton");
    settings.Place({0.5f, 1}, {0, -kSpace6 - kTouchTarget - kSpace4}, {560, kTouchTarget});
    settings.pivot = {0.5f, 1};
    Button& exit = CreateButton(card.GetTransform(), "", false, "ExitButton");
    exit.Place({0.5f, 1}, {0, -kSpace6}, {560, kTouchTarget});
    exit.pivot = {0.5f, 1};
    // The panel starts hidden, with its title and button captions still empty; WirePause hands
    // them all to PauseGame.
    panel.SetActive(false);
    out.pausePanel = &panel;
    out.pausedTitle = &title;
    out.resumeButton = &resume;
    out.exitButton = &exit;
    out.settingsButton = &settings;
}

void BuildTopOverlays(Transform& root, UIManager& ui, MatchHud& out)
{
    // Takes no vignette, because a flash has to cover the middle of the view as well as its edges.
    Image& flash = Overlay(root, "FlashbangHitEffect", Color::Rgb(0xF4F7FF, 0), false);
    auto& flashAnimator = flash.Owner().AddComponent<Animator>();
    FadeMachine machine;
    machine.inName = "Start";
    machine.outName = "End";
    machine.seconds = 0.1f;
    AttachFade(flashAnimator, AlphaOf(flash, 0.97f), machine);
    ui.flashbangHitEffectAnimator = &flashAnimator;

    Image& death = Overlay(root, "DeathOverlay", Color::Rgb(0x2A0406, 0), false);
    // Must be present before the animator is attached, as the setter below writes through it.
    death.gradientBottom = Color::Rgb(0x0B0E13, 0);
    auto& deathAnimator = death.Owner().AddComponent<Animator>();
    // "Death" darkens the screen over 1.5 s and passes to "Dead", a constant 1 that loops, so the
    // screen stays dark instead of returning to "Idle".
    AttachAlpha(deathAnimator,
                [&death](float a)
                {
                    // The top stops at 0.88 while the bottom becomes opaque, so a trace of the
                    // scene remains visible above.
                    death.color.a = a * 0.88f;
                    death.gradientBottom->a = a;
                },
                {{"Idle", {{0, 0}}}, {"Death", {{0, 0}, {1.5f, 1}}, false, "Dead"}, {"Dead", {{0, 1}}}});
    out.deathOverlay = &deathAnimator;
}

void BuildLoadingCover(Transform& root, UIManager& ui)
{
    // Opaque and made after the rest of the display, so it hides the other parts while they are
    // being set up.
    Image& cover = Plain(root, "FirstLoadingScreen", Color::Rgb(0x1A212C));
    cover.Fill();
    cover.gradientBottom = kBackground;
    cover.raycastTarget = true; // nothing under it takes a finger before the match starts
    Text& title =
        Label(cover.GetTransform(), "Title", kTitleSize, &Fonts::Display(), kText, HorizontalAlign::Center);
    title.Place({0.5f, 0.5f}, {0, -kSpace6}, {1400, 120});
    title.bestFit = true;
    title.minFontSize = kHeadingSize;
    if (LanguageManager::Instance())
        title.text = LanguageManager::Data().InGame.EnteringCombatZone;
    // A bar that sweeps under the title while the match sets up.
    Widget& track = CreateWidget(cover.GetTransform(), "Track");
    track.Place({0.5f, 0.5f}, {0, kSpace6}, {360, 8});
    // Cuts off the sweep where it runs past either end of the track.
    track.clipChildren = true;
    Plain(track.GetTransform(), "Groove", kPanelRaised).Fill();
    Image& sweep = Plain(track.GetTransform(), "Sweep", kAccent);
    sweep.SetAnchors({0, 0}, {0, 1});
    sweep.pivot = {0, 0.5f};
    sweep.sizeDelta = {120, 0};
    sweep.cornerRadius = 4;
    auto& animator = sweep.Owner().AddComponent<Animator>();
    // Unscaled time keeps the bar moving even while the game's time stands still.
    animator.updateMode = Animator::UpdateMode::UnscaledTime;
    // Here the float is a position, not an alpha. At 0 the 120 wide sweep lies at -120, just left
    // of the track; at 1 it lies at 360, just right of it. Both ends are clipped, so the jump back
    // at each loop goes unseen.
    AttachAlpha(animator, [&sweep](float t) { sweep.anchoredPosition.x = -120 + t * 480; },
                {{"Sweep", {{0, 0}, {1.2f, 1}}}});
    Text& tip = CreateText(cover.GetTransform(), "", kBodySize, &Fonts::Body(), "Tip");
    tip.Place({0.5f, 1}, {0, -kSpace7}, {1200, 120});
    tip.pivot = {0.5f, 1};
    tip.horizontal = HorizontalAlign::Center;
    tip.color = kTextDim;
    cover.Owner().AddComponent<DisplayTip>().tipText = &tip;
    ui.firstLoadingScreen = &cover.Owner();
}
} // namespace

// Returns references into the scene's objects, so the result is of use only as long as that scene
// keeps them. Call it before WirePause, WirePlayer and AddBuyMenuEntries, which all work on what
// it returns.
MatchHud BuildMatchHud(Scene& scene)
{
    MatchHud out;
    Canvas& canvas = CreateCanvas(scene, "HudCanvas");
    out.canvas = &canvas;
    Transform& root = canvas.GetTransform();
    // Both managers are created ahead of the widgets because the builders write their references
    // into them.
    UIManager& ui = scene.CreateObject("UIManager").AddComponent<UIManager>();
    CrosshairController& crosshair =
        scene.CreateObject("CrosshairController").AddComponent<CrosshairController>();
    out.hud = &ui;
    out.crosshair = &crosshair;

    // Drawn in this order: the world's overlays, the touch controls, the display, the crosshair,
    // then what covers the display.
    BuildOverlays(root, ui, out);
    BuildTouchControls(root, out);
    // Comes after the touch controls, since it puts a shade on the heal button they create.
    BuildMedikitShade(root, out, ui);
    BuildVitals(root, ui);
    BuildWave(root, ui);
    out.pointsBlock = &BuildPoints(root, out, ui);
    out.ammoBlock = &BuildAmmo(root, ui);
    BuildMessages(root, ui, out);
    BuildCrosshair(root, crosshair);
    BuildTutorialPanels(root, ui);
    BuildCompleted(root, ui);
    BuildTopOverlays(root, ui, out);
    BuildBuyMenu(root, ui);
    BuildPausePanel(root, out);
    // Built after the pause panel, from which the settings are opened, so that they are drawn over
    // it.
    out.settings = std::make_shared<MatchSettings>(BuildMatchSettings(canvas));
    BuildLoadingCover(root, ui);
    // Comes last because it touches parts from several builders: the controls, the key cap, both
    // shades, the points and the ammunition. The display starts in touch mode.
    ShowTouchControls(out, true);
    return out;
}

// May be called at any time after the build, and repeatedly: it sets absolute positions instead of
// shifting the present ones, so a second call with the same value changes nothing.
void ShowTouchControls(MatchHud& hud, bool shown)
{
    hud.touchControls->SetActive(shown);
    hud.useKeyHint->SetActive(!shown);
    // The cool-down keeps showing in either mode: it moves to the badge with the heal key.
    hud.desktopMedikit->SetActive(!shown);
    Image* from = hud.hud->medikitCoolTimeEffect.Get();
    Image* to = shown ? hud.touchMedikitShade : hud.desktopMedikitShade;
    // When the mode changes during a cool-down, the new shade takes over the anchors of the old
    // one and carries on at the same height. There is nothing to copy when the shade stays the
    // same or none was set.
    if (from && from != to)
    {
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
    }
    hud.hud->medikitCoolTimeEffect = to;
    // The text ends before the key's cap when there is one.
    Text& use = *hud.hud->interactionText;
    // Keeps the left and top offsets from BuildMessages and replaces only the right one: the usual
    // margin on touch, or the 60 wide cap with its gaps on keyboard.
    use.SetOffsets(use.OffsetMin(), {shown ? -kSpace5 : -(kSpace4 + 60 + kSpace3), 0});
    // The pause button takes the top right corner, and the thumbs the bottom right: the points
    // make room for the one and the ammunition goes up under them, above the buttons.
    hud.pointsBlock->anchoredPosition = {-kEdge - (shown ? kTouchTarget + kSpace3 : 0), kEdge};
    Widget& ammo = *hud.ammoBlock;
    // Anchor and pivot change together, so that the offset is measured from the block's own corner
    // in both modes: its top right under the 104 high points panel on touch, its bottom right at
    // the screen's corner otherwise.
    ammo.anchorMin = ammo.anchorMax = shown ? glm::vec2{1, 0} : glm::vec2{1, 1};
    ammo.pivot = shown ? glm::vec2{1, 0} : glm::vec2{1, 1};
    ammo.anchoredPosition = shown ? glm::vec2{-kEdge, kEdge + 104 + kSpace3} : glm::vec2{-kEdge, -kEdge};
}

// Only passes on references; PauseGame receives the widgets that BuildPausePanel made.
void WirePause(const MatchHud& hud, PauseGame& pause)
{
    pause.pausePanel = hud.pausePanel;
    pause.pausedTitle = hud.pausedTitle;
    pause.resumeButton = hud.resumeButton;
    pause.exitButton = hud.exitButton;
    pause.settingsButton = hud.settingsButton;
    // The settings are wired only if they were built; the pause panel works without them.
    if (hud.settings)
        WireMatchSettings(*hud.settings, pause);
}

// Connects the display to a player. `overlays` may be null, in which case only the touch input is
// connected and the hit, near-death and death overlays stay unassigned.
void WirePlayer(const MatchHud& hud, FP_Input& input, HealthUIController* overlays)
{
    input.mobileInputs = hud.touch;
    if (overlays)
    {
        overlays->hitUIAnimator = hud.hitOverlay;
        overlays->deathCloseUIAnimator = hud.nearDeathOverlay;
        overlays->deathUIAnimator = hud.deathOverlay;
    }
}
