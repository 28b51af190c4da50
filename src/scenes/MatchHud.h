#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combatants/Inputs.h"

namespace engine
{
class Animator;
class GameObject;
class Scene;
namespace ui
{
class Button;
class Canvas;
class Image;
class Text;
class Widget;
} // namespace ui
} // namespace engine
class CrosshairController;
struct MatchSettings;
class FP_Input;
class HealthUIController;
class PauseGame;
class UIManager;

/// The match display as `BuildMatchHud` leaves it: the two scripts it made and the widgets that
/// the match scene hands to the player's scripts.
struct MatchHud
{
    engine::ui::Canvas* canvas = nullptr;
    UIManager* hud = nullptr;
    CrosshairController* crosshair = nullptr;
    /// For the scene's `PointSystem`.
    engine::ui::Text* pointsText = nullptr;
    /// For the player's `HealthUIController`: states "Hit"; "DeathCloseStart" and
    /// "DeathCloseEnd"; "Death".
    engine::Animator* hitOverlay = nullptr;
    engine::Animator* nearDeathOverlay = nullptr;
    engine::Animator* deathOverlay = nullptr;
    /// For `PauseGame`.
    engine::GameObject* pausePanel = nullptr;
    engine::ui::Text* pausedTitle = nullptr;
    engine::ui::Button* resumeButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    /// The settings panel and the touch-layout editor over the pause panel.
    std::shared_ptr<MatchSettings> settings;
    /// The touch controls under one object, and each of them for `FP_Input::mobileInputs`.
    engine::GameObject* touchControls = nullptr;
    Inputs touch;
    /// The use key's cap on the interaction button, shown without touch controls.
    engine::GameObject* useKeyHint = nullptr;
    /// The medikit's cool-down: over the heal button on touch, over its badge on desktop.
    engine::ui::Image* touchMedikitShade = nullptr;
    engine::ui::Image* desktopMedikitShade = nullptr;
    engine::GameObject* desktopMedikit = nullptr;
    /// Moved by `ShowTouchControls`: the points panel and the ammunition block.
    engine::ui::Widget* pointsBlock = nullptr;
    engine::ui::Widget* ammoBlock = nullptr;
};

/// Builds the match's heads-up display on its own canvas in `scene`: the overlays, the wave and
/// zombie counter, points, health and stamina bars, boosts, ammunition and weapon, grenade and
/// flashbang icons, messages, the interaction button, the crosshair with its hit markers, the
/// touch controls, the buy menu frame, the pause panel with the settings panel and the
/// touch-layout editor over it, and the first loading cover. Every widget is wired into the
/// `UIManager` and `CrosshairController` it makes; the touch controls start shown.
MatchHud BuildMatchHud(engine::Scene& scene);

/// Puts one card per item into its category's page of the buy menu, in the price list's order
/// with the thrown items last: the item's picture, name and price, a toggle that selects it in
/// the match controller. `items` names guns of the shop catalogue, "M67" and "Flashbang"; the
/// scene passes the ones it can make. Other names are skipped.
void AddBuyMenuEntries(const MatchHud& hud, const std::vector<std::string>& items);

/// Shows the touch controls (phones, tablets) or hides them (keyboard and mouse); the
/// ammunition block moves to where the thumbs leave it room.
void ShowTouchControls(MatchHud& hud, bool shown);

/// Hands the pause panel to the player's pause script, and puts the settings panel and the
/// layout editor on its object.
void WirePause(const MatchHud& hud, PauseGame& pause);

/// Hands the touch controls to the player's input and the overlays to its health display.
void WirePlayer(const MatchHud& hud, FP_Input& input, HealthUIController* overlays);
