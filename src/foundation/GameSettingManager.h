#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>

/// Raised with the save key of the touch control whose layout changed.
using LayoutUpdateEvent = engine::Event<const std::string&>;

/// Kept-alive: the stored control settings (automatic fire, camera sensitivity) and the event
/// through which the touch-layout editor announces a moved control. All its work happens at
/// creation, so it is ready before any object starts.
class GameSettingManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "GameSettingManager";
    static GameSettingManager* Instance() { return m_Instance; }

    bool AutoFire() const { return m_AutoFire; }
    void SetAutoFire(bool value) { m_AutoFire = value; }
    float CameraSensitivity() const { return m_CameraSensitivity; }
    void SetCameraSensitivity(float value) { m_CameraSensitivity = value; }
    LayoutUpdateEvent& OnLayoutUpdated() { return m_OnLayoutUpdated; }

    void Init();
    void Load();

    void OnCreate() override;
    void OnDestroy() override;

private:
    static GameSettingManager* m_Instance;
    bool m_AutoFire = true;
    float m_CameraSensitivity = 1;
    LayoutUpdateEvent m_OnLayoutUpdated;
};
