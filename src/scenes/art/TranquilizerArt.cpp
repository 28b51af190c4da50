#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/GunSounds.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/animation/AnimationClip.h"
#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

// The dart pistol: a bulky gas pistol held in one hand, its CO2 tube under the long barrel and
// a pressure gauge on its flank. A single dart lies in the breech under a sliding cover; the
// reload slides the cover back, the free hand comes up and drops the next dart in, and the
// cover is run home.
namespace
{
constexpr float kTop = 0.02f;
constexpr float kSightY = 0.03f;
constexpr float kMuzzle = 0.205f;
const Grip kGrip{{0, -0.03f, -0.053f}, {0, -0.106f, -0.071f}};

const Color kFrameColor = Color::Rgb(0x222427);
const Color kOlive = Color::Rgb(0x4B5434);
const Color kOliveDark = Color::Rgb(0x353C25);
const Color kGas = Color::Rgb(0x2F3338);
const Color kYellow = Color::Rgb(0xD8A928);
const Color kGaugeFace = Color::Rgb(0xE8E4D8);
const Color kRed = Color::Rgb(0xC8321F);
const Color kOrange = Color::Rgb(0xD8641E);

// The dart in the breech, and how far the cover slides back to show it.
constexpr float kDartTail = -0.012f;
constexpr float kDartLength = 0.05f;
constexpr float kCoverTravel = 0.045f;
// The free hand waits this far below the gun until the reload brings it up.
constexpr float kAway = 0.5f;
// Where the free hand holds the next dart, over the open breech.
const glm::vec3 kDartHeld{0, 0.036f, kDartTail};

void Frame(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 26;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kFrameColor);
    // The deep receiver with the breech cut into its top, and the raked grip.
    Extruded(b, {{-0.082f, 0.006f}, {-0.076f, kTop},   {-0.012f, kTop},    {-0.012f, -0.005f},
                 {0.038f, -0.005f}, {0.038f, kTop},    {0.05f, kTop},      {0.058f, 0.012f},
                 {0.058f, -0.018f}, {0.046f, -0.024f}, {-0.026f, -0.024f}, {-0.032f, -0.032f},
                 {-0.05f, -0.104f}, {-0.054f, -0.11f}, {-0.09f, -0.11f},   {-0.093f, -0.104f},
                 {-0.077f, -0.04f}, {-0.08f, -0.024f}, {-0.086f, -0.016f}, {-0.086f, -0.004f}},
             0.032f, 0.003f);
    // A wide trigger guard for a gloved finger.
    Extruded(b,
             {{0.036f, -0.021f},
              {0.034f, -0.03f},
              {0.031f, -0.048f},
              {0.022f, -0.056f},
              {0.0f, -0.057f},
              {-0.022f, -0.053f},
              {-0.036f, -0.046f},
              {-0.036f, -0.021f}},
             0.014f, 0.002f, 0,
             {{{0.027f, -0.026f},
               {0.025f, -0.046f},
               {0.018f, -0.05f},
               {0.0f, -0.051f},
               {-0.018f, -0.048f},
               {-0.028f, -0.042f},
               {-0.028f, -0.026f}}});
    // The seam between the frame's halves, its screws, and the valve block in front.
    b.SetColor(kHole);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0161f, -0.012f, -0.02f}, {0.0006f, 0.0012f, 0.11f}, 0);
    b.SetColor(kSteel);
    for (const glm::vec2 at :
         {glm::vec2(-0.07f, 0.008f), glm::vec2(-0.07f, -0.018f), glm::vec2(0.048f, -0.017f)})
        for (float side : {-1.0f, 1.0f})
        {
            b.PushTransform(MeshBuilder::Pose({side * 0.016f, at.y, at.x}, {0, 0, 90}));
            b.Cylinder(0.0026f, 0.0016f, 8);
            b.PopTransform();
        }
    b.SetColor(kFrameColor);
    // The left wall of the breech (the right one is the cover's) and its dark inside.
    b.Box({-0.0135f, 0.0075f, 0.013f}, {0.005f, 0.025f, 0.05f}, 0.001f);
    b.SetColor(kHole);
    b.Box({0, -0.0045f, 0.013f}, {0.02f, 0.001f, 0.05f}, 0);
    // The grip's ribbed olive panels and the thumb rest.
    b.SetColor(kOlive);
    Extruded(b, {{-0.036f, -0.03f}, {-0.05f, -0.098f}, {-0.088f, -0.098f}, {-0.074f, -0.03f}}, 0.037f,
             0.003f);
    b.SetColor(kOliveDark);
    b.PushTransform(MeshBuilder::Pose({0, -0.066f, -0.063f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i)
            b.Box({side * 0.0186f, -0.028f + 0.0105f * static_cast<float>(i), 0}, {0.0012f, 0.005f, 0.03f},
                  0);
    b.PopTransform();
    b.SetColor(kFrameColor);
    b.Box({-0.0185f, -0.028f, -0.064f}, {0.004f, 0.008f, 0.022f}, 0.0015f);
    // The lanyard ring under the butt.
    b.SetColor(kSteel);
    b.PushTransform(MeshBuilder::Pose({0, -0.113f, -0.083f}, {0, 90, 0}));
    b.Cylinder(0.004f, 0.012f, 8);
    b.PopTransform();
    // The fixed rear sight at the back of the receiver.
    b.SetColor(kBlack);
    b.Box({0, kTop + 0.002f, -0.066f}, {0.02f, 0.004f, 0.012f}, 0.001f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0055f, (kTop + kSightY) * 0.5f + 0.001f, -0.066f}, {0.006f, kSightY - kTop, 0.006f},
              0.0006f);
    b.SetColor(kYellow);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0048f, kSightY - 0.0018f, -0.0692f}, {0.0016f, 0.0016f, 0.0004f}, 0);
    // The safety lever by the thumb.
    b.SetColor(kSteel);
    b.Box({-0.0172f, 0.004f, -0.06f}, {0.003f, 0.006f, 0.016f}, 0.001f);
}

