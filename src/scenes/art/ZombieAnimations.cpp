#include "scenes/art/ZombieAnimations.h"

#include "scenes/art/MutantGaits.h"
#include "scenes/art/ZombieCurves.h"
#include "scenes/art/ZombieLook.h"
#include "scenes/art/ZombieModel.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>

using engine::AnimationClip;
using engine::Interpolation;
using engine::Keyframe;

// Every value here is a pose of the figure that `ZombieModel` builds. Its rests, which the
// clips move from and back to: arms hang rolled out 7°, forearms bent -8°, legs rolled out 2°,
// shins 3°, the jaw open 12°, everything else at 0. Positive pitch swings a limb back (and a
// trunk forward); negative brings an arm up in front. "Body" is the figure's root at the feet:
// the falls turn it about the feet and lift it by half the body's depth as it lands.

namespace zombie_curves
{
void Track(AnimationClip& clip, const std::string& joint, const std::string& channel, Keys keys)
{
    std::vector<Keyframe> frames;
    for (auto [t, v] : keys)
        frames.push_back({t, v, Interpolation::Smooth});
    const bool move = channel.size() == 2;
    const std::string property =
        ZombieAnimations::PathOf(joint) + (move ? "/localPosition." : "/localEulerAngles.") + channel.back();
    clip.AddCurve(property, std::move(frames));
}

void Cycle(AnimationClip& clip, const std::string& joint, const std::string& channel, int samples,
           const std::function<float(float)>& f, Interpolation interpolation)
{
    std::vector<Keyframe> frames;
    for (int i = 0; i <= samples; ++i)
    {
        const float phase = static_cast<float>(i) / static_cast<float>(samples);
        frames.push_back({phase * clip.Length(), f(i == samples ? 0.0f : phase), interpolation});
    }
    const std::string property = ZombieAnimations::PathOf(joint) +
                                 (channel.size() == 2 ? "/localPosition." : "/localEulerAngles.") +
                                 channel.back();
    clip.AddCurve(property, std::move(frames));
}
} // namespace zombie_curves

