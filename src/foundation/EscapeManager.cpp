/*
 * Polls the Escape key each frame and offers a press to one taker after another, ending at the
 * first that applies. The handlers are static and read no member, so they also work when called
 * without an instance.
 */
#include "foundation/EscapeManager.h"

#include "platform/online/ServicesOverlay.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "match/PauseGame.h"
#include "match/UIManager.h"
#include "menus/DialogsView.h"
#include "menus/ViewManager.h"
#include "platform/input/Input.h"

EscapeManager* EscapeManager::m_Instance = nullptr;

void EscapeManager::OnCreate()
{
    if (TessarokGame::KeepFirstInstance(*this, m_Instance))
        DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void EscapeManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

void EscapeManager::OnFrame()
{
    // Only the registered instance reacts, so a second copy alive in the same frame cannot handle
    // one press twice.
    if (m_Instance == this && engine::Input::GetKeyDown(engine::Key::Escape))
        HandleEscape();
}

void EscapeManager::HandleEscape()
{
    // The services' own screens lie over everything and take the key first.
    if (engine::online::ServicesOverlay::Close())
        return;
    // Tested before the pause: in the other order PauseGame would get the key while the shop is
    // still open.
    if (UIManager* hud = UIManager::Instance(); hud && hud->ShopOpened())
    {
        hud->HideBuyMenu();
        return;
    }
    // Where a PauseGame exists the key ends here, and the menu's views are not asked.
    if (PauseGame* pause = PauseGame::Instance())
    {
        pause->HandleEscape();
        return;
    }
    if (View::ViewManager::Instance())
        HandleViewEscape();
}

void EscapeManager::HandleViewEscape()
{
    if (View::DialogsView::HasActiveDialog())
        View::DialogsView::CloseAll();
    else
        View::ViewManager::HandleEscape();
}
