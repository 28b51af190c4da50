/*
 * Runs particle effects from the late frame step. Each step first ages, moves and removes the
 * particles that are out, then emits new ones for the time covered, so a newborn starts at age 0.
 * Emission counts from bursts and the steady rate pass through the quality budget before spawning,
 * while `Emit` spawns directly. All random draws come from one stream per system, so the order of
 * the draws decides how an effect looks.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/QualityPreset.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{

Color ParticleGradient::Evaluate(float t) const
{
    if (keys.empty())
        return Color::White();
    if (t <= keys.front().time)
        return keys.front().color;
    // Takes the first key at or after `t`, so keys must be in ascending time. Times past the last
    // key hold its colour.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
        {
            float span = keys[i].time - keys[i - 1].time;
            return Lerp(keys[i - 1].color, keys[i].color, span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
        }
    return keys.back().color;
}

float ParticleCurve::Evaluate(float t) const
{
    if (keys.empty())
        return 1;
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
        {
            float span = keys[i].time - keys[i - 1].time;
            // Keys (0, 1) and (1, 0) at `t` 0.25 give 0.75. Two keys at the same time have no span
            // to divide by, so the later value is taken.
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
        }
    return keys.back().value;
}

void ParticleSystem::OnEnable()
{
    RenderRegistry::Add(RenderRegistry::Get().particleSystems, this);
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().particleSystems, this);
    // Clearing as well means a system enabled again starts with no old particles.
    Stop(true);
}

void ParticleSystem::OnLateFrame()
{
    Simulate(Time::DeltaTime());
}

float ParticleSystem::Next()
{
    if (!m_Seeded)
    {
        // The low bit keeps the state from being zero, which xorshift can never leave.
        m_Rng = Random::NextBits() | 1u;
        m_Seeded = true;
    }
    // xorshift64*: the system's own stream, so effects leave the game's numbers alone.
    m_Rng ^= m_Rng >> 12;
    m_Rng ^= m_Rng << 25;
    m_Rng ^= m_Rng >> 27;
    // The top 24 bits of the product over 2^24 fit a float exactly, so the result is at least 0
    // and below 1.
    return static_cast<float>((m_Rng * 2685821657736338717ull) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play()
{
    // Draws the seed now rather than at the first particle, whose time depends on the rate and
    // bursts.
    if (!m_Seeded)
        Next();
    // Playing a system that already plays leaves its clock and carried fractions alone.
    if (!m_Playing)
    {
        m_Time = 0;
        m_RateCarry = 0;
        m_BudgetCarry = 0;
    }
    m_Playing = true;
}

void ParticleSystem::Stop(bool clear)
{
    m_Playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear()
{
    m_Particles.clear();
}

int ParticleSystem::Budgeted(float count)
{
    // The fraction left over carries to the next emission, so a quarter budget makes exactly
    // a quarter of the particles over time.
    float budget = QualityPreset::ForLevel(RenderSettings::QualityLevel()).particleBudget;
    m_BudgetCarry += count * budget;
    // With a budget of 0.25, four calls for 1 particle give 0, 0, 0, 1. The small slack keeps a
    // sum just under a whole number from losing a particle.
    int n = static_cast<int>(std::floor(m_BudgetCarry + 1e-4f));
    m_BudgetCarry -= static_cast<float>(n);
    return n;
}

void ParticleSystem::Emit(int count)
{
    glm::mat4 emitter = GetTransform().LocalToWorld();
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < maxParticles; ++i)
        Spawn(emitter);
}

void ParticleSystem::Spawn(const glm::mat4& emitter)
{
    Particle p;
    glm::vec3 position(0), direction(0, 0, 1);
    switch (shape)
    {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere:
    {
        // An even height and an even turn about Y spread directions evenly over the sphere, with
        // no crowding at the poles.
        float z = Next() * 2 - 1, a = Next() * 6.2831853f;
        float s = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {s * std::cos(a), z, s * std::sin(a)};
        if (shape == ParticleShape::Hemisphere)
            direction.y = std::abs(direction.y);
        // Volume grows with the cube of the distance, so the cube root fills the ball evenly
        // instead of bunching at the centre.
        position = direction * (radius * std::cbrt(Next()));
        break;
    }
    case ParticleShape::Cone:
    {
        // The square root does the same for the disc's area.
        float a = Next() * 6.2831853f, r = radius * std::sqrt(Next());
        position = {r * std::cos(a), r * std::sin(a), 0};
        float spread = glm::radians(std::clamp(angle, 0.0f, 90.0f)) * std::sqrt(Next());
        float b = Next() * 6.2831853f;
        direction = {std::sin(spread) * std::cos(b), std::sin(spread) * std::sin(b), std::cos(spread)};
        break;
    }
    }
    p.velocity = direction * Pick(startSpeed);
    p.position = position;
    // World particles take the emitter's pose once, at birth; the matrix's scale also stretches
    // their speed. Local ones stay in the emitter's space.
    if (simulationSpace == ParticleSpace::World)
    {
        p.position = glm::vec3(emitter * glm::vec4(position, 1));
        p.velocity = glm::mat3(emitter) * p.velocity;
    }
    // Never zero, so age over lifetime can be divided.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    p.size = Pick(startSize);
    p.rotation = glm::radians(Pick(startRotation));
    p.angularVelocity = glm::radians(Pick(angularVelocity));
    p.color = Lerp(startColorA, startColorB, Next());
    m_Particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0)
        return;
    // Age and move what is out.
    glm::vec3 gravity(0, -9.81f * gravityModifier, 0);
    // Local velocities are in the emitter's axes, so world down is turned into them; otherwise a
    // tilted emitter would make particles fall sideways.
    if (simulationSpace == ParticleSpace::Local)
        gravity = glm::inverse(glm::mat3(GetTransform().LocalToWorld())) * gravity;
    // A drag of 0.5 over 0.1 seconds keeps 0.95 of the speed. The floor at 0 stops a long step
    // from reversing it.
    float keep = std::max(0.0f, 1 - drag * seconds);
    for (auto& p : m_Particles)
    {
        p.age += seconds;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!m_Playing)
        return;
    glm::mat4 emitter = GetTransform().LocalToWorld();
    float cycle = std::max(duration, 1e-3f);
    // `start` and `end` count from when play began, not from the current cycle.
    float start = m_Time, end = m_Time + seconds;
    auto emit = [&](int n)
    {
        for (int i = 0; i < n && static_cast<int>(m_Particles.size()) < maxParticles; ++i)
            Spawn(emitter);
    };
    // Emission over [start, end), cycle by cycle.
    while (start < end)
    {
        // Which cycle `start` is in, with a little slack so that time summed from frames
        // lands a cycle's end where it belongs.
        float index = std::floor(start / cycle + 1e-5f);
        // A one second effect stepped from 0.9 to 1.2 emits for 0.9 to 1, then leaves here.
        if (!looping && index >= 1)
            break;
        float base = index * cycle;
        float cycleEnd = std::min(end, base + cycle);
        for (const auto& b : bursts)
        {
            float at = base + b.time;
            // Both ends shift by the same slack, so a burst on the border of two steps fires in
            // just one of them.
            if (at >= start - 1e-5f * cycle && at < cycleEnd - 1e-5f * cycle)
            {
                // The extra 1 makes the maximum reachable: 3 to 5 scales the draw by 3, adding 0,
                // 1 or 2. The `min` below guards against rounding up past it.
                int count =
                    b.minCount + static_cast<int>(Next() * static_cast<float>(b.maxCount - b.minCount + 1));
                emit(Budgeted(static_cast<float>(std::min(count, b.maxCount))));
            }
        }
        // At 10 a second and 60 steps a second each adds about 0.167, so a particle comes every
        // sixth step.
        m_RateCarry += rateOverTime * std::max(cycleEnd - start, 0.0f);
        int n = static_cast<int>(std::floor(m_RateCarry + 1e-4f));
        m_RateCarry -= static_cast<float>(n);
        emit(Budgeted(static_cast<float>(n)));
        // Without progress, when rounding puts the cycle's end at or before `start`, the loop
        // would never finish.
        if (cycleEnd <= start)
            break;
        start = cycleEnd;
    }
    m_Time = end;
    // Only emission ends here; particles already out go on ageing in later steps.
    if (!looping && m_Time >= cycle)
        m_Playing = false;
    else if (looping && m_Time >= cycle * 1000)
        m_Time = std::fmod(m_Time, cycle); // keeps precision over a long match
}

} // namespace engine
