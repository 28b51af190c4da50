/*
 * Builds the two layers that lie over a paused match, the settings panel and the touch-layout
 * editor, and connects them to their scripts. BuildMatchSettings creates the widgets, leaves both
 * layers inactive and returns pointers to their parts in a MatchSettings. WireMatchSettings then
 * hands those pointers to two components that it adds to the pause's object. The build has to come
 * first, because the wiring dereferences the editor's root and controls without a check.
 */
#include "scenes/MatchSettings.h"

#include "match/InGameLayoutCustomizeView.h"
#include "match/InGameSettings.h"
#include "match/PauseGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuKit.h"

using namespace engine::ui;
using namespace engine::ui::style;

namespace
{
// The pages get what is left of this size: the width less kSpace5 on either side, and the height
// less the top row and three gaps of kSpace5 (above the row, under it and at the card's foot).
constexpr glm::vec2 kCardSize{MenuKit::kContentWidth, 960};
} // namespace

MatchSettings BuildMatchSettings(Canvas& canvas)
{
    MatchSettings out;
    out.canvas = &canvas;
    Widget& root = MenuKit::ScreenRoot(canvas.GetTransform(), "SettingsPanel");
    // The dimming and the card under one object, which the layout editor puts aside over it.
    Widget& content = CreateWidget(root.GetTransform(), "Content");
    content.Fill();
    out.content = &content.Owner();
    MenuKit::Veil(content.GetTransform(), 0.7f);
    Image& card = MenuKit::Panel(content.GetTransform(), "Card", {0.5f, 0.5f}, {0, 0}, kCardSize);
    card.color = kPanelRaised;
    Image& stripe = MenuKit::Plain(card.GetTransform(), "Stripe", kAccent);
    // Stretched along the card's top edge; the negative width takes one corner radius off each
    // end, so the stripe stays clear of the rounded corners.
    stripe.SetAnchors({0, 0}, {1, 0});
    stripe.pivot = {0.5f, 0};
    stripe.sizeDelta = {-2 * kCornerRadius, 6};
    out.back = &MenuKit::BackButton(card.GetTransform());
    out.back->anchoredPosition = {kSpace5, kSpace5};
    out.title = &MenuKit::Title(card.GetTransform());
    // Starts to the right of the back button: a gap, 240 units kept for the button, and another
    // gap.
    out.title->anchoredPosition = {kSpace5 + 240 + kSpace5, kSpace5};
    // The pages fill the card under its top row, on the card's darker ground.
    out.pages =
        BuildSettingsPages(card.GetTransform(), {0, kSpace5 + kTouchTarget + kSpace5},
                           {kCardSize.x - 2 * kSpace5, kCardSize.y - (kTouchTarget + 3 * kSpace5)}, false);
    out.panel = &root.Owner();
    out.panel->SetActive(false);

    // A child of the canvas and not of the settings panel, so the editor can show while the
    // panel's content is put aside.
    out.editor = TouchControlsArt::BuildEditor(canvas.GetTransform(), 0.55f);
    out.editor.root->Owner().SetActive(false);
    return out;
}

void WireMatchSettings(const MatchSettings& settings, PauseGame& pause)
{
    engine::GameObject& object = pause.Owner();
    // Added before the settings script, which needs this component's address for
    // m_LayoutCustomizeView.
    auto& editor = object.AddComponent<InGameLayoutCustomizeView>();
    const TouchControlsArt::Editor& e = settings.editor;
    editor.m_UICamera = settings.canvas;
    editor.m_ViewObject = &e.root->Owner();
    editor.m_ExitButton = e.exit;
    editor.m_ResetButton = e.reset;
    editor.m_TitleText = e.title;
    editor.m_InfoText = e.info;
    editor.m_ControlCanvas = &e.controls->Owner();
    // Only the content under the panel's root is handed over, so the root itself can stay active
    // while the editor covers it.
    editor.m_CoveredContent = settings.content;
    const TouchControlsArt::Copies& c = e.copies;
    editor.m_MovementJoystick = c.joystick;
    editor.m_RunButton = c.run;
    editor.m_TurnButton = c.turn;
    editor.m_UtilityButton = c.utility;
    editor.m_HealButton = c.heal;
    editor.m_MeleeButton = c.melee;
    editor.m_GrenadeButton = c.grenade;
    editor.m_ReloadButton = c.reload;
    editor.m_FireButton = c.fire;
    editor.m_AltFireButton = c.altFire;
    editor.m_AimButton = c.aim;
    editor.m_SwitchWeaponButton = c.switchWeapon;
    editor.m_InteractionButton = c.interaction;

    auto& panel = object.AddComponent<InGameSettings>();
    const SettingsPages& p = settings.pages;
    panel.m_GameSettingsView = settings.panel;
    panel.m_LayoutCustomizeView = &editor;
    panel.m_BackButton = settings.back;
    panel.m_TitleText = settings.title;
    panel.m_TypeSelector = p.type;
    panel.m_GameSettingContainer = p.gamePage;
    panel.m_FireModeText = p.fireModeText;
    panel.m_FireModeSelector = p.fireMode;
    panel.m_CameraSensitivityText = p.sensitivityText;
    panel.m_CameraSensitivitySlider = p.sensitivity;
    panel.m_LayoutCustomizingText = p.layoutText;
    panel.m_LayoutCustomizingButton = p.layoutButton;
    panel.m_GraphicsContainer = p.graphicsPage;
    panel.m_GameQualityText = p.qualityText;
    panel.m_GameQualitySelector = p.quality;
    panel.m_RenderingDistanceText = p.distanceText;
    panel.m_RenderingDistanceSelector = p.distance;
    panel.m_AntiAliasingText = p.antiAliasingText;
    panel.m_AntiAliasingSelector = p.antiAliasing;
    panel.m_VSyncText = p.vSyncText;
    panel.m_VSyncSelector = p.vSync;
    panel.m_VolumeControlContainer = p.volumePage;
    panel.m_MusicVolumeText = p.musicText;
    panel.m_MusicVolumeSlider = p.music;
    panel.m_SFXVolumeText = p.sfxText;
    panel.m_SFXVolumeSlider = p.sfx;
}
