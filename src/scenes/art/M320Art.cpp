#include "scenes/art/BreakOpen.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/LauncherKit.h"
#include "scenes/art/LauncherParts.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using ShotgunKit::LongGunHands;

// The compact 40 mm launcher: a black polymer housing with a top rail over a barrel that swings
// out to the left on a hinge near its front, a pistol grip and a wide trigger guard for gloves.
// The left thumb presses the latch and the breech swings out; the spent case is pulled out by
// hand, a round pushed in and the barrel swung home. Upgrades: a leaf sight that folds up on the
// housing's left side, and a collapsible stock on a buffer tube.
namespace
{
constexpr float kMuzzle = 0.27f;
constexpr float kBarrelRadius = 0.0245f;
// The rail's notch and post; the leaf sight's aperture and post stand off the left side.
constexpr float kSightLine = 0.072f;
const glm::vec2 kLeafLine{-0.043f, 0.046f};
const glm::vec3 kHinge{-0.03f, 0, 0.215f};
constexpr float kOpen = 26;
constexpr float kAway = 3;

const LongGunHands kHands = {
    .gripTop = {0, -0.034f, -0.06f},
    .gripBottom = {0, -0.1f, -0.08f},
    .gripRadius = 0.018f,
    .rightElbow = {0.12f, -0.33f, -0.36f},
    .foreEnd = {0, -0.006f, 0.15f},
    .foreEndRadius = 0.03f,
    .leftElbow = {-0.22f, -0.3f, 0.0f},
};

glm::vec3 RoundInHand()
{
    return kHands.foreEnd + glm::vec3(0.004f, -0.04f, -0.05f);
}

/// `p` with the barrel swung out by `degrees` about its hinge (the breech to the left).
glm::vec3 Swung(glm::vec3 p, float degrees)
{
    const float a = glm::radians(degrees);
    const glm::vec3 v = p - kHinge;
    return kHinge +
           glm::vec3(v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a));
}

