/*
 * Builds the M1911 pistol in code and returns it as a registry entry with its poses, upgrades and
 * sounds. Build keeps frame, slide, hammer and magazine as separate parts, since States drives
 * them by path. The grip line kGrip is shared by the magazine, the checkering, the hands and the
 * slide motion, so a change to it moves them together, while the frame and walnut outlines must be
 * edited by hand. The compensator brings its own muzzle point for its own flash.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/PistolParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

namespace
{
constexpr float kSlideTop = 0.0165f;
// Height of the iron sights' line, used for their mesh and for the aiming pose.
constexpr float kSightY = 0.0225f;
// The red dot rides on the slide, its dot this far above the slide's top.
constexpr float kDotHeight = 0.019f;
// Top and bottom of the grip's centre line. It goes back 0.033 over a drop of 0.101, a rake of
// about 18 degrees.
const Grip kGrip{{0, -0.012f, -0.055f}, {0, -0.113f, -0.088f}};

const Color kWalnut = Color::Rgb(0x6A3B22);
const Color kWalnutDark = Color::Rgb(0x472410);

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 24;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kBlued);
    // Side outline in (z, y) pairs, running round the dust cover, trigger guard, grip and tang.
    // The second list cuts the opening of the trigger guard.
    Extruded(b, {{-0.084f, -0.0095f}, {0.075f, -0.0095f}, {0.075f, -0.021f},  {0.05f, -0.021f},
                 {0.046f, -0.026f},   {0.044f, -0.042f},  {0.038f, -0.05f},   {0.028f, -0.055f},
                 {0.0f, -0.055f},     {-0.014f, -0.05f},  {-0.024f, -0.044f}, {-0.036f, -0.04f},
                 {-0.045f, -0.05f},   {-0.065f, -0.112f}, {-0.067f, -0.116f}, {-0.111f, -0.116f},
                 {-0.11f, -0.11f},    {-0.096f, -0.07f},  {-0.088f, -0.04f},  {-0.084f, -0.03f},
                 {-0.097f, -0.02f},   {-0.099f, -0.014f}, {-0.092f, -0.0095f}},
             0.0225f, 0.0018f, 0,
             {{{0.038f, -0.025f},
               {0.037f, -0.042f},
               {0.03f, -0.049f},
               {0.0f, -0.05f},
               {-0.012f, -0.046f},
               {-0.02f, -0.038f},
               {-0.02f, -0.025f}}});
    // Checkered walnut stocks with their screws.
    b.SetColor(kWalnut);
    Extruded(b, {{-0.088f, -0.032f}, {-0.043f, -0.032f}, {-0.061f, -0.106f}, {-0.104f, -0.106f}}, 0.027f,
             0.0022f);
    b.SetColor(kWalnutDark);
    // The pose's origin lies on the kGrip line at y -0.07 and takes its rake, so the rows below
    // can be laid out as if the grip were upright.
    b.PushTransform(MeshBuilder::Pose({0, -0.07f, -0.074f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
            b.Box({side * 0.0136f, -0.024f + 0.016f * static_cast<float>(i), 0}, {0.0008f, 0.009f, 0.03f}, 0);
    b.PopTransform();
    b.SetColor(kSteel);
    // Each screw is a (z, y) pair, so s.x goes into z, shifted back by 0.012. The 90 degree roll
    // lays the cylinder across the gun.
    for (float side : {-1.0f, 1.0f})
        for (glm::vec2 s : {glm::vec2{-0.05f, -0.065f}, glm::vec2{-0.071f, -0.1f}})
        {
            b.PushTransform(MeshBuilder::Pose({side * 0.0138f, s.y, s.x - 0.012f}, {0, 0, 90}));
            b.Cylinder(0.0022f, 0.0012f, 8);
            b.PopTransform();
        }
    b.SetColor(kBlack);
    // The controls sit on the left side, sunk slightly into the frame, whose half width is
    // 0.01125, so that no gap shows.
    b.Box({-0.0122f, -0.0125f, 0.018f}, {0.0024f, 0.0045f, 0.018f}, 0.0008f); // slide stop
    b.Box({-0.0122f, -0.012f, -0.07f}, {0.0024f, 0.004f, 0.016f}, 0.0008f);   // thumb safety
    b.Box({-0.0118f, -0.036f, -0.034f}, {0.0024f, 0.007f, 0.007f}, 0.001f);   // magazine catch
    b.SetColor(kBlued);
    b.Box({0, -0.03f, -0.087f}, {0.016f, 0.02f, 0.008f}, 0.002f); // the grip safety

    ModelPart& slide = weapon.Add("Slide");
    slide.creaseDegrees = 28;
    MeshBuilder& s = slide.shapes;
    s.SetColor(kBlued);
    // The underside at -0.0095 meets the frame's top, and the nose drops to -0.021 in front of the
    // frame. The slide is 0.001 wider than the frame, so the nose passes outside it when the slide
    // moves back.
    Extruded(s,
             {{-0.088f, 0.012f},
              {-0.084f, kSlideTop},
              {0.124f, kSlideTop},
              {0.128f, 0.012f},
              {0.128f, -0.021f},
              {0.078f, -0.021f},
              {0.078f, -0.0095f},
              {-0.088f, -0.0095f}},
             0.0235f, 0.0035f);
    s.SetColor(kHole);
    s.Box({0.0112f, 0.0075f, 0.01f}, {0.0016f, 0.0095f, 0.032f}, 0);
    s.SetColor(kSteel);
    s.Box({0.0058f, 0.012f, 0.01f}, {0.006f, 0.008f, 0.028f}, 0.0005f); // the barrel's hood in the port
    Serrations(s, -0.083f, -0.058f, -0.006f, 0.013f, 0.0118f, 9);
    s.SetColor(kSteel);
    // Starts 0.0002 inside the slide's front face at 0.128 to close the seam.
    Rod(s, {0, 0}, 0.0088f, 0.1278f, 0.1302f, 14); // barrel bushing
    Rod(s, {0, -0.0145f}, 0.0046f, 0.1278f, 0.1296f, 10);
    BoreMouth(s, {0, 0}, 0.0048f, 0.1304f);
    IronSights(s, 0.118f, -0.076f, kSlideTop, kSightY, false, kBlued);

    // The origin is the hammer's pivot, about which hammerCocked turns it; the outline is drawn
    // around that point.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.004f, -0.087f});
    hammer.shapes.SetColor(kBlued);
    Extruded(hammer.shapes,
             {{0.004f, -0.004f},
              {0.005f, 0.012f},
              {-0.002f, 0.019f},
              {-0.011f, 0.018f},
              {-0.006f, 0.009f},
              {-0.005f, -0.004f}},
             0.0075f, 0.0012f);

    GripMagazine(weapon, "Magazine", kGrip, {0.02f, 0.03f}, 0.003f, kBlued, kSteel);
    Trigger(weapon, {0, -0.026f, 0.012f}, 0.016f, kSteel);

    // The compensator clamps on in front of the slide, ported on top.
    ModelPart& comp = weapon.Add("Compensator", {0, 0, 0.131f});
    comp.creaseDegrees = 24;
    comp.shapes.SetColor(kSteel);
    Extruded(comp.shapes, {{0, 0.015f}, {0.034f, 0.015f}, {0.036f, 0.011f}, {0.036f, -0.019f}, {0, -0.019f}},
             0.0225f, 0.002f);
    comp.shapes.SetColor(kHole);
    // Three ports at z 0.008, 0.017 and 0.026, laid just over the top face at 0.015.
    for (int i = 0; i < 3; ++i)
        comp.shapes.Box({0, 0.0152f, 0.008f + 0.009f * static_cast<float>(i)}, {0.0085f, 0.0012f, 0.0045f},
                        0);
    BoreMouth(comp.shapes, {0, 0}, 0.0052f, 0.0362f);
    // A child of the compensator, at 0.131 + 0.037 = 0.168 on the whole gun. It shares its name
    // with the bare muzzle below, so it is reached by the path "Compensator/Muzzle".
    comp.Add("Muzzle", {0, 0, 0.037f});

    RedDot(weapon, "HologramSight", {0, kSlideTop, -0.038f}, kDotHeight, 0.04f);

    weapon.Add("Muzzle", {0, 0, 0.131f});
    weapon.Add("CaseSpawnPoint", {0.014f, 0.011f, 0.01f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.0165f, -0.034f);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    // The dot rides on the slide but is a part of its own, so it has to be listed here or it would
    // stay behind when the slide moves.
    m.slides = {"Weapon/Slide", "Weapon/HologramSight"};
    m.magazines = {"Weapon/Magazine"};
    m.grip = kGrip;
    m.hammer = "Weapon/Hammer";
    m.hammerCocked = -42;
    m.travel = 0.034f;
    // The slide locks open 0.004 short of its full travel.
    m.locked = 0.03f;
    m.fireLength = 0.16f;
    m.kick = 0.024f;
    m.climb = 11;
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry M1911Art()
{
    // The irons' height is 0.0225 and the dot's 0.0165 + 0.019 = 0.0355, so aiming with the
    // upgrade needs its own height.
    WeaponArtEntry e = GunArtEntry(
        "M1911", Build, Hands, States,
        HandgunPose({0.105f, -0.1f, 0.42f}, {1, -1.5f, 0}, kSightY, kSlideTop + kDotHeight), 0.9f);
    e.upgradeParts = {"Compensator", "HologramSight"};
    // Ties the extra flash to the compensator's muzzle point, further forward than the bare
    // barrel's.
    e.flashes.push_back({"CompensatorFlash", "Compensator/Muzzle"});
    e.sounds = OwnGunSounds("m1911", "slide");
    return e;
}
