#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine
{
class Transform;
namespace ui
{
class Button;
class Canvas;
class Image;
class Text;
} // namespace ui
} // namespace engine
class CustomLayoutButton;

/// One round touch button of the match: its object's name, its stored layout key, its glyph
/// and where it stands by default (a centre on its anchor, in canvas units).
struct TouchButtonArt
{
    std::string name;
    std::string saveKey;
    std::string icon;
    glm::vec2 anchor;
    glm::vec2 centre;
    float size;
    /// The fire button: filled with the accent.
    bool accent = false;
    /// The glyph is a picture of the item, in its own colours.
    bool picture = false;
};

namespace TouchControlsArt
{

/// The joystick's key, place and size; its base is placed by its centre.
inline const std::string kJoystickKey = "MovementJoystick";
inline constexpr glm::vec2 kJoystickAnchor{0, 1};
inline constexpr glm::vec2 kJoystickCentre{260, -250};
inline constexpr float kJoystickSize = 320;
/// The interaction button's key and place: centred on the bottom edge, placed by its lower
/// edge's middle.
inline const std::string kInteractionKey = "InteractionButton";
inline constexpr glm::vec2 kInteractionSize{480, 112};
inline constexpr float kInteractionBottom = -260;

/// The eleven round buttons that the player can move, in the order the editors list them.
const std::vector<TouchButtonArt>& Buttons();

/// Gives `button` (placed by its centre) the look of a round touch button with its glyph.
void StyleButton(engine::ui::Image& button, const TouchButtonArt& art);
/// Gives `base` the joystick's look and adds its knob.
engine::ui::Image& StyleJoystick(engine::ui::Image& base);
/// Gives `button` the interaction button's look: a dark pill with an accent rim.
void StyleInteraction(engine::ui::Image& button);

/// The copies of the thirteen movable controls, as a layout editor holds them.
struct Copies
{
    CustomLayoutButton* joystick = nullptr;
    CustomLayoutButton* run = nullptr;
    CustomLayoutButton* turn = nullptr;
    CustomLayoutButton* utility = nullptr;
    CustomLayoutButton* heal = nullptr;
    CustomLayoutButton* melee = nullptr;
    CustomLayoutButton* grenade = nullptr;
    CustomLayoutButton* reload = nullptr;
    CustomLayoutButton* fire = nullptr;
    CustomLayoutButton* altFire = nullptr;
    CustomLayoutButton* aim = nullptr;
    CustomLayoutButton* switchWeapon = nullptr;
    CustomLayoutButton* interaction = nullptr;
};

/// A layout editor's ground and frame, as `BuildEditor` leaves them.
struct Editor
{
    /// Covers the screen; holds the ground, the copies and the frame.
    engine::Transform* root = nullptr;
    /// Holds the copies, under a canvas group.
    engine::Transform* controls = nullptr;
    Copies copies;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* info = nullptr;
    engine::ui::Button* exit = nullptr;
    engine::ui::Button* reset = nullptr;
};

/// Builds a layout editor under `canvas`'s transform `parent` (covering the canvas): a ground
/// dimmed by `dim` with the crosshair in the middle, the copies of the thirteen controls at
/// their default places, and over them the title with the help line, the way back and the
/// reset.
Editor BuildEditor(engine::Transform& parent, float dim);

} // namespace TouchControlsArt
