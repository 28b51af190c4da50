#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

/// The per-match event hub. Dependants wait for "GameEventManager" before reading it.
class GameEventManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "GameEventManager";
    static GameEventManager* Instance() { return m_Instance; }

    engine::Event<> OnWeaponPurchased;

    void OnCreate() override;
    void OnDestroy() override;

private:
    static GameEventManager* m_Instance;
};
