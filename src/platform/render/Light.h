#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine
{

enum class LightType
{
    /// The sun: shines along its object's +Z from infinitely far; the first enabled one lights
    /// the scene and casts the shadows.
    Directional,
    /// A lamp that fades to nothing at `range`; the nearest few to the camera light the frame.
    Point
};

/// A light source. The ambient light comes from the scene's sky (`Skybox`).
class Light : public Component
{
public:
    LightType type = LightType::Directional;
    /// A warm key light by default.
    Color color = Color::Rgb(0xFFE2B8);
    float intensity = 1;
    /// Metres, point lights only.
    float range = 10;
    bool shadows = true;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
