/*
 * Models a family of rifles from extruded side outlines, turned profiles and boxes, and derives
 * the hand positions and reload offsets that go with them. Side outlines are pairs of z along the
 * bore and y up, with x to the right. Some functions add named parts to the weapon, while others
 * draw into a builder the caller passes. A builder keeps its current colour, so each SetColor
 * governs the shapes after it and their order matters. The pieces meet through repeated literals,
 * such as the receiver's front at z 0.094 and its rail at 0.029. ArMotion needs the Hold that
 * ArHold fills.
 */
#include "scenes/art/ArKit.h"

#include "scenes/art/RifleKit.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

namespace ArKit
{
// Both front sights, the rear aperture and the holographic dot are placed from this one height, so
// they stay in line with each other.
constexpr float kSightLine = ArSightLine;

ModelPart& ArReceivers(ModelPart& weapon, Color grip)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kAnodised);
    Extruded(b, {{-0.125f, -0.017f}, {0.086f, -0.017f}, {0.086f, 0.014f}, {0.08f, 0.021f}, {-0.125f, 0.021f}},
             0.026f, 0.003f);
    b.SetColor(kDark);
    Rail(b, 0.029f, -0.122f, 0.084f, 0.021f);
    // Forward assist and brass deflector on the right, the ejection port with its open cover.
    b.SetColor(kAnodised);
    b.Box({0.0125f, 0.012f, -0.052f}, {0.009f, 0.016f, 0.014f}, 0.003f);
    // The pose applies only until the matching PopTransform; leaving it pushed would turn and
    // shift everything drawn afterwards.
    b.PushTransform(MeshBuilder::Pose({0.016f, 0.006f, -0.08f}, {0, 35, 0}));
    b.Box({0, 0, 0}, {0.012f, 0.011f, 0.03f}, 0.004f);
    b.PopTransform();
    b.SetColor(kHole);
    // The port is a dark block, not a cut: its outer face at x 0.0138 stands just proud of the
    // receiver's side at 0.013, so the two faces do not coincide.
    b.Box({0.0128f, 0.006f, -0.012f}, {0.002f, 0.013f, 0.05f}, 0);
    b.SetColor(kAnodised);
    b.Box({0.0148f, -0.007f, -0.012f}, {0.0025f, 0.012f, 0.052f}, 0.0008f);
    // Lower with the flared magazine well.
    Extruded(b,
             {{-0.122f, -0.017f},
              {0.078f, -0.017f},
              {0.084f, -0.07f},
              {0.082f, -0.078f},
              {0.018f, -0.078f},
              {0.016f, -0.05f},
              {-0.03f, -0.05f},
              {-0.07f, -0.044f},
              {-0.105f, -0.036f},
              {-0.122f, -0.03f}},
             0.024f, 0.0025f);
    b.SetColor(kDark);
    b.Box({0.0121f, -0.035f, 0.008f}, {0.002f, 0.007f, 0.007f}, 0.001f);  // magazine catch
    b.Box({-0.0131f, -0.03f, -0.05f}, {0.002f, 0.003f, 0.014f}, 0.0005f); // selector lever
    b.SetColor(kAnodised);
    // The second outline is the finger opening, which leaves a rim 0.006 thick at the bottom
    // (-0.088 to -0.082). The trigger below has to hang inside this opening.
    Extruded(
        b, {{-0.04f, -0.05f}, {0.018f, -0.05f}, {0.018f, -0.058f}, {0.008f, -0.088f}, {-0.032f, -0.088f}},
        0.012f, 0.0015f, 0, {{{-0.03f, -0.054f}, {0.011f, -0.054f}, {0.003f, -0.082f}, {-0.026f, -0.082f}}});
    ArPins(b, kSteel);
    ArPistolGrip(b, grip);
    // Barrel nut.
    b.SetColor(kDark);
    // Profile points are radius, then z; starting and ending at radius 0 closes both ends. The nut
    // overlaps the receiver's front at 0.086 and ends at 0.094, where the handguards begin.
    Tube(b, 0, {{0, 0.084f}, {0.017f, 0.084f}, {0.017f, 0.094f}, {0, 0.094f}}, 14);

    ModelPart& bolt = weapon.Add("Bolt", {0.011f, 0.006f, -0.012f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.004f, 0.011f, 0.046f}, 0.0015f);
    ModelPart& charging = weapon.Add("ChargingHandle", {0, 0.016f, -0.127f});
    charging.shapes.SetColor(kAnodised);
    charging.shapes.Box({0, 0, 0.004f}, {0.01f, 0.006f, 0.018f}, 0.0015f);
    charging.shapes.Box({0, 0, -0.002f}, {0.036f, 0.008f, 0.008f}, 0.002f);
    // The origin is at the trigger's top edge and the outline hangs down from it, so a rotation of
    // this part swings it from the top.
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.05f, -0.006f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.003f, -0.014f}, {-0.002f, -0.024f}, {-0.006f, -0.022f}}, 0.005f,
             0.001f);
    return receiver;
}

