#pragma once

#include "menus/I18NProvider.h"
#include "platform/core/Component.h"

#include <string>

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace View
{

/// A menu screen: a script on an object that stays active, owning one root object
/// (`viewObject`) that it switches on to show itself and off to hide itself. `ViewManager`
/// initialises and hides every screen when the menu starts and hands them the language's texts;
/// a screen wires its widgets in `OnInitialized`, sets its fixed texts in `OnLanguageChanged`
/// and refreshes from the profile in `OnShow`.
class ViewBase : public engine::Component, public I18NProvider
{
public:
    /// The screen's root object; set when the scene is built.
    engine::GameObject* viewObject = nullptr;

    /// Switches the root on, then runs `OnShow` one frame's time later (so on a later frame,
    /// with the screen's objects active and laid out). Each call schedules one run.
    void Show();
    /// Switches the root off and runs `OnHide` at once; an `OnShow` scheduled by a recent
    /// `Show` still runs.
    void Hide();
    /// Runs `OnInitialized` the first time only.
    void Initialize();
    /// Runs `OnEscaped`.
    void Escape();
    bool Initialized() const { return m_Initialized; }
    /// Whether the root object is on.
    bool Shown() const;

    // The menu's sounds, once on the sound-effect channel: confirm on navigation and accepted
    // actions, click on selections, error on refusals, purchased on completed purchases.
    static void PlayCancelSound();
    static void PlayConfirmSound();
    static void PlayErrorSound();
    static void PlayClickSound();
    static void PlayPurchasedSound();

    /// Refreshes the screen from the profile and the settings, after it was shown.
    virtual void OnShow() {}
    /// Runs whenever the screen is hidden, also at menu start-up.
    virtual void OnHide() {}
    /// The back key, while the screen is the popup or, with no popup, the current screen.
    virtual void OnEscaped() {}
    /// Wires buttons and looks up widgets; runs once, at start-up, before any other hook.
    virtual void OnInitialized() = 0;

protected:
    // The screens' widgets may be left out of a scene: each of these does nothing without its
    // widget.
    static void SetText(engine::ui::Text* text, const std::string& value);
    /// The first text widget under a button: its label.
    static engine::ui::Text* LabelOf(engine::ui::Button* button);
    static void SetLabel(engine::ui::Button* button, const std::string& label);

private:
    bool m_Initialized = false;
};

} // namespace View