void Housing(ModelPart& weapon)
{
    ModelPart& housing = weapon.Add("Receiver");
    housing.creaseDegrees = 30;
    MeshBuilder& b = housing.shapes;
    b.SetColor(LauncherKit::kPolymer);
    // The housing over the barrel, closed at the back by the breech block.
    Extruded(b,
             {{-0.106f, -0.03f},
              {-0.003f, -0.03f},
              {-0.003f, 0.027f},
              {0.252f, 0.027f},
              {0.262f, 0.035f},
              {0.262f, 0.05f},
              {-0.09f, 0.054f},
              {-0.106f, 0.044f}},
             0.054f, 0.005f);
    // The top rail and its cross slots.
    b.SetColor(LauncherKit::kPolymerGrey);
    b.Box({0, 0.058f, 0.08f}, {0.022f, 0.008f, 0.33f}, 0.001f);
    b.SetColor(LauncherKit::kPolymer);
    for (int i = 0; i < 16; ++i)
        b.Box({0, 0.0615f, -0.07f + 0.02f * static_cast<float>(i)}, {0.023f, 0.002f, 0.007f}, 0);
    // The notch at the rail's back and the post at its front, on the sight line.
    b.SetColor(LauncherKit::kPolymerGrey);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0065f, kSightLine + 0.0025f, -0.075f}, {0.007f, 0.007f, 0.008f}, 0.0008f);
    b.Box({0, kSightLine - 0.005f, -0.075f}, {0.02f, 0.01f, 0.008f}, 0.0008f);
    Extruded(b, {{0.232f, 0.062f}, {0.246f, 0.062f}, {0.243f, kSightLine}, {0.236f, kSightLine}}, 0.003f,
             0.0004f);
    // The barrel latch on the left, and the hinge's knuckle at the front.
    b.SetColor(LauncherKit::kSteelLight);
    b.Box({-0.028f, 0.014f, 0.02f}, {0.006f, 0.012f, 0.02f}, 0.002f);
    b.SetColor(LauncherKit::kPolymerGrey);
    b.Box({kHinge.x, 0.02f, kHinge.z}, {0.014f, 0.018f, 0.034f}, 0.002f);
    // The housing's screws, a short rail on its right for a light, and the seam of its halves.
    b.SetColor(LauncherKit::kPolymerGrey);
    for (float z : {-0.07f, -0.02f, 0.08f, 0.2f})
    {
        b.PushTransform(MeshBuilder::Pose({0.0272f, z < 0 ? 0.0f : 0.04f, z}, {0, 0, 90}));
        b.Cylinder(0.0032f, 0.0016f, 10);
        b.PopTransform();
    }
    b.Box({0.03f, 0.039f, 0.215f}, {0.008f, 0.012f, 0.06f}, 0.001f);
    b.SetColor(LauncherKit::kPolymer);
    for (int i = 0; i < 4; ++i)
        b.Box({0.0342f, 0.039f, 0.192f + 0.015f * static_cast<float>(i)}, {0.001f, 0.013f, 0.005f}, 0);
    b.SetColor(LauncherKit::kBore);
    b.Box({0, 0.0545f, 0.08f}, {0.0546f, 0.001f, 0.33f}, 0);
    // The sling loop at the back.
    b.SetColor(LauncherKit::kSteel);
    b.Box({0, 0.03f, -0.108f}, {0.02f, 0.012f, 0.006f}, 0.001f);

    // The pistol grip with its finger swells and the wide guard.
    ModelPart& grip = weapon.Add("Grip");
    grip.creaseDegrees = 40;
    MeshBuilder& g = grip.shapes;
    g.SetColor(LauncherKit::kPolymer);
    Extruded(g,
             {{-0.04f, -0.03f},
              {-0.046f, -0.06f},
              {-0.052f, -0.068f},
              {-0.056f, -0.094f},
              {-0.06f, -0.112f},
              {-0.098f, -0.114f},
              {-0.092f, -0.06f},
              {-0.082f, -0.03f}},
             0.032f, 0.006f);
    g.SetColor(LauncherKit::kPolymerGrey);
    g.Box({0, -0.113f, -0.078f}, {0.033f, 0.004f, 0.04f}, 0.0015f);
    // The stippled panels on the grip's sides.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
        {
            const float y = -0.05f - 0.014f * static_cast<float>(i);
            g.Box({side * 0.0162f, y, -0.07f - 0.0035f * static_cast<float>(i)}, {0.001f, 0.007f, 0.024f}, 0);
        }
    g.SetColor(LauncherKit::kPolymer);
    Extruded(g,
             {{-0.044f, -0.028f},
              {-0.003f, -0.028f},
              {0.052f, -0.044f},
              {0.058f, -0.06f},
              {0.04f, -0.078f},
              {-0.048f, -0.088f}},
             0.014f, 0.002f, 0,
             {{{-0.038f, -0.034f},
               {-0.006f, -0.034f},
               {0.046f, -0.049f},
               {0.05f, -0.059f},
               {0.036f, -0.072f},
               {-0.044f, -0.082f}}});
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.03f, -0.022f});
    trigger.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.003f, -0.014f}, {-0.002f, -0.022f}, {-0.005f, -0.02f}}, 0.006f,
             0.0008f);
}

void Barrel(ModelPart& weapon)
{
    ModelPart& hinged = weapon.Add("Barrel", kHinge);
    ModelPart& tube = hinged.Add("Tube", -kHinge);
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    const float r = kBarrelRadius;
    b.SetColor(LauncherKit::kSteel);
    // Open at both ends: the breech shows its chamber when it swings out.
    AlongBore(b, {0, 0},
              {{0.0205f, 0.001f},
               {r, 0.001f},
               {r, kMuzzle - 0.004f},
               {r - 0.002f, kMuzzle},
               {0.0205f, kMuzzle},
               {0.0205f, 0.001f}},
              24);
    b.SetColor(LauncherKit::kBore);
    AlongBore(b, {0, 0}, {{0, 0.12f}, {0.0204f, 0.12f}, {0.0204f, 0.16f}, {0, 0.16f}}, 20);
    // The barrel's grooved grip band where the hand closes on it, and the hinge arm.
    b.SetColor(LauncherKit::kPolymer);
    for (int i = 0; i < 6; ++i)
    {
        const float z = 0.1f + 0.017f * static_cast<float>(i);
        AlongBore(b, {0, 0}, {{r + 0.0025f, z}, {r + 0.0025f, z + 0.011f}}, 24);
    }
    b.SetColor(LauncherKit::kPolymerGrey);
    b.Box({kHinge.x + 0.004f, 0.004f, kHinge.z}, {0.012f, 0.02f, 0.03f}, 0.002f);
    // The round in the chamber: its case, which is all that shows when the barrel swings out and
    // what the fingers draw out after the shot.
    ModelPart& chambered = hinged.Add("Chambered", -kHinge);
    LauncherKit::AddCase40(chambered.shapes, {0, 0, 0.0015f});
}

