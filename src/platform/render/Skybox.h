#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine
{

/// The scene's sky and ambient light: a gradient from the horizon to the zenith, a ground
/// colour below the horizon and a glow around the sun. Fog fades distant things into the sky
/// colour behind them, so the far world melts into the horizon. The first enabled one in the
/// scene is used; with none, a neutral grey sky.
class Skybox : public Component
{
public:
    Color zenith = Color::Rgb(0x3B6FB6);
    Color horizon = Color::Rgb(0xB9D3E6);
    Color ground = Color::Rgb(0x6E6A64);
    /// Exponent of the horizon-to-zenith blend: above 1 keeps the horizon colour higher.
    float gradientPower = 0.6f;
    /// Glow around the sun, added to the sky and the fog towards the sun.
    Color sunGlow = Color::Rgb(0xFFD9A0);
    float sunGlowStrength = 0.45f;
    /// Angular radius of the sun disc in degrees; 0 draws none.
    float sunSize = 1.6f;
    /// Ambient light from above and from below (cool against the warm sun, as a rule).
    Color ambientSky = Color::Rgb(0x8DA4C4);
    Color ambientGround = Color::Rgb(0x5A5550);
    float ambientIntensity = 1;
    /// Height fog: the fog is at its full density up to `fogBase` and thins by `fogFalloff`
    /// per metre above it (e-folds), so that views from high up stay clear while the ground
    /// keeps its haze. A falloff of 0 keeps the fog even at every height.
    float fogBase = 0;
    float fogFalloff = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