/// The gas tube under the barrel with its knurled cap, and the gauge that reads its pressure.
void GasSystem(ModelPart& weapon)
{
    ModelPart& gas = weapon.Add("GasTube");
    gas.creaseDegrees = 40;
    MeshBuilder& b = gas.shapes;
    const glm::vec2 axis{0, -0.029f};
    b.SetColor(kGas);
    AlongBore(b, axis, {{0, 0.05f}, {0.0115f, 0.05f}, {0.0115f, 0.166f}, {0, 0.166f}}, 18);
    b.SetColor(kYellow);
    AlongBore(b, axis, {{0.0118f, 0.07f}, {0.0118f, 0.076f}}, 18);
    b.SetColor(kBright);
    AlongBore(b, axis,
              {{0, 0.164f},
               {0.0122f, 0.164f},
               {0.0126f, 0.168f},
               {0.0126f, 0.184f},
               {0.0112f, 0.19f},
               {0.006f, 0.193f},
               {0, 0.193f}},
              18);
    b.SetColor(kSteel);
    for (int i = 0; i < 5; ++i)
        RodAlongBore(b, axis, 0.0129f, 0.17f + 0.003f * static_cast<float>(i),
                     0.1715f + 0.003f * static_cast<float>(i), 18);
    // The band that ties the tube to the barrel.
    b.SetColor(kFrameColor);
    b.Box({0, -0.014f, 0.15f}, {0.012f, 0.02f, 0.012f}, 0.002f);

    // The gauge on the left flank, its face to the shooter's eye.
    ModelPart& gauge = weapon.Add("Gauge", {-0.0165f, 0.002f, 0.028f}, {0, 0, 90});
    MeshBuilder& g = gauge.shapes;
    g.SetColor(kBright);
    g.Lathe({{0, -0.004f}, {0.0105f, -0.004f}, {0.011f, 0.0025f}, {0.0095f, 0.003f}, {0.0095f, 0.002f}}, 18);
    g.SetColor(kGaugeFace);
    g.Lathe({{0, 0.0018f}, {0.0094f, 0.0018f}}, 18);
    g.SetColor(kRed);
    g.Box({0.003f, 0.0022f, -0.002f}, {0.0075f, 0.0006f, 0.0012f}, 0); // the needle
    g.Box({-0.0045f, 0.002f, 0.0055f}, {0.004f, 0.0004f, 0.0016f}, 0); // the red band
    g.SetColor(kBlack);
    for (int i = 0; i < 6; ++i)
    {
        const float a = glm::radians(-130.0f + 52.0f * static_cast<float>(i));
        g.Box({0.0075f * std::sin(a), 0.002f, 0.0075f * std::cos(a)}, {0.0008f, 0.0004f, 0.0008f}, 0);
    }
}

