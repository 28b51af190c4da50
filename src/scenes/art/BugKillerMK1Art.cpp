/*
 * Builds a machine pistol out of extruded side outlines and small boxes, then packs it with its
 * hands, motion, aiming pose and sounds into one art entry. BugKillerMK1Art passes Build, Hands
 * and States on to GunArtEntry. They agree through shared constants: kGrip places the grip
 * texture, magazine and hands and goes into the slide motion, while kSightY sets both the sights
 * and the aiming pose. States finds moving parts by the names Build gives them.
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
// A machine pistol: a long slide inside a vented shroud, an angular olive frame with a selector,
// and a tall magazine with a yellow base.
constexpr float kSlideTop = 0.019f;
// Height of both sights' tops. Each is a box from kSlideTop up to here, 0.007 tall and centred at
// 0.0225.
constexpr float kSightY = 0.026f;
const Grip kGrip{{0, -0.012f, -0.047f}, {0, -0.114f, -0.079f}};

const Color kOlive = Color::Rgb(0x4E5A2C);
const Color kOliveDark = Color::Rgb(0x3A4421);
const Color kHazard = Color::Rgb(0xD8A51C);

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 18;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kOlive);
    // Outline points are (z, y) pairs. The last list is the trigger guard's opening, and the
    // trigger added below at y -0.029, z 0.014 hangs into it.
    Extruded(b,
             {{-0.07f, -0.011f}, {0.088f, -0.011f}, {0.092f, -0.018f}, {0.088f, -0.026f},  {0.05f, -0.026f},
              {0.048f, -0.03f},  {0.05f, -0.054f},  {0.042f, -0.058f}, {0.002f, -0.058f},  {-0.014f, -0.05f},
              {-0.024f, -0.04f}, {-0.03f, -0.04f},  {-0.036f, -0.06f}, {-0.046f, -0.104f}, {-0.05f, -0.112f},
              {-0.1f, -0.112f},  {-0.098f, -0.1f},  {-0.085f, -0.05f}, {-0.08f, -0.03f},   {-0.088f, -0.02f},
              {-0.086f, -0.013f}},
             0.025f, 0.0015f, 0,
             {{{0.04f, -0.03f},
               {0.042f, -0.05f},
               {0.038f, -0.053f},
               {0.004f, -0.053f},
               {-0.008f, -0.047f},
               {-0.016f, -0.038f},
               {-0.016f, -0.03f}}});
    b.SetColor(kOliveDark);
    // Tilts the ribs to the grip's slope; the matching pop keeps later shapes upright. Each rib
    // reaches x 0.0132, just proud of the frame's half width of 0.0125.
    b.PushTransform(MeshBuilder::Pose({0, -0.07f, -0.063f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f}) // the grip's diamond texture
        for (int i = 0; i < 7; ++i)
            b.Box({side * 0.0126f, -0.033f + 0.0105f * static_cast<float>(i), 0}, {0.0012f, 0.0045f, 0.03f},
                  0);
    b.PopTransform();
    b.SetColor(kHazard);
    b.PushTransform(MeshBuilder::Pose({-0.0135f, -0.02f, -0.06f}, {0, 0, 0}));
    b.Box({0, 0, 0}, {0.002f, 0.004f, 0.016f}, 0.0006f); // the fire selector
    b.PopTransform();
    b.SetColor(kBlack);
    b.Box({-0.0132f, -0.014f, 0.02f}, {0.0022f, 0.0042f, 0.016f}, 0.0006f);

    ModelPart& barrel = weapon.Add("Barrel");
    barrel.shapes.SetColor(kSteel);
    Rod(barrel.shapes, {0, 0}, 0.0066f, -0.02f, 0.14f, 12);

    // The slide runs inside the shroud, whose front is a compensator with three ports on top.
    ModelPart& shroud = weapon.Add("Shroud");
    shroud.creaseDegrees = 18;
    MeshBuilder& h = shroud.shapes;
    h.SetColor(kBlack);
    Extruded(h,
             {{0.07f, kSlideTop}, {0.136f, kSlideTop}, {0.142f, 0.012f}, {0.142f, -0.011f}, {0.07f, -0.011f}},
             0.0265f, 0.002f);
    h.SetColor(kHole);
    // The ports are dark boxes, not cuts, so they must stand slightly above the surface to show:
    // here by 0.0009.
    for (int i = 0; i < 3; ++i)
        h.Box({0, kSlideTop + 0.0003f, 0.106f + 0.011f * static_cast<float>(i)}, {0.009f, 0.0012f, 0.006f},
              0);
    for (int i = 0; i < 4; ++i) // cooling slots down the sides
        for (float side : {-1.0f, 1.0f})
            h.Box({side * 0.0133f, 0.004f, 0.078f + 0.012f * static_cast<float>(i)},
                  {0.0012f, 0.012f, 0.006f}, 0);
    BoreMouth(h, {0, 0}, 0.0048f, 0.1423f);
    h.SetColor(kBlack);
    h.Box({0, (kSlideTop + kSightY) * 0.5f, 0.132f}, {0.003f, kSightY - kSlideTop, 0.005f}, 0.0004f);
    h.SetColor(kHazard);
    // The coloured mark lies on the post's rear face, z 0.132 - 0.0025 = 0.1295, towards the
    // shooter.
    h.Box({0, kSightY - 0.0015f, 0.1295f}, {0.0018f, 0.0018f, 0.0004f}, 0);

    ModelPart& slide = weapon.Add("Slide");
    slide.creaseDegrees = 18;
    MeshBuilder& s = slide.shapes;
    s.SetColor(Color::Rgb(0x2B2E33));
    Extruded(
        s,
        {{-0.072f, 0.014f}, {-0.068f, kSlideTop}, {0.069f, kSlideTop}, {0.069f, -0.011f}, {-0.072f, -0.011f}},
        0.025f, 0.002f);
    s.SetColor(kHole);
    // Part of the slide's own shapes, so the ejection port travels with it. CaseSpawnPoint shares
    // its z of 0.014.
    s.Box({0.0118f, 0.01f, 0.014f}, {0.0018f, 0.012f, 0.034f}, 0);
    Serrations(s, -0.066f, -0.04f, -0.005f, 0.017f, 0.0125f, 8);
    s.SetColor(kBlack);
    // The ears' inner edges are at x 0.0025 either side, leaving a 0.005 gap for the 0.003 wide
    // front post.
    for (float side : {-1.0f, 1.0f}) // the rear sight's tall ears
        s.Box({side * 0.0055f, (kSlideTop + kSightY) * 0.5f, -0.06f}, {0.006f, kSightY - kSlideTop, 0.007f},
              0.0005f);

    ModelPart& mag = GripMagazine(weapon, "Magazine", kGrip, {0.021f, 0.031f}, 0.05f, kPolymer, kHazard);
    mag.shapes.SetColor(kBlack);
    // Added to the magazine's shapes so that they move with it.
    for (int i = 0; i < 5; ++i) // the round count windows
        mag.shapes.Box({-0.0108f, -0.112f - 0.008f * static_cast<float>(i), -0.005f},
                       {0.001f, 0.003f, 0.004f}, 0);
    Trigger(weapon, {0, -0.029f, 0.014f}, 0.018f, kBlack);

    weapon.Add("Muzzle", {0, 0, 0.143f});
    weapon.Add("CaseSpawnPoint", {0.014f, 0.013f, 0.014f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.0165f, -0.037f);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    // These paths must match the part names in Build; rename both together.
    m.slides = {"Weapon/Slide"};
    m.magazines = {"Weapon/Magazine"};
    m.grip = kGrip;
    // The locked slide rests 0.003 short of its full travel.
    m.travel = 0.03f;
    m.locked = 0.027f;
    // Fast enough for the next round of automatic fire.
    m.fireLength = 0.075f;
    m.kick = 0.012f;
    m.climb = 5;
    m.magDrop = 0.45f;
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry BugKillerMK1Art()
{
    WeaponArtEntry e = GunArtEntry("BugKillerMK1", Build, Hands, States,
                                   HandgunPose({0.105f, -0.1f, 0.42f}, {1, -1.5f, 0}, kSightY), 0.8f);
    e.sounds = OwnGunSounds("bugkiller", "slide");
    return e;
}
