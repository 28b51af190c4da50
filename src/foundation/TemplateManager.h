#pragma once

#include "platform/core/Component.h"

/// A kept-alive manager with no duty but being ready.
class TemplateManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "TemplateManager";
    static TemplateManager* Instance() { return m_Instance; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static TemplateManager* m_Instance;
    bool m_Kept = false;
};
