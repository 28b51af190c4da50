#pragma once

#include "platform/core/Ref.h"
#include "weapons/Explosive.h"
#include "weapons/GrenadeType.h"

/// A launcher grenade: one copy serves every grenade launcher and shows the round of the
/// launcher that fired it.
class PooledGrenade : public Explosive
{
public:
    engine::Ref<engine::GameObject> m_Grenade40mm;
    engine::Ref<engine::GameObject> m_Grenade20mm;
    engine::Ref<engine::GameObject> m_GrenadeSTKGW;

    /// Shows exactly the model of `type`; any other value raises "Invalid Grenade Type: ".
    void SetGrenadeType(GrenadeType type);

protected:
    void OnExplode() override;
};
