#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <memory>

/// Kept-alive event hub: the profile was read from disk, the menu is ready.
class GlobalEventManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "GlobalEventManager";
    static GlobalEventManager* Instance() { return m_Instance; }

    std::shared_ptr<engine::Event<>> onLocalDataLoaded;
    std::shared_ptr<engine::Event<>> onGameReady;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static GlobalEventManager* m_Instance;
    bool m_Kept = false;
};
