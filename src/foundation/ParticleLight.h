#pragma once

#include "platform/core/Component.h"

namespace engine
{
class Light;
class ParticleSystem;
} // namespace engine

/// Lights its object's light while the object's particle effect plays a cycle, fading from
/// `intensity` to nothing over it: the brief glow of a muzzle flash. Dark otherwise.
class ParticleLight : public engine::Component
{
public:
    float intensity = 2;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::ParticleSystem* m_Particles = nullptr;
    engine::Light* m_Light = nullptr;
};
