#include "scenes/art/RevolverKit.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using PistolKit::Rod;
using PistolKit::Tube;

namespace RevolverKit
{
namespace
{
constexpr float kSwing = 84;
/// The speedloader's body lies this far behind its part's origin.
constexpr float kLoaderBody = 0.027f;

glm::vec2 Chamber(const Cylinder& c, int i)
{
    const float a = glm::radians(90.0f + 360.0f / static_cast<float>(c.chambers) * static_cast<float>(i));
    return {c.chamberCircle * std::cos(a), c.chamberCircle * std::sin(a)};
}

/// The rounds in their chambers, pointing along +Z from the cylinder's back face.
void Rounds(MeshBuilder& b, const Cylinder& c)
{
    const float back = -c.length * 0.5f;
    for (int i = 0; i < c.chambers; ++i)
    {
        const glm::vec2 at = Chamber(c, i);
        b.SetColor(c.caseColor);
        const float caseEnd = c.shells ? back + 0.012f : back + c.length * 0.55f;
        Tube(b, at,
             {{0, back - 0.0012f},
              {c.rimRadius, back - 0.0012f},
              {c.rimRadius, back},
              {c.caseRadius, back + 0.0004f},
              {c.caseRadius, caseEnd},
              {0, caseEnd}},
             8);
        b.SetColor(PistolKit::kHole);
        Rod(b, at, c.caseRadius * 0.3f, back - 0.0016f, back - 0.0011f, 6); // primer
        b.SetColor(c.bulletColor);
        if (c.shells)
            Tube(b, at,
                 {{0, caseEnd},
                  {c.caseRadius, caseEnd},
                  {c.caseRadius, back + c.length * 0.95f},
                  {0, back + c.length * 0.95f}},
                 8);
        else
            Tube(b, at,
                 {{0, caseEnd},
                  {c.caseRadius * 0.95f, caseEnd},
                  {c.caseRadius * 0.9f, caseEnd + c.length * 0.15f},
                  {c.caseRadius * 0.5f, caseEnd + c.length * 0.25f},
                  {0, caseEnd + c.length * 0.27f}},
                 8);
    }
}

glm::vec2 OpenCentre(const Cylinder& c)
{
    const float arm = c.craneDrop - c.chamberCircle;
    const float a = glm::radians(kSwing);
    return {-arm * std::sin(a), -c.craneDrop + arm * std::cos(a)};
}
} // namespace

void AddCylinder(ModelPart& weapon, const Cylinder& c)
{
    ModelPart& crane = weapon.Add("Crane", {0, -c.craneDrop, 0});
    crane.shapes.SetColor(c.cylinderColor);
    const float front = c.z + c.length * 0.5f;
    crane.shapes.Box({0, (c.craneDrop - c.chamberCircle) * 0.5f, front + 0.0025f},
                     {c.radius * 0.5f, c.craneDrop - c.chamberCircle + 0.008f, 0.005f}, 0.0015f);
    ModelPart& cylinder = crane.Add("Cylinder", {0, c.craneDrop - c.chamberCircle, c.z});
    cylinder.creaseDegrees = 35;
    MeshBuilder& b = cylinder.shapes;
    const float h = c.length * 0.5f;
    b.SetColor(c.cylinderColor);
    Tube(b, {0, 0},
         {{0, -h},
          {c.radius * 0.95f, -h},
          {c.radius, -h + 0.0025f},
          {c.radius, h - 0.0025f},
          {c.radius * 0.93f, h},
          {0, h}},
         c.chambers * 3);
    b.SetColor(PistolKit::kHole);
    for (int i = 0; i < c.chambers; ++i)
    {
        // Flutes between the chambers, the chamber mouths on the front face.
        const float f =
            glm::radians(90.0f + 360.0f / static_cast<float>(c.chambers) * (static_cast<float>(i) + 0.5f));
        b.PushTransform(
            MeshBuilder::Pose({c.radius * 0.96f * std::cos(f), c.radius * 0.96f * std::sin(f), -0.002f},
                              {0, 0, glm::degrees(f)}));
        b.Box({0, 0, 0}, {0.0035f, c.radius * 0.3f, c.length * 0.65f}, 0.001f);
        b.PopTransform();
        Rod(b, Chamber(c, i), c.caseRadius * 0.8f, h - 0.0002f, h + 0.0004f, 8);
    }
    ModelPart& rod = cylinder.Add("EjectorRod");
    rod.shapes.SetColor(PistolKit::kBright);
    Tube(rod.shapes, {0, 0},
         {{0, h},
          {0.0032f, h},
          {0.0032f, h + c.length * 0.62f},
          {0.0042f, h + c.length * 0.64f},
          {0.0042f, h + c.length * 0.72f},
          {0, h + c.length * 0.72f}},
         8);
    Rounds(cylinder.Add("Cases").shapes, c);
}

void AddSpeedloader(ModelPart& pivot, const Cylinder& c)
{
    ModelPart& loader = pivot.Add("Speedloader", {0, -0.6f, 0});
    loader.creaseDegrees = 35;
    MeshBuilder& b = loader.shapes;
    b.SetColor(Color::Rgb(0x1E2023));
    const float r = c.radius * 0.87f;
    b.PushTransform(MeshBuilder::Pose({0, 0, -kLoaderBody}, {90, 0, 0}));
    b.Lathe({{0, -0.006f}, {r, -0.006f}, {r * 1.06f, 0.0f}, {r * 1.03f, 0.006f}, {0, 0.006f}}, 15);
    b.PopTransform();
    b.PushTransform(MeshBuilder::Pose({0, 0, -kLoaderBody - 0.013f}, {90, 0, 0}));
    std::vector<glm::vec2> knob;
    for (int i = 0; i <= 10; ++i)
        knob.push_back({i == 0 || i == 10 ? 0.0f : (i % 2 == 0 ? r * 0.53f : r * 0.6f),
                        -0.009f + 0.0018f * static_cast<float>(i)});
    b.Lathe(knob, 14);
    b.PopTransform();
}

namespace
{
using Clip = std::shared_ptr<AnimationClip>;

/// The shot: the hammer falls, the gun kicks up, and as the trigger comes forward the cylinder
/// turns the next chamber under the hammer.
Clip Fire(const ModelPart& pivot, const Motion& m)
{
    const float t = m.fireLength;
    const float step = 360.0f / static_cast<float>(m.cylinder.chambers);
    auto more = [&](ClipMaker& c)
    {
        c.Turn(m.hammer, 'x', {{0, -34}, {0.008f, 0}, {t, 0}});
        c.Turn(m.trigger, 'x', {{0, 24}, {t * 0.35f, 24}, {t * 0.7f, 0}, {t, 0}});
        c.Turn("Weapon/Crane/Cylinder", 'z', {{0, 0}, {t * 0.35f, 0}, {t * 0.7f, step}, {t, step}});
        c.Turn("RightArm", 'x', {{0, 0}, {0.03f, -2}, {t * 0.5f, 0}, {t, 0}});
    };
    return WeaponClipKit::Kick(pivot, "Fire", t, m.kick, m.climb, more);
}

/// Swing the cylinder out, dump the empties, load from a speedloader, close.
Clip Reload(const ModelPart& pivot, const Motion& m)
{
    const Cylinder& cyl = m.cylinder;
    const float t = 3.1f;
    ClipMaker c("Reload", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.3f, -0.04f}, {2.6f, -0.04f}, {2.95f, 0}, {t, 0}});
    c.Move("", 'y',
           {{0, 0}, {0.3f, 0.04f}, {0.8f, 0.06f}, {1.2f, 0.05f}, {2.3f, 0.045f}, {2.95f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.03f}, {2.6f, 0.03f}, {2.95f, 0}, {t, 0}});
    // Muzzle up to dump the cases and rolled to show the open cylinder, each within about 20
    // degrees so that the gun stays in the lower right.
    c.Turn("", 'x',
           {{0, 0},
            {0.3f, -5},
            {0.6f, -7},
            {0.85f, -22},
            {1.05f, -21},
            {1.35f, 8},
            {2.1f, 7},
            {2.35f, 2},
            {2.95f, 0},
            {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -20}, {2.35f, -17}, {2.95f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, 10}, {2.35f, 8}, {2.95f, 0}, {t, 0}});
    c.Turn("Weapon/Crane", 'z',
           {{0, 0}, {0.34f, 0}, {0.5f, kSwing + 4}, {0.56f, kSwing}, {2.2f, kSwing}, {2.32f, 0}, {t, 0}});
    const float rod = cyl.length * 0.45f;
    c.Move("Weapon/Crane/Cylinder/EjectorRod", 'z',
           {{0, 0}, {0.78f, 0}, {0.86f, -rod}, {1.0f, -rod}, {1.08f, 0}, {t, 0}});
    // The empties leave with the rod and fall away; the new rounds come in with the loader.
    const float seat = -0.0495f * cyl.length / 0.043f;
    c.Move("Weapon/Crane/Cylinder/Cases", 'z',
           {{0, 0},
            {0.78f, 0},
            {0.86f, -rod},
            {1.3f, -0.14f},
            {1.6f, -0.14f},
            {1.61f, seat},
            {1.74f, seat},
            {1.9f, 0},
            {t, 0}});
    c.Move("Weapon/Crane/Cylinder/Cases", 'x',
           {{0, 0}, {0.9f, 0}, {1.3f, -0.45f}, {1.6f, -0.45f}, {1.61f, 0}, {t, 0}});
    const glm::vec2 open = OpenCentre(cyl);
    const float home = cyl.z - cyl.length * 0.5f + kLoaderBody - 0.0025f;
    // The speedloader rises from below the view in the left hand, is pushed onto the open
    // cylinder, lets go of its rounds and is carried away again.
    const glm::vec3 onCylinder{open.x, 0.6f + open.y, home};
    const WeaponClipKit::Path loader = {{0, glm::vec3(0)},
                                        {1.2f, {open.x - 0.004f, 0, -0.2f}},
                                        {1.6f, {open.x - 0.0015f, 0.6f + open.y + 0.0015f, home - 0.08f}},
                                        {1.74f, {open.x - 0.001f, 0.6f + open.y, home + seat}},
                                        {1.9f, onCylinder},
                                        {1.98f, onCylinder},
                                        {2.05f, {open.x - 0.03f, 0.56f, home - 0.04f}},
                                        {2.3f, {-0.1f, 0, -0.15f}},
                                        {t, {-0.1f, 0, -0.15f}}};
    WeaponClipKit::Along(c, "Speedloader", loader);
    // The left hand lets go and drops below the view while the muzzle is up, comes back with
    // the loader in its fingers, and takes the grip again once it has dropped the empty loader.
    const glm::vec3 handAtLoader{-0.024f, 0.04f, -0.02f};
    WeaponClipKit::Path hand = {
        {0, glm::vec3(0)}, {0.3f, {0.03f, -0.12f, -0.02f}}, {0.9f, {0.0f, -0.4f, -0.1f}}};
    for (const auto& [at, place] : loader)
        if (at >= 1.2f && at <= 2.3f)
            hand.push_back({at, place - onCylinder + handAtLoader});
    hand.insert(hand.end(), {{2.65f, glm::vec3(0)}, {t, glm::vec3(0)}});
    WeaponClipKit::Along(c, "LeftArm", hand);
    c.Event(0.36f, "OnMagOut");
    c.Event(0.86f, "OnBulletsOut");
    c.Event(1.9f, "OnMagIn");
    c.Event(2.32f, "OnBoltPulled");
    c.Event(2.95f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

std::vector<WeaponState> States(const ModelPart& pivot, const Motion& m)
{
    return WeaponClipKit::GunStates(pivot, 0.55f, Fire(pivot, m), Reload(pivot, m), m.runPlace, m.runTurn);
}
} // namespace RevolverKit
