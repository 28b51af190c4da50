#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine::ui
{
class Toggle;
}

/// Colours its toggle while it is on: the normal and hover colours take `toggleColor`, and go
/// back to white when it turns off.
class ToggleColor : public engine::Component
{
public:
    engine::ui::Toggle* toggle = nullptr;
    engine::Color toggleColor = engine::Color::White();

    void OnStart() override;

private:
    void Apply(bool on);
};
