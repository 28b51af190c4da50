#pragma once

#include "platform/core/Component.h"

/// Lives in the boot scene: keeps its first instance for the whole run and hands over to the
/// menu. When the kept instance goes on Android, it ends the process.
class ApplicationQuitFixer : public engine::Component
{
public:
    static ApplicationQuitFixer* instance;

    void OnCreate() override;
    void OnDestroy() override;
};
