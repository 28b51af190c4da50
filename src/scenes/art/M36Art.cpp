/*
 * Builds a revolver as a tree of named parts, then adds hands and a speedloader to a pivot.
 * Outlines are side views written as (z, y), with +Z towards the muzzle and the bore on x = y = 0;
 * turned shapes take (radius, z) pairs. A colour holds for the shapes drawn after it, so the order
 * of colour calls matters. Moving pieces hang below what carries them: crane, then cylinder, then
 * rod and rounds. The barrel and the hammer each come in two versions built in the same place, and
 * nothing here hides either one.
 */
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/WeaponParts.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace
{
const Color kBlued = Color::Rgb(0x2E3440);
const Color kBluedLight = Color::Rgb(0x4A5362);
const Color kDark = Color::Rgb(0x15181D);
const Color kWood = Color::Rgb(0x5E3320);
const Color kWoodDark = Color::Rgb(0x40210F);
const Color kBrass = Color::Rgb(0xC2923F);
const Color kLead = Color::Rgb(0x8D8A84);

// The steps of 72 and 36 degrees in Rounds and BuildM36 are written out for five chambers (360 / 5
// and half of it), so a change here needs both loops changed too.
constexpr int kChambers = 5;
// Distance from the cylinder's axis to the middle of a chamber, not the size of the hole.
// Neighbours end up 2 * 0.0112 * sin(36 degrees) = 0.0132 apart, enough for rims 0.0104 wide.
constexpr float kChamberRadius = 0.0112f;
// The cylinder's axis lies this far below the bore, so that the top chamber lines up with it.
constexpr float kCylinderDrop = kChamberRadius;
// Depth of the crane's hinge below the bore. BuildM36 takes it off again when placing the
// cylinder, so a new value does not move the closed cylinder.
constexpr float kCraneDrop = 0.028f;

/// Five rounds (or empty cases) in chamber positions round the origin, pointing along +Z.
void Rounds(MeshBuilder& b, bool withBullets)
{
    for (int i = 0; i < kChambers; ++i)
    {
        // Starts at the top and goes round: 90, 162, 234, 306 and 18 degrees. Round 0 is at (0,
        // 0.0112), the chamber in line with the bore.
        float a = glm::radians(90.0f + 72.0f * static_cast<float>(i));
        glm::vec2 at{kChamberRadius * std::cos(a), kChamberRadius * std::sin(a)};
        b.SetColor(kBrass);
        AlongBore(b, at,
                  {{0, -0.0205f},
                   {0.0052f, -0.0205f},
                   {0.0052f, -0.019f},
                   {0.0046f, -0.0188f},
                   {0.0046f, 0.009f},
                   {0, 0.009f}},
                  8);
        b.SetColor(Color::Rgb(0x9C7436));
        AlongBore(b, at, {{0, -0.0209f}, {0.0014f, -0.0209f}, {0.0014f, -0.0203f}, {0, -0.0203f}},
                  6); // primer
        // The bullet starts at z 0.009 with the case's radius of 0.0046, so the two meet without a
        // step. Without it the brass ends flat there.
        if (withBullets)
        {
            b.SetColor(kLead);
            AlongBore(b, at,
                      {{0, 0.009f}, {0.0046f, 0.009f}, {0.0044f, 0.015f}, {0.0025f, 0.0185f}, {0, 0.019f}},
                      8);
        }
    }
}
} // namespace

