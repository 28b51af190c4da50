#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace ShotgunKit;

// A hunting crossbow: a rifle-like stock with a thumbhole grip, a long rail with the flight
// groove, swept-forward limbs with wheels at their tips, the string drawn back to the latch, and
// the bolt on the rail. The shot throws the string forward and the bolt away; the reload draws
// the string back with the cocking rope and lays a fresh bolt in the groove. Upgrade: a red-dot
// sight on the rail.
namespace
{
constexpr float kRailTop = 0.02f;
constexpr float kSightLine = 0.062f;
constexpr float kLimbZ = 0.4f;
constexpr float kLatchZ = -0.02f;
const Color kCamo = Color::Rgb(0x4B4E3A);
const Color kCamoDark = Color::Rgb(0x34372A);
constexpr float kAway = 3;

const LongGunHands kHands = {
    .gripTop = {0, -0.03f, -0.07f},
    .gripBottom = {0, -0.108f, -0.1f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.33f, -0.33f},
    .foreEnd = {0, -0.018f, 0.2f},
    .foreEndRadius = 0.024f,
    .leftElbow = {-0.22f, -0.3f, -0.01f},
};

void Stock(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 35;
    MeshBuilder& b = stock.shapes;
    b.SetColor(kCamo);
    // From the butt through the thumbhole grip into the fore-stock under the rail.
    Extruded(b,
             {{-0.43f, -0.13f},
              {-0.43f, 0.0f},
              {-0.41f, 0.012f},
              {-0.2f, 0.012f},
              {-0.1f, 0.016f},
              {0.3f, 0.016f},
              {0.32f, 0.0f},
              {0.3f, -0.03f},
              {0.04f, -0.036f},
              {-0.06f, -0.04f},
              {-0.09f, -0.12f},
              {-0.13f, -0.124f},
              {-0.2f, -0.07f},
              {-0.38f, -0.1f}},
             0.036f, 0.008f, 0, {{{-0.085f, -0.01f}, {-0.12f, -0.01f}, {-0.125f, -0.06f}, {-0.1f, -0.06f}}});
    b.SetColor(kCamoDark);
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.38f, -0.02f}, {-0.22f, -0.01f}, {-0.23f, -0.06f}, {-0.36f, -0.08f}}, 0.002f, 0,
                 side * 0.0182f);
    b.SetColor(Color::Rgb(0x151515));
    Extruded(b, {{-0.43f, 0.0f}, {-0.445f, 0.0f}, {-0.445f, -0.13f}, {-0.43f, -0.13f}}, 0.038f, 0.005f);
    // Trigger guard ahead of the grip.
    b.SetColor(kMatte);
    Extruded(
        b, {{-0.06f, -0.036f}, {0.0f, -0.036f}, {-0.002f, -0.048f}, {-0.02f, -0.068f}, {-0.062f, -0.068f}},
        0.012f, 0.0015f, 0, {{{-0.054f, -0.04f}, {-0.008f, -0.04f}, {-0.022f, -0.062f}, {-0.054f, -0.062f}}});

    // The rail with its groove, the latch box, the low peep and post.
    ModelPart& rail = weapon.Add("Rail");
    rail.creaseDegrees = 25;
    MeshBuilder& r = rail.shapes;
    r.SetColor(kMatte);
    r.Box({0, kRailTop - 0.004f, 0.2f}, {0.028f, 0.008f, 0.46f}, 0.002f);
    r.SetColor(kDark);
    r.Box({0, kRailTop + 0.0002f, 0.2f}, {0.004f, 0.001f, 0.44f}, 0);
    r.SetColor(kMatte);
    r.Box({0, kRailTop + 0.01f, kLatchZ - 0.03f}, {0.034f, 0.024f, 0.07f}, 0.003f);
    r.Box({0, kRailTop + 0.026f, -0.04f}, {0.02f, 0.008f, 0.05f}, 0.0015f); // the sight rail
    Outline ring;
    ring.outer = Outline::Circle({0, 0}, 0.0055f, 14);
    ring.holes.push_back(Outline::Circle({0, 0}, 0.0025f, 12));
    r.PushTransform(MeshBuilder::Pose({0, kSightLine, -0.055f}));
    r.Extrude(ring, 0.003f, 0.0005f);
    r.PopTransform();
    r.Box({0, (kRailTop + 0.03f + kSightLine - 0.0055f) * 0.5f, -0.055f},
          {0.004f, kSightLine - kRailTop - 0.035f, 0.003f}, 0);
    r.Box({0, kRailTop + 0.012f, 0.33f}, {0.012f, 0.024f, 0.012f}, 0.002f);
    r.Box({0, (kRailTop + 0.024f + kSightLine) * 0.5f, 0.33f},
          {0.0026f, kSightLine - kRailTop - 0.024f, 0.003f}, 0);
    // The riser that carries the limbs: from the side a swept block, high behind the limbs and
    // cut away under them, with a window through it; and the foot stirrup hanging forward and
    // down from its nose, the crossbow's own outline at the front.
    r.SetColor(kMatte);
    Extruded(r,
             {{kLimbZ - 0.1f, kRailTop - 0.004f},
              {kLimbZ - 0.035f, kRailTop + 0.016f},
              {kLimbZ + 0.01f, kRailTop + 0.016f},
              {kLimbZ + 0.045f, 0.0f},
              {kLimbZ + 0.045f, -0.026f},
              {kLimbZ + 0.005f, -0.04f},
              {kLimbZ - 0.05f, -0.04f},
              {kLimbZ - 0.1f, -0.024f}},
             0.056f, 0.005f, 0,
             {{{kLimbZ - 0.07f, -0.006f},
               {kLimbZ - 0.035f, 0.004f},
               {kLimbZ - 0.02f, -0.026f},
               {kLimbZ - 0.06f, -0.028f}}});
    r.SetColor(kBluedLight);
    Outline stirrup;
    stirrup.outer = Outline::RoundedRectangle({-0.045f, -0.005f}, {0.045f, 0.1f}, 0.02f);
    stirrup.holes.push_back(Outline::RoundedRectangle({-0.037f, 0.003f}, {0.037f, 0.092f}, 0.014f));
    r.PushTransform(MeshBuilder::Pose({0, -0.018f, kLimbZ + 0.04f}, {128, 0, 0}));
    r.Extrude(stirrup, 0.008f, 0.001f);
    r.PopTransform();

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.036f, -0.026f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);
}

