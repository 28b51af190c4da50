#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace ShotgunKit;

// A field pump gun: blued receiver, walnut stock and grooved walnut fore-end, a bead at the
// muzzle. The extended tube runs to the muzzle under a barrel clamp; the ghost-ring sights sit
// on a rail over the receiver and a ramp at the muzzle.
namespace
{
constexpr float kMuzzle = 0.565f;
constexpr float kTubeY = -0.031f;
// The bead's top and the receiver's top groove: the standard sight line.
constexpr float kBeadLine = 0.024f;
// The ghost ring's centre and the front blade's tip.
constexpr float kGhostLine = 0.047f;

const LongGunHands kHands = {
    .gripTop = {0, -0.028f, -0.11f},
    .gripBottom = {0, -0.084f, -0.148f},
    .gripRadius = 0.018f,
    .rightElbow = {0.13f, -0.32f, -0.36f},
    .foreEnd = {0, kTubeY + 0.004f, 0.235f},
    .foreEndRadius = 0.025f,
    .leftElbow = {-0.21f, -0.3f, 0.02f},
};

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBlued);
    Extruded(b,
             {{-0.108f, -0.046f},
              {0.085f, -0.046f},
              {0.085f, 0.015f},
              {0.079f, 0.021f},
              {-0.088f, 0.021f},
              {-0.108f, 0.009f}},
             0.038f, 0.004f);
    // The top groove the eye looks along to the bead.
    b.SetColor(kDark);
    b.Box({0, 0.0212f, -0.005f}, {0.006f, 0.0012f, 0.16f}, 0);
    // Ejection port on the right, the loading port underneath.
    b.Box({0.0192f, 0.004f, 0.0f}, {0.0012f, 0.018f, 0.062f}, 0);
    b.Box({0, -0.0462f, 0.028f}, {0.026f, 0.0012f, 0.085f}, 0);
    // Slide release behind the guard, the tang safety on top, the receiver pins.
    b.SetColor(kBluedLight);
    b.Box({0, -0.048f, 0.012f}, {0.008f, 0.004f, 0.012f}, 0.001f);
    b.Box({0, 0.0205f, -0.097f}, {0.009f, 0.004f, 0.012f}, 0.0015f);
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.06f, 0.04f})
        {
            b.PushTransform(MeshBuilder::Pose({side * 0.019f, -0.034f, z}, {0, 0, 90}));
            b.Cylinder(0.0028f, 0.0015f, 8);
            b.PopTransform();
        }
    // Trigger guard.
    b.SetColor(kMatte);
    Extruded(b,
             {{-0.062f, -0.045f}, {0.002f, -0.045f}, {0.0f, -0.058f}, {-0.012f, -0.078f}, {-0.058f, -0.078f}},
             0.012f, 0.0015f, 0,
             {{{-0.054f, -0.049f}, {-0.006f, -0.049f}, {-0.016f, -0.072f}, {-0.052f, -0.072f}}});

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.046f, -0.026f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);

    // The bolt face in the ejection port, carried back by the action bars.
    ModelPart& bolt = weapon.Add("Bolt", {0.0194f, 0.004f, 0.0f});
    bolt.shapes.SetColor(Color::Rgb(0x5D636A));
    bolt.shapes.Box({0, 0, 0}, {0.0012f, 0.014f, 0.05f}, 0.0004f);
    bolt.shapes.SetColor(kBluedLight);
    bolt.shapes.Box({0.0006f, 0.0f, 0.024f}, {0.0018f, 0.006f, 0.005f}, 0.0004f); // extractor
}