void Barrel(ModelPart& weapon)
{
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 40;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kSteel);
    RodAlongBore(b, {0, 0}, 0.0082f, 0.05f, kMuzzle - 0.014f, 16);
    // The orange collar that marks a dart gun.
    b.SetColor(kOrange);
    AlongBore(b, {0, 0},
              {{0, kMuzzle - 0.016f},
               {0.0102f, kMuzzle - 0.016f},
               {0.0106f, kMuzzle - 0.003f},
               {0.0095f, kMuzzle},
               {0, kMuzzle}},
              16);
    BoreMouth(b, {0, 0}, 0.0052f, kMuzzle + 0.0002f);
    b.SetColor(kFrameColor);
    // The hooded front post on its ramp, its tip on the sight line.
    b.Box({0, 0.012f, kMuzzle - 0.012f}, {0.008f, 0.008f, 0.016f}, 0.0015f);
    b.Box({0, (0.016f + kSightY) * 0.5f, kMuzzle - 0.008f}, {0.003f, kSightY - 0.016f, 0.004f}, 0.0004f);
    b.SetColor(kYellow);
    b.Box({0, kSightY - 0.0018f, kMuzzle - 0.0102f}, {0.0016f, 0.0016f, 0.0004f}, 0);
}

/// The breech cover over the top and right of the breech, with its knurled knob, and the dart
/// that it shuts in.
void Breech(ModelPart& weapon)
{
    ModelPart& cover = weapon.Add("Bolt");
    cover.creaseDegrees = 30;
    MeshBuilder& c = cover.shapes;
    c.SetColor(kSteel);
    c.Box({0.0015f, kTop + 0.002f, 0.013f}, {0.03f, 0.004f, 0.052f}, 0.0012f);
    c.Box({0.0135f, 0.0075f, 0.013f}, {0.005f, 0.025f, 0.052f}, 0.001f);
    Serrations(c, -0.008f, 0.004f, 0.012f, 0.02f, 0.016f, 4);
    c.SetColor(kBright);
    c.PushTransform(MeshBuilder::Pose({0.022f, 0.009f, 0.0f}, {0, 0, 90}));
    c.Cylinder(0.0055f, 0.014f, 12);
    c.PopTransform();
    c.SetColor(kBlack);
    c.PushTransform(MeshBuilder::Pose({0.03f, 0.009f, 0.0f}, {0, 0, 90}));
    c.Cylinder(0.0065f, 0.007f, 12);
    c.PopTransform();

    ModelPart& dart = weapon.Add("Dart");
    AddDart(dart.shapes, {0, 0, kDartTail}, kDartLength);
}

void Build(ModelPart& weapon)
{
    Frame(weapon);
    GasSystem(weapon);
    Barrel(weapon);
    Breech(weapon);
    Trigger(weapon, {0, -0.026f, 0.006f}, 0.017f);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.001f});
}

void Hands(ModelPart& pivot)
{
    // One hand on the grip, finger on the trigger.
    const glm::vec3 axis = kGrip.top - kGrip.bottom;
    const glm::vec3 middle = (kGrip.top + kGrip.bottom) * 0.5f;
    GripHand grip;
    grip.frame = AxisFrame(middle, axis, {0, 0, 1});
    grip.handleRadius = 0.0185f;
    grip.triggerFinger = true;
    grip.along = (-0.031f - middle.y) / kGrip.Up().y - 0.031f;
    grip.wrap = 0.5f;
    grip.thumbWrap = 0.22f;
    ModelPart& right = AddArm(pivot, "RightArm", grip, {0.09f, -0.3f, -0.32f}, GloveMaterial());

    // The free hand waits below, the next dart between its fingers.
    GripHand pinch;
    pinch.left = true;
    pinch.frame = AxisFrame(kDartHeld + glm::vec3(-0.006f, 0.0f, 0.032f), {0, 0, 1}, {1, 0, 0});
    pinch.handleRadius = 0.007f;
    pinch.wrap = 0.62f;
    pinch.thumbWrap = 0.45f;
    pinch.along = -0.01f;
    ModelPart& left =
        AddArm(pivot, "LeftArm", pinch, kDartHeld + glm::vec3(-0.16f, -0.26f, -0.04f), right.material);
    left.position = {0, -kAway, 0};
    ModelPart& next = left.Add("Dart");
    AddDart(next.shapes, kDartHeld, kDartLength);
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    return WeaponClipKit::Kick(
        pivot, "Fire", 0.3f, 0.012f, 5,
        [](ClipMaker& c)
        {
            c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 12}, {0.12f, 12}, {0.2f, 0}});
            c.Turn("RightArm", 'x', {{0, 0}, {0.015f, -1.5f}, {0.3f, 0}});
        });
}