/// The limbs swept forward either side of the riser, a wheel at each tip, and the string
/// between the wheels drawn back to the latch.
void Limbs(ModelPart& weapon)
{
    ModelPart& limbs = weapon.Add("Limbs", {0, 0, kLimbZ});
    limbs.creaseDegrees = 30;
    MeshBuilder& b = limbs.shapes;
    for (float side : {-1.0f, 1.0f})
    {
        // Each limb a pair of deep laminated bars, thick enough to show edge on from the side.
        b.SetColor(kCamoDark);
        b.PushTransform(MeshBuilder::Pose({side * 0.1f, 0, 0.03f}, {0, side * 20, 0}));
        b.Box({0, 0.009f, 0}, {0.15f, 0.013f, 0.03f}, 0.004f);
        b.Box({0, -0.009f, 0}, {0.15f, 0.013f, 0.03f}, 0.004f);
        b.PopTransform();
        // The wheel between the bars' tips on its axle.
        b.SetColor(kMatte);
        b.PushTransform(MeshBuilder::Pose({side * 0.175f, 0, 0.058f}));
        b.Cylinder(0.021f, 0.008f, 18);
        b.SetColor(kBluedLight);
        b.Cylinder(0.005f, 0.034f, 8);
        b.PopTransform();
    }
    ModelPart& string = weapon.Add("String", {0, kRailTop + 0.004f, kLatchZ});
    string.creaseDegrees = 60;
    MeshBuilder& s = string.shapes;
    s.SetColor(Color::Rgb(0x202020));
    const glm::vec3 centre{0, 0, 0};
    for (float side : {-1.0f, 1.0f})
    {
        const glm::vec3 tip{side * 0.175f, -kRailTop - 0.004f, kLimbZ + 0.058f - kLatchZ};
        const glm::vec3 d = tip - centre;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        s.PushTransform(MeshBuilder::Pose(d * 0.5f, {0, yaw, 0}));
        s.Box({0, 0, 0}, {0.0025f, 0.0025f, glm::length(d)}, 0);
        s.PopTransform();
    }
}

