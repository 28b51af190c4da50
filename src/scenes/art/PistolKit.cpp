/*
 * Draws the pieces that guns share and places the hands on a handgun. The shape helpers append to
 * the caller's MeshBuilder, while GripMagazine, Trigger and RedDot add a named part to the weapon
 * and return it for further shaping. A Grip, the line from the bottom to the top of the handle,
 * gives magazine and hands their slant, so they stay aligned when it changes. Colour is state of
 * the builder: BoreMouth puts the caller's colour back, but IronSights and Serrations leave their
 * own set.
 */
#include "scenes/art/PistolKit.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace PistolKit
{
void Tube(MeshBuilder& b, glm::vec2 at, const std::vector<glm::vec2>& profile, int segments)
{
    AlongBore(b, at, profile, segments);
}

void Rod(MeshBuilder& b, glm::vec2 at, float radius, float z0, float z1, int segments)
{
    RodAlongBore(b, at, radius, z0, z1, segments);
}

// A dark disc 0.8 mm thick, centred on z. Pass a z just ahead of the muzzle face: for a barrel
// ending at 0.097, z 0.0972 lets the disc reach 0.0976 and cover the end.
void BoreMouth(MeshBuilder& b, glm::vec2 at, float radius, float z)
{
    const Color saved = b.CurrentColor();
    b.SetColor(kHole);
    Rod(b, at, radius, z - 0.0004f, z + 0.0004f, 10);
    b.SetColor(saved);
}

// Post and ears both end at sightY, which must lie above baseY. The ears leave a notch 5 mm wide,
// so the 3 mm post shows 1 mm of light on either side.
void IronSights(MeshBuilder& b, float frontZ, float rearZ, float baseY, float sightY, bool dots, Color color)
{
    const float h = sightY - baseY;
    b.SetColor(color);
    b.Box({0, baseY + h * 0.5f, frontZ}, {0.003f, h, 0.005f}, 0.0004f);
    b.Box({0, baseY + h * 0.2f, rearZ}, {0.017f, h * 0.4f, 0.006f}, 0.0008f);
    for (float side : {-1.0f, 1.0f}) // the two ears, the notch between them
        b.Box({side * 0.0055f, baseY + h * 0.5f, rearZ}, {0.006f, h, 0.006f}, 0.0006f);
    if (dots)
    {
        b.SetColor(kWhite);
        // The dots go on the faces towards the shooter, the -z side, and stand out 0.3 mm so that
        // they are not buried in the sights.
        b.Box({0, sightY - 0.0016f, frontZ - 0.0026f}, {0.0016f, 0.0016f, 0.0004f}, 0);
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0048f, sightY - 0.0016f, rearZ - 0.0031f}, {0.0016f, 0.0016f, 0.0004f}, 0);
    }
}

void Serrations(MeshBuilder& b, float z0, float z1, float y0, float y1, float halfWidth, int count)
{
    b.SetColor(kHole);
    // Each cut takes 40% of its step and sits in the middle of it. From -0.058 to -0.041 with 7
    // cuts, the step is 2.4 mm and a cut about 1 mm.
    const float step = (z1 - z0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * halfWidth, (y0 + y1) * 0.5f, z0 + step * (static_cast<float>(i) + 0.5f)},
                  {0.0012f, y1 - y0, step * 0.4f}, 0);
}

// Degrees about x that turn straight up into the grip's direction; a sideways lean is ignored. A
// grip rising 0.083 and going 0.020 forward gives about 13.5.
float Grip::Rake() const
{
    const glm::vec3 up = Up();
    return glm::degrees(std::atan2(up.z, up.y));
}

// Top and bottom must differ, as a zero length cannot be normalized.
glm::vec3 Grip::Up() const
{
    return glm::normalize(top - bottom);
}

ModelPart& GripMagazine(ModelPart& weapon, const std::string& name, const Grip& grip, glm::vec2 size,
                        float below, Color body, Color plate)
{
    // With the origin at the grip's top and the rake applied, local -y runs down the grip, so the
    // boxes need only a length; `below` lets the magazine reach past the grip's end.
    ModelPart& mag = weapon.Add(name, grip.top, {grip.Rake(), 0, 0});
    mag.creaseDegrees = 25;
    MeshBuilder& m = mag.shapes;
    const float length = grip.Length() + below;
    m.SetColor(body);
    m.Box({0, -length * 0.5f, 0}, {size.x, length, size.y}, 0.002f);
    m.SetColor(plate);
    m.Box({0, -length - 0.003f, -0.001f}, {size.x + 0.004f, 0.007f, size.y + 0.006f}, 0.002f);
    m.SetColor(kBrass);
    m.Box({0, -0.004f, 0.002f}, {size.x * 0.5f, 0.008f, size.y * 0.6f}, 0.003f); // the top round
    return mag;
}