void BuildM36(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 22;
    MeshBuilder& b = frame.shapes;
    // After the outline come the thickness, the bevel, the sideways offset and the holes. The hole
    // is the cylinder window, z -0.0265 to 0.0205; the closed cylinder fills -0.0245 to 0.0185,
    // leaving 0.002 free at each end.
    b.SetColor(kBlued);
    // The frame from the side: top strap over the cylinder window, the recoil shield, the grip
    // frame going down and back.
    Extruded(b,
             {{-0.05f, 0.006f},
              {-0.034f, 0.0155f},
              {0.021f, 0.0155f},
              {0.025f, 0.01f},
              {0.025f, -0.03f},
              {0.006f, -0.032f},
              {-0.03f, -0.032f},
              {-0.036f, -0.028f},
              {-0.04f, -0.05f},
              {-0.05f, -0.058f},
              {-0.062f, -0.05f},
              {-0.06f, -0.02f},
              {-0.055f, -0.004f}},
             0.022f, 0.003f, 0, {Outline::Rectangle({-0.0265f, -0.0295f}, {0.0205f, 0.0085f})});
    b.SetColor(kDark);
    // A dark strip, not a cut: its top stands 0.00045 above the strap, since level faces would
    // flicker against each other.
    b.Box({0, 0.0152f, -0.012f}, {0.003f, 0.0015f, 0.05f}, 0); // rear sight groove
    // Trigger guard.
    b.SetColor(kBlued);
    Extruded(
        b, {{-0.028f, -0.03f}, {0.012f, -0.03f}, {0.012f, -0.036f}, {0.002f, -0.054f}, {-0.022f, -0.054f}},
        0.01f, 0.0015f, 0, {{{-0.021f, -0.034f}, {0.006f, -0.034f}, {-0.002f, -0.049f}, {-0.018f, -0.049f}}});
    // Cylinder release latch on the left, side plate screws on the right.
    b.SetColor(kBluedLight);
    b.Box({-0.0125f, 0.0f, -0.032f}, {0.003f, 0.007f, 0.012f}, 0.0012f);
    b.SetColor(kDark);
    // The pairs are (z, y) like the outlines, hence s.y before s.x in the pose. The 90 degree turn
    // about Z lays the screw's axis across the gun.
    for (glm::vec2 s : {glm::vec2{-0.045f, -0.01f}, glm::vec2{-0.018f, -0.026f}})
    {
        b.PushTransform(MeshBuilder::Pose({0.011f, s.y, s.x}, {0, 0, 90}));
        b.Cylinder(0.0022f, 0.0015f, 8);
        b.PopTransform();
    }

    // Round-butt wooden stocks with a checkered panel.
    ModelPart& grip = weapon.Add("Stocks");
    grip.creaseDegrees = 40;
    // At 0.027 the wood is thicker than the 0.022 frame and covers it by 0.0025 on each side.
    grip.shapes.SetColor(kWood);
    Extruded(grip.shapes,
             {{-0.039f, -0.026f},
              {-0.035f, -0.042f},
              {-0.037f, -0.062f},
              {-0.043f, -0.078f},
              {-0.055f, -0.084f},
              {-0.067f, -0.08f},
              {-0.07f, -0.062f},
              {-0.066f, -0.038f},
              {-0.06f, -0.02f},
              {-0.052f, -0.012f}},
             0.027f, 0.0065f);
    grip.shapes.SetColor(kWoodDark);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            grip.shapes.Box({side * 0.0134f, -0.044f - 0.01f * static_cast<float>(i), -0.052f},
                            {0.0015f, 0.006f, 0.018f}, 0.0005f);
    grip.shapes.SetColor(kDark);
    grip.shapes.PushTransform(MeshBuilder::Pose({0, -0.055f, -0.052f}, {0, 0, 90}));
    grip.shapes.Cylinder(0.003f, 0.029f, 8); // grip screw
    grip.shapes.PopTransform();

    // The short barrel with its ramp front sight; the long barrel upgrade swaps it.
    ModelPart& barrel = weapon.Add("ShortBarrel");
    barrel.creaseDegrees = 30;
    barrel.shapes.SetColor(kBlued);
    AlongBore(barrel.shapes, {0, 0},
              {{0, 0.024f},
               {0.0085f, 0.024f},
               {0.0085f, 0.03f},
               {0.0075f, 0.032f},
               {0.0075f, 0.0685f},
               {0, 0.0685f}},
              12);
    // With the cylinder closed, the lug's back at z 0.0555 is just ahead of the ejector rod's tip
    // at 0.057 - 0.003 = 0.054.
    barrel.shapes.Box({0, -0.0095f, 0.06f}, {0.006f, 0.006f, 0.009f}, 0.0015f); // rod lug
    Extruded(barrel.shapes, {{0.05f, 0.006f}, {0.067f, 0.006f}, {0.066f, 0.0135f}, {0.062f, 0.0135f}}, 0.004f,
             0.0008f);
    barrel.shapes.SetColor(kDark);
    // The bore is a dark disc whose front lies 0.0005 ahead of the barrel's end face; further back
    // it would vanish inside the solid barrel.
    AlongBore(barrel.shapes, {0, 0}, {{0, 0.0686f}, {0.0048f, 0.0686f}, {0.0048f, 0.069f}, {0, 0.069f}}, 10);
    weapon.Add("Muzzle", {0, 0, 0.07f});

    // Overlaps the short barrel from z 0.024 on, so one of them has to be hidden. It carries its
    // own Muzzle part, 0.031 further forward than the one on the weapon.
    ModelPart& longBarrel = weapon.Add("LongBarrel");
    longBarrel.creaseDegrees = 30;
    longBarrel.shapes.SetColor(kBlued);
    AlongBore(
        longBarrel.shapes, {0, 0},
        {{0, 0.024f}, {0.0088f, 0.024f}, {0.0085f, 0.03f}, {0.0078f, 0.032f}, {0.0078f, 0.1f}, {0, 0.1f}},
        12);
    Extruded(longBarrel.shapes, {{0.026f, -0.006f}, {0.1f, -0.006f}, {0.1f, -0.021f}, {0.03f, -0.021f}},
             0.01f, 0.002f);
    Extruded(longBarrel.shapes, {{0.08f, 0.006f}, {0.098f, 0.006f}, {0.097f, 0.0138f}, {0.092f, 0.0138f}},
             0.0042f, 0.0008f);
    longBarrel.shapes.SetColor(kDark);
    AlongBore(longBarrel.shapes, {0, 0}, {{0, 0.1001f}, {0.0048f, 0.1001f}, {0.0048f, 0.1005f}, {0, 0.1005f}},
              10);
    longBarrel.Add("Muzzle", {0, 0, 0.101f});

    // The crane swings the cylinder out to the left about an axis along the bore below it.
    ModelPart& crane = weapon.Add("Crane", {0, -kCraneDrop, 0});
    crane.shapes.SetColor(kBlued);
    crane.shapes.Box({0, 0.008f, 0.0205f}, {0.01f, 0.02f, 0.004f}, 0.0015f);
    // The crane's offset cancels out: -0.028 + 0.0168 = -0.0112 from the bore. The origin is on
    // the cylinder's own axis, so a 72 degree turn about Z brings the next chamber in line with
    // the barrel.
    ModelPart& cylinder = crane.Add("Cylinder", {0, kCraneDrop - kCylinderDrop, -0.003f});
    cylinder.creaseDegrees = 35;
    MeshBuilder& c = cylinder.shapes;
    c.SetColor(kBluedLight);
    // Fifteen sides make three per chamber, so the outline looks the same after each 72 degree
    // step.
    AlongBore(c, {0, 0},
              {{0, -0.0215f},
               {0.0176f, -0.0215f},
               {0.0185f, -0.019f},
               {0.0185f, 0.019f},
               {0.0172f, 0.0215f},
               {0, 0.0215f}},
              15);
    c.SetColor(kDark);
    for (int i = 0; i < kChambers; ++i)
    {
        // This angle must match the one in Rounds, or the chamber mouths and the rounds drift
        // apart. The flute sits half a step on: chamber 0 at 90 degrees, its flute at 126.
        float a = glm::radians(90.0f + 72.0f * static_cast<float>(i));
        float f = a + glm::radians(36.0f);
        // Flutes between the chambers and the chamber mouths on the front face.
        c.PushTransform(MeshBuilder::Pose({0.0178f * std::cos(f), 0.0178f * std::sin(f), -0.002f},
                                          {0, 0, glm::degrees(f)}));
        c.Box({0, 0, 0}, {0.003f, 0.0055f, 0.028f}, 0.001f);
        c.PopTransform();
        AlongBore(c, {kChamberRadius * std::cos(a), kChamberRadius * std::sin(a)},
                  {{0, 0.0214f}, {0.0048f, 0.0214f}, {0.0048f, 0.0218f}, {0, 0.0218f}}, 8);
    }
    ModelPart& rod = cylinder.Add("EjectorRod");
    rod.shapes.SetColor(kBluedLight);
    AlongBore(rod.shapes, {0, 0},
              {{0, 0.021f},
               {0.0028f, 0.021f},
               {0.0028f, 0.052f},
               {0.0036f, 0.053f},
               {0.0036f, 0.057f},
               {0, 0.057f}},
              8);
    // Being a part of its own, the rounds can be hidden or moved without the cylinder, yet they
    // follow its turn and the crane's swing.
    ModelPart& cases = cylinder.Add("Cases");
    Rounds(cases.shapes, true);

    // The hammer with its checkered spur; the fast-fire action bobs the spur off for a quick
    // double-action pull and gives the hammer a lightening slot.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.004f, -0.038f});
    ModelPart& spur = hammer.Add("FastFireOriginal");
    spur.shapes.SetColor(kBlued);
    Extruded(spur.shapes,
             {{0.006f, -0.008f},
              {0.008f, 0.012f},
              {-0.004f, 0.022f},
              {-0.018f, 0.026f},
              {-0.02f, 0.022f},
              {-0.008f, 0.014f},
              {-0.006f, -0.006f}},
             0.007f, 0.0012f);
    spur.shapes.SetColor(kDark);
    for (int i = 0; i < 3; ++i) // checkering on the spur
        spur.shapes.Box(
            {0, 0.0245f - 0.0012f * static_cast<float>(i), -0.01f - 0.003f * static_cast<float>(i)},
            {0.0074f, 0.0012f, 0.0012f}, 0);
    ModelPart& bobbed = hammer.Add("FastFireNew");
    bobbed.shapes.SetColor(kBluedLight);
    Extruded(bobbed.shapes,
             {{0.006f, -0.008f}, {0.008f, 0.012f}, {0.0f, 0.019f}, {-0.007f, 0.017f}, {-0.006f, -0.006f}},
             0.007f, 0.0012f);
    bobbed.shapes.SetColor(kDark);
    bobbed.shapes.Box({0, 0.006f, 0.001f}, {0.0074f, 0.008f, 0.0025f}, 0.0005f); // the slot

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.029f, 0.0f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.003f, -0.01f}, {-0.001f, -0.02f}, {-0.006f, -0.019f}}, 0.006f,
             0.0012f);
}

