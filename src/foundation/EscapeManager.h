#pragma once

#include "platform/core/Component.h"

/// Kept-alive reader of the platform's back key. It is ready at creation; the match and the
/// menu route the key through it.
class EscapeManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "EscapeManager";
    static EscapeManager* Instance() { return m_Instance; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    static EscapeManager* m_Instance;
};