void Bolt(ModelPart& weapon)
{
    ModelPart& bolt = weapon.Add("Bolt", {0, kRailTop + 0.006f, kLatchZ + 0.005f});
    bolt.creaseDegrees = 30;
    MeshBuilder& b = bolt.shapes;
    b.SetColor(Color::Rgb(0x2E3338));
    Rod(b, {0, 0}, 0.0042f, 0, 0.4f, 10);
    b.SetColor(Color::Rgb(0xB7BDC4));
    Tube(b, {0, 0}, {{0.0048f, 0.4f}, {0.0048f, 0.41f}, {0.0065f, 0.415f}, {0, 0.445f}}, 8);
    b.SetColor(Color::Rgb(0xD8D33A));
    for (int i = 0; i < 3; ++i) // the vanes
    {
        b.PushTransform(MeshBuilder::Pose({0, 0, 0.035f}, {0, 0, 120.0f * static_cast<float>(i)}));
        Extruded(b, {{0.0f, 0.004f}, {0.06f, 0.004f}, {0.05f, 0.014f}, {0.008f, 0.014f}}, 0.001f, 0);
        b.PopTransform();
    }
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.4f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.012f, -0.03f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.02f, -5}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.03f, 2.5f}, {0.1f, -1}, {t, 0}});
    // The limbs spring and shiver, the string slaps forward and back to its rest.
    c.Turn("Weapon/Limbs", 'x', {{0, 0}, {0.02f, -4}, {0.06f, 2}, {0.1f, -1}, {0.16f, 0}, {t, 0}});
    c.Move("Weapon/String", 'y',
           {{0, 0}, {0.02f, 0.004f}, {0.05f, -0.003f}, {0.08f, 0.0015f}, {0.12f, 0}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.14f, 0}, {t, 0}});
    c.Event(0.005f, "OnHideBolt");
    return c.Finish();
}

