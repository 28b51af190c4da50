/*
 * Keeps the grenade count and publishes it through two match hooks. The hooks look the manager up
 * at each call, so without an instance reads give 0 and writes do nothing.
 */
#include "weapons/M67GrenadeManager.h"

#include "match/MatchHooks.h"
#include "match/UIManager.h"

engine::Ref<M67GrenadeManager> M67GrenadeManager::m_Instance;

void M67GrenadeManager::OnCreate()
{
    m_Instance = this;
    MatchHooks::grenadesHave = [] { return Instance() ? Instance()->Have() : 0; };
    MatchHooks::setGrenadesHave = [](int count)
    {
        if (M67GrenadeManager* manager = Instance())
            manager->SetHave(count);
    };
}

void M67GrenadeManager::SetHave(int count)
{
    m_Have = count;
    if (UIManager* ui = UIManager::Instance())
        ui->UpdateM67GrenadeCount();
}
