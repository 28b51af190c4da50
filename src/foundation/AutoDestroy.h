#pragma once

#include "platform/core/Component.h"

/// Destroys its object `time` seconds after its start. For objects that are not pooled.
class AutoDestroy : public engine::Component
{
public:
    float time = 3;
    void OnStart() override;
};
