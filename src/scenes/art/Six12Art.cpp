#include "scenes/art/ClipMaker.h"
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

// A revolving shotgun: a fluted six-shot cylinder in an open frame, its top chamber behind the
// barrel, a pistol grip behind it and a skeleton stock on a tube. The shot turns the cylinder
// by one chamber; it is loaded through a gate on the right, turned by hand. Upgrades: a longer
// barrel, and a vertical foregrip under the rail.
namespace
{
constexpr float kShortMuzzle = 0.32f;
constexpr float kLongMuzzle = 0.47f;
constexpr float kSightLine = 0.05f;
constexpr float kAxisDrop = 0.03f; // the cylinder's axis below the bore
constexpr float kCylinderRadius = 0.048f;
constexpr float kChamber = 60;
constexpr float kAway = -0.5f;

const LongGunHands kHands = {
    .gripTop = {0, -0.085f, -0.095f},
    .gripBottom = {0, -0.16f, -0.125f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.36f, -0.35f},
    .foreEnd = {0, -0.004f, 0.17f},
    .foreEndRadius = 0.022f,
    .leftElbow = {-0.22f, -0.3f, -0.03f},
};

void Frame(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 25;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kMatte);
    // Top strap over the cylinder into the rail, and the bottom strap under it.
    Extruded(b, {{-0.11f, 0.016f}, {0.06f, 0.016f}, {0.06f, 0.034f}, {-0.11f, 0.034f}}, 0.028f, 0.003f);
    Extruded(b,
             {{-0.11f, -0.1f},
              {0.06f, -0.1f},
              {0.06f, -0.084f},
              {0.04f, -0.082f},
              {-0.06f, -0.082f},
              {-0.11f, -0.08f}},
             0.03f, 0.003f);
    // Breech and front plates either end of the cylinder.
    Extruded(b, {{-0.11f, -0.1f}, {-0.052f, -0.1f}, {-0.052f, 0.034f}, {-0.11f, 0.034f}}, 0.036f, 0.004f);
    Extruded(b, {{0.028f, -0.1f}, {0.06f, -0.1f}, {0.06f, 0.034f}, {0.028f, 0.034f}}, 0.036f, 0.004f);
    // The loading gate on the right of the breech plate.
    b.SetColor(kBluedLight);
    b.Box({0.019f, -0.02f, -0.07f}, {0.002f, 0.03f, 0.02f}, 0.0008f);
    // The rail with a low notch and a post.
    b.SetColor(kDark);
    b.Box({0, 0.039f, -0.02f}, {0.021f, 0.01f, 0.36f}, 0.0015f);
    for (int i = 0; i < 24; ++i)
        b.Box({0, 0.0445f, -0.19f + 0.0145f * static_cast<float>(i)}, {0.022f, 0.0014f, 0.006f}, 0);
    b.SetColor(kMatte);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.006f, kSightLine - 0.003f, -0.17f}, {0.005f, 0.008f, 0.012f}, 0.001f);
    b.Box({0, kSightLine - 0.003f, 0.14f}, {0.0028f, 0.008f, 0.004f}, 0.0005f);
    // Pistol grip and guard behind the cylinder, and the tube stock.
    b.SetColor(kPolymer);
    Extruded(
        b, {{-0.09f, -0.083f}, {-0.03f, -0.083f}, {-0.032f, -0.094f}, {-0.05f, -0.116f}, {-0.092f, -0.116f}},
        0.013f, 0.0015f, 0, {{{-0.084f, -0.087f}, {-0.038f, -0.087f}, {-0.052f, -0.11f}, {-0.084f, -0.11f}}});
    Extruded(b,
             {{-0.13f, -0.082f},
              {-0.09f, -0.084f},
              {-0.096f, -0.11f},
              {-0.108f, -0.15f},
              {-0.116f, -0.172f},
              {-0.148f, -0.172f},
              {-0.14f, -0.13f},
              {-0.134f, -0.1f}},
             0.03f, 0.007f);
    b.SetColor(kMatte);
    Rod(b, {0, -0.01f}, 0.014f, -0.36f, -0.11f, 14);
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.25f, 0.006f},
              {-0.38f, 0.008f},
              {-0.388f, 0.0f},
              {-0.39f, -0.12f},
              {-0.37f, -0.12f},
              {-0.3f, -0.05f},
              {-0.25f, -0.028f}},
             0.034f, 0.007f, 0, {{{-0.3f, -0.03f}, {-0.36f, -0.026f}, {-0.365f, -0.09f}, {-0.33f, -0.06f}}});
    b.SetColor(Color::Rgb(0x151515));
    Extruded(b, {{-0.389f, 0.006f}, {-0.404f, 0.006f}, {-0.404f, -0.12f}, {-0.389f, -0.12f}}, 0.036f, 0.005f);

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.083f, -0.06f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);
}

