/*
 * Runs the menu's screens from one component: CoStart finds them, waits for the managers they
 * depend on, sets them up and only then publishes the static instance. The static operations work
 * through that instance and keep two slots, the current screen and the popup, which HandleEscape
 * reads popup first.
 */
#include "menus/ViewManager.h"

#include "platform/core/Errors.h"

#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettingManager.h"
#include "foundation/LanguageManager.h"
#include "menus/ViewBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "profile/PlayerDataManager.h"

namespace View
{

ViewManager* ViewManager::m_Instance = nullptr;

ViewBase* ViewManager::CurrentView()
{
    return m_Instance ? m_Instance->m_CurrentView : nullptr;
}

ViewBase* ViewManager::PopupView()
{
    return m_Instance ? m_Instance->m_PopupView : nullptr;
}

void ViewManager::SwitchView(ViewBase& newView)
{
    if (!m_Instance)
        throw engine::MissingReference("ViewManager is not running");
    if (m_Instance->m_CurrentView)
        m_Instance->m_CurrentView->Hide();
    m_Instance->m_CurrentView = &newView;
    newView.Show();
}

void ViewManager::DisplayAsPopup(ViewBase& popupView)
{
    m_Instance->m_PopupView = &popupView;
    popupView.Show();
}

void ViewManager::HidePopup()
{
    // The slot is emptied before Hide, so OnHide already sees no popup, and a popup opened from
    // that hook is kept.
    if (ViewBase* popup = std::exchange(m_Instance->m_PopupView, nullptr))
        popup->Hide();
}

void ViewManager::HandleEscape()
{
    if (!m_Instance)
        return;
    if (m_Instance->m_PopupView)
        m_Instance->m_PopupView->Escape();
    else if (m_Instance->m_CurrentView)
        m_Instance->m_CurrentView->Escape();
}

void ViewManager::BroadcastLanguageChange(const LanguageScheme& locale)
{
    for (ViewBase* view : m_Views)
        view->OnLanguageChanged(locale);
}

void ViewManager::OnStart()
{
    StartRoutine(CoStart());
}

void ViewManager::OnDestroy()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

engine::Routine ViewManager::CoStart()
{
    m_Views = Owner().GetScene().FindObjectsOfType<ViewBase>();
    // From here on every language change reaches the screens, also before they are set up.
    LanguageManager::OnLanguageChanged().AddListener(*this, [this](const LanguageScheme& locale)
                                                     { BroadcastLanguageChange(locale); });
    co_await DependencyController::WaitUntilDependenciesLoadedOf<AudioManager, PlayerDataManager,
                                                                 LanguageManager, GameSettingManager>();
    for (ViewBase* view : m_Views)
    {
        // Set-up comes before Hide because Hide runs OnHide, which may rely on the wired widgets.
        view->Initialize();
        view->Hide();
    }
    // Texts go out after set-up, since OnInitialized may look up the widgets they are written to.
    BroadcastLanguageChange(LanguageManager::Data());
    // These screens are shown without becoming the current one, so a later SwitchView does not
    // hide them.
    for (ViewBase* view : m_ActiveViewsAfterInit)
        view->Show();
    m_Instance = this;
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

} // namespace View
