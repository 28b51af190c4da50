#pragma once

#include "scenes/SettingsPanels.h"
#include "scenes/TouchControlsArt.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Canvas;
class Text;
} // namespace ui
} // namespace engine
class PauseGame;

/// The layers over a paused match's panel: the settings panel and the touch-layout editor.
struct MatchSettings
{
    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    /// The panel's dimming and card, put aside while the editor shows.
    engine::GameObject* content = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Button* back = nullptr;
    SettingsPages pages;
    TouchControlsArt::Editor editor;
};

/// Builds both layers on `canvas`, hidden, over what the canvas holds so far.
MatchSettings BuildMatchSettings(engine::ui::Canvas& canvas);

/// Puts the settings panel's and the editor's scripts on the pause's object, wired to the
/// widgets.
void WireMatchSettings(const MatchSettings& settings, PauseGame& pause);