void Cylinder(ModelPart& weapon)
{
    ModelPart& cylinder = weapon.Add("Cylinder", {0, -kAxisDrop, -0.012f});
    cylinder.creaseDegrees = 35;
    MeshBuilder& b = cylinder.shapes;
    b.SetColor(kBlued);
    std::vector<glm::vec2> profile = {{0, -0.039f},
                                      {kCylinderRadius - 0.004f, -0.039f},
                                      {kCylinderRadius, -0.035f},
                                      {kCylinderRadius, 0.035f},
                                      {kCylinderRadius - 0.004f, 0.039f},
                                      {0, 0.039f}};
    Tube(b, {0, 0}, profile, 24);
    // Flutes between the chambers, and the shells' brass heads at the back.
    b.SetColor(kDark);
    for (int i = 0; i < 6; ++i)
    {
        const float a = glm::radians(30.0f + kChamber * static_cast<float>(i));
        b.Box({(kCylinderRadius - 0.001f) * std::cos(a), (kCylinderRadius - 0.001f) * std::sin(a), 0},
              {0.006f, 0.006f, 0.05f}, 0.001f);
    }
    b.SetColor(kBrass);
    for (int i = 0; i < 6; ++i)
    {
        const float a = glm::radians(90.0f + kChamber * static_cast<float>(i));
        Rod(b, {kAxisDrop * std::cos(a), kAxisDrop * std::sin(a)}, 0.0108f, -0.0405f, -0.0385f, 12);
    }
}

/// The barrel to `muzzle`; `ownMuzzle` gives it its own flash point (the standard barrel's is the
/// weapon's).
void Barrel(ModelPart& barrel, float muzzle, bool ownMuzzle)
{
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kMatte);
    Tube(b, {0, 0},
         {{0, 0.06f},
          {0.0135f, 0.06f},
          {0.0125f, muzzle - 0.03f},
          {0.0145f, muzzle - 0.026f},
          {0.0145f, muzzle},
          {0.01f, muzzle},
          {0.01f, muzzle - 0.02f},
          {0, muzzle - 0.02f}},
         16);
    // The shroud the hand holds, round the barrel's rear.
    b.SetColor(kPolymer);
    Extruded(b, {{0.06f, -0.026f}, {0.22f, -0.024f}, {0.23f, -0.014f}, {0.23f, 0.03f}, {0.06f, 0.03f}},
             0.044f, 0.01f);
    if (ownMuzzle)
        barrel.Add("Muzzle", {0, 0, muzzle + 0.005f});
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot, const std::string& name, bool grip)
{
    const float t = 0.3f;
    ClipMaker c(name, t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.014f, -0.05f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.018f, 0.014f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.02f, -10}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.025f, 3}, {t, 0}});
    // One chamber on; the six-fold cylinder then looks as at rest, so it goes back to 0 unseen.
    c.Turn("Weapon/Cylinder", 'z',
           {{0, 0},
            {0.08f, 0},
            {0.2f, kChamber},
            {0.24f, kChamber},
            {0.25f, kChamber},
            {0.26f, 0},
            {0.27f, 0},
            {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.14f, 0}, {t, 0}});
    if (grip)
        c.Move("LeftArm", 'y', {{0, kAway}, {t, kAway}});
    return c.Finish();
}

