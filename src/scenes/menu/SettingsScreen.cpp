/*
 * Builds the settings screen and the touch-layout editor that opens over it. BuildSettingsScreen
 * makes the root, puts the veil, title, back button and pages under one content object, and copies
 * the widget handles from BuildSettingsPages into the view. BuildLayoutEditor then does the same
 * with the handles from TouchControlsArt, and the two views are joined at the end through the
 * layout view and the content it covers.
 */
#include "scenes/menu/MenuScreens.h"

#include "menus/LayoutCustomizeView.h"
#include "menus/MainView.h"
#include "menus/SettingsView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "scenes/SettingsPanels.h"
#include "scenes/TouchControlsArt.h"
#include "scenes/menu/MenuKit.h"

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Transform;

namespace
{
View::LayoutCustomizeView& BuildLayoutEditor(MenuScreens& screens)
{
    // Over the settings screen, whose content it puts aside: the camp behind, dimmed, is the
    // ground the copies stand on, as a match would be.
    TouchControlsArt::Editor e = TouchControlsArt::BuildEditor(*screens.canvas, 0.5f);
    // The script gets an object of its own, outside the root it shows and hides, so switching the
    // root off leaves the script's object alone.
    auto& view = screens.scene->CreateObject("LayoutCustomizeView").AddComponent<View::LayoutCustomizeView>();
    view.viewObject = &e.root->Owner();
    view.m_UICamera = screens.canvas->Owner().GetComponent<Canvas>();
    view.m_ExitButton = e.exit;
    view.m_ResetButton = e.reset;
    view.m_TitleText = e.title;
    view.m_InfoText = e.info;
    view.m_ControlCanvas = &e.controls->Owner();
    const TouchControlsArt::Copies& c = e.copies;
    view.m_MovementJoystick = c.joystick;
    view.m_RunButton = c.run;
    view.m_TurnButton = c.turn;
    view.m_UtilityButton = c.utility;
    view.m_HealButton = c.heal;
    view.m_MeleeButton = c.melee;
    view.m_GrenadeButton = c.grenade;
    view.m_ReloadButton = c.reload;
    view.m_FireButton = c.fire;
    view.m_AltFireButton = c.altFire;
    view.m_AimButton = c.aim;
    view.m_SwitchWeaponButton = c.switchWeapon;
    view.m_InteractionButton = c.interaction;
    return view;
}
} // namespace

void BuildSettingsScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "Settings");
    // Everything under one content object, which the layout editor puts aside over it.
    Widget& content = CreateWidget(root.GetTransform(), "Content");
    content.Fill();
    Transform& c = content.GetTransform();
    // The veil belongs to the content too: when the editor puts the content aside, this darkening
    // goes with it and does not add to the editor's own dimmed ground.
    MenuKit::Veil(c, 0.55f);
    auto& view = screens.scene->CreateObject("SettingsView").AddComponent<View::SettingsView>();
    view.viewObject = &root.Owner();
    // The pointer is copied now, so the main screen has to be recorded in screens before this
    // builder runs.
    view.m_MainView = screens.main;
    view.m_TitleText = &MenuKit::Title(c);
    view.m_BackButton = &MenuKit::BackButton(c);

    // Top margin, title bar and a gap; the page height below subtracts this and a foot margin from
    // the 1080 units of the canvas.
    constexpr float kTop = kSpace6 + MenuKit::kTopBarHeight + kSpace5;
    SettingsPages p = BuildSettingsPages(c, {0, kTop}, {MenuKit::kContentWidth, 1080 - kTop - kSpace6}, true);
    view.m_TypeSelector = p.type;
    view.m_GameSettingContainer = p.gamePage;
    view.m_LanguageText = p.languageText;
    view.m_LanguageSelector = p.language;
    view.m_FireModeText = p.fireModeText;
    view.m_FireModeSelector = p.fireMode;
    view.m_CameraSensitivityText = p.sensitivityText;
    view.m_CameraSensitivitySlider = p.sensitivity;
    view.m_LayoutCustomizingText = p.layoutText;
    view.m_LayoutCustomizingButton = p.layoutButton;
    view.m_GraphicsContainer = p.graphicsPage;
    view.m_GameQualityText = p.qualityText;
    view.m_GameQualitySelector = p.quality;
    view.m_RenderingDistanceText = p.distanceText;
    view.m_RenderingDistanceSelector = p.distance;
    view.m_AntiAliasingText = p.antiAliasingText;
    view.m_AntiAliasingSelector = p.antiAliasing;
    view.m_VSyncText = p.vSyncText;
    view.m_VSyncSelector = p.vSync;
    view.m_VolumeControlContainer = p.volumePage;
    view.m_MusicVolumeText = p.musicText;
    view.m_MusicVolumeSlider = p.music;
    view.m_SFXVolumeText = p.sfxText;
    view.m_SFXVolumeSlider = p.sfx;

    // Built after the settings root, because roots under the canvas draw in order and the editor
    // has to come out on top.
    view.m_LayoutCustomizeView = &BuildLayoutEditor(screens);
    // The content is handed over rather than the root, since the root is the object the settings
    // view itself switches.
    view.m_LayoutCustomizeView->m_CoveredContent = &content.Owner();
    screens.settings = &view;
}
