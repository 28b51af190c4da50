/*
 * Shows one of three grenade models by type and hides them all on explosion. Since the explosion
 * leaves no model on, a reused copy needs its type set again before it can be seen.
 */
#include "weapons/PooledGrenade.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

#include <string>

namespace
{
void Show(const engine::Ref<engine::GameObject>& model, bool shown)
{
    if (model)
        model->SetActive(shown);
}
} // namespace

void PooledGrenade::SetGrenadeType(GrenadeType type)
{
    // Validation comes first, so a throw changes no model.
    if (type != GrenadeType::Grenade40mm && type != GrenadeType::Grenade20mm &&
        type != GrenadeType::GrenadeSTKGW)
        throw engine::Exception("Invalid Grenade Type: " + std::to_string(static_cast<int>(type)));
    Show(m_Grenade40mm, type == GrenadeType::Grenade40mm);
    Show(m_Grenade20mm, type == GrenadeType::Grenade20mm);
    Show(m_GrenadeSTKGW, type == GrenadeType::GrenadeSTKGW);
}

void PooledGrenade::OnExplode()
{
    Show(m_Grenade40mm, false);
    Show(m_Grenade20mm, false);
    Show(m_GrenadeSTKGW, false);
}