/// The folding leaf sight on the housing's left: a ladder with an aperture at the back and a
/// post on a bracket at the front, both standing off the side.
void LeafSight(ModelPart& weapon)
{
    ModelPart& sight = weapon.Add("IronSight");
    sight.creaseDegrees = 30;
    MeshBuilder& b = sight.shapes;
    const float x = kLeafLine.x;
    const float y = kLeafLine.y;
    b.SetColor(LauncherKit::kPolymerGrey);
    // The mount on the housing's side, and the front bracket.
    b.Box({-0.031f, 0.036f, -0.045f}, {0.008f, 0.022f, 0.05f}, 0.002f);
    b.Box({-0.033f, 0.036f, 0.19f}, {0.012f, 0.016f, 0.02f}, 0.002f);
    b.SetColor(LauncherKit::kSteel);
    // The ladder, its aperture on the sight line.
    for (float dz : {-0.006f, 0.006f})
        b.Box({x, y - 0.012f, -0.05f + dz}, {0.012f, 0.04f, 0.003f}, 0.0005f);
    Outline aperture;
    aperture.outer = Outline::Circle({0, 0}, 0.0065f, 16);
    aperture.holes.push_back(Outline::Circle({0, 0}, 0.0022f, 12));
    b.PushTransform(MeshBuilder::Pose({x, y, -0.05f}));
    b.Extrude(aperture, 0.004f, 0.0006f);
    b.PopTransform();
    b.Box({x + 0.006f, y - 0.02f, -0.05f}, {0.006f, 0.006f, 0.008f}, 0.001f); // the range knob
    // The front post and its guard ring.
    Extruded(b, {{0.186f, y - 0.014f}, {0.194f, y - 0.014f}, {0.192f, y}, {0.188f, y}}, 0.0028f, 0.0004f, x);
    Outline guard;
    guard.outer = Outline::Circle({0, 0}, 0.009f, 16);
    guard.holes.push_back(Outline::Circle({0, 0}, 0.0072f, 16));
    b.PushTransform(MeshBuilder::Pose({x, y - 0.002f, 0.19f}));
    b.Extrude(guard, 0.004f, 0.0004f);
    b.PopTransform();
    b.Box({x + 0.006f, y - 0.012f, 0.19f}, {0.006f, 0.01f, 0.006f}, 0.001f);
}

/// The collapsible stock: a buffer tube out of the housing's back and a skeleton butt on it.
void Stock(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 35;
    MeshBuilder& b = stock.shapes;
    b.SetColor(LauncherKit::kPolymerGrey);
    // Low on the back of the housing, so that the butt rides under the cheek when aimed.
    RodAlongBore(b, {0, -0.004f}, 0.013f, -0.27f, -0.1f, 16);
    b.SetColor(LauncherKit::kPolymer);
    Extruded(b,
             {{-0.17f, 0.01f},
              {-0.3f, 0.009f},
              {-0.305f, -0.12f},
              {-0.282f, -0.124f},
              {-0.272f, -0.05f},
              {-0.2f, -0.018f},
              {-0.17f, -0.018f}},
             0.04f, 0.006f, 0, {{{-0.262f, -0.026f}, {-0.288f, -0.008f}, {-0.29f, -0.09f}}});
    b.SetColor(LauncherKit::kRubber);
    b.Box({0, -0.057f, -0.308f}, {0.042f, 0.134f, 0.012f}, 0.004f);
    b.SetColor(LauncherKit::kSteelLight);
    b.Box({0, -0.022f, -0.185f}, {0.012f, 0.012f, 0.02f}, 0.002f); // the adjusting lever
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.38f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.018f, -0.065f}, {0.15f, -0.015f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.022f, 0.018f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.03f, -14}, {0.18f, -3}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.03f, -3}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 16}, {0.14f, 0}, {t, 0}});
    return c.Finish();
}

