#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <algorithm>

using namespace engine;

// The spring knife: a double-edged spear-point blade on a steel tube handle that holds the
// spring, with black grip scales, a small cross guard, the release lever under the handle and
// the safety lug at its end. The alternate fire shoots the blade off the handle; the reload
// presses a fresh blade down onto the spring until it latches.
namespace
{
const Color kBlade = Color::Rgb(0x6A7178);
const Color kEdge = Color::Rgb(0xC3CAD1);
const Color kTube = Color::Rgb(0x8B9096);
const Color kScales = Color::Rgb(0x1E2022);
const Color kRed = Color::Rgb(0xA83224);
constexpr float kAway = 3;

void Handle(ModelPart& weapon)
{
    ModelPart& handle = weapon.Add("Handle");
    handle.creaseDegrees = 35;
    MeshBuilder& b = handle.shapes;
    b.SetColor(kTube);
    AlongBore(b, {0, 0},
              {{0, -0.13f}, {0.013f, -0.13f}, {0.014f, -0.125f}, {0.014f, -0.004f}, {0.012f, 0}, {0, 0}}, 14);
    // The grip scales either side, ribbed.
    b.SetColor(kScales);
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.112f, -0.012f}, {-0.02f, -0.012f}, {-0.018f, 0.01f}, {-0.112f, 0.01f}}, 0.004f,
                 0.0012f, side * 0.0135f);
    for (int i = 0; i < 6; ++i)
        b.Box({0, -0.0145f, -0.1f + 0.015f * static_cast<float>(i)}, {0.02f, 0.003f, 0.006f}, 0.001f);
    // The cross guard, the release lever under the handle and the safety lug at the butt.
    b.SetColor(Color::Rgb(0x3A3E43));
    b.Box({0, 0, 0.002f}, {0.014f, 0.046f, 0.006f}, 0.0015f);
    Extruded(b, {{-0.03f, -0.014f}, {-0.012f, -0.014f}, {-0.014f, -0.02f}, {-0.03f, -0.019f}}, 0.006f,
             0.0008f);
    b.SetColor(kRed);
    b.Box({0, 0.012f, -0.124f}, {0.006f, 0.006f, 0.008f}, 0.0015f);
}

void Blade(ModelPart& weapon)
{
    ModelPart& blade = weapon.Add("Blade");
    blade.creaseDegrees = 15;
    MeshBuilder& b = blade.shapes;
    // A spear point: both edges ground to a centred tip.
    b.SetColor(kBlade);
    Extruded(b,
             {{0.004f, -0.013f},
              {0.1f, -0.014f},
              {0.14f, -0.008f},
              {0.165f, 0},
              {0.14f, 0.008f},
              {0.1f, 0.014f},
              {0.004f, 0.013f}},
             0.005f, 0.0018f);
    b.SetColor(kEdge);
    for (float side : {-1.0f, 1.0f})
    {
        std::vector<glm::vec2> edge = {
            {0.01f, side * 0.0128f},  {0.1f, side * 0.0138f}, {0.14f, side * 0.0078f}, {0.163f, 0},
            {0.136f, side * 0.0052f}, {0.1f, side * 0.0105f}, {0.01f, side * 0.0098f}};
        if (side > 0)
            std::reverse(edge.begin(), edge.end()); // the outline runs the same way round
        Extruded(b, edge, 0.003f, 0.0005f);
    }
    // The blade's own steel collar that sits on the spring.
    b.SetColor(kTube);
    AlongBore(b, {0, 0}, {{0.011f, 0.004f}, {0.011f, 0.016f}}, 12);
}