void ArMagazine(ModelPart& weapon, Color color)
{
    std::vector<glm::vec2> front, back;
    for (int i = 0; i <= 6; ++i)
    {
        // The division must be in floating point: integer division would give 0 for every step but
        // the last.
        float t = static_cast<float>(i) / 6;
        // Squaring t keeps the top nearly straight and bends the lower end forward. Halfway down,
        // at t 0.5, the front has moved only 0.004 of its full 0.016, giving the point (0.034,
        // -0.09).
        front.push_back({0.03f + 0.016f * t * t, -0.18f * t});
        back.push_back({-0.028f + 0.02f * t * t, -0.178f * t});
    }
    std::vector<glm::vec2> outline = front;
    // The back edge is added from the bottom up, so the 14 points run once round the magazine.
    // Added from the top down, the outline would cross itself.
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        outline.push_back(*it);
    // The top sits at y -0.045, inside the well that reaches down to -0.078, and spans z 0.019 to
    // 0.077, between the well's walls.
    ModelPart& mag = AddMagazine(weapon, "Magazine", {0, -0.045f, 0.047f}, outline, 0.021f, color, 0.0045f);
    mag.shapes.SetColor(Lerp(Color::Black(), color, 0.6f));
    mag.shapes.Box({0, -0.181f, 0.021f}, {0.024f, 0.008f, 0.066f}, 0.002f); // floor plate
}

// The end must lie behind z -0.13, or the profile folds back over its own front collar.
void BufferTube(MeshBuilder& b, float end)
{
    b.SetColor(kAnodised);
    Tube(b, 0,
         {{0, end}, {0.0155f, end}, {0.0155f, -0.13f}, {0.018f, -0.128f}, {0.018f, -0.12f}, {0, -0.12f}}, 14);
}

void CollapsibleStock(MeshBuilder& b, Color color, float butt, bool cheekRiser)
{
    BufferTube(b, butt + 0.02f);
    // BufferTube leaves the builder on its own colour, so the stock's colour has to be set after
    // that call.
    b.SetColor(color);
    // Front end of the stock's body. With a butt at -0.3 it is at -0.16, while the tube runs back
    // to -0.28 and so ends inside the stock.
    const float f = butt + 0.14f;
    Extruded(b,
             {{f, 0.021f},
              {butt + 0.012f, 0.024f},
              {butt, 0.02f},
              {butt - 0.004f, -0.098f},
              {butt + 0.022f, -0.098f},
              {butt + 0.06f, -0.06f},
              {f - 0.035f, -0.027f},
              {f, -0.022f}},
             0.032f, 0.005f);
    if (cheekRiser)
        // Only over the butt, where the cheek rests: never in front of the aiming eye.
        Extruded(b,
                 {{butt + 0.075f, 0.021f},
                  {butt + 0.015f, 0.024f},
                  {butt + 0.015f, 0.038f},
                  {butt + 0.065f, 0.035f}},
                 0.03f, 0.006f);
    b.SetColor(kDark);
    Extruded(b, {{butt, 0.022f}, {butt - 0.013f, 0.022f}, {butt - 0.016f, -0.1f}, {butt - 0.002f, -0.1f}},
             0.036f, 0.004f);
}

// The underside runs from butt + 0.06 forward to z -0.2, so the butt must be behind -0.26 to keep
// the outline in order.
void FixedStock(MeshBuilder& b, float butt)
{
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.12f, 0.021f},
              {butt + 0.01f, 0.022f},
              {butt + 0.01f, -0.115f},
              {butt + 0.06f, -0.11f},
              {-0.2f, -0.05f},
              {-0.12f, -0.03f}},
             0.034f, 0.007f);
    b.SetColor(kDark);
    Extruded(b, {{butt + 0.01f, 0.023f}, {butt, 0.023f}, {butt, -0.117f}, {butt + 0.01f, -0.116f}}, 0.037f,
             0.003f);
    b.Box({0, -0.08f, butt - 0.001f}, {0.02f, 0.03f, 0.003f}, 0.001f); // trap door
}

