#pragma once

#include "foundation/Callbacks.h"
#include "menus/ViewBase.h"

#include <optional>
#include <string>

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

namespace View
{

struct AlertOptions
{
    std::string message;
    /// The button's label; none: the language's "Close".
    std::optional<std::string> closeText;
    TessarokGame::Callbacks::VoidCallback onClosed;
};

struct ConfirmOptions
{
    std::string message;
    /// The labels; none: the language's "Confirm" and "Close".
    std::optional<std::string> okText;
    std::optional<std::string> closeText;
    /// Called with true after OK, with false after the close button or `CloseAll`.
    TessarokGame::Callbacks::BoolCallback onClosed;
};

/// The menu's modal messages: an alert with one button and a confirm dialog with OK and close.
/// The two kinds are independent (each its own panel, open flag and callback; both may be open
/// at once) and share the dialog layer (`viewObject`), which closing either switches off.
/// Opening a kind that is open replaces its texts and callback; the replaced callback is
/// dropped uncalled. A panel shows 0.1 s after it was opened.
class DialogsView : public ViewBase
{
public:
    engine::GameObject* alertObject = nullptr;
    engine::ui::Text* alertText = nullptr;
    engine::ui::Button* alertCloseButton = nullptr;
    engine::GameObject* confirmObject = nullptr;
    engine::ui::Text* confirmText = nullptr;
    engine::ui::Button* confirmOkButton = nullptr;
    engine::ui::Button* confirmCloseButton = nullptr;

    static DialogsView* Instance() { return m_Instance; }
    static void Alert(AlertOptions options);
    static void Confirm(ConfirmOptions options);
    /// Closes the alert, then (if still open) the confirm dialog as declined.
    static void CloseAll();
    static bool HasActiveDialog();

    /// Shows a panel again in its current state: texts, callback and open flag unchanged.
    void ShowAlert();
    void ShowConfirm();
    void CloseAlert();
    void CloseConfirm(bool confirmed);

    bool AlertActive() const { return m_AlertActive; }
    bool ConfirmActive() const { return m_ConfirmActive; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme&) override {}

private:
    engine::Routine CoShow(engine::GameObject* panel);

    static DialogsView* m_Instance;
    engine::ui::Text* m_AlertCloseButtonText = nullptr;
    engine::ui::Text* m_ConfirmOkButtonText = nullptr;
    engine::ui::Text* m_ConfirmCloseButtonText = nullptr;
    bool m_AlertActive = false;
    bool m_ConfirmActive = false;
    TessarokGame::Callbacks::VoidCallback m_OnAlertClosed;
    TessarokGame::Callbacks::BoolCallback m_OnConfirmClosed;
    /// Counts the opens of each kind, so that a close can tell whether its callback opened
    /// another dialog of the same kind.
    int m_AlertOpens = 0;
    int m_ConfirmOpens = 0;
};

} // namespace View