std::shared_ptr<AnimationClip> Slash(const ModelPart& pivot)
{
    // A short backhand cut from left to right across the body; strikes at the event.
    const float t = 0.45f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.08f, -0.14f}, {0.17f, 0.02f}, {0.24f, 0.08f}, {0.34f, 0.03f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.08f, 0.04f}, {0.17f, 0.02f}, {0.24f, -0.03f}, {0.34f, -0.02f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.08f, -0.02f}, {0.17f, 0.09f}, {0.24f, 0.05f}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.08f, -40}, {0.17f, 20}, {0.24f, 55}, {0.34f, 20}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.08f, 40}, {0.17f, 60}, {0.24f, 70}, {0.34f, 25}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.08f, -10}, {0.17f, 8}, {t, 0}});
    c.Event(0.17f, "OnMeleeAttack");
    return c.Finish();
}

std::shared_ptr<AnimationClip> ShootBlade(const ModelPart& pivot)
{
    // Levelled at the target, the lever squeezed: the blade leaves and the empty handle kicks.
    const float t = 0.7f;
    constexpr float e = 0.001f;
    ClipMaker c("AltFire", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.08f, -0.1f}, {0.4f, -0.1f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.08f, 0.06f}, {0.1f, 0.068f}, {0.4f, 0.06f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.08f, 0.02f}, {0.1f, -0.01f}, {0.4f, 0.02f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.08f, 22}, {0.1f, 14}, {0.4f, 20}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.08f, 12}, {0.4f, 12}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.08f, 8}, {0.4f, 8}, {t, 0}});
    c.Move("Weapon/Blade", 'z',
           {{0, 0}, {0.08f, 0}, {0.13f, 2.0f}, {0.13f + e, 2.0f}, {0.13f + 2 * e, 0}, {t, 0}});
    c.Move("Weapon/Blade", 'y',
           {{0, 0},
            {0.13f, 0},
            {0.13f + e, 0},
            {0.13f + 2 * e, -kAway},
            {t - 2 * e, -kAway},
            {t - e, -kAway},
            {t, 0}});
    c.Event(0.08f, "OnShootBlade");
    return c.Finish();
}

std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    // The handle turned up, a fresh blade brought from below and pressed down onto the spring
    // until it latches, then the knife back in hand.
    const float t = 1.6f;
    ClipMaker c("Reload", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.25f, -0.1f}, {1.2f, -0.1f}, {1.45f, 0}, {t, 0}});
    c.Move("", 'y',
           {{0, 0}, {0.25f, -0.02f}, {0.85f, -0.02f}, {0.9f, -0.035f}, {1.2f, -0.02f}, {1.45f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.25f, -35}, {1.2f, -35}, {1.45f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, -30}, {1.2f, -30}, {1.45f, 0}, {t, 0}});
    c.Move("Weapon/Blade", 'z', {{0, 0}, {0.3f, 0}, {0.301f, 0.12f}, {0.6f, 0.06f}, {0.88f, 0}, {t, 0}});
    c.Move("Weapon/Blade", 'y', {{0, -kAway}, {0.3f, -kAway}, {0.301f, -0.25f}, {0.6f, 0}, {t, 0}});
    c.Event(0.9f, "OnMagIn");
    c.Event(1.47f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

void BuildBallisticKnife(ModelPart& weapon)
{
    Handle(weapon);
    Blade(weapon);
    weapon.Add("Muzzle", {0, 0, 0.17f});
}

void AddBallisticKnifeHands(ModelPart& pivot)
{
    AddKnifeArm(pivot, {0, -0.001f, -0.065f});
}

std::vector<WeaponState> BallisticKnifeStates(const ModelPart& pivot)
{
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.5f, nullptr), ""},
        {"Fire", Slash(pivot), "AttackSpeed"},
        {"AltFire", ShootBlade(pivot), ""},
        {"Reload", Reload(pivot), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", {-0.03f, -0.04f, -0.04f}, {20, -10, 10}, nullptr),
         ""},
    };
}

WeaponViewPose BallisticKnifePose()
{
    WeaponViewPose p;
    p.position = {0.15f, -0.125f, 0.32f};
    p.euler = {-18, -12, -10};
    return p;
}