void QuadRail(MeshBuilder& b, float end, float half, Color color)
{
    b.SetColor(color);
    // Boxes take a centre and a full size, hence the midpoint and the difference: an end of 0.3
    // gives a centre of 0.197 and a length of 0.206.
    b.Box({0, 0, (0.094f + end) * 0.5f}, {half * 2, half * 2, end - 0.094f}, 0.008f);
    b.SetColor(kDark);
    for (int i = 0; i < 4; ++i)
        Rail(b, half + 0.008f, 0.096f, end - 0.002f, 0.021f, 90.0f * static_cast<float>(i));
}

void SlimHandguard(MeshBuilder& b, float end, float radius, Color color)
{
    b.SetColor(color);
    Tube(b, 0, {{0, 0.094f}, {radius, 0.094f}, {radius, end - 0.006f}, {radius - 0.004f, end}, {0, end}}, 16);
    b.SetColor(kHole);
    // Slots are 0.03 long and centred on z, so this limit leaves more than 0.015 of solid tube at
    // the front. An end of 0.3 gives rings at 0.12, 0.165, 0.21 and 0.255; an end of 0.15 or less
    // gives none.
    for (float z = 0.12f; z < end - 0.03f; z += 0.045f)
        for (float a : {-135.0f, -45.0f, 180.0f, 0.0f})
        {
            float r = glm::radians(a);
            // Angles count from the right side, and 90 is left out because the rail is on top.
            // Turning the box by the same angle keeps its thin side pointing outwards from the
            // tube.
            b.PushTransform(MeshBuilder::Pose({radius * std::cos(r), radius * std::sin(r), z}, {0, 0, a}));
            b.Box({0, 0, 0}, {0.003f, 0.007f, 0.03f}, 0.002f);
            b.PopTransform();
        }
    b.SetColor(kDark);
    Rail(b, radius + 0.007f, 0.094f, end, 0.021f);
}

void FrontSightBase(MeshBuilder& b, float z)
{
    b.SetColor(kAnodised);
    Extruded(b,
             {{z - 0.019f, -0.014f},
              {z + 0.019f, -0.014f},
              {z + 0.019f, 0.008f},
              {z + 0.013f, 0.048f},
              {z + 0.001f, 0.048f},
              {z - 0.009f, 0.016f},
              {z - 0.019f, 0.012f}},
             0.018f, 0.002f);
    b.Box({0, 0.052f, z + 0.007f}, {0.016f, 0.008f, 0.01f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0065f, 0.06f, z + 0.007f}, {0.003f, 0.014f, 0.008f}, 0.001f);
    b.Box({0, -0.022f, z - 0.003f}, {0.01f, 0.012f, 0.012f}, 0.002f); // sling swivel lug
    b.SetColor(kDark);
    // The post fills the gap from the base at 0.052 to the sight line: half the sum is its centre
    // and the difference its height, so its top lands exactly on the line.
    b.Box({0, (kSightLine + 0.052f) * 0.5f, z + 0.007f}, {0.0028f, kSightLine - 0.052f, 0.003f}, 0);
}

void FlipFrontSight(MeshBuilder& b, float z, float railTop)
{
    b.SetColor(kDark);
    b.Box({0, railTop + 0.004f, z}, {0.02f, 0.008f, 0.026f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.01f, railTop + 0.008f},
                  {z + 0.01f, railTop + 0.008f},
                  {z + 0.004f, kSightLine + 0.01f},
                  {z - 0.004f, kSightLine + 0.01f}},
                 0.003f, 0.0006f, side * 0.008f);
    // Same midpoint rule as the fixed post, starting from the foot's top at railTop + 0.008. The
    // rail must therefore be more than 0.008 below the sight line.
    b.Box({0, (kSightLine + railTop + 0.008f) * 0.5f, z}, {0.0028f, kSightLine - railTop - 0.008f, 0.003f},
          0);
}

ModelPart& FlipRearSight(ModelPart& weapon, float z, const std::string& name)
{
    // The 0.029 is the height ArReceivers gives its own rail; change the two together.
    ModelPart& rear = AddRailAperture(weapon, name, z, 0.029f, kSightLine, 0.03f);
    rear.creaseDegrees = 25;
    return rear;
}