namespace
{
using ClipPtr = std::shared_ptr<AnimationClip>;
using namespace zombie_curves;

const std::map<std::string, std::string, std::less<>>& Joints()
{
    static const std::map<std::string, std::string, std::less<>> joints = []
    {
        const std::string spine = "Body/Hips/Waist/Spine";
        const std::string head = spine + "/Neck/HeadMesh";
        return std::map<std::string, std::string, std::less<>>{
            {"Body", "Body"},
            {"Hips", "Body/Hips"},
            {"Spine", spine},
            {"Head", head},
            {"Jaw", head + "/Jaw"},
            {"LeftArm", spine + "/LeftArm"},
            {"RightArm", spine + "/RightArm"},
            {"LeftForearm", spine + "/LeftArm/LeftForearm"},
            {"RightForearm", spine + "/RightArm/RightForearm"},
            {"LeftLeg", "Body/Hips/LeftLeg"},
            {"RightLeg", "Body/Hips/RightLeg"},
            {"LeftShin", "Body/Hips/LeftLeg/LeftShin"},
            {"RightShin", "Body/Hips/RightLeg/RightShin"},
        };
    }();
    return joints;
}

ClipPtr Walk()
{
    // The shamble: the left leg strides, the right one drags; the trunk rolls over the
    // dragging leg and the head lolls a beat behind.
    auto c = std::make_shared<AnimationClip>("Walk", 1.1f, true);
    Cycle(*c, "LeftLeg", "x", 8, [](float p) { return -2 - 24 * Wave(p, 0.25f); });
    Cycle(*c, "RightLeg", "x", 8, [](float p) { return -2 + 15 * Wave(p, 0.25f); });
    Cycle(*c, "LeftShin", "x", 8, [](float p) { return 6 + 26 * std::max(0.0f, Wave(p, -0.55f)); });
    Cycle(*c, "RightShin", "x", 8, [](float p) { return 5 + 16 * std::max(0.0f, Wave(p, -0.05f)); });
    Cycle(*c, "RightLeg", "y", 4, [](float p) { return 8 + 4 * Wave(p); }); // toes out, dragged
    Cycle(*c, "Body", "py", 8, [](float p) { return -0.035f * std::abs(Wave(p)); });
    Cycle(*c, "Body", "px", 8, [](float p) { return 0.03f * Wave(p, 0.25f); });
    Cycle(*c, "Spine", "z", 8, [](float p) { return 6 * Wave(p, 0.3f); });
    Cycle(*c, "Spine", "y", 8, [](float p) { return 7 * Wave(p, 0.25f); });
    Cycle(*c, "Spine", "x", 8, [](float p) { return 10 + 3 * Wave(p * 2); });
    Cycle(*c, "Head", "z", 8, [](float p) { return -3 - 9 * Wave(p, 0.15f); });
    Cycle(*c, "Head", "x", 8, [](float p) { return 6 + 6 * Wave(p * 2, 0.1f); });
    Cycle(*c, "Jaw", "x", 8, [](float p) { return 18 + 8 * Wave(p, 0.4f); });
    Cycle(*c, "LeftArm", "x", 8, [](float p) { return 7 * Wave(p, -0.25f); });
    Cycle(*c, "RightArm", "x", 8, [](float p) { return -4 * Wave(p, -0.25f); });
    c->AddEvent(0.2f, "Groan");
    return c;
}

ClipPtr Reach()
{
    // The additive layer: both arms out in front, the left higher, wavering.
    auto c = std::make_shared<AnimationClip>("Reach", 2.4f, true);
    Cycle(*c, "LeftArm", "x", 6, [](float p) { return -82 + 5 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [](float p) { return -66 + 6 * Wave(p, 0.4f); });
    Cycle(*c, "LeftArm", "z", 4, [](float p) { return -2 + 3 * Wave(p, 0.2f); });
    Cycle(*c, "RightArm", "z", 4, [](float p) { return 4 + 3 * Wave(p, 0.7f); });
    Cycle(*c, "LeftForearm", "x", 6, [](float p) { return -16 + 6 * Wave(p, 0.1f); });
    Cycle(*c, "RightForearm", "x", 6, [](float p) { return -26 + 6 * Wave(p, 0.5f); });
    return c;
}

ClipPtr Attack1()
{
    // An overhead claw with the right arm, the trunk winding up and whipping through.
    auto c = std::make_shared<AnimationClip>("Attack1", 0.9f, false);
    Track(*c, "RightArm", "x", {{0, 0}, {0.3f, -98}, {0.47f, 52}, {0.7f, 30}, {0.9f, 0}});
    Track(*c, "RightArm", "z", {{0, 7}, {0.3f, 28}, {0.47f, -6}, {0.9f, 7}});
    Track(*c, "RightForearm", "x", {{0, -8}, {0.3f, -55}, {0.47f, -4}, {0.9f, -8}});
    Track(*c, "LeftArm", "x", {{0, 0}, {0.3f, 18}, {0.5f, -12}, {0.9f, 0}});
    Track(*c, "Spine", "x", {{0, 10}, {0.3f, -6}, {0.5f, 28}, {0.9f, 10}});
    Track(*c, "Spine", "y", {{0, 0}, {0.3f, -26}, {0.5f, 22}, {0.9f, 0}});
    Track(*c, "Head", "x", {{0, 6}, {0.3f, -10}, {0.5f, 12}, {0.9f, 6}});
    Track(*c, "Jaw", "x", {{0, 14}, {0.25f, 38}, {0.55f, 30}, {0.9f, 14}});
    Track(*c, "LeftLeg", "x", {{0, 0}, {0.45f, -24}, {0.9f, 0}});
    Track(*c, "LeftShin", "x", {{0, 3}, {0.45f, 24}, {0.9f, 3}});
    Track(*c, "RightLeg", "x", {{0, 0}, {0.45f, 14}, {0.9f, 0}});
    Track(*c, "Body", "pz", {{0, 0}, {0.3f, -0.04f}, {0.48f, 0.14f}, {0.9f, 0}});
    c->AddEvent(0.45f, "Swing");
    return c;
}

ClipPtr Attack2()
{
    // A lunge: both hands grab, the head darts in and the jaw snaps shut.
    auto c = std::make_shared<AnimationClip>("Attack2", 1.0f, false);
    for (const char* arm : {"LeftArm", "RightArm"})
    {
        const bool left = arm[0] == 'L';
        Track(*c, arm, "x", {{0, 0}, {0.35f, -34}, {0.58f, 26}, {1.0f, 0}});
        Track(*c, arm, "z",
              {{0, left ? -7.0f : 7.0f},
               {0.35f, left ? -24.0f : 24.0f},
               {0.58f, left ? 10.0f : -10.0f},
               {1.0f, left ? -7.0f : 7.0f}});
        Track(*c, left ? "LeftForearm" : "RightForearm", "x",
              {{0, -8}, {0.35f, -34}, {0.58f, -4}, {1.0f, -8}});
    }
    Track(*c, "Spine", "x", {{0, 10}, {0.35f, -2}, {0.6f, 36}, {1.0f, 10}});
    Track(*c, "Head", "x", {{0, 6}, {0.35f, 0}, {0.6f, -18}, {1.0f, 6}});
    Track(*c, "Jaw", "x", {{0, 14}, {0.5f, 42}, {0.6f, 4}, {0.75f, 20}, {1.0f, 14}});
    Track(*c, "Body", "pz", {{0, 0}, {0.35f, -0.06f}, {0.6f, 0.24f}, {1.0f, 0}});
    Track(*c, "Body", "py", {{0, 0}, {0.6f, -0.07f}, {1.0f, 0}});
    Track(*c, "LeftLeg", "x", {{0, 0}, {0.6f, -32}, {1.0f, 0}});
    Track(*c, "LeftShin", "x", {{0, 3}, {0.6f, 32}, {1.0f, 3}});
    Track(*c, "RightLeg", "x", {{0, 0}, {0.6f, 16}, {1.0f, 0}});
    c->AddEvent(0.58f, "Swing");
    return c;
}

ClipPtr Hit(int which)
{
    auto c = std::make_shared<AnimationClip>(which == 1 ? "Hit1" : "Hit2", 0.4f, false);
    if (which == 1) // a jolt straight back
    {
        Track(*c, "Spine", "x", {{0, 10}, {0.06f, -16}, {0.4f, 10}});
        Track(*c, "Head", "x", {{0, 6}, {0.05f, -28}, {0.4f, 6}});
        Track(*c, "Body", "pz", {{0, 0}, {0.07f, -0.09f}, {0.4f, 0}});
        Track(*c, "LeftArm", "x", {{0, 0}, {0.07f, 26}, {0.4f, 0}});
        Track(*c, "RightArm", "x", {{0, 0}, {0.07f, 20}, {0.4f, 0}});
    }
    else // a twist, as from a blow on the shoulder
    {
        Track(*c, "Spine", "y", {{0, 0}, {0.07f, -30}, {0.4f, 0}});
        Track(*c, "Spine", "z", {{0, 0}, {0.07f, -12}, {0.4f, 0}});
        Track(*c, "Head", "z", {{0, 0}, {0.07f, 22}, {0.4f, 0}});
        Track(*c, "Head", "y", {{0, 0}, {0.07f, -22}, {0.4f, 0}});
        Track(*c, "RightArm", "x", {{0, 0}, {0.07f, 32}, {0.4f, 0}});
        Track(*c, "RightArm", "z", {{0, 7}, {0.07f, 32}, {0.4f, 7}});
    }
    Track(*c, "Jaw", "x", {{0, 14}, {0.06f, 38}, {0.4f, 14}});
    c->AddEvent(0, "Hurt");
    return c;
}

ClipPtr Stunned(int which)
{
    // Layer 1 is off while stunned, so the arms start from where the reach held them.
    auto c = std::make_shared<AnimationClip>(which == 1 ? "Stunned1" : "Stunned2", 0.8f, false);
    if (which == 1) // blinded: hands to the face, a step back
    {
        for (const char* arm : {"LeftArm", "RightArm"})
        {
            const float side = arm[0] == 'L' ? -1.0f : 1.0f;
            Track(*c, arm, "x", {{0, -74}, {0.3f, -138}, {0.8f, -132}});
            Track(*c, arm, "z", {{0, 7 * side}, {0.3f, -22 * side}, {0.8f, -20 * side}});
            Track(*c, side < 0 ? "LeftForearm" : "RightForearm", "x", {{0, -20}, {0.3f, -100}, {0.8f, -96}});
        }
        Track(*c, "Spine", "x", {{0, 10}, {0.3f, 30}, {0.8f, 26}});
        Track(*c, "Head", "x", {{0, 6}, {0.3f, 26}, {0.8f, 22}});
        Track(*c, "Body", "pz", {{0, 0}, {0.3f, -0.16f}, {0.8f, -0.14f}});
        Track(*c, "LeftLeg", "x", {{0, 0}, {0.3f, -16}, {0.8f, -12}});
        Track(*c, "RightLeg", "x", {{0, 0}, {0.3f, 12}, {0.8f, 8}});
        Track(*c, "LeftShin", "x", {{0, 3}, {0.3f, 22}, {0.8f, 18}});
    }
    else // reeling: arms drop, a stagger to the side
    {
        Track(*c, "LeftArm", "x", {{0, -80}, {0.3f, 12}, {0.8f, 6}});
        Track(*c, "RightArm", "x", {{0, -66}, {0.3f, 8}, {0.8f, 4}});
        Track(*c, "LeftArm", "z", {{0, -7}, {0.3f, -26}, {0.8f, -10}});
        Track(*c, "Spine", "z", {{0, 0}, {0.25f, -18}, {0.5f, 10}, {0.8f, -6}});
        Track(*c, "Spine", "x", {{0, 10}, {0.5f, 22}, {0.8f, 24}});
        Track(*c, "Head", "z", {{0, 0}, {0.25f, 26}, {0.5f, -20}, {0.8f, 14}});
        Track(*c, "Head", "x", {{0, 6}, {0.5f, 24}, {0.8f, 28}});
        Track(*c, "Body", "px", {{0, 0}, {0.3f, -0.14f}, {0.8f, -0.08f}});
        Track(*c, "LeftLeg", "z", {{0, -2}, {0.3f, -14}, {0.8f, -5}});
        Track(*c, "RightShin", "x", {{0, 3}, {0.3f, 26}, {0.8f, 10}});
    }
    Track(*c, "Jaw", "x", {{0, 14}, {0.3f, 34}, {0.8f, 30}});
    return c;
}

ClipPtr Dazed()
{
    // Standing dazed: the loop between a stun's start and its end.
    auto c = std::make_shared<AnimationClip>("Idle", 2.4f, true);
    Cycle(*c, "LeftArm", "x", 6, [](float p) { return 8 + 5 * Wave(p); });
    Cycle(*c, "RightArm", "x", 6, [](float p) { return 5 - 5 * Wave(p, 0.3f); });
    Cycle(*c, "LeftForearm", "x", 4, [](float) { return -16.0f; });
    Cycle(*c, "RightForearm", "x", 4, [](float) { return -12.0f; });
    Cycle(*c, "Spine", "x", 6, [](float p) { return 24 + 3 * Wave(p, 0.1f); });
    Cycle(*c, "Spine", "z", 6, [](float p) { return 5 * Wave(p); });
    Cycle(*c, "Head", "x", 6, [](float p) { return 30 + 7 * Wave(p, 0.2f); });
    Cycle(*c, "Head", "z", 6, [](float p) { return 12 * Wave(p, 0.15f); });
    Cycle(*c, "Jaw", "x", 4, [](float p) { return 30 + 4 * Wave(p); });
    Cycle(*c, "Body", "py", 4, [](float p) { return -0.02f + 0.01f * Wave(p * 2); });
    Cycle(*c, "LeftShin", "x", 4, [](float) { return 8.0f; });
    Cycle(*c, "RightShin", "x", 4, [](float) { return 5.0f; });
    return c;
}

/// A fall; `lift` raises where the body lands, and the limbs slump `slump` degrees further
/// towards the ground when they land on the front or the side, where a belly or a hunch holds
/// the body up off it.
ClipPtr Death(int which, float lift = 0, float slump = 0)
{
    // Each fall ends limp on the ground: the limbs that the body lands on lie flat along the
    // floor, those on top slump down onto it, the elbows and knees give, the head rolls aside.
    auto c = std::make_shared<AnimationClip>("Death" + std::to_string(which), 1.6f, false);
    float fallen = 0;
    switch (which)
    {
    case 1: // knees buckle, then over backwards like a felled tree, arms flung out
        Track(*c, "Body", "x", {{0, 0}, {0.3f, -8}, {0.6f, -40}, {0.85f, -90}, {0.95f, -85}, {1.1f, -90}});
        Track(*c, "Body", "py", {{0, 0}, {0.6f, 0.03f}, {0.85f, 0.13f + lift}});
        Track(*c, "Body", "pz", {{0, 0}, {0.85f, -0.2f}});
        Track(*c, "LeftShin", "x", {{0, 3}, {0.3f, 36}, {0.85f, 8}, {1.2f, 14}});
        Track(*c, "RightShin", "x", {{0, 3}, {0.3f, 30}, {0.85f, 14}, {1.2f, 6}});
        Track(*c, "LeftLeg", "x", {{0, 0}, {0.3f, -22}, {0.85f, -8}, {1.2f, -6}});
        Track(*c, "LeftLeg", "z", {{0, -2}, {0.85f, -10}, {1.2f, -14}});
        Track(*c, "RightLeg", "x", {{0, 0}, {0.3f, -16}, {0.85f, -18}, {1.2f, -3}});
        Track(*c, "RightLeg", "y", {{0, 0}, {1.2f, 24}});
        Track(*c, "Spine", "x", {{0, 10}, {0.3f, -12}, {0.85f, -4}, {1.0f, 4}, {1.3f, 0}});
        Track(*c, "Spine", "z", {{0, 0}, {1.2f, 6}});
        Track(*c, "Head", "x", {{0, 6}, {0.85f, -26}, {1.0f, 4}});
        Track(*c, "Head", "y", {{0, 0}, {1.0f, 0}, {1.3f, 55}});
        Track(*c, "LeftArm", "x", {{0, -82}, {0.5f, -150}, {0.85f, -120}, {1.2f, 10}});
        Track(*c, "LeftArm", "z", {{0, -7}, {0.85f, -60}, {1.2f, -100}});
        Track(*c, "LeftArm", "y", {{0, 0}, {0.85f, 0}, {1.2f, -12}});
        Track(*c, "LeftForearm", "x", {{0, -8}, {0.85f, -30}, {1.2f, -14}});
        Track(*c, "RightArm", "x", {{0, -66}, {0.5f, -120}, {0.85f, -60}, {1.2f, 6}});
        Track(*c, "RightArm", "z", {{0, 7}, {0.85f, 40}, {1.2f, 34}});
        Track(*c, "RightArm", "y", {{0, 0}, {0.85f, 0}, {1.2f, 14}});
        Track(*c, "RightForearm", "x", {{0, -8}, {0.85f, -40}, {1.2f, -10}});
        Track(*c, "Jaw", "x", {{0, 14}, {0.85f, 36}});
        fallen = 0.85f;
        break;
    case 2: // folds at the knees and pitches face down, one arm out past the head
        Track(*c, "Body", "x", {{0, 0}, {0.3f, 8}, {0.6f, 35}, {0.9f, 90}, {1.0f, 86}, {1.15f, 90}});
        Track(*c, "Body", "py", {{0, 0}, {0.6f, -0.04f}, {0.9f, 0.13f + lift}});
        Track(*c, "Body", "pz", {{0, 0}, {0.9f, 0.15f}});
        Track(*c, "LeftShin", "x", {{0, 3}, {0.3f, 44}, {0.9f, 14}, {1.25f, 8}});
        Track(*c, "RightShin", "x", {{0, 3}, {0.3f, 38}, {0.9f, 30}, {1.25f, 12}});
        Track(*c, "LeftLeg", "x", {{0, 0}, {0.3f, -30}, {0.9f, -4}, {1.25f, -6 - slump * 0.7f}});
        Track(*c, "LeftLeg", "z", {{0, -2}, {1.25f, -12}});
        Track(*c, "RightLeg", "x", {{0, 0}, {0.3f, -26}, {0.9f, 6}, {1.25f, -4 - slump * 0.7f}});
        Track(*c, "RightLeg", "z", {{0, 2}, {1.25f, 6}});
        Track(*c, "Spine", "x", {{0, 10}, {0.45f, 34}, {0.9f, 4}, {1.1f, 0}});
        Track(*c, "Spine", "y", {{0, 0}, {1.2f, -8}});
        Track(*c, "Head", "y", {{0, 0}, {0.9f, 20}, {1.05f, 72}});
        Track(*c, "Head", "x", {{0, 6}, {0.9f, -20}});
        Track(*c, "LeftArm", "x", {{0, -82}, {0.6f, -120}, {0.9f, -165}, {1.2f, -172}});
        Track(*c, "LeftArm", "z", {{0, -7}, {0.9f, -20}, {1.2f, -26}});
        Track(*c, "LeftForearm", "x", {{0, -8}, {0.9f, -20}, {1.2f, -12}});
        Track(*c, "RightArm", "x", {{0, -66}, {0.6f, -40}, {0.9f, 8}, {1.2f, 2 - slump}});
        Track(*c, "RightArm", "z", {{0, 7}, {0.9f, 16}, {1.2f, 30}});
        Track(*c, "RightForearm", "x", {{0, -8}, {0.9f, -30}, {1.2f, -8}});
        Track(*c, "Jaw", "x", {{0, 14}, {0.9f, 30}});
        fallen = 0.9f;
        break;
    case 3: // staggers round and topples onto its left side, curling as it lands
        Track(*c, "Body", "y", {{0, 0}, {0.6f, -45}, {1.0f, -75}});
        Track(*c, "Body", "z", {{0, 0}, {0.4f, 5}, {0.7f, 30}, {1.0f, 88}, {1.1f, 83}, {1.25f, 88}});
        Track(*c, "Body", "py", {{0, 0}, {0.7f, 0.02f}, {1.0f, 0.3f + lift}});
        Track(*c, "LeftShin", "x", {{0, 3}, {0.4f, 42}, {1.0f, 24}, {1.3f, 40}});
        Track(*c, "LeftLeg", "x", {{0, 0}, {0.4f, -26}, {1.0f, -30}, {1.3f, -24}});
        Track(*c, "LeftLeg", "z", {{0, -2}, {1.0f, -6}, {1.3f, -7 - slump * 0.7f}});
        Track(*c, "RightLeg", "x", {{0, 0}, {0.5f, 10}, {1.0f, 4}, {1.3f, -46}});
        Track(*c, "RightLeg", "z", {{0, 2}, {1.0f, 2}, {1.3f, -22 - slump * 0.7f}});
        Track(*c, "RightShin", "x", {{0, 3}, {1.0f, 10}, {1.3f, 44}});
        Track(*c, "Spine", "z", {{0, 0}, {0.4f, -16}, {1.0f, 10}, {1.3f, 4}});
        Track(*c, "Spine", "x", {{0, 10}, {1.0f, 16}, {1.3f, 22}});
        Track(*c, "Head", "z", {{0, 0}, {0.5f, 20}, {1.0f, -28}, {1.3f, -20}});
        Track(*c, "Head", "x", {{0, 6}, {1.3f, 18}});
        Track(*c, "LeftArm", "x", {{0, -82}, {0.5f, -40}, {1.0f, -70}, {1.3f, -96}});
        Track(*c, "LeftArm", "z", {{0, -7}, {1.0f, -4}, {1.3f, 2 - slump}});
        Track(*c, "LeftForearm", "x", {{0, -8}, {1.0f, -20}, {1.3f, -36}});
        Track(*c, "RightArm", "x", {{0, -66}, {0.5f, -100}, {1.0f, -90}, {1.3f, -60}});
        Track(*c, "RightArm", "z", {{0, 7}, {1.0f, -10}, {1.3f, -58 - slump}});
        Track(*c, "RightForearm", "x", {{0, -8}, {1.0f, -30}, {1.3f, -18}});
        Track(*c, "Jaw", "x", {{0, 14}, {1.0f, 34}});
        fallen = 1.0f;
        break;
    default: // thrown back by the blow, twisting, one knee up
        Track(*c, "Body", "x", {{0, 0}, {0.1f, -6}, {0.4f, -22}, {0.75f, -88}, {0.85f, -83}, {1.0f, -88}});
        Track(*c, "Body", "y", {{0, 0}, {0.75f, 35}});
        Track(*c, "Body", "z", {{0, 0}, {0.75f, -14}, {1.1f, -6}});
        Track(*c, "Body", "py", {{0, 0}, {0.4f, 0.02f}, {0.75f, 0.14f + lift}});
        Track(*c, "Head", "x", {{0, 6}, {0.05f, -42}, {0.75f, -18}, {1.0f, -4}});
        Track(*c, "Head", "y", {{0, 0}, {0.75f, 0}, {1.1f, -48}});
        Track(*c, "Spine", "x", {{0, 10}, {0.05f, -22}, {0.75f, -6}, {1.0f, -2}});
        Track(*c, "LeftArm", "x", {{0, -82}, {0.1f, -40}, {0.75f, -100}, {1.1f, 8}});
        Track(*c, "LeftArm", "z", {{0, -7}, {0.75f, -72}, {1.1f, -84}});
        Track(*c, "LeftArm", "y", {{0, 0}, {0.75f, 0}, {1.1f, -14}});
        Track(*c, "LeftForearm", "x", {{0, -8}, {0.75f, -30}, {1.1f, -22}});
        Track(*c, "RightArm", "x", {{0, -66}, {0.2f, -30}, {0.75f, -20}, {1.1f, 12}});
        Track(*c, "RightArm", "z", {{0, 7}, {0.75f, 52}, {1.1f, 26}});
        Track(*c, "RightArm", "y", {{0, 0}, {0.75f, 0}, {1.1f, 12}});
        Track(*c, "RightForearm", "x", {{0, -8}, {0.75f, -16}, {1.1f, -6}});
        Track(*c, "LeftLeg", "x", {{0, 0}, {0.4f, -36}, {0.75f, -52}, {1.1f, -40}});
        Track(*c, "LeftShin", "x", {{0, 3}, {0.4f, 60}, {0.75f, 74}, {1.1f, 96}});
        Track(*c, "RightLeg", "x", {{0, 0}, {0.75f, -10}, {1.1f, -4}});
        Track(*c, "RightLeg", "z", {{0, 2}, {1.1f, 10}});
        Track(*c, "RightShin", "x", {{0, 3}, {1.1f, 8}});
        Track(*c, "Jaw", "x", {{0, 14}, {0.05f, 40}, {0.75f, 34}});
        fallen = 0.75f;
        break;
    }
    c->AddEvent(fallen, "Fallen");
    return c;
}

/// How high the lowest point of `model` lies at the end of `clip`: below 0 it is in the ground
/// (0 for a model with nothing in it).
float LowestAtEnd(const engine::Model& model, const AnimationClip& clip)
{
    float lowest = std::numeric_limits<float>::max();
    std::function<void(const engine::ModelPart&, const std::string&, const glm::mat4&)> visit =
        [&](const engine::ModelPart& part, const std::string& path, const glm::mat4& parent)
    {
        glm::vec3 position = part.position, angles = part.rotation;
        for (const auto& binding : clip.Curves())
        {
            const std::string& property = binding.property;
            if (property.size() < path.size() + 2 || property.compare(0, path.size() + 1, path + "/") != 0 ||
                property.find('/', path.size() + 1) != std::string::npos)
                continue;
            const int axis = property.back() - 'x';
            const float value = binding.curve.Evaluate(clip.Length());
            if (property.find("localPosition.") != std::string::npos)
                position[axis] = value;
            else if (property.find("localEulerAngles.") != std::string::npos)
                angles[axis] = value;
        }
        const glm::mat4 m = parent * engine::MeshBuilder::Pose(position, angles, part.scale);
        if (part.mesh) // a finished model is its meshes
            for (const glm::vec3& p : part.mesh->positions)
                lowest = std::min(lowest, (m * glm::vec4(p, 1)).y);
        for (const auto& child : part.children)
            visit(*child, path + "/" + child->name, m);
    };
    visit(model.Root(), model.Root().name, glm::mat4(1));
    return lowest == std::numeric_limits<float>::max() ? 0 : lowest;
}

/// The four falls of a kind, each landing with the figure's lowest point on the ground: a
/// belly, a hunch or armour plates lift the body off it by their depth.
std::vector<ClipPtr> DeathsOf(std::string_view name)
{
    const engine::Model& model = ZombieModel::Shared(name);
    std::vector<ClipPtr> deaths;
    for (int which = 1; which <= 4; ++which)
    {
        // Land it, let the limbs down by as much as the body was held up, and land it again.
        const float lift = -LowestAtEnd(model, *Death(which));
        const float slump =
            which == 2 || which == 3 ? glm::degrees(std::atan2(std::max(0.0f, lift), 0.6f)) : 0;
        deaths.push_back(Death(which, lift - LowestAtEnd(model, *Death(which, lift, slump)), slump));
    }
    return deaths;
}

ClipPtr Roar()
{
    // The brute's wind-up: feet planted, arms flung wide, chest out, head thrown back.
    auto c = std::make_shared<AnimationClip>("Roar", 1.5f, false);
    for (const char* arm : {"LeftArm", "RightArm"})
    {
        const float side = arm[0] == 'L' ? -1.0f : 1.0f;
        Track(*c, arm, "x", {{0, 0}, {0.3f, 46}, {0.8f, 40}, {1.1f, 52}, {1.5f, 0}});
        Track(*c, arm, "z", {{0, 7 * side}, {0.3f, 62 * side}, {1.1f, 66 * side}, {1.5f, 7 * side}});
        Track(*c, side < 0 ? "LeftForearm" : "RightForearm", "x",
              {{0, -8}, {0.3f, -60}, {0.7f, -40}, {1.1f, -70}, {1.5f, -8}});
    }
    Track(*c, "Spine", "x", {{0, 10}, {0.3f, -18}, {1.1f, -14}, {1.5f, 10}});
    Track(*c, "Head", "x", {{0, 6}, {0.3f, -32}, {1.1f, -28}, {1.5f, 6}});
    Track(*c, "Jaw", "x", {{0, 14}, {0.3f, 48}, {1.1f, 46}, {1.5f, 14}});
    Track(*c, "Body", "py", {{0, 0}, {0.25f, -0.1f}, {1.2f, -0.08f}, {1.5f, 0}});
    Track(*c, "LeftLeg", "x", {{0, 0}, {0.25f, -18}, {1.2f, -16}, {1.5f, 0}});
    Track(*c, "LeftShin", "x", {{0, 3}, {0.25f, 26}, {1.2f, 24}, {1.5f, 3}});
    Track(*c, "RightLeg", "x", {{0, 0}, {0.25f, 14}, {1.2f, 12}, {1.5f, 0}});
    Track(*c, "RightShin", "x", {{0, 3}, {0.25f, 18}, {1.2f, 16}, {1.5f, 3}});
    return c;
}

/// The clips every kind shares: the blows, flinches, stuns and falls keep their timing for all.
struct Clips
{
    ClipPtr attack1 = Attack1(), attack2 = Attack2(), hit1 = Hit(1), hit2 = Hit(2), stunned1 = Stunned(1),
            stunned2 = Stunned(2), dazed = Dazed(), roar = Roar();
    std::vector<ZombieGait::Pace> charge = MutantGaits::Charge();
    ZombieGait shamble{{{Walk(), MutantGaits::kWalkSpeed}},
                       MutantGaits::PlainRun(),
                       Reach(),
                       MutantGaits::RunReach(-28, -20, -12, 4)};
};

std::shared_ptr<engine::AnimatorController> MakeController(const Clips& clips, const ZombieGait& gait,
                                                           const std::string& name,
                                                           const std::vector<ClipPtr>& deaths)
{
    const bool brute = name == "Brute";
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddBool("IsRunning");
    controller->AddBool("Stunned");
    controller->AddFloat("PlaySpeed", 1);
    controller->AddFloat("GaitSpeed", MutantGaits::kWalkSpeed);
    auto& base = controller->AddLayer("Body");
    // A gait of several paces blends them by the speed the zombie moves at.
    auto gaitState = [&base](const char* state,
                             const std::vector<ZombieGait::Pace>& paces) -> engine::AnimatorState&
    {
        if (paces.size() == 1)
            return base.AddState(state, paces.front().clip);
        std::vector<engine::BlendTreeChild> children;
        children.reserve(paces.size());
        for (const auto& pace : paces)
            children.push_back({pace.clip, pace.speed});
        return base.AddBlendTree(state, "GaitSpeed", std::move(children));
    };
    gaitState("Walk", gait.walk).SpeedParameter("PlaySpeed");
    gaitState("Run", gait.run).SpeedParameter("PlaySpeed");
    base.AddTransition("Walk", "Run").If("IsRunning").Duration(0.25f);
    base.AddTransition("Run", "Walk").IfNot("IsRunning").Duration(0.25f);
    for (const auto& attack : {clips.attack1, clips.attack2})
    {
        base.AddState(attack->Name(), attack);
        base.AddTransition(attack->Name(), "Walk").ExitTime(1).Duration(0.15f);
    }
    for (const auto& hit : {clips.hit1, clips.hit2})
    {
        base.AddState(hit->Name(), hit).SpeedParameter("PlaySpeed");
        base.AddTransition(hit->Name(), "Walk").ExitTime(1).Duration(0.12f);
    }
    base.AddState("StunnedLoop", clips.dazed);
    base.AddTransition("StunnedLoop", "Walk").IfNot("Stunned").Duration(0.3f);
    for (const auto& stun : {clips.stunned1, clips.stunned2})
    {
        base.AddState(stun->Name(), stun);
        base.AddTransition(stun->Name(), "StunnedLoop").ExitTime(1).Duration(0.4f);
        base.AddTransition(stun->Name(), "Walk").IfNot("Stunned").Duration(0.3f);
    }
    for (const auto& death : deaths)
        base.AddState(death->Name(), death);
    if (brute)
    {
        // The rage: the trigger winds it up from the gait, the bool keeps it charging.
        controller->AddTrigger("RageTrigger");
        controller->AddBool("Rage");
        base.AddState("Roar", clips.roar);
        gaitState("Charge", clips.charge).SpeedParameter("PlaySpeed");
        for (const char* state : {"Walk", "Run"})
        {
            base.AddTransition(state, "Roar").If("RageTrigger").Duration(0.15f);
            base.AddTransition(state, "Charge").If("Rage").Duration(0.2f);
        }
        base.AddTransition("Roar", "Charge").ExitTime(1).If("Rage").Duration(0.2f);
        base.AddTransition("Roar", "Walk").ExitTime(1).IfNot("Rage").Duration(0.2f);
        base.AddTransition("Charge", "Walk").IfNot("Rage").Duration(0.25f);
    }
    auto& reach = controller->AddLayer("Reach", 1, engine::LayerBlending::Additive);
    reach.AddState("Reach", gait.reach);
    if (gait.runReach)
    {
        // The arms come down to swing while the zombie runs, and go out again as it slows to
        // strike or flinches, or stops running.
        reach.AddState("RunReach", gait.runReach);
        reach.AddTransition("Reach", "RunReach").If("IsRunning").Greater("GaitSpeed", 3).Duration(0.3f);
        reach.AddTransition("RunReach", "Reach").Less("GaitSpeed", 2.5f).Duration(0.25f);
        reach.AddTransition("RunReach", "Reach").IfNot("IsRunning").Duration(0.25f);
    }
    controller->Build();
    return controller;
}

/// One machine per kind that has a gait of its own, and the plain one, made at first use.
struct Kind
{
    std::shared_ptr<engine::AnimatorController> controller;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

struct Built
{
    std::unique_ptr<Clips> clips;
    std::map<std::string, Kind, std::less<>> kinds;
};

const Kind& KindOf(std::string_view name)
{
    static Built built;
    static const bool registered = engine::StaticReset::Register([] { built = {}; });
    (void)registered;
    if (!built.clips)
        built.clips = std::make_unique<Clips>();
    if (auto found = built.kinds.find(name); found != built.kinds.end())
        return found->second;
    const Clips& c = *built.clips;
    const std::optional<ZombieGait> own = MutantGaits::Of(name);
    const ZombieGait& gait = own ? *own : c.shamble;
    // Every build has falls of its own, which land it on its own depth; a name that is no
    // kind falls as the first plain zombie does.
    const bool known = std::any_of(ZombieLooks::All().begin(), ZombieLooks::All().end(),
                                   [name](const ZombieLook& look) { return look.name == name; });
    const std::vector<ClipPtr> deaths = DeathsOf(known ? name : ZombieLooks::All().front().name);
    Kind kind;
    kind.controller = MakeController(c, gait, std::string(name), deaths);
    for (const auto& pace : gait.walk)
        kind.clips.push_back(pace.clip);
    for (const auto& pace : gait.run)
        kind.clips.push_back(pace.clip);
    kind.clips.insert(kind.clips.end(),
                      {c.attack1, c.attack2, c.hit1, c.hit2, c.stunned1, c.stunned2, c.dazed});
    kind.clips.insert(kind.clips.end(), deaths.begin(), deaths.end());
    kind.clips.push_back(gait.reach);
    if (gait.runReach)
        kind.clips.push_back(gait.runReach);
    if (name == "Brute")
    {
        kind.clips.push_back(c.roar);
        for (const auto& pace : c.charge)
            kind.clips.push_back(pace.clip);
    }
    return built.kinds.emplace(std::string(name), std::move(kind)).first->second;
}
} // namespace

std::shared_ptr<const engine::AnimatorController> ZombieAnimations::Controller(std::string_view kind)
{
    return KindOf(kind).controller;
}

std::vector<std::shared_ptr<const AnimationClip>> ZombieAnimations::Clips(std::string_view kind)
{
    return KindOf(kind).clips;
}

std::string ZombieAnimations::PathOf(const std::string& joint)
{
    auto found = Joints().find(joint);
    return found == Joints().end() ? joint : found->second;
}