/// The latch pressed, the breech swung out to the left, the spent case drawn out by hand and
/// dropped, a fresh round pushed in, the barrel swung home.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.35f;
    ClipMaker c("Reload", t, false, pivot);
    // The gun turned muzzle-right, canted and brought in, so the swung-out breech faces the eye.
    c.Move("", 'y', {{0, 0}, {0.25f, 0.05f}, {1.75f, 0.05f}, {2.05f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.25f, -0.07f}, {1.75f, -0.07f}, {2.05f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.25f, 0.06f}, {1.75f, 0.06f}, {2.05f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.25f, -10}, {1.75f, -10}, {2.05f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, 22}, {1.5f, 22}, {1.62f, 18}, {1.75f, 20}, {2.05f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.25f, -16}, {1.75f, -16}, {2.05f, 0}, {t, 0}});
    c.Turn("Weapon/Barrel", 'y',
           {{0, 0}, {0.32f, 0}, {0.44f, kOpen}, {0.48f, kOpen - 3}, {1.52f, kOpen}, {1.64f, 0}, {t, 0}});
    // The spent case drawn straight back out of the breech by the fingers, then dropped.
    const glm::vec3 breech = Swung({0, 0, 0.0015f}, kOpen);
    const glm::vec3 axis = Swung({0, 0, 1}, kOpen) - Swung({0, 0, 0}, kOpen);
    const glm::vec3 out = -axis * 0.11f;
    BreakOpen::Eject(c, "Weapon/Barrel/Chambered", out, kAway,
                     {.start = 0.58f, .out = 0.7f, .gone = 0.76f, .back = 1.26f}, t);
    // The left hand: thumb on the latch, fingers to the breech for the case, down for a round,
    // the round home, then a push on the barrel's side to swing it shut, back under the barrel.
    const glm::vec3 rest = RoundInHand();
    const glm::vec3 home = breech - rest;
    const glm::vec3 ready = home - axis * 0.1f;
    const glm::vec3 atCase = home - glm::vec3(0.0f, 0.0f, 0.02f);
    const glm::vec3 below = ready + glm::vec3(-0.03f, -0.34f, -0.08f);
    const glm::vec3 latch{-0.03f, 0.03f, -0.13f};
    const glm::vec3 push = Swung(kHands.foreEnd + glm::vec3(-0.03f, 0, 0), kOpen) - kHands.foreEnd;
    WeaponClipKit::Along(c, "LeftArm",
                         {{0, {0, 0, 0}},
                          {0.2f, latch},
                          {0.34f, latch},
                          {0.52f, atCase},
                          {0.58f, atCase},
                          {0.72f, atCase + out},
                          {0.8f, below + glm::vec3(0.05f, 0.1f, 0)},
                          {0.92f, below},
                          {1.1f, ready},
                          {1.26f, home},
                          {1.32f, home},
                          {1.46f, push},
                          {1.52f, push},
                          {1.64f, glm::vec3(-0.03f, 0, 0)},
                          {1.86f, {0, 0, 0}},
                          {t, {0, 0, 0}}});
    c.Move("LeftArm/Round", 'y', WeaponClipKit::Held(0.9f, 1.27f, t, kAway));
    c.Turn("LeftArm/Round", 'y', {{0, 0}, {1.0f, 0}, {1.1f, kOpen}, {1.27f, kOpen}, {1.28f, 0}, {t, 0}});
    c.Event(0.32f, "OnBarrelOpen");
    c.Event(0.7f, "OnMagOut");
    c.Event(1.26f, "OnMagIn");
    c.Event(1.63f, "OnBarrelClose");
    c.Event(2.1f, "OnReloadFinish");
    auto clip = c.Finish();
    LauncherKit::HideHoldingHand(*clip, {{0.9f, 1.27f}});
    return clip;
}
} // namespace

void BuildM320(ModelPart& weapon)
{
    Housing(weapon);
    Barrel(weapon);
    LeafSight(weapon);
    Stock(weapon);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
}

void AddM320Hands(ModelPart& pivot)
{
    ShotgunKit::AddLongGunHands(pivot, kHands);
    LauncherKit::AddRound40(LauncherKit::AddLoadingRound(pivot, RoundInHand(), kAway).shapes, {0, 0, 0});
}

std::vector<WeaponState> M320States(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.55f, Fire(pivot), Reload(pivot), {-0.05f, -0.06f, -0.04f},
                                    {16, -34, 24});
}

WeaponViewPose M320Pose()
{
    WeaponViewPose p =
        SightPose({0.125f, -0.14f, 0.33f}, {0, -3, -2}, kSightLine, -0.04f, kLeafLine.y, -0.04f);
    // The leaf sight stands off the left side: the aimed gun sits that far to the right.
    p.upgradeSightOffset.x -= kLeafLine.x;
    return p;
}