ModelPart& Trigger(ModelPart& weapon, glm::vec3 at, float length, Color color)
{
    // The outline hangs from the part's origin, so turning the part about x swings the tip and
    // leaves the top in place.
    ModelPart& trigger = weapon.Add("Trigger", at);
    trigger.shapes.SetColor(color);
    Extruded(trigger.shapes,
             {{-0.003f, 0},
              {0.004f, 0},
              {0.0035f, -length * 0.5f},
              {0.0f, -length},
              {-0.0045f, -length * 0.95f},
              {-0.001f, -length * 0.5f}},
             0.005f, 0.001f);
    return trigger;
}

// dotHeight counts from `base`, so the aiming height is base.y + dotHeight, and a sight pose has
// to use the same sum. The window's top follows the dot, but its lower edge is fixed at 0.008, so
// dotHeight must be larger than that.
ModelPart& RedDot(ModelPart& weapon, const std::string& name, glm::vec3 base, float dotHeight, float length)
{
    ModelPart& sight = weapon.Add(name, base);
    sight.creaseDegrees = 25;
    MeshBuilder& o = sight.shapes;
    o.SetColor(kPolymer);
    const float half = length * 0.5f;
    o.Box({0, 0.004f, 0}, {0.024f, 0.008f, length}, 0.002f);
    // The window: a hood open at both ends round the glass.
    o.SetColor(kBlack);
    Outline hood;
    const float top = dotHeight + 0.011f;
    hood.outer = Outline::RoundedRectangle({-0.0135f, 0.006f}, {0.0135f, top}, 0.004f);
    hood.holes.push_back(
        {{-0.0105f, 0.008f}, {0.0105f, 0.008f}, {0.0105f, top - 0.003f}, {-0.0105f, top - 0.003f}});
    o.PushTransform(MeshBuilder::Pose({0, 0, half * 0.25f}));
    o.Extrude(hood, length * 0.55f, 0.0008f);
    o.PopTransform();
    o.SetColor(kSteel);
    o.Box({0.0142f, 0.006f, -half * 0.55f}, {0.004f, 0.006f, 0.008f}, 0.001f); // brightness button
    // Centre and height are worked out to fill the hood's opening exactly, from 0.008 to top -
    // 0.003.
    SightKit::AddGlass(sight, {0, (top + 0.005f) * 0.5f, half * 0.45f}, {0.02f, top - 0.011f, 0.0012f});
    ModelPart& dot = SightKit::AddReticle(sight, {0, dotHeight, half * 0.45f + 0.001f});
    dot.shapes.Box({0, 0, 0}, {0.0014f, 0.0014f, 0.0005f}, 0);
    return sight;
}

std::shared_ptr<Material> GloveMaterial()
{
    // Made on the first call and shared from then on, so a change to it shows on all hands that
    // use it.
    static std::shared_ptr<Material> glove = Material::Make("Glove", Color::White());
    return glove;
}

void AddHandgunHands(ModelPart& pivot, const Grip& g, float handleRadius, float along,
                     const std::shared_ptr<Material>& glove)
{
    // Runs from bottom to top, so a larger `along` moves a hand up the grip.
    const glm::vec3 axis = g.top - g.bottom;
    const glm::vec3 middle = (g.top + g.bottom) * 0.5f;

    GripHand grip;
    grip.frame = AxisFrame(middle, axis, {0, 0, 1});
    grip.handleRadius = handleRadius;
    grip.triggerFinger = true;
    grip.along = along;
    grip.wrap = 0.5f;
    grip.thumbWrap = 0.3f;
    grip.scale = kHandgunHand;
    AddArm(pivot, "RightArm", grip, {0.1f, -0.3f, -0.32f}, glove);

    // The support hand wraps the firing hand: its palm over the right fingertips on the left of
    // the grip, its fingers round the front of the right ones under the trigger guard, as round
    // a handle as thick as the grip in the right fingers, its thumb forward along the frame.
    GripHand support;
    support.left = true;
    support.frame = AxisFrame(middle + glm::vec3(0, 0, 0.002f), axis, {0, 0, 1});
    support.handleRadius = handleRadius + kFingerDepth * kHandgunHand + 0.0015f;
    support.wrap = 0.4f;
    support.thumbForward = true;
    support.along = along - 0.6f * kFingerSpacing * kHandgunHand;
    support.scale = kHandgunHand;
    // The reload clips move the support hand by the name "LeftArm".
    AddArm(pivot, "LeftArm", support, {-0.24f, -0.3f, -0.2f}, glove);
}

void AddPistolHands(ModelPart& pivot, const Grip& g, float handleRadius, float indexY)
{
    const glm::vec3 middle = (g.top + g.bottom) * 0.5f;
    // The index finger lies 1.5 finger spacings above the middle of the hand.
    const float along = (indexY - middle.y) / g.Up().y - 1.5f * kFingerSpacing * kHandgunHand;
    AddHandgunHands(pivot, g, handleRadius, along, GloveMaterial());
}
} // namespace PistolKit
