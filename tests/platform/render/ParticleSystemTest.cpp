#include "platform/render/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace
{
/// A headless engine with one emitter: 50 particles a second and a burst of 20 at the start of
/// each 1 s cycle, living long enough to count.
struct Emitter
{
    Engine engine;
    ParticleSystem* system = nullptr;

    explicit Emitter(bool looping = true)
    {
        auto& object = engine.ActiveScene().CreateObject("Emitter");
        system = &object.AddComponent<ParticleSystem>();
        system->rateOverTime = 50;
        system->bursts = {{0, 20, 20}};
        system->startLifetime = {10, 10};
        system->looping = looping;
        system->simulationSpace = ParticleSpace::World;
    }
    void Seconds(float s)
    {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i)
            engine.Frame(1.0f / 60);
    }
    ~Emitter() { RenderSettings::Reset(); }
};
} // namespace

// Counts follow the rate, the bursts and the quality level's budget, with or without a
// renderer; one seed gives the same particles.
TEST(ParticleSystem, EmitsDeterministicCountsHeadless)
{
    struct Case
    {
        int quality;
        float seconds;
        int expected;
    };
    // Rate 50/s plus a burst of 20 at each cycle start (0 s, 1 s, ...), times the budget (all
    // at 4, three quarters at 2, a quarter at 0), rounded down.
    const Case cases[] = {{4, 0.5f, 45}, {4, 1.5f, 115}, {2, 0.9f, 48}, {0, 0.9f, 16}, {0, 1.5f, 28}};
    for (const auto& c : cases)
    {
        Random::Seed(7);
        RenderSettings::SetQualityLevel(c.quality);
        Emitter e;
        e.Seconds(c.seconds);
        EXPECT_EQ(e.system->ParticleCount(), c.expected)
            << "quality " << c.quality << ", " << c.seconds << " s";
    }

    // The same seed, the same particles.
    auto positions = [](std::uint64_t seed)
    {
        Random::Seed(seed);
        Emitter e;
        e.system->shape = ParticleShape::Sphere;
        e.system->startSpeed = {1, 3};
        e.Seconds(0.5f);
        std::vector<float> out;
        for (const auto& p : e.system->Particles())
            out.push_back(p.position.x + p.position.y * 3 + p.position.z * 7);
        return out;
    };
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));

    // Effects leave the game's random numbers alone: one draw seeds the emitter, no more.
    Random::Seed(9);
    Random::NextBits();
    std::uint64_t second = Random::NextBits();
    Random::Seed(9);
    {
        Emitter e;
        e.Seconds(1);
        EXPECT_EQ(Random::NextBits(), second);
    }
}

TEST(ParticleSystem, PlaysStopsClearsAndAgesParticles)
{
    Random::Seed(1);
    Emitter e(false);
    auto& s = *e.system;
    EXPECT_TRUE(s.IsPlaying()) << "plays when enabled";
    e.Seconds(0.5f);
    int out = s.ParticleCount();
    EXPECT_GT(out, 0);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsAlive()) << "what is out lives on";
    e.Seconds(0.5f);
    EXPECT_EQ(s.ParticleCount(), out) << "no more after a stop";
    s.Clear();
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsAlive());

    // A cycle that does not loop ends by itself after its duration.
    s.Play();
    e.Seconds(1.2f);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.ParticleCount(), 70);

    // Lifetimes end, gravity pulls down, colour and size follow their keys.
    s.Clear();
    s.startLifetime = {0.5f, 0.5f};
    s.startSpeed = {0, 0};
    s.gravityModifier = 1;
    s.bursts = {{0, 5, 5}};
    s.rateOverTime = 0;
    s.colorOverLifetime.keys = {{0, Color::White()}, {1, Color::Black()}};
    s.sizeOverLifetime.keys = {{0, 1}, {1, 3}};
    s.Play();
    e.Seconds(0.25f);
    ASSERT_EQ(s.ParticleCount(), 5);
    EXPECT_LT(s.Particles()[0].velocity.y, -2.0f);
    EXPECT_NEAR(s.colorOverLifetime.Evaluate(0.5f).r, 0.5f, 1e-4);
    EXPECT_NEAR(s.sizeOverLifetime.Evaluate(0.25f), 1.5f, 1e-4);
    e.Seconds(0.5f);
    EXPECT_EQ(s.ParticleCount(), 0);

    // Disabling the object stops and clears; enabling plays again.
    s.Emit(3);
    s.Owner().SetActive(false);
    EXPECT_EQ(s.ParticleCount(), 0);
    s.Owner().SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
}
