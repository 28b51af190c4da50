/*
 * Runs the alert and confirm panels of the menu through one current instance that the static calls
 * reach. Opening sets texts, callback and open flag at once and leaves showing the panel to a
 * short routine. A button press runs the callback, then hides the panel and the layer. Opening
 * needs a created view, while CloseAll and HasActiveDialog also work without one.
 */
#include "menus/DialogsView.h"

#include "foundation/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace View
{

DialogsView* DialogsView::m_Instance = nullptr;

namespace
{

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
} // namespace

void DialogsView::OnCreate()
{
    m_Instance = this;
    m_AlertCloseButtonText = LabelOf(alertCloseButton);
    m_ConfirmOkButtonText = LabelOf(confirmOkButton);
    m_ConfirmCloseButtonText = LabelOf(confirmCloseButton);
}

void DialogsView::OnDestroy()
{
    // A newer view may have taken over the pointer, and its registration must survive the end of
    // this one.
    if (m_Instance == this)
        m_Instance = nullptr;
}

void DialogsView::OnInitialized()
{
    SetShown(viewObject, false);
    if (alertCloseButton)
        alertCloseButton->onClick.AddListener(*this, [this] { CloseAlert(); });
    if (confirmOkButton)
        confirmOkButton->onClick.AddListener(*this, [this] { CloseConfirm(true); });
    if (confirmCloseButton)
        confirmCloseButton->onClick.AddListener(*this, [this] { CloseConfirm(false); });
}

void DialogsView::Alert(AlertOptions options)
{
    DialogsView& self = *m_Instance;
    const auto& menu = LanguageManager::Data().Menu;
    SetText(self.alertText, options.message);
    SetText(self.m_AlertCloseButtonText, options.closeText.value_or(menu.Close));
    self.m_OnAlertClosed = std::move(options.onClosed);
    ++self.m_AlertOpens;
    self.ShowAlert();
    // Set without waiting for the routine, so HasActiveDialog is already true during the 0.1 s
    // before the panel appears.
    self.m_AlertActive = true;
}

void DialogsView::Confirm(ConfirmOptions options)
{
    DialogsView& self = *m_Instance;
    const auto& menu = LanguageManager::Data().Menu;
    SetText(self.confirmText, options.message);
    SetText(self.m_ConfirmOkButtonText, options.okText.value_or(menu.Confirm));
    SetText(self.m_ConfirmCloseButtonText, options.closeText.value_or(menu.Close));
    self.m_OnConfirmClosed = std::move(options.onClosed);
    ++self.m_ConfirmOpens;
    self.ShowConfirm();
    self.m_ConfirmActive = true;
}

void DialogsView::ShowAlert()
{
    StartRoutine(CoShow(alertObject));
}

void DialogsView::ShowConfirm()
{
    StartRoutine(CoShow(confirmObject));
}

engine::Routine DialogsView::CoShow(engine::GameObject* panel)
{
    co_await engine::Seconds(0.1);
    SetShown(panel, true);
    SetShown(viewObject, true);
    // The panel fits its new texts in this very frame.
    engine::ui::ForceRebuildLayout();
}

void DialogsView::CloseAlert()
{
    const int opens = m_AlertOpens;
    // Moved out first: the callback may open another alert with a callback of its own.
    if (auto callback = std::exchange(m_OnAlertClosed, {}))
        callback();
    // If the count was 3 and the callback opened another alert, it is now 4, and the new alert
    // keeps its callback and flag.
    if (m_AlertOpens == opens)
    {
        m_OnAlertClosed = {};
        m_AlertActive = false;
    }
    // This also runs when the callback has opened a new alert; that alert's own routine switches
    // panel and layer on again after its delay.
    SetShown(viewObject, false);
    SetShown(alertObject, false);
    PlayConfirmSound();
}

void DialogsView::CloseConfirm(bool confirmed)
{
    const int opens = m_ConfirmOpens;
    if (auto callback = std::exchange(m_OnConfirmClosed, {}))
        callback(confirmed);
    if (m_ConfirmOpens == opens)
    {
        m_OnConfirmClosed = {};
        m_ConfirmActive = false;
    }
    SetShown(viewObject, false);
    SetShown(confirmObject, false);
    PlayConfirmSound();
}

void DialogsView::CloseAll()
{
    if (!m_Instance)
        return;
    if (m_Instance->m_AlertActive)
        m_Instance->CloseAlert();
    // Tested after the alert has closed, so a confirm dialog opened by the alert's callback is
    // declined here too.
    if (m_Instance->m_ConfirmActive)
        m_Instance->CloseConfirm(false);
}

bool DialogsView::HasActiveDialog()
{
    return m_Instance && (m_Instance->m_AlertActive || m_Instance->m_ConfirmActive);
}

} // namespace View
