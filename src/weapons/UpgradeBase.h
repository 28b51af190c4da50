#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "weapons/UpgradeTuning.h"

#include <string_view>

/// A weapon upgrade on its weapon's object, next to the weapon. Enabled exactly when the
/// profile marks it attached to that weapon; enabling and disabling swap the model's parts. Its
/// numbers count because the weapon's formulas check the enabled flag each time they are
/// evaluated; only the extended magazine changes the weapon's numbers, once, when enabled.
class UpgradeBase : public engine::Component
{
public:
    bool m_Enabled = false;

    /// The upgrade's name in the profile.
    virtual std::string_view UpgradeName() const = 0;
    virtual void OnUpgradeEnabled() = 0;
    virtual void OnUpgradeDisabled() = 0;
    /// Takes the content's numbers for this weapon; a key that this upgrade does not have raises
    /// a format error naming it.
    virtual void Tune(const UpgradeTuning& tuning) = 0;

    bool isEnabled() const { return m_Enabled; }
    void Enable();
    void Disable();

protected:
    /// Shows or hides a part of the model; an unset part is skipped.
    static void SetShown(const engine::Ref<engine::GameObject>& part, bool shown);
};

/// Whether an upgrade reference is set and its upgrade enabled.
template <typename T>
bool IsOn(const engine::Ref<T>& upgrade)
{
    return upgrade && upgrade->isEnabled();
}
