#include "scenes/art/MutantGaits.h"

#include "platform/animation/AnimationClip.h"
#include "scenes/art/ZombieCurves.h"
#include "scenes/art/ZombieLook.h"
#include "scenes/art/ZombieModel.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::AnimationClip;
using namespace zombie_curves;

// Poses are in the terms of ZombieAnimations.cpp: positive pitch swings a limb back and a trunk
// forward; a negative roll takes the left arm or leg outward, a positive one the right. In each
// cycle the left foot is planted in the first half (set down at phase 0, pushed off at 0.5)
// and the right foot in the second.

namespace
{
using ClipPtr = std::shared_ptr<AnimationClip>;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
/// The legs and the body's height are sampled densely and joined straight: the lift starts
/// steeply and the lower foot changes sharply, which eased keys would round off into the ground.
constexpr auto kDense = engine::Interpolation::Linear;

/// The legs of one stride. The thighs swing about the angle at which the front and the back
/// foot, with the knees at `knee`, reach equally low, leaned forward by `lean`: so the planted
/// foot stays the lower one until the other has come down in front of it. The knee bends in
/// the first part of the swing and is straight again before the foot comes down, for a bent
/// knee under a forward thigh would bring the foot lower, not higher.
struct Legs
{
    float height = 1; ///< the look's
    float swing = 20; ///< thigh amplitude either way
    float knee = 4;   ///< shin bend held through the stride
    float lift = 30;  ///< further shin bend at the top of the swing
    float snap = 1;   ///< power of the lift: above 1 a quick, high step, below 1 a long one
    float speed = MutantGaits::kWalkSpeed;
    float lean = -6;
    /// Where in the knee's bend it is highest: early for a run's kick, midway for a walk,
    /// which keeps the shin from swinging up behind.
    float top = 0.5f;

    /// The same legs at another ground speed: the stride lengthens with the square root of
    /// the speed and the cadence quickens with the rest, as a body's does.
    Legs Paced(float pace, float base) const
    {
        Legs paced = *this;
        paced.swing = swing * std::sqrt(pace / base);
        paced.speed = pace;
        return paced;
    }

