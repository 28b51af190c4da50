#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine
{

/// A value picked evenly between `min` and `max` for each particle.
struct ParticleRange
{
    float min = 1;
    float max = 1;
};

/// Colour keys over a particle's life (0 born .. 1 gone); empty is white.
struct ParticleGradient
{
    struct Key
    {
        float time;
        Color color;
    };
    std::vector<Key> keys;
    Color Evaluate(float t) const;
};

/// A piecewise linear curve over a particle's life; empty is 1.
struct ParticleCurve
{
    struct Key
    {
        float time;
        float value;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
};

struct ParticleBurst
{
    /// Seconds into each cycle.
    float time = 0;
    int minCount = 10;
    int maxCount = 10;
};

enum class ParticleShape
{
    /// From the emitter's position, in every direction.
    Sphere,
    /// From a disc of `radius` along +Z, spread within `angle` degrees of it.
    Cone,
    /// From the upper half of a sphere, upwards (+Y).
    Hemisphere
};

enum class ParticleSpace
{
    /// Particles move with the emitter (a muzzle flash on a moving gun).
    Local,
    /// Particles stay where they were born (smoke left behind, blood).
    World
};

enum class ParticleRenderMode
{
    /// Squares facing the camera.
    Billboard,
    /// Stretched along their motion (sparks, debris streaks).
    Stretched
};

struct Particle
{
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    Color color;
    float size = 1;
    float rotation = 0;
    float angularVelocity = 0;
    float age = 0;
    float lifetime = 1;
};

/// Emits, moves and ages particles: a steady rate and timed bursts, random start lifetimes,
/// speeds, sizes and colours, gravity and drag, colour and size over life. Simulated in the
/// late frame step from game time whether or not anything draws (headless runs make the same
/// particles), and drawn as blended billboards in the transparent pass. Each system draws its
/// numbers from its own generator, seeded from `Random` when it first plays, so a run repeats
/// and the game's own random numbers do not depend on effects. The quality level's particle
/// budget scales the counts emitted.
class ParticleSystem : public Component
{
public:
    // Main.
    /// Seconds of one cycle of emission.
    float duration = 1;
    bool looping = true;
    bool playOnEnable = true;
    ParticleRange startLifetime{1, 1};
    ParticleRange startSpeed{2, 2};
    ParticleRange startSize{0.2f, 0.2f};
    /// Degrees.
    ParticleRange startRotation{0, 0};
    /// Degrees per second.
    ParticleRange angularVelocity{0, 0};
    /// Each particle's colour is picked between these two.
    Color startColorA = Color::White();
    Color startColorB = Color::White();
    /// Multiples of 9.81 m/s² downwards.
    float gravityModifier = 0;
    /// Each second the velocity loses this fraction of itself.
    float drag = 0;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;

    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;
    float radius = 0.05f;

    // Over the lifetime.
    ParticleGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;

    // Drawing.
    BlendMode blend = BlendMode::Additive;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// Stretched: seconds of motion that one particle spans.
    float lengthScale = 0.05f;
    /// 0 a hard disc, 1 a soft puff.
    float softness = 0.6f;
    /// Breaks the disc up with the noise texture (smoke, dust).
    bool noisy = false;

    void Play();
    /// Stops emitting; the particles that are out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emitting (or waiting to).
    bool IsPlaying() const { return m_Playing; }
    /// Playing, or particles still out.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    /// Makes `count` particles now (scaled by nothing: for scripted effects).
    void Emit(int count);
    /// Advances the system by `seconds`.
    void Simulate(float seconds);

    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    /// Seconds into the current cycle.
    float Time() const { return m_Time; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    float Next();
    float Pick(const ParticleRange& r) { return r.min + (r.max - r.min) * Next(); }
    int Budgeted(float count);
    void Spawn(const glm::mat4& emitter);

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Seeded = false;
    std::uint64_t m_Rng = 0;
    float m_Time = 0;
    float m_RateCarry = 0;
    float m_BudgetCarry = 0;
};

} // namespace engine
