/*
 * Holds the places, sizes and looks of the touch controls and builds the layout editor out of
 * them. The table in `Buttons` describes the round buttons, and the Style functions dress an image
 * that already exists, so that anything styled through them looks alike. `BuildEditor` makes a
 * copy of each control, styles it, attaches the editor's script with its save key, and lays the
 * title bar and help line over the copies. Draw order follows the order of creation, so moving a
 * block in there changes what covers what.
 */
#include "scenes/TouchControlsArt.h"

#include "menus/CustomLayoutButton.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuKit.h"

#include <algorithm>
#include <filesystem>
#include <map>

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Color;
using engine::Transform;

namespace TouchControlsArt
{

namespace
{
/// The frame's band: the top bar, the help line and a margin to fade out in.
constexpr float kBandHeight = kSpace6 + kTouchTarget + kSpace4 + 100 + kSpace6;

// The icon's name is its file name without the ending, in the icons folder of the generated
// content. Each call makes a new sprite object.
std::shared_ptr<const engine::Sprite> IconSprite(const std::string& name)
{
    auto path = std::filesystem::path(engine::Application::GeneratedPath()) / "icons" / (name + ".png");
    return std::make_shared<const engine::Sprite>(name, path.string());
}

Image& Glyph(Transform& parent, const std::string& icon, float size, Color tint)
{
    Image& glyph = MenuKit::Plain(parent, "Icon", tint);
    glyph.Place({0.5f, 0.5f}, {0, 0}, {size, size});
    glyph.sprite = IconSprite(icon);
    return glyph;
}

/// A copy's object: an image that takes the pointer, with the editor's script.
CustomLayoutButton& Copy(Transform& parent, const std::string& name, const std::string& key, Image*& image)
{
    // `image` is an output that every call overwrites, so a copy has to be styled before the next
    // one is made.
    engine::GameObject& object = parent.Owner().GetScene().CreateObject(name, &parent);
    image = &object.AddComponent<Image>();
    image->raycastTarget = true;
    auto& copy = object.AddComponent<CustomLayoutButton>();
    copy.m_SaveKey = key;
    return copy;
}
} // namespace

const std::vector<TouchButtonArt>& Buttons()
{
    // Built once and kept, so references to the rows stay valid. Places are offsets from a bottom
    // corner with y growing downwards: {1, 1} with {-230, -240} lies 230 left of the right edge
    // and 240 above the bottom. The row at -620 steps by 150, which leaves 30 between buttons 120
    // wide. The fire button alone has a save key that differs from its object name.
    static const std::vector<TouchButtonArt> buttons = {
        {"RunButton", "RunButton", "ButtonRun", {0, 1}, {260, -520}, 128},
        {"TurnButton", "TurnButton", "ButtonTurn", {0, 1}, {470, -470}, 104},
        {"UtilityButton", "UtilityButton", "ButtonSentryGun", {1, 1}, {-90, -620}, 120},
        {"HealButton",
         "HealButton",
         "EquipmentSpriteSurvivalMedikit",
         {1, 1},
         {-390, -620},
         120,
         false,
         true},
        {"MeleeButton", "MeleeButton", "EquipmentSpriteM9Knife", {1, 1}, {-540, -620}, 120, false, true},
        {"GrenadeButton", "GrenadeButton", "EquipmentSpriteM67", {1, 1}, {-240, -620}, 120, false, true},
        {"ReloadButton", "ReloadButton", "ButtonReload", {1, 1}, {-400, -420}, 132},
        {"ShotButton", "FireButton", "ButtonFire", {1, 1}, {-230, -240}, 240, true},
        {"AltFireButton", "AltFireButton", "ButtonAltFire", {1, 1}, {-690, -620}, 120},
        {"AimButton", "AimButton", "ButtonAim", {1, 1}, {-490, -150}, 148},
        {"SwitchWeaponButton", "SwitchWeaponButton", "ButtonSwitch", {1, 1}, {-230, -470}, 132},
    };
    return buttons;
}

void StyleButton(Image& button, const TouchButtonArt& art)
{
    button.Place(art.anchor, art.centre, {art.size, art.size});
    button.pivot = {0.5f, 0.5f}; // placed by its centre
    // Half the size makes the square a circle.
    button.cornerRadius = art.size / 2;
    button.color = art.accent ? kAccent.WithAlpha(0.9f) : kPanelRaised.WithAlpha(0.85f);
    button.borderWidth = 3;
    button.borderColor = art.accent ? kAccentHover : kOutline;
    // Pictures stay white so that their own colours show, and this wins over the accent. Of the
    // plain icons, only those on an accent button take the darker or lighter text colour made for
    // it.
    Color tint = art.picture ? Color::White() : art.accent ? kTextOnAccent : Color::White();
    // The icon grows with the button: 120 gives about 67, 240 about 134.
    Glyph(button.GetTransform(), art.icon, art.size * 0.56f, tint);
}

// Returns the knob, a child of the base, so that the caller can move or recolour it.
Image& StyleJoystick(Image& base)
{
    base.Place(kJoystickAnchor, kJoystickCentre, glm::vec2(kJoystickSize));
    base.pivot = {0.5f, 0.5f};
    base.color = kPanel.WithAlpha(0.55f);
    base.cornerRadius = kJoystickSize / 2;
    base.borderWidth = 3;
    base.borderColor = kOutline;
    Image& knob = MenuKit::Plain(base.GetTransform(), "Knob", kText.WithAlpha(0.9f));
    knob.sizeDelta = {128, 128};
    knob.cornerRadius = 64;
    knob.borderWidth = 6;
    knob.borderColor = kAccent;
    return knob;
}

// Anchored to the middle of the bottom edge, unlike the round buttons, which hang from the
// corners.
void StyleInteraction(Image& button)
{
    button.Place({0.5f, 1}, {0, kInteractionBottom}, kInteractionSize);
    button.color = kPanelRaised.WithAlpha(0.92f);
    button.cornerRadius = kTouchTarget / 2;
    button.borderWidth = kBorderWidth;
    button.borderColor = kAccent;
}

// The texts of the title, the reset button and the help line are left for the caller to fill. The
// pointers in the result belong to the scene's objects and last only as long as these do.
Editor BuildEditor(Transform& parent, float dim)
{
    Editor out;
    Widget& root = MenuKit::ScreenRoot(parent, "LayoutEditor");
    out.root = &root.GetTransform();
    // The ground: the scene behind, dimmed, with the crosshair where the match has it.
    MenuKit::Veil(root.GetTransform(), dim);
    Image& crosshair = MenuKit::Plain(root.GetTransform(), "Crosshair", Color::White().WithAlpha(0.6f));
    crosshair.Place({0.5f, 0.5f}, {0, 0}, {72, 72});
    crosshair.sprite = IconSprite("CrosshairCross");

    // All copies share this parent, apart from the ground and the frame, so its canvas group acts
    // on the copies alone.
    Widget& controls = CreateWidget(root.GetTransform(), "Controls");
    controls.Fill();
    controls.Owner().AddComponent<CanvasGroup>();
    out.controls = &controls.GetTransform();
    Transform& c = controls.GetTransform();

    // The wide interaction button first, so that the round buttons show over it.
    Image* image = nullptr;
    out.copies.interaction = &Copy(c, "InteractionButton", kInteractionKey, image);
    StyleInteraction(*image);
    Glyph(image->GetTransform(), "ShopIconInteraction", 80, Color::White());
    out.copies.joystick = &Copy(c, "Joystick", kJoystickKey, image);
    Image& knob = StyleJoystick(*image);
    // Fainter than the 0.9 that `StyleJoystick` has just set, so it must come after that call.
    knob.color = kText.WithAlpha(0.75f);

    // Collects the copies by save key, so that the named fields below don't depend on the order of
    // the table.
    std::map<std::string, CustomLayoutButton*> byKey;
    for (const TouchButtonArt& art : Buttons())
    {
        // The copies take a thumb whatever their drawn size, like the buttons of the match.
        TouchButtonArt drawn = art;
        // Only the local row is enlarged; the table keeps its value. The icon, the corner radius
        // and the button all follow the larger size.
        drawn.size = std::max(art.size, kTouchTarget);
        CustomLayoutButton& copy = Copy(c, art.name, art.saveKey, image);
        StyleButton(*image, drawn);
        byKey[art.saveKey] = &copy;
    }
    Copies& copies = out.copies;
    // Each key must match a save key in the table to the letter: a key that isn't there would
    // insert a null pointer without any error. The fire button is found by "FireButton", not by
    // its object name "ShotButton".
    copies.run = byKey["RunButton"];
    copies.turn = byKey["TurnButton"];
    copies.utility = byKey["UtilityButton"];
    copies.heal = byKey["HealButton"];
    copies.melee = byKey["MeleeButton"];
    copies.grenade = byKey["GrenadeButton"];
    copies.reload = byKey["ReloadButton"];
    copies.fire = byKey["FireButton"];
    copies.altFire = byKey["AltFireButton"];
    copies.aim = byKey["AimButton"];
    copies.switchWeapon = byKey["SwitchWeaponButton"];

    // The frame over the copies, on a band that fades out downwards so that it reads over the
    // display of a match: the way back and the title at the top left, the reset at the top
    // right, the help line under them.
    Image& band = MenuKit::Plain(root.GetTransform(), "Band", kBackground.WithAlpha(0.92f));
    // Stretched across the top edge, so the width in `sizeDelta` is zero and only the height
    // counts.
    band.SetAnchors({0, 0}, {1, 0});
    band.pivot = {0.5f, 0};
    band.sizeDelta = {0, kBandHeight};
    // The same colour at zero alpha, so the band fades out without shifting towards another hue.
    band.gradientBottom = kBackground.WithAlpha(0);
    out.exit = &MenuKit::BackButton(root.GetTransform());
    out.title = &MenuKit::Title(root.GetTransform());
    out.reset = &CreateButton(root.GetTransform(), "", false, "ResetButton");
    out.reset->Place({1, 0}, {-kSpace6, kSpace6}, {300, kTouchTarget});
    out.info = &MenuKit::Body(root.GetTransform(), "Info", kBodySize);
    // The offset and the height of 100 are the terms summed in `kBandHeight`, which leaves one
    // more margin below the text; change them together.
    out.info->Place({0.5f, 0}, {0, kSpace6 + kTouchTarget + kSpace4}, {1300, 100});
    out.info->horizontal = engine::HorizontalAlign::Center;
    out.info->color = kText;
    return out;
}

} // namespace TouchControlsArt
