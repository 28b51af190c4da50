/*
 * Builds a polymer-framed pistol out of simple shapes, adds the hands that hold it, and bundles
 * both with its motion and sounds into one registry entry. Glock17Art hands Build, Hands and
 * States to that entry, so the three share no state beyond the constants at the top and the part
 * names. Those names are plain strings repeated in Build, States and the entry's lists, so
 * renaming a part means changing it in each place. Lengths are in metres, with the bore along z at
 * x = 0, y = 0.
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
// The sight line, 23.5 mm above the bore, and the grip, raked back 17 degrees.
constexpr float kSightY = 0.0235f;
// Top flat of the slide, from which the sights rise 6 mm to kSightY. The port and the vents are
// placed from it too.
constexpr float kSlideTop = 0.0175f;
// Top and bottom points of the grip's axis: 0.1 down and 0.0306 back, and atan(0.306) is about 17
// degrees. The stippling, magazines, hands and slide motion take the same value, so they stay in
// line when it changes.
const Grip kGrip{{0, -0.012f, -0.044f}, {0, -0.112f, -0.0746f}};

const Color kSlideColor = Color::Rgb(0x2A2D31);
const Color kFrameColor = Color::Rgb(0x1E2023);
const Color kStipple = Color::Rgb(0x17181A);

/// The square-shouldered slide; the automatic one carries the selector on its back plate and
/// ports over the muzzle.
void Slide(ModelPart& weapon, const std::string& name, bool automatic)
{
    ModelPart& slide = weapon.Add(name);
    slide.creaseDegrees = 20;
    MeshBuilder& b = slide.shapes;
    b.SetColor(kSlideColor);
    // Outline points are (z, y) pairs, and 0.0245 is the width across x. The underside at -0.0105
    // matches the frame's top edge, so the two meet without a gap.
    Extruded(b,
             {{-0.07f, 0.013f},
              {-0.066f, kSlideTop},
              {0.111f, kSlideTop},
              {0.116f, 0.012f},
              {0.116f, -0.006f},
              {0.112f, -0.0105f},
              {-0.07f, -0.0105f}},
             0.0245f, 0.0022f);
    // The ejection port on the right, opening onto the top.
    b.SetColor(kHole);
    // The port is a dark patch, not a cut: it reaches x = 0.0126 while the slide's side is at
    // 0.01225, so it shows just proud of the metal.
    b.Box({0.0117f, 0.0105f, 0.012f}, {0.0018f, 0.011f, 0.034f}, 0);
    b.Box({0.0065f, kSlideTop, 0.012f}, {0.0095f, 0.0012f, 0.034f}, 0);
    b.SetColor(kSteel);
    b.Box({0.0042f, 0.0166f, 0.012f}, {0.0075f, 0.0015f, 0.03f}, 0.0004f); // the barrel's hood
    Serrations(b, -0.064f, -0.04f, -0.004f, 0.0155f, 0.0122f, 7);
    BoreMouth(b, {0, 0}, 0.0046f, 0.1162f);
    b.SetColor(kSlideColor);
    b.Box({0, 0.003f, -0.0705f}, {0.018f, 0.02f, 0.0015f}, 0.0005f); // the back plate
    IronSights(b, 0.106f, -0.058f, kSlideTop, kSightY, true);
    if (automatic)
    {
        b.SetColor(kHole);
        // Centres fall at z = 0.078, 0.087 and 0.096, so the last port ends at 0.0985, behind the
        // front sight at 0.106.
        for (int i = 0; i < 3; ++i) // ports that vent the gas up against the climb
            b.Box({0, kSlideTop + 0.0003f, 0.078f + 0.009f * static_cast<float>(i)},
                  {0.007f, 0.0012f, 0.005f}, 0);
        b.SetColor(Color::Rgb(0x8A8F96));
        b.Box({-0.01f, 0.004f, -0.0715f}, {0.006f, 0.009f, 0.003f}, 0.001f); // selector
        b.Box({-0.0135f, 0.007f, -0.0715f}, {0.005f, 0.003f, 0.003f}, 0.0008f);
    }
}

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 24;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kFrameColor);
    // The second list is the opening of the trigger guard, cut through the frame's outline.
    Extruded(
        b,
        {{-0.068f, -0.0105f}, {0.111f, -0.0105f}, {0.113f, -0.014f}, {0.111f, -0.023f},  {0.05f, -0.023f},
         {0.046f, -0.026f},   {0.045f, -0.049f},  {0.04f, -0.054f},  {0.0f, -0.054f},    {-0.012f, -0.05f},
         {-0.022f, -0.04f},   {-0.026f, -0.038f}, {-0.031f, -0.05f}, {-0.029f, -0.058f}, {-0.036f, -0.066f},
         {-0.034f, -0.074f},  {-0.041f, -0.082f}, {-0.039f, -0.09f}, {-0.047f, -0.1f},   {-0.051f, -0.112f},
         {-0.054f, -0.116f},  {-0.099f, -0.116f}, {-0.098f, -0.11f}, {-0.092f, -0.095f}, {-0.085f, -0.07f},
         {-0.077f, -0.045f},  {-0.073f, -0.028f}, {-0.078f, -0.02f}, {-0.076f, -0.014f}},
        0.0235f, 0.0025f, 0,
        {{{0.038f, -0.027f},
          {0.038f, -0.047f},
          {0.034f, -0.05f},
          {0.0f, -0.05f},
          {-0.01f, -0.046f},
          {-0.016f, -0.038f},
          {-0.016f, -0.027f}}});
    // Stippled panels down both sides of the grip.
    b.SetColor(kStipple);
    b.PushTransform(MeshBuilder::Pose({0, -0.075f, -0.061f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0118f, 0, 0}, {0.0012f, 0.05f, 0.032f}, 0);
    // Without this pop the rail slots and levers below would be drawn with the grip's tilt.
    b.PopTransform();
    b.SetColor(kHole);
    for (int i = 0; i < 3; ++i) // accessory rail slots under the dust cover
        b.Box({0, -0.0235f, 0.068f + 0.013f * static_cast<float>(i)}, {0.016f, 0.0012f, 0.006f}, 0);
    b.SetColor(kBlack);
    b.Box({-0.0124f, -0.0128f, 0.02f}, {0.0022f, 0.0038f, 0.016f}, 0.0006f); // slide stop lever
    for (float side : {-1.0f, 1.0f})                                         // takedown lever
        b.Box({side * 0.0121f, -0.0145f, 0.046f}, {0.0018f, 0.004f, 0.006f}, 0.0005f);
    b.Box({-0.0124f, -0.034f, -0.025f}, {0.0022f, 0.006f, 0.007f}, 0.0008f); // magazine catch

    // A part of its own, so it can stay put while a slide moves back over it. It ends just inside
    // the slide's front face at 0.116.
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.shapes.SetColor(kSteel);
    Rod(barrel.shapes, {0, 0}, 0.0068f, -0.02f, 0.1155f, 12);
    BoreMouth(barrel.shapes, {0, 0}, 0.0046f, 0.1157f);

    // Both slides occupy the same place, as do both magazines; the entry's lists tell the standard
    // parts from the upgrades.
    Slide(weapon, "SlideDefault", false);
    Slide(weapon, "SlideAuto", true);
    GripMagazine(weapon, "MagDefault", kGrip, {0.021f, 0.031f}, 0.004f, kPolymer, kBlack);
    ModelPart& ex = GripMagazine(weapon, "MagEx", kGrip, {0.021f, 0.031f}, 0.046f, kPolymer, kBlack);
    ex.shapes.SetColor(kBlack);
    for (int i = 0; i < 4; ++i) // witness holes down the extension
        ex.shapes.Box({-0.0108f, -0.112f - 0.009f * static_cast<float>(i), -0.006f}, {0.001f, 0.003f, 0.003f},
                      0);
    Trigger(weapon, {0, -0.027f, 0.012f}, 0.018f, kBlack);

    weapon.Add("Muzzle", {0, 0, 0.118f});
    // Level with the middle of the ejection port at z = 0.012, and just outside the slide's right
    // side.
    weapon.Add("CaseSpawnPoint", {0.014f, 0.012f, 0.012f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.0165f, -0.036f);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    // Paths here start from the pivot, hence the Weapon prefix that the entry's lists lack. Both
    // variants are named so that either one gets the motion.
    m.slides = {"Weapon/SlideDefault", "Weapon/SlideAuto"};
    m.magazines = {"Weapon/MagDefault", "Weapon/MagEx"};
    m.grip = kGrip;
    m.travel = 0.032f;
    // Rests 3 mm short of the full 32 mm travel.
    m.locked = 0.029f;
    m.fireLength = 0.13f;
    m.kick = 0.018f;
    m.climb = 8;
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry Glock17Art()
{
    WeaponArtEntry e = GunArtEntry("Glock17", Build, Hands, States,
                                   HandgunPose({0.105f, -0.1f, 0.42f}, {1, -1.5f, 0}, kSightY), 0.8f);
    // The two lists run in the same order: SlideAuto stands against SlideDefault, MagEx against
    // MagDefault.
    e.upgradeParts = {"SlideAuto", "MagEx"};
    e.replacedParts = {"SlideDefault", "MagDefault"};
    e.partNames = {{"FastFireOriginal", "SlideDefault"},
                   {"FastFireNew", "SlideAuto"},
                   {"OriginalMag", "MagDefault"},
                   {"ExMag", "MagEx"}};
    e.sounds = OwnGunSounds("glock17", "slide");
    return e;
}
