#pragma once

#include "platform/core/Component.h"

/// The loading scene's script: waits 1 s, loads the target with activation held back, waits
/// 3 s more once it is ready, and lets it in. So every change through it lasts at least 4 s of
/// game time.
class SceneLoader : public engine::Component
{
public:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine CoLoad();
};