/// The gate opened, six shells thumbed in while the cylinder is turned, the gate closed.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot, const std::string& name, bool grip)
{
    const float t = 3.2f;
    ClipMaker c(name, t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.3f, -0.05f}, {2.8f, -0.05f}, {3.05f, 0}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.3f, 0.04f}, {2.8f, 0.04f}, {3.05f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.06f}, {2.8f, 0.06f}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -24}, {2.8f, -24}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, 26}, {2.8f, 26}, {3.05f, 0}, {t, 0}});
    ClipMaker::Keys turn = {{0, 0}, {0.5f, 0}};
    ClipMaker::Keys handY = {{0, grip ? kAway : 0.0f}, {0.3f, -0.25f}};
    ClipMaker::Keys handZ = {{0, 0}, {0.3f, -0.2f}};
    ClipMaker::Keys handX = {{0, 0}, {0.3f, 0.04f}};
    // Each shell: up to the gate from below, pushed, the cylinder turned on to the next.
    const float first = 0.55f, each = 0.36f;
    const glm::vec3 gate =
        glm::vec3(0.04f, -0.014f, -0.07f) - ShellInHand(kHands) - glm::vec3(0, 0, kShellLength);
    for (int i = 0; i < 6; ++i)
    {
        const float s = first + each * static_cast<float>(i);
        handY.insert(handY.end(), {{s + 0.12f, gate.y - 0.02f}, {s + 0.2f, gate.y}, {s + 0.3f, -0.2f}});
        handZ.insert(handZ.end(), {{s + 0.12f, gate.z}, {s + 0.2f, gate.z + 0.05f}, {s + 0.3f, -0.2f}});
        handX.insert(handX.end(), {{s + 0.12f, gate.x}, {s + 0.2f, gate.x}, {s + 0.3f, 0.04f}});
        turn.insert(turn.end(), {{s + 0.22f, kChamber * static_cast<float>(i)},
                                 {s + 0.32f, kChamber * static_cast<float>(i + 1)}});
    }
    const float rest = grip ? kAway : 0.0f;
    handY.insert(handY.end(), {{2.95f, rest}, {t, rest}});
    handZ.insert(handZ.end(), {{2.95f, 0}, {t, 0}});
    handX.insert(handX.end(), {{2.95f, 0}, {t, 0}});
    // A full turn looks as it did at rest: back to 0 before the clip hands over.
    turn.insert(turn.end(), {{2.9f, 360}, {2.901f, 360}, {2.902f, 0}, {2.903f, 0}, {t, 0}});
    c.Move("LeftArm", 'x', handX);
    c.Move("LeftArm", 'y', handY);
    c.Move("LeftArm", 'z', handZ);
    c.Turn("Weapon/Cylinder", 'z', turn);
    // Each jump is held by two equal keys on either side, so that the eased curve stays put.
    c.Move("LeftArm/Shell", 'y',
           {{0, 0},
            {0.398f, 0},
            {0.399f, 0},
            {0.4f, 3},
            {0.401f, 3},
            {2.698f, 3},
            {2.699f, 3},
            {2.7f, 0},
            {2.701f, 0},
            {t, 0}});
    if (grip)
        c.Move("Weapon/Grip/GripHand", 'y', {{0, 0}, {0.25f, -0.45f}, {2.9f, -0.45f}, {3.1f, 0}, {t, 0}});
    c.Event(0.45f, "OnMagOut");
    c.Event(2.65f, "OnMagIn");
    c.Event(2.8f, "OnBoltPulled");
    c.Event(3.05f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

void BuildSix12(ModelPart& weapon)
{
    Frame(weapon);
    Cylinder(weapon);
    Barrel(weapon.Add("OrigBarrel"), kShortMuzzle, false);
    Barrel(weapon.Add("LongBarrel"), kLongMuzzle, true);
    ModelPart& grip = weapon.Add("Grip", {0, -0.026f, 0.16f});
    grip.creaseDegrees = 35;
    grip.shapes.SetColor(kPolymer);
    grip.shapes.Box({0, 0.0f, 0}, {0.026f, 0.008f, 0.04f}, 0.002f);
    grip.shapes.PushTransform(MeshBuilder::Pose({0, -0.045f, 0.003f}, {-6, 0, 0}));
    grip.shapes.Lathe(
        {{0, -0.045f}, {0.016f, -0.044f}, {0.0165f, -0.04f}, {0.015f, 0.0f}, {0.0145f, 0.042f}, {0, 0.042f}},
        12);
    grip.shapes.PopTransform();
    weapon.Add("Muzzle", {0, 0, kShortMuzzle + 0.005f});
}

void AddSix12Hands(ModelPart& pivot)
{
    AddLongGunHands(pivot, kHands);
    AddVerticalGripHand(*pivot.Find("Grip"), ForegripFrame(-0.048f), 0.016f, {-0.22f, -0.27f, -0.29f},
                        pivot.Find("LeftArm")->material);
}

std::vector<WeaponState> Six12States(const ModelPart& pivot)
{
    std::vector<WeaponState> states;
    for (bool grip : {false, true})
    {
        const std::string s = grip ? "Grip" : "";
        auto held = [grip](float length)
        {
            return [grip, length](ClipMaker& c)
            {
                if (grip)
                    c.Move("LeftArm", 'y', {{0, kAway}, {length, kAway}});
            };
        };
        states.push_back({"Idle" + s, WeaponClipKit::Idle(pivot, "Idle" + s, held(3.2f)), ""});
        states.push_back({"Draw" + s, WeaponClipKit::Draw(pivot, "Draw" + s, 0.6f, held(0.6f)), ""});
        states.push_back({"Fire" + s, Fire(pivot, "Fire" + s, grip), ""});
        states.push_back({"Reload" + s, Reload(pivot, "Reload" + s, grip), "ReloadSpeed"});
        states.push_back(
            {"RunIdle" + s,
             WeaponClipKit::Run(pivot, "RunIdle" + s, {-0.06f, -0.04f, -0.03f}, {10, -35, 22}, held(0.66f)),
             ""});
    }
    return states;
}

WeaponViewPose Six12Pose()
{
    return SightPose({0.13f, -0.15f, 0.4f}, {0, -3, -2}, kSightLine, -0.04f);
}