std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 1.5f;
    ClipMaker c("Reload", t, false, pivot);
    // The gun rolls over to bring its breech to the eye, and back.
    c.Turn("", 'z', {{0, 0}, {0.2f, 28}, {1.05f, 28}, {1.35f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.2f, -9}, {1.05f, -9}, {1.35f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.2f, -6}, {1.05f, -6}, {1.35f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.2f, -0.03f}, {1.05f, -0.03f}, {1.35f, 0}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.2f, 0.01f}, {1.05f, 0.01f}, {1.35f, 0}, {t, 0}});
    // The thumb runs the cover back, and home again after the dart is in.
    c.Move("Weapon/Bolt", 'z',
           {{0, 0},
            {0.2f, 0},
            {0.28f, -kCoverTravel},
            {0.94f, -kCoverTravel},
            {1.0f, 0.002f},
            {1.03f, 0},
            {t, 0}});
    // The free hand comes up with the dart, lays it in the breech and goes.
    c.Move("LeftArm", 'y',
           {{0, 0},
            {0.18f, 0},
            {0.46f, kAway - 0.004f},
            {0.52f, kAway},
            {0.64f, kAway - 0.034f},
            {0.7f, kAway - 0.03f},
            {0.95f, 0},
            {t, 0}});
    c.Move("LeftArm", 'x', {{0, 0}, {0.18f, -0.08f}, {0.46f, 0}, {0.7f, 0}, {0.95f, -0.12f}, {t, 0}});
    c.Move("LeftArm", 'z', {{0, 0}, {0.18f, 0.05f}, {0.52f, 0}, {0.7f, 0}, {0.95f, 0.06f}, {t, 0}});
    c.Event(0.24f, "OnMagOut");
    c.Event(0.65f, "OnMagIn");
    c.Event(0.99f, "OnBoltPulled");
    c.Event(1.4f, "OnReloadFinish");
    auto clip = c.Finish();
    // The dart changes hands as it drops into the breech.
    clip->AddCurve("Pivot/Weapon/Dart/localScale", ShownBetween(0.65f, t, t));
    clip->AddCurve("Pivot/LeftArm/Dart/localScale", ShownBetween(0, 0.65f, t));
    return clip;
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.5f, Fire(pivot), Reload(pivot), {-0.03f, -0.06f, -0.05f},
                                    {30, -20, 25});
}
} // namespace

std::vector<Keyframe> ShownBetween(float from, float to, float length)
{
    std::vector<Keyframe> keys;
    auto key = [&keys](float t, float v) { keys.push_back({t, v, Interpolation::Linear}); };
    key(0, from <= 0 ? 1.0f : 0.0f);
    if (from > 0)
        key(from - 0.001f, 0), key(from, 1);
    if (to < length)
        key(to - 0.001f, 1), key(to, 0);
    key(length, to < length ? 0.0f : 1.0f);
    return keys;
}

void AddDart(MeshBuilder& b, glm::vec3 tail, float length)
{
    const float z = tail.z;
    const glm::vec2 at{tail.x, tail.y};
    const float needle = length * 0.22f;
    const float body = length - needle;
    // The fluffy tail that steadies its flight.
    b.SetColor(Color::Rgb(0xE8641E));
    AlongBore(b, at,
              {{0, z},
               {0.0052f, z},
               {0.0066f, z + body * 0.08f},
               {0.0062f, z + body * 0.26f},
               {0.0036f, z + body * 0.34f},
               {0, z + body * 0.34f}},
              10);
    // The barrel with the dose inside, and its collar.
    b.SetColor(Color::Rgb(0xC5CDD2));
    RodAlongBore(b, at, 0.0036f, z + body * 0.3f, z + body, 10);
    b.SetColor(Color::Rgb(0xE2C23A));
    RodAlongBore(b, at, 0.0038f, z + body * 0.55f, z + body * 0.8f, 10);
    b.SetColor(kBright);
    AlongBore(b, at, {{0.0038f, z + body * 0.96f}, {0.0038f, z + body}, {0.0012f, z + body * 1.04f}}, 10);
    b.SetColor(Color::Rgb(0xB8BEC4));
    RodAlongBore(b, at, 0.0008f, z + body, z + length, 6);
}

WeaponArtEntry TranquilizerArt()
{
    WeaponArtEntry e;
    e.name = "Tranquilizer";
    e.build = Build;
    e.hands = Hands;
    e.states = States;
    e.pose = HandgunPose({0.105f, -0.092f, 0.36f}, {1, -1.5f, 0}, kSightY);
    e.sounds = MagazineGunSounds("tranquilizer", "tranquilizer_dry", "tranquilizer_breech_open", "dart_load",
                                 "tranquilizer_breech_close", "weapon_draw");
    return e;
}