void Stock(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 40;
    MeshBuilder& b = stock.shapes;
    b.SetColor(kWalnut);
    Extruded(b,
             {{-0.104f, 0.006f},
              {-0.135f, -0.01f},
              {-0.19f, -0.02f},
              {-0.432f, -0.026f},
              {-0.438f, -0.158f},
              {-0.42f, -0.156f},
              {-0.24f, -0.098f},
              {-0.175f, -0.084f},
              {-0.15f, -0.076f},
              {-0.122f, -0.056f},
              {-0.104f, -0.045f}},
             0.038f, 0.011f);
    // Chequering on the wrist, the recoil pad with its spacer, the sling swivel.
    b.SetColor(kWalnutDark);
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.118f, -0.012f}, {-0.15f, -0.02f}, {-0.168f, -0.07f}, {-0.135f, -0.062f}}, 0.002f, 0,
                 side * 0.0165f);
    b.SetColor(Color::Rgb(0xE8E2D4));
    Extruded(b, {{-0.436f, -0.025f}, {-0.441f, -0.025f}, {-0.447f, -0.161f}, {-0.442f, -0.161f}}, 0.04f,
             0.002f);
    b.SetColor(Color::Rgb(0x1A1817));
    Extruded(b, {{-0.441f, -0.023f}, {-0.462f, -0.022f}, {-0.468f, -0.163f}, {-0.447f, -0.164f}}, 0.042f,
             0.006f);
    b.SetColor(kBluedLight);
    b.Box({0, -0.128f, -0.38f}, {0.004f, 0.012f, 0.02f}, 0.001f);
}

void Barrel(ModelPart& weapon)
{
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kBlued);
    Tube(b, {0, 0},
         {{0, 0.08f},
          {0.0135f, 0.08f},
          {0.0135f, 0.11f},
          {0.0118f, 0.115f},
          {0.0112f, kMuzzle - 0.01f},
          {0.0118f, kMuzzle - 0.008f},
          {0.0118f, kMuzzle},
          {0.0095f, kMuzzle},
          {0.0095f, kMuzzle - 0.02f},
          {0, kMuzzle - 0.02f}},
         16);
    // The barrel's ring over the tube, and the bead on its little base.
    b.Box({0, -0.017f, 0.105f}, {0.02f, 0.026f, 0.024f}, 0.004f);
    b.Box({0, 0.0155f, kMuzzle - 0.022f}, {0.0035f, 0.008f, 0.01f}, 0.001f);
    b.SetColor(kBead);
    b.PushTransform(MeshBuilder::Pose({0, kBeadLine - 0.0028f, kMuzzle - 0.022f}));
    b.Sphere(0.0028f, 10, 6);
    b.PopTransform();
}

/// A magazine tube from the receiver to `end`, with its cap and sling swivel.
void MagazineTube(ModelPart& tube, float end, bool clamp)
{
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    b.SetColor(kBlued);
    Rod(b, {0, kTubeY}, 0.0112f, 0.08f, end - 0.016f, 14);
    b.SetColor(kBluedLight);
    Tube(b, {0, kTubeY},
         {{0, end - 0.018f}, {0.0128f, end - 0.018f}, {0.0128f, end - 0.004f}, {0.011f, end}, {0, end}}, 14);
    b.SetColor(kMatte);
    b.Box({0, kTubeY - 0.0145f, end - 0.01f}, {0.004f, 0.006f, 0.012f}, 0.001f);
    if (clamp)
    {
        // The clamp that ties the long tube to the barrel.
        b.SetColor(kMatte);
        b.Box({0, -0.016f, end - 0.045f}, {0.03f, 0.05f, 0.016f}, 0.005f);
        b.SetColor(kBluedLight);
        b.PushTransform(MeshBuilder::Pose({0.017f, -0.016f, end - 0.045f}, {0, 0, 90}));
        b.Cylinder(0.004f, 0.005f, 8);
        b.PopTransform();
    }
}

void Pump(ModelPart& weapon)
{
    ModelPart& pump = weapon.Add("Pump");
    pump.creaseDegrees = 45;
    MeshBuilder& b = pump.shapes;
    b.SetColor(kWalnut);
    // Grooved round fore-end round the tube, flattened a little at the sides.
    std::vector<glm::vec2> profile = {{0, 0.138f}, {0.017f, 0.138f}, {0.022f, 0.148f}};
    for (int i = 0; i < 11; ++i)
    {
        float z = 0.158f + 0.0135f * static_cast<float>(i);
        profile.push_back({0.0245f, z});
        profile.push_back({0.0225f, z + 0.004f});
        profile.push_back({0.0245f, z + 0.008f});
    }
    profile.push_back({0.0235f, 0.315f});
    profile.push_back({0.017f, 0.322f});
    profile.push_back({0, 0.322f});
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 0}, {0.92f, 1, 1}));
    Tube(b, {0, kTubeY + 0.004f}, profile, 18);
    b.PopTransform();
    // The action bars back to the bolt.
    b.SetColor(kBluedLight);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0125f, kTubeY + 0.006f, 0.11f}, {0.003f, 0.006f, 0.06f}, 0.0005f);
}

