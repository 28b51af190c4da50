#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The hand grenades carried in the match. Every write refreshes the display's grenade icons;
/// the callers keep the count between 0 and the match's limit.
class M67GrenadeManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "M67GrenadeManager";
    static M67GrenadeManager* Instance() { return m_Instance.Get(); }

    int Have() const { return m_Have; }
    void SetHave(int count);

    void OnCreate() override;

private:
    static engine::Ref<M67GrenadeManager> m_Instance;
    int m_Have = 0;
};