void AddM36Hands(ModelPart& pivot)
{
    // The grip's axis from the butt to the frame, the palm a little below its middle.
    const PistolKit::Grip grip{{0, -0.028f, -0.046f}, {0, -0.08f, -0.06f}};
    PistolKit::AddHandgunHands(pivot, grip, 0.0155f, -0.01f, Material::Make("Glove", Color::White()));

    // The speedloader comes in from below during the reload; it rests out of sight.
    ModelPart& loader = pivot.Add("Speedloader", {0, -0.6f, 0});
    loader.creaseDegrees = 35;
    loader.shapes.SetColor(Color::Rgb(0x1E2023));
    loader.shapes.PushTransform(MeshBuilder::Pose({0, 0, -0.027f}, {90, 0, 0}));
    loader.shapes.Lathe({{0, -0.006f}, {0.016f, -0.006f}, {0.017f, 0.0f}, {0.0165f, 0.006f}, {0, 0.006f}},
                        15);
    loader.shapes.PopTransform();
    loader.shapes.PushTransform(MeshBuilder::Pose({0, 0, -0.04f}, {90, 0, 0}));
    std::vector<glm::vec2> knob;
    // Eleven points from -0.009 to 0.009. Radius 0 at both ends closes the knob, and the
    // alternating 0.0095 and 0.0085 between them form its ridges.
    for (int i = 0; i <= 10; ++i)
        knob.push_back({i == 0 || i == 10 ? 0.0f : (i % 2 == 0 ? 0.0085f : 0.0095f),
                        -0.009f + 0.0018f * static_cast<float>(i)});
    loader.shapes.Lathe(knob, 14);
    loader.shapes.PopTransform();
}
