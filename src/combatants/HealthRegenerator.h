#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Health;

/// Heals the player 1 hit point a second, the first at once, from a hit until full (or dead).
class HealthRegenerator : public engine::Component
{
public:
    bool IsWorking() const { return m_IsWorking; }

    /// Starts regenerating unless it already does.
    void Begin();
    void Stop();

    void OnCreate() override;

private:
    engine::Routine CoHealthRegenerating();

    bool m_IsWorking = false;
    engine::Ref<Health> m_Health;
    engine::RoutineHandle m_CoHealthRegenerating;
};
