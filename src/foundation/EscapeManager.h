#pragma once

#include "platform/core/Component.h"

/// Kept-alive reader of the platform's back key (Escape; a phone's back button arrives as it).
/// It is ready at creation. Each frame the key went down it goes to the first that applies: an
/// open buy menu closes, a match's pause takes it, the menu's dialogs or screens take it, or
/// nothing happens.
class EscapeManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "EscapeManager";
    static EscapeManager* Instance() { return m_Instance; }

    static void HandleEscape();
    /// In the menu: an open dialog closes (all of them), else the screens take the key.
    static void HandleViewEscape();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static EscapeManager* m_Instance;
};
