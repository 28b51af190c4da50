#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace ShotgunKit;

// A bullpup pump gun: the action sits in the stock behind the pistol grip, two magazine tubes
// run under the short barrel from the butt to the fore-end, shells go in (and out) through the
// bottom, and a long rail runs over it all. Upgrades: a shell holder with its shells on the left
// of the stock, and a red-dot sight on the rail.
namespace
{
constexpr float kMuzzle = 0.33f;
constexpr float kTubeY = -0.034f;
constexpr float kRailTop = 0.04f;
constexpr float kSightLine = 0.054f;
constexpr float kHoloZ = -0.1f;

const LongGunHands kHands = {
    .gripTop = {0, -0.05f, -0.05f},
    .gripBottom = {0, -0.13f, -0.078f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.34f, -0.3f},
    .foreEnd = {0, kTubeY + 0.004f, 0.19f},
    .foreEndRadius = 0.03f,
    .leftElbow = {-0.22f, -0.3f, -0.01f},
};

void Body(ModelPart& weapon)
{
    ModelPart& body = weapon.Add("Body");
    body.creaseDegrees = 30;
    MeshBuilder& b = body.shapes;
    b.SetColor(kPolymer);
    // The stock that holds the action and the rear of the tubes, from the butt to the grip.
    Extruded(b,
             {{-0.39f, -0.12f},
              {-0.39f, 0.02f},
              {-0.37f, 0.03f},
              {0.04f, 0.03f},
              {0.05f, 0.02f},
              {0.05f, -0.05f},
              {0.0f, -0.05f},
              {-0.02f, -0.048f},
              {-0.11f, -0.062f},
              {-0.3f, -0.068f},
              {-0.34f, -0.09f},
              {-0.36f, -0.12f}},
             0.05f, 0.008f);
    // The bottom port where shells go in and come out, and the tube selector behind the grip.
    b.SetColor(kDark);
    b.Box({0, -0.0685f, -0.2f}, {0.032f, 0.0012f, 0.1f}, 0);
    b.SetColor(kBluedLight);
    b.Box({0, -0.064f, -0.115f}, {0.012f, 0.008f, 0.012f}, 0.002f);
    // The butt pad, and the grey panels of the stock's sides.
    b.SetColor(Color::Rgb(0x151515));
    Extruded(b, {{-0.39f, 0.022f}, {-0.405f, 0.022f}, {-0.405f, -0.118f}, {-0.39f, -0.118f}}, 0.052f, 0.006f);
    b.SetColor(Color::Rgb(0x2B2D31));
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.34f, 0.012f}, {-0.08f, 0.012f}, {-0.1f, -0.04f}, {-0.3f, -0.05f}, {-0.34f, -0.03f}},
                 0.002f, 0, side * 0.0252f);
    // Pistol grip and trigger guard ahead of the action.
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.035f, -0.048f},
              {0.012f, -0.048f},
              {0.008f, -0.07f},
              {-0.006f, -0.1f},
              {-0.02f, -0.14f},
              {-0.052f, -0.14f},
              {-0.046f, -0.1f},
              {-0.04f, -0.07f}},
             0.03f, 0.007f);
    Extruded(b, {{0.0f, -0.048f}, {0.05f, -0.048f}, {0.048f, -0.06f}, {0.036f, -0.08f}, {0.006f, -0.08f}},
             0.014f, 0.002f, 0,
             {{{0.01f, -0.052f}, {0.044f, -0.052f}, {0.032f, -0.074f}, {0.012f, -0.074f}}});

    // The rail over the whole gun, with a low rear notch and front post of its own.
    b.SetColor(kMatte);
    b.Box({0, (0.03f + kRailTop) * 0.5f, -0.06f}, {0.021f, kRailTop - 0.03f, 0.5f}, 0.0015f);
    b.SetColor(kDark);
    for (int i = 0; i < 30; ++i)
        b.Box({0, kRailTop + 0.0006f, -0.3f + 0.0145f * static_cast<float>(i)}, {0.022f, 0.0014f, 0.006f}, 0);
    b.SetColor(kMatte);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.006f, kSightLine - 0.006f, -0.28f}, {0.005f, 0.014f, 0.012f}, 0.001f);
    b.Box({0, kSightLine - 0.006f, 0.165f}, {0.0028f, 0.012f, 0.004f}, 0.0005f);
    b.Box({0, kRailTop + 0.002f, 0.165f}, {0.014f, 0.004f, 0.012f}, 0.001f);

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.048f, 0.026f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);
    // The bolt's underside, seen in the bottom port.
    ModelPart& bolt = weapon.Add("Bolt", {0, -0.066f, -0.19f});
    bolt.shapes.SetColor(Color::Rgb(0x5D636A));
    bolt.shapes.Box({0, 0, 0}, {0.02f, 0.004f, 0.05f}, 0.0006f);
}