void Barrel(MeshBuilder& b, float end, float radius)
{
    b.SetColor(kSteel);
    // Starts at 0.09, inside the barrel nut, so no gap shows at the joint.
    Rod(b, 0, 0.09f, end, radius, 12);
}

void BirdCage(MeshBuilder& b, float z)
{
    b.SetColor(kDark);
    Tube(b, 0, {{0, z}, {0.0108f, z}, {0.0112f, z + 0.042f}, {0.0045f, z + 0.042f}, {0, z + 0.039f}}, 10);
    for (int i = 0; i < 5; ++i)
    {
        // Steps of 45 degrees from 0 to 180 put the bars on the sides and top, leaving the
        // underside plain.
        float a = glm::radians(45.0f * static_cast<float>(i));
        b.Box({0.0105f * std::cos(a), 0.0105f * std::sin(a), z + 0.025f}, {0.003f, 0.003f, 0.022f}, 0);
    }
}

void MuzzleBrake(MeshBuilder& b, float z)
{
    b.SetColor(kDark);
    Tube(b, 0, {{0, z}, {0.0125f, z}, {0.0125f, z + 0.05f}, {0.006f, z + 0.052f}, {0, z + 0.05f}}, 14);
    b.SetColor(kHole);
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0115f, 0.002f, z + 0.012f + 0.013f * static_cast<float>(i)},
                  {0.004f, 0.009f, 0.006f}, 0);
}

void ArUpgrades(ModelPart& weapon, float gripZ, float railBottom, const std::string& holoName)
{
    AddForegrip(weapon, "Grip", {0, railBottom, gripZ}, kPolymer);
    // On a riser, so that its dot and the iron sights line up.
    ModelPart& holo = AddHoloSight(weapon, holoName, {0, kSightLine - kHoloDotHeight, 0.0f});
    holo.shapes.SetColor(kDark);
    holo.shapes.Box({0, -0.0025f, 0}, {0.024f, 0.005f, 0.05f}, 0.001f);
}

Hold ArHold(glm::vec3 support, float supportRadius, glm::vec3 leftElbow)
{
    Hold hold;
    // The grip axis goes back 0.03 over a drop of 0.082, a rake of about 20 degrees. It is fixed
    // because ArReceivers places the same pistol grip each time.
    hold.gripTop = {0, -0.048f, -0.03f};
    hold.gripBottom = {0, -0.13f, -0.06f};
    hold.gripRadius = 0.017f;
    hold.support = support;
    hold.supportRadius = supportRadius;
    hold.leftElbow = leftElbow;
    return hold;
}

MagazineMotion ArMotion(const Hold& hold, float handToMagZ)
{
    MagazineMotion m;
    m.handToMag = {0, -0.17f, handToMagZ};
    // The support hand's fingers wrap from under the handguard up its right side, their tips
    // about 50 degrees above the side on a ring a finger's depth out from the handguard. Moved
    // so that the tips meet the latch's right end, the same ring passes round the buffer tube
    // clear of it; the index finger lies just ahead of the latch, so that the pull draws it.
    const float ring = hold.supportRadius + 0.0076f;
    // Just outside and ahead of the charging handle's crossbar, whose right end is at x 0.018 and
    // front face at z -0.125. Move this point whenever the handle moves in ArReceivers.
    const glm::vec3 latch{0.02f, 0.018f, -0.12f};
    // The two factors form a nearly unit direction, so the palm is one ring radius from the latch.
    // A support radius of 0.022 gives a ring of 0.0296 and a palm near (-0.003, -0.001, -0.151),
    // almost centred on the buffer tube.
    const glm::vec3 palm = latch - glm::vec3(0.77f * ring, 0.64f * ring, 0.031f);
    // Stored as an offset from the resting support hand, so a different support point still brings
    // the palm to the same place.
    m.handToCharger = palm - hold.support;
    // The handle sits at the back of the upper, below the eye: the rifle comes up and in and
    // dips its muzzle for the pull, so that hand and handle show.
    m.chargerLift = {-0.02f, 0.025f, 0.08f};
    m.chargerTilt = 7;
    return m;
}

void MuzzleAndPort(ModelPart& weapon, float z)
{
    weapon.Add("Muzzle", {0, 0, z});
    // Shares the port's z of -0.012 and lies just outside its face, so cases start clear of the
    // receiver's side.
    weapon.Add("CaseSpawnPoint", {0.016f, 0.008f, -0.012f}, {0, -20, 25});
}
} // namespace ArKit