    float Upper() const { return ZombieModel::kThigh * height; }
    float Lower() const
    {
        return (ZombieModel::kHips + ZombieModel::kHip - ZombieModel::kThigh) * height - 0.08f;
    }
    float Bias() const
    {
        const float k = glm::radians(knee);
        return glm::degrees(std::atan2(-Lower() * std::sin(k), Upper() + Lower() * std::cos(k))) + lean;
    }
    float Thigh(float p, bool left) const { return Bias() + (left ? -swing : swing) * std::cos(kTau * p); }
    float Shin(float p, bool left) const
    {
        // Through the swing (the second half of the foot's own cycle), straight again at 70 %.
        const float q = std::fmod(p + (left ? 0.5f : 0.0f), 1.0f);
        if (q >= 0.5f)
            return knee;
        const float x = std::min(1.0f, 2 * q / 0.7f);
        const float u = x < top ? 0.5f * x / top : 0.5f + 0.5f * (x - top) / (1 - top);
        return knee + lift * std::pow(std::max(0.0f, std::sin(std::numbers::pi_v<float> * u)), snap);
    }
    /// The ankle against the hip joint, in the walking plane (forward, up), for these angles.
    glm::vec2 AnkleAt(float thigh, float shin) const
    {
        const float a = glm::radians(thigh), b = glm::radians(thigh + shin);
        return {-(Upper() * std::sin(a) + Lower() * std::sin(b)),
                -(Upper() * std::cos(a) + Lower() * std::cos(b))};
    }
    glm::vec2 Ankle(float p, bool left) const { return AnkleAt(Thigh(p, left), Shin(p, left)); }
    bool LeftLower(float p) const { return Ankle(p, true).y < Ankle(p, false).y; }
    /// Seconds a stride pair: as long as the lower foot takes to sweep back, over the cycle,
    /// as far as the ground moves at the gait's speed.
    float Length() const
    {
        const int steps = 240;
        float swept = 0;
        for (int i = 0; i < steps; ++i)
        {
            const float p = static_cast<float>(i) / steps, next = static_cast<float>(i + 1) / steps;
            const bool left = LeftLower(p);
            swept += Ankle(p, left).x - Ankle(next, left).x;
        }
        return swept / speed;
    }
    /// How far the body comes down for the lower foot to touch the ground.
    float Drop(float p) const
    {
        const float rest = AnkleAt(0, 3).y; // the rest pose stands on the ground
        return rest - std::min(Ankle(p, true).y, Ankle(p, false).y);
    }
};

/// A gait clip with its legs and the body's height written, "Groan" a fifth of the way in;
/// `bob` adds to the body's height on top of what keeps the foot down.
ClipPtr Stride(const char* name, const Legs& legs, const std::function<float(float)>& bob = nullptr)
{
    auto c = std::make_shared<AnimationClip>(name, legs.Length(), true);
    for (bool left : {true, false})
    {
        Cycle(
            *c, left ? "LeftLeg" : "RightLeg", "x", 64, [&](float p) { return legs.Thigh(p, left); }, kDense);
        Cycle(
            *c, left ? "LeftShin" : "RightShin", "x", 64, [&](float p) { return legs.Shin(p, left); },
            kDense);
    }
    Cycle(
        *c, "Body", "py", 64, [&](float p) { return legs.Drop(p) + (bob ? bob(p) : 0.0f); }, kDense);
    c->AddEvent(0.2f * c->Length(), "Groan");
    return c;
}

/// A value held between quick changes: `keys` are (phase, value) that it snaps to over `snap`
/// of the phase; the last one is held across the loop into the first.
float Held(float p, std::initializer_list<std::pair<float, float>> keys, float snap)
{
    const std::vector<std::pair<float, float>> k(keys);
    float value = k.back().second;
    for (std::size_t i = 0; i < k.size(); ++i)
    {
        const float from = i == 0 ? k.back().second : k[i - 1].second;
        const float t = std::clamp((p - k[i].first) / snap, 0.0f, 1.0f);
        if (p >= k[i].first)
            value = from + (k[i].second - from) * t * t * (3 - 2 * t);
    }
    return value;
}

float Cos(float p)
{
    return std::cos(kTau * p);
}

/// 1 just after either foot comes down (phases 0 and 0.5), fading within a tenth of the cycle.
float Landing(float p)
{
    const float since = std::fmod(2 * p, 1.0f);
    return std::exp(-std::pow((since - 0.07f) / 0.06f, 2.0f)) +
           std::exp(-std::pow((since - 1.07f) / 0.06f, 2.0f));
}

/// The body's rise as the feet change over in a run: `height` off the ground then.
std::function<float(float)> Flight(float height)
{
    return [height](float p) { return height * std::pow(std::abs(Cos(p)), 3.0f); };
}

/// The arms swung against the legs: the left one back while the left foot is forward.
void ArmSwing(AnimationClip& c, float bias, float swing)
{
    Cycle(c, "LeftArm", "x", 8, [=](float p) { return bias + swing * Cos(p); });
    Cycle(c, "RightArm", "x", 8, [=](float p) { return bias - swing * Cos(p); });
}

void Hold(AnimationClip& c, const char* joint, const char* channel, float value)
{
    Cycle(c, joint, channel, 2, [=](float) { return value; });
}

// --- Brute -------------------------------------------------------------------------------

ClipPtr BruteWalk(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Brute").height;
    // A stomp: long slow strides with the knee hauled high, and the whole bulk jolting
    // forward as each foot lands, the shoulders rolling over it.
    const Legs legs = Legs{.height = h, .swing = 28, .knee = 8, .lift = 44, .snap = 0.8f}.Paced(
        pace, MutantGaits::kWalkSpeed);
    auto c = Stride(name, legs);
    Cycle(*c, "Body", "px", 8, [](float p) { return -0.07f * Wave(p); }); // over the planted foot
    Cycle(*c, "Spine", "z", 8, [](float p) { return 10 * Wave(p, -0.05f); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 13 * Cos(p); });
    Cycle(*c, "Spine", "x", 32, [](float p) { return 6 + 9 * Landing(p); });
    Cycle(*c, "Head", "x", 32, [](float p) { return -12 - 8 * Landing(p); });
    Cycle(*c, "Head", "z", 8, [](float p) { return -5 * Wave(p, -0.1f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 16 + 6 * Wave(2 * p); });
    ArmSwing(*c, 4, 20);
    Cycle(*c, "LeftArm", "z", 8, [](float p) { return -20 + 4 * Wave(p); });
    Cycle(*c, "RightArm", "z", 8, [](float p) { return 20 + 4 * Wave(p); });
    Cycle(*c, "LeftForearm", "x", 8, [](float p) { return -22 - 8 * Cos(p); });
    Cycle(*c, "RightForearm", "x", 8, [](float p) { return -22 + 8 * Cos(p); });
    return c;
}

ClipPtr BruteRun(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Brute").height;
    // A lumbering charge: long heavy strides, the trunk thrown forward and rolling, fists pumping.
    const Legs legs = Legs{.height = h,
                           .swing = 36,
                           .knee = 14,
                           .lift = 80,
                           .snap = 0.8f,
                           .speed = MutantGaits::kRunSpeed,
                           .top = 0.35f}
                          .Paced(pace, MutantGaits::kRunSpeed);
    auto c = Stride(name, legs, Flight(0.03f));
    Cycle(*c, "Body", "px", 8, [](float p) { return -0.06f * Wave(p); });
    Cycle(*c, "Spine", "x", 8, [](float p) { return 22 + 4 * Wave(2 * p); });
    Cycle(*c, "Spine", "z", 8, [](float p) { return 9 * Wave(p); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 16 * Cos(p); });
    Cycle(*c, "Head", "x", 8, [](float p) { return -20 + 4 * Wave(2 * p, 0.2f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 30 + 6 * Wave(2 * p); });
    ArmSwing(*c, -6, 38);
    Hold(*c, "LeftArm", "z", -22);
    Hold(*c, "RightArm", "z", 22);
    Cycle(*c, "LeftForearm", "x", 8, [](float p) { return -55 - 15 * Cos(p); });
    Cycle(*c, "RightForearm", "x", 8, [](float p) { return -55 + 15 * Cos(p); });
    return c;
}

ClipPtr BruteReach()
{
    // Not the grasping reach of the others: the great arms hang forward and wide, swaying.
    auto c = std::make_shared<AnimationClip>("Reach", 2.8f, true);
    Cycle(*c, "LeftArm", "x", 6, [](float p) { return -34 + 5 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [](float p) { return -28 + 5 * Wave(p, 0.4f); });
    Cycle(*c, "LeftArm", "z", 4, [](float p) { return -16 + 3 * Wave(p, 0.2f); });
    Cycle(*c, "RightArm", "z", 4, [](float p) { return 16 + 3 * Wave(p, 0.7f); });
    Cycle(*c, "LeftForearm", "x", 6, [](float p) { return -30 + 6 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [](float p) { return -34 + 6 * Wave(p, 0.5f); });
    return c;
}

// --- Bomber ------------------------------------------------------------------------------

ClipPtr BomberWalk(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Bomber").height;
    // A waddle: short splayed steps, the whole body rocking over each planted foot, leaning
    // back behind the belly, the arms held out from it.
    const Legs legs = Legs{.height = h, .swing = 21, .knee = 8, .lift = 40, .snap = 0.8f}.Paced(
        pace, MutantGaits::kWalkSpeed);
    auto c = Stride(name, legs);
    Cycle(*c, "Body", "z", 8, [](float p) { return 8 * Wave(p); });
    Cycle(*c, "Body", "px", 8, [](float p) { return -0.08f * Wave(p); });
    Cycle(*c, "Body", "y", 8, [](float p) { return 9 * Cos(p); }); // the hips swing round
    Hold(*c, "LeftLeg", "z", -9);
    Hold(*c, "RightLeg", "z", 9);
    Hold(*c, "LeftLeg", "y", -12); // toes out
    Hold(*c, "RightLeg", "y", 12);
    Cycle(*c, "Spine", "x", 8, [](float p) { return -12 + 2 * Wave(2 * p, 0.15f); });
    Cycle(*c, "Spine", "z", 8, [](float p) { return -5 * Wave(p, 0.08f); }); // the belly lags
    Cycle(*c, "Head", "x", 8, [](float p) { return 14 + 4 * Wave(2 * p, 0.3f); });
    Cycle(*c, "Head", "z", 8, [](float p) { return -6 * Wave(p, 0.15f); });
    Cycle(*c, "Jaw", "x", 16, [](float p) { return 22 + 9 * Wave(4 * p); }); // gulping
    ArmSwing(*c, 0, 8);
    Cycle(*c, "LeftArm", "z", 8, [](float p) { return -42 + 6 * Wave(p, 0.1f); });
    Cycle(*c, "RightArm", "z", 8, [](float p) { return 42 + 6 * Wave(p, 0.1f); });
    Hold(*c, "LeftForearm", "x", -30);
    Hold(*c, "RightForearm", "x", -30);
    return c;
}

ClipPtr BomberRun(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Bomber").height;
    // A waddling trot: quicker, the rocking wider, the arms flapping for balance.
    const Legs legs = Legs{.height = h,
                           .swing = 32,
                           .knee = 12,
                           .lift = 70,
                           .snap = 0.7f,
                           .speed = MutantGaits::kRunSpeed,
                           .top = 0.35f}
                          .Paced(pace, MutantGaits::kRunSpeed);
    auto c = Stride(name, legs, Flight(0.02f));
    Cycle(*c, "Body", "z", 8, [](float p) { return 10 * Wave(p); });
    Cycle(*c, "Body", "px", 8, [](float p) { return -0.07f * Wave(p); });
    Hold(*c, "LeftLeg", "z", -8);
    Hold(*c, "RightLeg", "z", 8);
    Cycle(*c, "Spine", "x", 8, [](float p) { return -4 + 3 * Wave(2 * p); });
    Cycle(*c, "Spine", "z", 8, [](float p) { return -6 * Wave(p, 0.08f); });
    Cycle(*c, "Head", "x", 8, [](float p) { return 6 + 5 * Wave(2 * p, 0.3f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 30 + 8 * Wave(2 * p); });
    ArmSwing(*c, -8, 12);
    Cycle(*c, "LeftArm", "z", 8, [](float p) { return -50 + 12 * Wave(2 * p); });
    Cycle(*c, "RightArm", "z", 8, [](float p) { return 50 - 12 * Wave(2 * p); });
    Hold(*c, "LeftForearm", "x", -36);
    Hold(*c, "RightForearm", "x", -36);
    return c;
}

ClipPtr BomberReach()
{
    // Arms raised only a little forward: the belly is in the way.
    auto c = std::make_shared<AnimationClip>("Reach", 2.2f, true);
    Cycle(*c, "LeftArm", "x", 6, [](float p) { return -36 + 5 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [](float p) { return -30 + 5 * Wave(p, 0.4f); });
    Cycle(*c, "LeftForearm", "x", 6, [](float p) { return -22 + 8 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [](float p) { return -26 + 8 * Wave(p, 0.5f); });
    return c;
}

// --- Hunter ------------------------------------------------------------------------------

ClipPtr HunterWalk(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Hunter").height;
    // A prowl: low on bent knees, gliding, the head and shoulders snapping from side to side
    // as if at every sound.
    const Legs legs = Legs{.height = h, .swing = 26, .knee = 26, .lift = 40, .snap = 0.8f}.Paced(
        pace, MutantGaits::kWalkSpeed);
    auto c = Stride(name, legs);
    Cycle(*c, "Head", "y", 48,
          [](float p) {
              return Held(p, {{0.16f, 26}, {0.38f, -4}, {0.6f, -24}, {0.8f, 8}, {0.92f, 0}}, 0.035f);
          });
    Cycle(*c, "Head", "z", 48,
          [](float p) {
              return Held(p, {{0.16f, -14}, {0.38f, 4}, {0.6f, 16}, {0.8f, 0}}, 0.03f);
          });
    Cycle(*c, "Head", "x", 8, [](float p) { return -30 + 3 * Wave(2 * p); });
    Cycle(*c, "Spine", "y", 48,
          [](float p) {
              return 6 * Cos(p) + Held(p, {{0.17f, 8}, {0.39f, 0}, {0.61f, -8}, {0.81f, 0}}, 0.05f);
          });
    Cycle(*c, "Spine", "z", 8, [](float p) { return 5 * Wave(p); });
    Cycle(*c, "Spine", "x", 8, [](float p) { return 4 + 2 * Wave(2 * p); });
    Cycle(*c, "Jaw", "x", 48,
          [](float p) {
              return 16 + Held(p, {{0.16f, 18}, {0.3f, 4}, {0.6f, 20}, {0.72f, 4}}, 0.03f);
          });
    ArmSwing(*c, -12, 10);
    Hold(*c, "LeftForearm", "x", -42);
    Hold(*c, "RightForearm", "x", -42);
    return c;
}

ClipPtr HunterRun(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Hunter").height;
    // A lope, low and bounding: one great spring a stride pair, the back flexing with it and
    // the clawed arms raking forward and back.
    const Legs legs = Legs{.height = h,
                           .swing = 44,
                           .knee = 28,
                           .lift = 90,
                           .snap = 0.8f,
                           .speed = MutantGaits::kSprintSpeed,
                           .top = 0.35f}
                          .Paced(pace, MutantGaits::kSprintSpeed);
    // The spring comes once a stride pair, off the right foot.
    auto c = Stride(name, legs, [](float p) { return 0.05f * std::pow(std::max(0.0f, Cos(p)), 3.0f); });
    Cycle(*c, "Spine", "x", 8, [](float p) { return 22 + 9 * Wave(p, 0.35f); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 10 * Cos(p); });
    Cycle(*c, "Head", "x", 8, [](float p) { return -40 - 8 * Wave(p, 0.35f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 40 + 6 * Wave(2 * p); });
    ArmSwing(*c, -34, 46);
    Hold(*c, "LeftArm", "z", -14);
    Hold(*c, "RightArm", "z", 14);
    Cycle(*c, "LeftForearm", "x", 8, [](float p) { return -40 - 20 * Cos(p); });
    Cycle(*c, "RightForearm", "x", 8, [](float p) { return -40 + 20 * Cos(p); });
    return c;
}

ClipPtr HunterReach()
{
    // Claws forward and low, twitching.
    auto c = std::make_shared<AnimationClip>("Reach", 1.6f, true);
    Cycle(*c, "LeftArm", "x", 32,
          [](float p) {
              return -48 + Held(p, {{0.1f, -10}, {0.25f, 0}, {0.55f, 6}, {0.7f, 0}}, 0.04f);
          });
    Cycle(*c, "RightArm", "x", 32,
          [](float p) {
              return -56 + Held(p, {{0.3f, 8}, {0.45f, 0}, {0.8f, -12}, {0.92f, 0}}, 0.04f);
          });
    Hold(*c, "LeftArm", "z", 4);
    Hold(*c, "RightArm", "z", -4);
    Cycle(*c, "LeftForearm", "x", 6, [](float p) { return -34 + 6 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [](float p) { return -28 + 6 * Wave(p, 0.5f); });
    return c;
}

// --- SWAT --------------------------------------------------------------------------------

ClipPtr SwatWalk(const char* name, float pace)
{
    const float h = ZombieLooks::Named("SWAT").height;
    // A march: upright, knees nearly straight, each foot swung through and set down on the
    // beat; the armoured trunk hardly turns and the arms hang low.
    const Legs legs = Legs{.height = h, .swing = 28, .knee = 3, .lift = 42, .snap = 0.8f}.Paced(
        pace, MutantGaits::kWalkSpeed);
    auto c = Stride(name, legs);
    Cycle(*c, "Spine", "x", 32, [](float p) { return -5 + 2 * Landing(p); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 4 * Cos(p); });
    Cycle(*c, "Body", "px", 8, [](float p) { return -0.015f * Wave(p); });
    Cycle(*c, "Head", "x", 8, [](float p) { return -3 + 2 * Wave(2 * p, 0.25f); });
    Cycle(*c, "Head", "y", 8, [](float p) { return -3 * Cos(p); }); // eyes kept ahead
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 10 + 3 * Wave(p); });
    ArmSwing(*c, 6, 9);
    Hold(*c, "LeftArm", "z", -13);
    Hold(*c, "RightArm", "z", 13);
    Hold(*c, "LeftForearm", "x", -10);
    Hold(*c, "RightForearm", "x", -10);
    return c;
}

ClipPtr SwatRun(const char* name, float pace)
{
    const float h = ZombieLooks::Named("SWAT").height;
    // A heavy jog in full kit: upright still, the elbows bent and swinging short.
    const Legs legs = Legs{.height = h,
                           .swing = 38,
                           .knee = 10,
                           .lift = 84,
                           .snap = 0.8f,
                           .speed = MutantGaits::kRunSpeed,
                           .top = 0.35f}
                          .Paced(pace, MutantGaits::kRunSpeed);
    auto c = Stride(name, legs, Flight(0.025f));
    Cycle(*c, "Spine", "x", 8, [](float p) { return 6 + 2 * Wave(2 * p); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 6 * Cos(p); });
    Cycle(*c, "Head", "x", 8, [](float p) { return -8 + 3 * Wave(2 * p, 0.2f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 16 + 4 * Wave(2 * p); });
    ArmSwing(*c, 0, 24);
    Hold(*c, "LeftArm", "z", -14);
    Hold(*c, "RightArm", "z", 14);
    Hold(*c, "LeftForearm", "x", -62);
    Hold(*c, "RightForearm", "x", -62);
    return c;
}

ClipPtr SwatReach()
{
    // The arms barely rise: low and heavy with the armour, forward from the elbow.
    auto c = std::make_shared<AnimationClip>("Reach", 3.0f, true);
    Cycle(*c, "LeftArm", "x", 6, [](float p) { return -26 + 3 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [](float p) { return -20 + 3 * Wave(p, 0.4f); });
    Cycle(*c, "LeftForearm", "x", 6, [](float p) { return -30 + 4 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [](float p) { return -24 + 4 * Wave(p, 0.5f); });
    return c;
}

// --- Commando ----------------------------------------------------------------------------

ClipPtr CommandoWalk(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Commando").height;
    // A crouched advance: knees bent, the trunk forward and hunched over the hands, the head
    // up and sweeping from side to side, the steps rolled heel to toe so the body glides.
    const Legs legs = Legs{.height = h, .swing = 26, .knee = 30, .lift = 40, .snap = 0.8f}.Paced(
        pace, MutantGaits::kWalkSpeed);
    auto c = Stride(name, legs);
    Cycle(*c, "Spine", "x", 8, [](float p) { return 24 + 1.5f * Wave(2 * p); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 4 * Cos(p); });
    Cycle(*c, "Spine", "z", 8, [](float p) { return 2 * Wave(p); });
    Cycle(*c, "Head", "x", 8, [](float p) { return -30 + 2 * Wave(2 * p); });
    Cycle(*c, "Head", "y", 8, [](float p) { return 22 * Wave(p, 0.1f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 12 + 4 * Wave(2 * p); });
    ArmSwing(*c, -14, 4);
    Hold(*c, "LeftArm", "z", 6); // elbows in
    Hold(*c, "RightArm", "z", -6);
    Hold(*c, "LeftForearm", "x", -58);
    Hold(*c, "RightForearm", "x", -66);
    return c;
}

ClipPtr CommandoRun(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Commando").height;
    // A low sprint from cover to cover: the trunk down, the arms pumping tight.
    const Legs legs = Legs{.height = h,
                           .swing = 40,
                           .knee = 30,
                           .lift = 86,
                           .snap = 0.8f,
                           .speed = MutantGaits::kRunSpeed,
                           .top = 0.35f}
                          .Paced(pace, MutantGaits::kRunSpeed);
    auto c = Stride(name, legs, Flight(0.015f));
    Cycle(*c, "Spine", "x", 8, [](float p) { return 32 + 3 * Wave(2 * p); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return -10 * Cos(p); });
    Cycle(*c, "Head", "x", 8, [](float p) { return -36 + 3 * Wave(2 * p, 0.2f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 24 + 6 * Wave(2 * p); });
    ArmSwing(*c, -10, 34);
    Hold(*c, "LeftArm", "z", 4);
    Hold(*c, "RightArm", "z", -4);
    Cycle(*c, "LeftForearm", "x", 8, [](float p) { return -78 - 10 * Cos(p); });
    Cycle(*c, "RightForearm", "x", 8, [](float p) { return -78 + 10 * Cos(p); });
    return c;
}

ClipPtr CommandoReach()
{
    // Hands held up before the chest as if still gripping a rifle, the left one forward.
    auto c = std::make_shared<AnimationClip>("Reach", 2.6f, true);
    Cycle(*c, "LeftArm", "x", 6, [](float p) { return -58 + 3 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [](float p) { return -34 + 3 * Wave(p, 0.4f); });
    Hold(*c, "LeftArm", "z", 8);
    Hold(*c, "RightArm", "z", -2);
    Cycle(*c, "LeftForearm", "x", 6, [](float p) { return -40 + 4 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [](float p) { return -74 + 4 * Wave(p, 0.5f); });
    return c;
}
} // namespace

std::optional<ZombieGait> MutantGaits::Of(std::string_view name)
{
    using Clip = ClipPtr (*)(const char*, float);
    auto gait = [](Clip walk, Clip run, ClipPtr reach, ClipPtr runReach)
    {
        return ZombieGait{
            {{walk("Walk", kWalkSpeed), kWalkSpeed}, {walk("Walk fast", kFastWalkSpeed), kFastWalkSpeed}},
            {{run("Run", kRunSpeed), kRunSpeed}, {run("Run fast", kFastRunSpeed), kFastRunSpeed}},
            std::move(reach),
            std::move(runReach)};
    };
    // While running, the arms come down from the reach and swing with the stride; the hunter
    // keeps its claws further forward, the commando its hands up as if at a rifle.
    if (name == "Brute")
        return gait(BruteWalk, BruteRun, BruteReach(), RunReach(-16, -12, -10, 10));
    if (name == "Bomber")
        return gait(BomberWalk, BomberRun, BomberReach(), RunReach(-14, -10, -8, 0));
    if (name == "Hunter")
        return gait(HunterWalk, HunterRun, HunterReach(), RunReach(-20, -26, -12, 2));
    if (name == "SWAT")
        return gait(SwatWalk, SwatRun, SwatReach(), RunReach(-8, -6, -8, 0));
    if (name == "Commando")
        return gait(CommandoWalk, CommandoRun, CommandoReach(), RunReach(-22, -14, -10, -2));
    return std::nullopt;
}

std::vector<ZombieGait::Pace> MutantGaits::Charge()
{
    return {{Charge("Charge", kSprintSpeed), kSprintSpeed},
            {Charge("Charge fast", kFastRunSpeed + 1), kFastRunSpeed + 1}};
}

std::shared_ptr<AnimationClip> MutantGaits::Charge(const char* name, float pace)
{
    const float h = ZombieLooks::Named("Brute").height;
    // Head down, shoulders first, arms swung low and back.
    const Legs legs = Legs{.height = h,
                           .swing = 42,
                           .knee = 18,
                           .lift = 84,
                           .snap = 0.8f,
                           .speed = MutantGaits::kSprintSpeed,
                           .top = 0.35f}
                          .Paced(pace, MutantGaits::kSprintSpeed);
    auto c = Stride(name, legs, Flight(0.03f));
    Cycle(*c, "Spine", "x", 4, [](float p) { return 38 + 4 * Wave(p * 2); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return -14 * Wave(p, 0.25f); });
    Cycle(*c, "Head", "x", 4, [](float p) { return -22 + 4 * Wave(p * 2); });
    Cycle(*c, "Jaw", "x", 4, [](float p) { return 36 + 6 * Wave(p * 2); });
    Cycle(*c, "LeftArm", "x", 8, [](float p) { return 60 + 30 * Wave(p, 0.25f); });
    Cycle(*c, "RightArm", "x", 8, [](float p) { return 60 - 30 * Wave(p, 0.25f); });
    Hold(*c, "LeftForearm", "x", -40);
    Hold(*c, "RightForearm", "x", -40);
    return c;
}

std::vector<ZombieGait::Pace> MutantGaits::PlainRun()
{
    auto run = [](const char* name, float pace)
    {
        // Long strides for a body that has forgotten how to run: the thighs swing far either
        // way, the trailing shin kicks up high behind, and the body springs off each foot.
        const Legs legs = Legs{.height = 1,
                               .swing = 48,
                               .knee = 14,
                               .lift = 100,
                               .snap = 0.8f,
                               .speed = kRunSpeed,
                               .top = 0.35f}
                              .Paced(pace, kRunSpeed);
        auto c = Stride(name, legs, Flight(0.045f));
        // The trunk thrown forward and wrung against the legs, the head held up to see; one
        // arm flails wider than the other, the jaw hangs open.
        Cycle(*c, "Body", "px", 8, [](float p) { return -0.03f * Wave(p); });
        Cycle(*c, "Spine", "x", 8, [](float p) { return 22 + 5 * Wave(2 * p, 0.1f); });
        Cycle(*c, "Spine", "y", 8, [](float p) { return -15 * Cos(p); });
        Cycle(*c, "Spine", "z", 8, [](float p) { return 5 * Wave(p); });
        Cycle(*c, "Head", "x", 8, [](float p) { return -16 + 6 * Wave(2 * p, 0.25f); });
        Cycle(*c, "Head", "z", 8, [](float p) { return -7 * Wave(p, 0.15f); });
        Cycle(*c, "Head", "y", 8, [](float p) { return 8 * Cos(p); }); // kept on the target
        Cycle(*c, "Jaw", "x", 8, [](float p) { return 30 + 8 * Wave(2 * p); });
        ArmSwing(*c, -6, 46);
        Cycle(*c, "LeftArm", "z", 8, [](float p) { return -10 + 4 * Wave(2 * p); });
        Cycle(*c, "RightArm", "z", 8, [](float p) { return 16 + 8 * Wave(2 * p, 0.2f); });
        Cycle(*c, "LeftForearm", "x", 8, [](float p) { return -50 + 22 * Cos(p); });
        Cycle(*c, "RightForearm", "x", 8, [](float p) { return -44 - 26 * Cos(p); });
        return c;
    };
    return {{run("Run", kRunSpeed), kRunSpeed}, {run("Run fast", kFastRunSpeed), kFastRunSpeed}};
}

std::shared_ptr<AnimationClip> MutantGaits::RunReach(float left, float right, float forearm, float roll)
{
    auto c = std::make_shared<AnimationClip>("RunReach", 2.4f, true);
    Cycle(*c, "LeftArm", "x", 6, [=](float p) { return left + 4 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [=](float p) { return right + 4 * Wave(p, 0.4f); });
    // Rolls are written about the arms' rest, 7° out.
    Hold(*c, "LeftArm", "z", -7 - roll);
    Hold(*c, "RightArm", "z", 7 + roll);
    Cycle(*c, "LeftForearm", "x", 6, [=](float p) { return -8 + forearm + 4 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [=](float p) { return -8 + forearm + 4 * Wave(p, 0.5f); });
    return c;
}
