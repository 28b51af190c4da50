/*
 * Records the enabled state and lets the subclass react to it.
 */
#include "weapons/UpgradeBase.h"

void UpgradeBase::Enable()
{
    // Set before the hook, which therefore sees the new state; a repeated call runs the hook
    // again.
    m_Enabled = true;
    OnUpgradeEnabled();
}

void UpgradeBase::Disable()
{
    m_Enabled = false;
    OnUpgradeDisabled();
}

void UpgradeBase::SetShown(const engine::Ref<engine::GameObject>& part, bool shown)
{
    if (part)
        part->SetActive(shown);
}
