/*
 * Keeps the carried count and has the display refreshed at each change, while two MatchHooks
 * functions give other code access to it.
 */
#include "weapons/FlashbangManager.h"

#include "combatants/Player.h"
#include "foundation/DependencyController.h"
#include "match/MatchHooks.h"
#include "match/UIManager.h"

engine::Ref<FlashbangManager> FlashbangManager::m_Instance;

void FlashbangManager::OnCreate()
{
    m_Instance = this;
    // Looks the instance up at each call instead of capturing this, and so answers 0 when there is
    // none.
    MatchHooks::flashbangsHave = [] { return Instance() ? Instance()->Have() : 0; };
    MatchHooks::setFlashbangsHave = [](int count)
    {
        if (FlashbangManager* manager = Instance())
            manager->SetHave(count);
    };
    StartRoutine(CoStart());
}

engine::Routine FlashbangManager::CoStart()
{
    // Holds back only this first refresh; SetHave doesn't wait for the player.
    co_await DependencyController::WaitUntilDependencyLoaded(Player::kClassName);
    if (UIManager* ui = UIManager::Instance())
        ui->UpdateFlashbangCount();
}

void FlashbangManager::SetHave(int count)
{
    m_Have = count;
    if (UIManager* ui = UIManager::Instance())
        ui->UpdateFlashbangCount();
}