void BarrelAndTubes(ModelPart& weapon)
{
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kMatte);
    Tube(b, {0, 0},
         {{0, 0.04f},
          {0.0125f, 0.04f},
          {0.0118f, kMuzzle - 0.012f},
          {0.0135f, kMuzzle - 0.01f},
          {0.0135f, kMuzzle},
          {0.0095f, kMuzzle},
          {0.0095f, kMuzzle - 0.02f},
          {0, kMuzzle - 0.02f}},
         16);
    // The two tubes out of the body, joined by the front cap under the muzzle.
    for (float side : {-1.0f, 1.0f})
    {
        b.SetColor(kMatte);
        Rod(b, {side * 0.0135f, kTubeY}, 0.0112f, 0.04f, kMuzzle - 0.03f, 14);
    }
    b.SetColor(kPolymer);
    Extruded(b,
             {{kMuzzle - 0.035f, -0.05f},
              {kMuzzle - 0.004f, -0.05f},
              {kMuzzle - 0.004f, 0.012f},
              {kMuzzle - 0.035f, 0.012f}},
             0.052f, 0.006f);
}

void Pump(ModelPart& weapon)
{
    ModelPart& pump = weapon.Add("Pump");
    pump.creaseDegrees = 30;
    MeshBuilder& b = pump.shapes;
    b.SetColor(kPolymer);
    Extruded(b,
             {{0.1f, -0.05f},
              {0.11f, -0.062f},
              {0.26f, -0.062f},
              {0.27f, -0.05f},
              {0.27f, -0.01f},
              {0.26f, 0.0f},
              {0.11f, 0.0f},
              {0.1f, -0.01f}},
             0.058f, 0.012f);
    // Finger ridges and the front stop that keeps the hand off the muzzle.
    b.SetColor(Color::Rgb(0x2B2D31));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 8; ++i)
            b.Box({side * 0.0285f, -0.031f, 0.13f + 0.016f * static_cast<float>(i)}, {0.002f, 0.036f, 0.006f},
                  0);
    b.SetColor(kPolymer);
    Extruded(b, {{0.262f, -0.062f}, {0.274f, -0.062f}, {0.276f, -0.09f}, {0.266f, -0.09f}}, 0.03f, 0.004f);
}

void Upgrades(ModelPart& weapon)
{
    // A holder of four shells on the left of the stock.
    ModelPart& carrier = weapon.Add("ShellCarrier", {-0.027f, -0.02f, -0.22f});
    carrier.creaseDegrees = 35;
    carrier.shapes.SetColor(kPolymer);
    carrier.shapes.Box({-0.002f, 0, 0}, {0.004f, 0.036f, 0.13f}, 0.0015f);
    for (int i = 0; i < 2; ++i)
        carrier.shapes.Box({-0.008f, 0, -0.035f + 0.07f * static_cast<float>(i)}, {0.01f, 0.04f, 0.01f},
                           0.002f);
    ModelPart& shells = carrier.Add("Shells");
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 2; ++i)
            AddShell(shells.shapes,
                     {-0.012f - 0.001f * static_cast<float>(row), -0.011f + 0.022f * static_cast<float>(i),
                      -0.06f + 0.048f * static_cast<float>(row) - 0.012f});
    AddHoloSight(weapon.Add("HologramSight", {0, kRailTop, kHoloZ}));
}
} // namespace

void BuildKSG(ModelPart& weapon)
{
    Body(weapon);
    BarrelAndTubes(weapon);
    Pump(weapon);
    Upgrades(weapon);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
    // Shells leave downwards, through the bottom port.
    weapon.Add("CaseSpawnPoint", {0, -0.07f, -0.19f}, {0, 0, -90});
}

void AddKSGHands(ModelPart& pivot)
{
    AddTubeGunHands(pivot, kHands);
}

std::vector<WeaponState> KSGStates(const ModelPart& pivot)
{
    TubeLoading g;
    g.pumpStroke = 0.09f;
    g.fireLength = 0.56f;
    g.kick = 0.05f;
    g.climb = 10;
    // Both shells go up into the tubes through the bottom port behind the grip.
    g.loadingPort = {0.0135f, kTubeY, -0.13f};
    g.ejectionPort = {0, -0.05f, -0.19f};
    g.shellInHand = ShellInHand(kHands);
    g.loadMove = {-0.03f, 0.06f, 0.1f};
    g.loadTurn = {-10, -18, -24};
    g.chamberMove = {-0.03f, 0.06f, 0.1f};
    g.chamberTurn = {-10, -18, -24};
    return TubeLoadedStates(pivot, g);
}

WeaponViewPose KSGPose()
{
    return SightPose({0.125f, -0.14f, 0.46f}, {0, -3, -2}, kSightLine, 0, kRailTop + kHoloLine, 0);
}