void GhostRingSights(ModelPart& weapon)
{
    ModelPart& sights = weapon.Add("IronSight");
    sights.creaseDegrees = 25;
    MeshBuilder& b = sights.shapes;
    b.SetColor(kMatte);
    // Rail over the receiver with its cross slots.
    b.Box({0, 0.0255f, -0.01f}, {0.016f, 0.009f, 0.15f}, 0.0015f);
    b.SetColor(kDark);
    for (int i = 0; i < 10; ++i)
        b.Box({0, 0.0302f, -0.075f + 0.0145f * static_cast<float>(i)}, {0.017f, 0.0012f, 0.006f}, 0);
    // The ghost ring between its protective ears.
    b.SetColor(kMatte);
    b.Box({0, 0.034f, -0.07f}, {0.02f, 0.008f, 0.022f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.08f, 0.036f}, {-0.06f, 0.036f}, {-0.064f, 0.058f}, {-0.078f, 0.058f}}, 0.0035f,
                 0.0008f, side * 0.009f);
    Outline ring;
    ring.outer = Outline::Circle({0, 0}, 0.0062f, 16);
    ring.holes.push_back(Outline::Circle({0, 0}, 0.0036f, 14));
    b.PushTransform(MeshBuilder::Pose({0, kGhostLine, -0.07f}));
    b.Extrude(ring, 0.003f, 0.0006f);
    b.PopTransform();
    b.Box({0, 0.038f, -0.07f}, {0.004f, 0.004f, 0.003f}, 0);
    // The front ramp clamped on the barrel, its blade between two wings.
    b.Box({0, 0.013f, kMuzzle - 0.04f}, {0.012f, 0.006f, 0.03f}, 0.0015f);
    Extruded(b,
             {{kMuzzle - 0.052f, 0.014f},
              {kMuzzle - 0.03f, 0.014f},
              {kMuzzle - 0.034f, kGhostLine},
              {kMuzzle - 0.04f, kGhostLine}},
             0.0028f, 0.0004f);
    b.SetColor(Color::Rgb(0xE0A33A)); // the blade's bright insert
    b.Box({0, kGhostLine - 0.003f, kMuzzle - 0.0375f}, {0.0031f, 0.004f, 0.0025f}, 0);
    b.SetColor(kMatte);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{kMuzzle - 0.05f, 0.014f},
                  {kMuzzle - 0.03f, 0.014f},
                  {kMuzzle - 0.034f, kGhostLine + 0.004f},
                  {kMuzzle - 0.046f, kGhostLine + 0.004f}},
                 0.0025f, 0.0005f, side * 0.0075f);
}
} // namespace

void BuildSG500(ModelPart& weapon)
{
    Receiver(weapon);
    Stock(weapon);
    Barrel(weapon);
    MagazineTube(weapon.Add("OrigMag"), 0.43f, false);
    MagazineTube(weapon.Add("ExMag"), kMuzzle - 0.012f, true);
    Pump(weapon);
    GhostRingSights(weapon);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
    weapon.Add("CaseSpawnPoint", {0.021f, 0.006f, -0.004f}, {0, -20, 25});
}

void AddSG500Hands(ModelPart& pivot)
{
    AddTubeGunHands(pivot, kHands);
}

std::vector<WeaponState> SG500States(const ModelPart& pivot)
{
    TubeLoading g;
    g.pumpStroke = 0.085f;
    g.fireLength = 0.8f;
    g.kick = 0.05f;
    g.climb = 10;
    g.loadingPort = {0, kTubeY, 0.07f};
    g.ejectionPort = {0.012f, 0.004f, -0.035f};
    g.shellInHand = ShellInHand(kHands);
    return TubeLoadedStates(pivot, g);
}

WeaponViewPose SG500Pose()
{
    // Aimed, the eye comes over the middle of the comb: the comb ahead of it falls below the view.
    return SightPose({0.13f, -0.155f, 0.38f}, {0, -3, -2}, kBeadLine, -0.05f, kGhostLine, -0.05f);
}
