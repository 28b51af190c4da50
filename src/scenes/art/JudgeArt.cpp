/*
 * Builds the art of one revolver out of simple shapes and gathers it in a WeaponArtEntry. JudgeArt
 * hands over the three functions that make the model, the hands and the animation states, then
 * adds the upgrade part names and the sounds. Build, Hands and States share one cylinder
 * description and a few heights, so geometry, reload and aiming stay in step. Parts are tied
 * together by name, which makes the strings given to Add as binding as the numbers.
 */
#include "scenes/art/PistolParts.h"
#include "scenes/art/RevolverKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

namespace
{
// A revolver for shot shells: a very long cylinder in a stretched frame, a stubby barrel with a
// glowing front sight, a ribbed rubber grip.
constexpr float kStrapTop = 0.0175f;
constexpr float kSightY = 0.0235f;
constexpr float kRibTop = 0.0125f;
constexpr float kDotHeight = 0.022f;
// Both points lie inside the grip outline drawn in Build, so they have to move with it when the
// grip is reshaped.
const Grip kGrip{{0, -0.03f, -0.07f}, {0, -0.108f, -0.085f}};

const Color kMatte = Color::Rgb(0x2C3036);
const Color kMatteLight = Color::Rgb(0x3F444B);

RevolverKit::Cylinder Cylinder()
{
    RevolverKit::Cylinder c;
    c.radius = 0.0215f;
    // The rims reach 0.0128 + 0.0072 = 0.02 from the axis, just inside the radius of 0.0215.
    c.chamberCircle = 0.0128f;
    c.length = 0.078f;
    c.z = -0.005f;
    c.craneDrop = 0.031f;
    c.rimRadius = 0.0072f;
    c.caseRadius = 0.0061f;
    c.cylinderColor = kMatteLight;
    c.shells = true;
    c.bulletColor = Color::Rgb(0xA3271C);
    return c;
}

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 22;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kMatte);
    // Outline points are pairs of z and y, seen from the side, with the muzzle toward +z. The
    // rectangle at the end is the window the cylinder sits in.
    Extruded(b,
             {{-0.078f, 0.004f},
              {-0.058f, kStrapTop},
              {0.04f, kStrapTop},
              {0.044f, 0.012f},
              {0.044f, -0.036f},
              {0.02f, -0.039f},
              {-0.046f, -0.039f},
              {-0.054f, -0.036f},
              {-0.06f, -0.056f},
              {-0.072f, -0.066f},
              {-0.086f, -0.058f},
              {-0.088f, -0.028f},
              {-0.083f, -0.006f}},
             0.025f, 0.0028f, 0, {Outline::Rectangle({-0.045f, -0.036f}, {0.037f, 0.0105f})});
    b.SetColor(kHole);
    b.Box({0, kStrapTop, -0.02f}, {0.003f, 0.0012f, 0.07f}, 0); // the sighting groove
    b.SetColor(kMatteLight);
    b.Box({-0.0135f, -0.004f, -0.056f}, {0.003f, 0.008f, 0.013f}, 0.0012f); // cylinder release
    // The trigger guard: its top edge at -0.037 overlaps the frame's underside at -0.039, leaving
    // no gap, and the inner outline is the finger opening.
    Extruded(
        b, {{-0.046f, -0.037f}, {0.004f, -0.037f}, {0.004f, -0.044f}, {-0.008f, -0.064f}, {-0.038f, -0.064f}},
        0.011f, 0.0015f, 0,
        {{{-0.038f, -0.041f}, {-0.002f, -0.041f}, {-0.012f, -0.059f}, {-0.033f, -0.059f}}});

    ModelPart& grip = weapon.Add("Grip");
    grip.creaseDegrees = 40;
    grip.shapes.SetColor(kBlack);
    Extruded(grip.shapes,
             {{-0.058f, -0.032f},
              {-0.056f, -0.06f},
              {-0.06f, -0.09f},
              {-0.064f, -0.106f},
              {-0.08f, -0.112f},
              {-0.096f, -0.106f},
              {-0.098f, -0.08f},
              {-0.094f, -0.05f},
              {-0.088f, -0.026f},
              {-0.08f, -0.014f},
              {-0.072f, -0.012f}},
             0.032f, 0.006f);
    grip.shapes.SetColor(kPolymer);
    for (float side : {-1.0f, 1.0f}) // the rubber's ribs
        for (int i = 0; i < 6; ++i)
            grip.shapes.Box({side * 0.0158f, -0.04f - 0.011f * static_cast<float>(i),
                             -0.077f - 0.0016f * static_cast<float>(i)},
                            {0.0012f, 0.004f, 0.03f}, 0);

    // The stubby barrel with its half lug and ribbed top.
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 26;
    MeshBuilder& r = barrel.shapes;
    r.SetColor(kMatte);
    // Starts at 0.04 while the frame ends at 0.044, so the joint is buried.
    Rod(r, {0, 0}, 0.0095f, 0.04f, 0.118f, 14);
    Extruded(r, {{0.04f, kRibTop}, {0.118f, kRibTop}, {0.118f, 0.004f}, {0.04f, 0.004f}}, 0.009f, 0.0012f);
    Extruded(r, {{0.04f, -0.004f}, {0.09f, -0.004f}, {0.082f, -0.02f}, {0.04f, -0.024f}}, 0.0145f, 0.002f);
    BoreMouth(r, {0, 0}, 0.0056f, 0.1182f);
    r.SetColor(kBlack);
    Extruded(r, {{0.092f, kRibTop}, {0.108f, kSightY}, {0.114f, kSightY}, {0.114f, kRibTop}}, 0.0042f,
             0.0005f);
    r.SetColor(Color::Rgb(0xFF4A2A));
    r.Box({0, kSightY - 0.0016f, 0.111f}, {0.0026f, 0.0026f, 0.0055f}, 0); // the glowing fibre

    RevolverKit::AddCylinder(weapon, Cylinder());

    // The outline below is relative to this point; its highest corner lands at -0.004 + 0.026 =
    // 0.022, under the sight line of 0.0235.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.004f, -0.058f});
    hammer.shapes.SetColor(kMatteLight);
    Extruded(hammer.shapes,
             {{0.006f, -0.008f},
              {0.008f, 0.012f},
              {-0.004f, 0.022f},
              {-0.018f, 0.026f},
              {-0.02f, 0.021f},
              {-0.008f, 0.014f},
              {-0.006f, -0.006f}},
             0.0075f, 0.0012f);
    Trigger(weapon, {0, -0.037f, -0.016f}, 0.02f, kMatteLight);

    // The red-dot sight on a mount that clamps over the top strap.
    ModelPart& aimpoint = RedDot(weapon, "Aimpoint", {0, kStrapTop, -0.012f}, kDotHeight, 0.05f);
    aimpoint.shapes.SetColor(kBlack);
    // Spans from 0.004 below the strap's top up to it, and is 0.002 wider than the frame, so 0.001
    // shows on either side.
    aimpoint.shapes.Box({0, -0.002f, 0.0f}, {0.027f, 0.004f, 0.06f}, 0.001f);

    // The laser clamps under the barrel ahead of the trigger guard; its beam reaches into the room.
    ModelPart& laser = weapon.Add("LaserSight", {0, -0.031f, 0.06f});
    laser.creaseDegrees = 30;
    laser.shapes.SetColor(kBlack);
    laser.shapes.Box({0, 0.003f, 0}, {0.022f, 0.006f, 0.03f}, 0.001f);
    laser.shapes.Box({0, -0.004f, 0.002f}, {0.016f, 0.014f, 0.034f}, 0.003f);
    laser.shapes.SetColor(Color::Rgb(0x5A1410));
    Rod(laser.shapes, {0, -0.004f}, 0.0028f, 0.019f, 0.0195f, 8);
    // A child of the laser, so it goes wherever the laser goes. The box is centred at 1.5 with a
    // length of 3, which makes the beam start at this part's origin, just ahead of the lens.
    ModelPart& beam = laser.Add("LaserObject", {0, -0.004f, 0.02f});
    auto beamMaterial = Material::Make("LaserBeam", Color::Rgb(0xFF2A1A, 0.55f));
    // Unlit, so the scene's light does not dim the beam.
    beamMaterial->unlit = true;
    beamMaterial->blend = BlendMode::Transparent;
    beamMaterial->emission = Color::Rgb(0xFF2A1A);
    beam.material = beamMaterial;
    beam.castShadows = false;
    beam.shapes.SetColor(Color::Rgb(0xFF3A2A));
    beam.shapes.Box({0, 0, 1.5f}, {0.0012f, 0.0012f, 3.0f}, 0);

    // Carries no shapes: it only marks a point 0.001 ahead of the barrel's end.
    weapon.Add("Muzzle", {0, 0, 0.119f});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.0185f, -0.041f);
    RevolverKit::AddSpeedloader(pivot, Cylinder());
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    RevolverKit::Motion m;
    m.cylinder = Cylinder();
    m.kick = 0.04f;
    m.climb = 22;
    m.fireLength = 0.34f;
    return RevolverKit::States(pivot, m);
}
} // namespace

WeaponArtEntry JudgeArt()
{
    // The last pose argument is the height of the red dot, 0.0175 + 0.022 = 0.0395, built from the
    // same constants that place the sight in Build.
    WeaponArtEntry e = GunArtEntry(
        "Judge", Build, Hands, States,
        HandgunPose({0.105f, -0.1f, 0.43f}, {1, -1.5f, 0}, kSightY, kStrapTop + kDotHeight), 1.8f);
    // These must match the names given to the parts in Build.
    e.upgradeParts = {"Aimpoint", "LaserSight"};
    e.partNames = {{"HologramSight", "Aimpoint"}};
    e.sounds = {{"fireSounds", {"judge_shot_1", "judge_shot_2"}},
                {"dryFireSound", {"judge_dry"}},
                {"magoutSound", {"judge_cylinder_open"}},
                {"bulletsOutSound", {"judge_bullets_out"}},
                {"maginSound", {"judge_load"}},
                {"boltSound", {"judge_cylinder_close"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