/// The bow tipped, the string drawn back with the rope and latched, a bolt laid in the groove.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.3f;
    ClipMaker c("Reload", t * 0.85f, false, pivot);
    c.TimeScale(0.85f); // the whole draw in a hunter's two seconds
    c.Move("", 'y',
           {{0, 0}, {0.3f, -0.03f}, {1.1f, -0.03f}, {1.4f, 0.03f}, {1.95f, 0.03f}, {2.15f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.05f}, {1.1f, 0.05f}, {1.4f, 0.02f}, {2.15f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, 12}, {0.6f, 14}, {0.95f, 10}, {1.1f, 12}, {1.4f, 0}, {2.15f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, 10}, {1.1f, 10}, {1.4f, -12}, {1.95f, -12}, {2.15f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -10}, {1.95f, -10}, {2.15f, 0}, {t, 0}});
    // The left hand draws the string back over the latch with the rope.
    const glm::vec3 fore = kHands.foreEnd;
    const glm::vec3 string{0.0f, kRailTop + 0.02f - fore.y, 0.3f - fore.z};
    const glm::vec3 latch{0.0f, kRailTop + 0.03f - fore.y, kLatchZ + 0.04f - fore.z};
    const glm::vec3 below{-0.04f, -0.25f, -0.12f};
    const glm::vec3 lay{0.01f, kRailTop + 0.02f - fore.y, 0.12f - fore.z};
    c.Move("LeftArm", 'x',
           {{0, 0},
            {0.35f, string.x},
            {0.85f, latch.x},
            {1.05f, below.x},
            {1.3f, below.x},
            {1.55f, lay.x},
            {1.75f, lay.x},
            {2.0f, 0},
            {t, 0}});
    c.Move("LeftArm", 'y',
           {{0, 0},
            {0.35f, string.y},
            {0.85f, latch.y},
            {1.05f, below.y},
            {1.3f, below.y},
            {1.55f, lay.y},
            {1.75f, lay.y},
            {2.0f, 0},
            {t, 0}});
    c.Move("LeftArm", 'z',
           {{0, 0},
            {0.35f, string.z},
            {0.85f, latch.z},
            {1.05f, below.z},
            {1.3f, below.z},
            {1.55f, lay.z},
            {1.75f, lay.z},
            {2.0f, 0},
            {t, 0}});
    c.Move("Weapon/String", 'z', {{0, 0}, {0.05f, 0.3f}, {0.38f, 0.3f}, {0.82f, 0.0f}, {t, 0}});
    // The fresh bolt arrives in the hand from below, its shaft in the fingers, and slides home
    // in the groove.
    const glm::vec3 laid{0, 0.012f, 0.06f};
    const glm::vec3 fetched = below - lay + laid;
    c.Move("Weapon/Bolt", 'x', {{0, fetched.x}, {1.3f, fetched.x}, {1.55f, 0}, {t, 0}});
    c.Move("Weapon/Bolt", 'y',
           {{0, -kAway},
            {1.298f, -kAway},
            {1.299f, -kAway},
            {1.3f, fetched.y},
            {1.301f, fetched.y},
            {1.55f, laid.y},
            {1.7f, 0},
            {t, 0}});
    c.Move("Weapon/Bolt", 'z', {{0, fetched.z}, {1.3f, fetched.z}, {1.55f, laid.z}, {1.75f, 0}, {t, 0}});
    c.Event(1.35f, "OnShowBolt");
    c.Event(1.72f, "OnMagIn");
    c.Event(2.12f, "OnReloadFinish");
    // The hand closes as it takes the string and opens again once the bolt lies in the groove:
    // in between the closed hand ("LeftArm/Carry") shows instead of the open one on the fore-end.
    auto clip = c.Finish();
    const float closes = 0.3f * 0.85f, opens = 1.75f * 0.85f, length = clip->Length();
    clip->AddCurve("Pivot/LeftArm/Carry/localScale", ShownBetween(closes, opens, length));
    HideOpenHand(*clip, "Pivot/LeftArm/Hold", {{closes, opens}});
    return clip;
}
} // namespace

void BuildCrossbow(ModelPart& weapon)
{
    Stock(weapon);
    Limbs(weapon);
    Bolt(weapon);
    AddHoloSight(weapon.Add("HolographicSight", {0, kRailTop + 0.03f, -0.04f}));
    weapon.Add("Muzzle", {0, kRailTop + 0.006f, 0.45f});
}

void AddCrossbowHands(ModelPart& pivot)
{
    AddLongGunHands(pivot, kHands);
    // The left hand as it lies open under the fore-end ("Hold"), and closed on the string and
    // the fresh bolt's shaft ("Carry", shown only while it draws and loads).
    ModelPart& arm = *pivot.Find("LeftArm");
    SplitOpenHand(arm);
    ModelPart& carry = arm.Add("Carry");
    carry.scale = glm::vec3(0);
    AddClosedLeftHand(carry, kHands.foreEnd, 0.008f, {-0.16f, -0.26f, -0.2f}, arm.material);
}

std::vector<WeaponState> CrossbowStates(const ModelPart& pivot)
{
    // Drawn or run with an empty rail the clips are the same: the rules hide the bolt.
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.6f, nullptr), ""},
        {"DrawEmpty", WeaponClipKit::Draw(pivot, "DrawEmpty", 0.6f, nullptr), ""},
        {"Fire", Fire(pivot), ""},
        {"Reload", Reload(pivot), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", {-0.06f, -0.04f, -0.03f}, {10, -35, 22}, nullptr),
         ""},
        {"RunIdleEmpty",
         WeaponClipKit::Run(pivot, "RunIdleEmpty", {-0.06f, -0.04f, -0.03f}, {10, -35, 22}, nullptr), ""},
    };
}

WeaponViewPose CrossbowPose()
{
    return SightPose({0.13f, -0.14f, 0.38f}, {0, -3, -2}, kSightLine, -0.06f, kRailTop + 0.03f + kHoloLine,
                     -0.06f);
}
