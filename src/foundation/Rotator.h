#pragma once

#include "platform/core/Component.h"

/// Spins its object about its own vertical axis; stands still while the game is paused.
class Rotator : public engine::Component
{
public:
    /// Degrees per second.
    float speed = 100;

    void OnFrame() override;
};
