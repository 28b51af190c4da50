/*
 * Builds the shapes that rifles share, from plain tubes and rails up to the scope, magazine,
 * trigger and hands. The small helpers draw into the MeshBuilder they are given, while the Add
 * functions hang a named part on the weapon, or arms on the pivot. Z runs along the bore towards
 * the muzzle, and side outlines are lists of (z, y) points. Part names matter, because the clips
 * find parts by path, as in "Weapon/Trigger". AddForegripHand needs the grip and the right arm to
 * be there first.
 */
#include "scenes/art/RifleKit.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit::Paint;

namespace RifleKit
{
void Tube(MeshBuilder& b, float y, const std::vector<glm::vec2>& profile, int segments, float x)
{
    AlongBore(b, {x, y}, profile, segments);
}

void Rod(MeshBuilder& b, float y, float z0, float z1, float radius, int segments, float x)
{
    // Profile points are (radius, z); starting and ending at radius 0 closes both ends with a
    // disc.
    Tube(b, y, {{0, z0}, {radius, z0}, {radius, z1}, {0, z1}}, segments, x);
}

void Rail(MeshBuilder& b, float y, float z0, float z1, float width, float angle)
{
    // The turn is about the bore, so `y` is the rail top's distance from it and `angle` carries
    // the rail round the handguard.
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, angle}));
    const Color keep = b.CurrentColor();
    b.Box({0, y - 0.004f, (z0 + z1) * 0.5f}, {width * 0.75f, 0.008f, z1 - z0}, 0.001f);
    b.Box({0, y - 0.0015f, (z0 + z1) * 0.5f}, {width, 0.003f, z1 - z0}, 0.0008f);
    b.SetColor(Paint::kDark);
    // The slots are dark boxes standing slightly proud of the rail, not cuts. A rail from 0 to
    // 0.048 gets four, at 0.006, 0.016, 0.026 and 0.036; one of 0.01 or shorter gets none.
    for (float z = z0 + 0.006f; z < z1 - 0.004f; z += 0.01f) // the cross slots
        b.Box({0, y - 0.0002f, z}, {width + 0.0004f, 0.0032f, 0.004f}, 0);
    // The caller's colour comes back, so a rail can be added in the middle of other shapes.
    b.SetColor(keep);
    b.PopTransform();
}

ModelPart& AddHoloSight(ModelPart& weapon, const std::string& name, glm::vec3 at)
{
    ModelPart& holo = weapon.Add(name, at);
    SightKit::BuildHoloSight(holo, kPolymer, kDark, kHoloDotHeight);
    holo.shapes.SetColor(kSteel);
    holo.shapes.Box({-0.017f, 0.004f, 0.0f}, {0.006f, 0.008f, 0.012f}, 0.001f); // the rail clamp's nut
    return holo;
}

ModelPart& AddScope(ModelPart& weapon, const std::string& name, glm::vec3 at, float length, float objective)
{
    ModelPart& scope = weapon.Add(name, at);
    scope.creaseDegrees = 35;
    MeshBuilder& s = scope.shapes;
    const float axis = kScopeAxisHeight;
    // The bells take fixed lengths off each end, so `length` must exceed 0.17; below that, -half +
    // 0.08 passes half - 0.09 and the tube's profile doubles back.
    const float half = length * 0.5f;
    // Base and two rings.
    s.SetColor(kDark);
    s.Box({0, 0.004f, 0}, {0.018f, 0.008f, length * 0.55f}, 0.001f);
    for (float z : {-half * 0.42f, half * 0.42f})
    {
        s.Box({0, 0.012f, z}, {0.016f, 0.016f, 0.014f}, 0.002f);
        Tube(s, axis, {{0, z - 0.007f}, {0.0175f, z - 0.007f}, {0.0175f, z + 0.007f}, {0, z + 0.007f}}, 18);
    }
    // The tube: eyepiece, ocular bell, the body with its turrets, the objective bell.
    s.SetColor(Color::Rgb(0x1C1E21));
    // Open at the eyepiece: aimed, the eye looks down the tube through both lenses.
    Tube(s, axis,
         {{0.0165f, -half},
          {0.019f, -half},
          {0.02f, -half + 0.012f},
          {0.0185f, -half + 0.045f},
          {0.0135f, -half + 0.07f},
          {0.0127f, -half + 0.08f},
          {0.0127f, half - 0.09f},
          {objective * 0.8f, half - 0.045f},
          {objective, half - 0.01f},
          {objective, half},
          {objective - 0.003f, half}},
         22);
    s.SetColor(kDark);
    // Listed from front to back, against the outer profile's order, which turns the faces inward.
    // Its end radii match the outer profile's ends, so the rims close without a gap.
    Tube(s, axis,
         {{objective - 0.003f, half}, {0.0118f, half - 0.09f}, {0.0118f, -half + 0.07f}, {0.0165f, -half}},
         22); // the bore of the tube, facing in
    s.SetColor(kSteel);
    Tube(s, axis, {{0, -0.014f}, {0.0152f, -0.014f}, {0.0152f, 0.014f}, {0, 0.014f}}, 18); // saddle
    s.PushTransform(MeshBuilder::Pose({0, axis + 0.02f, 0}));
    s.Cylinder(0.0085f, 0.012f, 14); // elevation turret
    s.PopTransform();
    s.PushTransform(MeshBuilder::Pose({0.02f, axis, 0}, {0, 0, 90}));
    s.Cylinder(0.0085f, 0.012f, 14); // windage turret
    s.PopTransform();
    // The lenses: dark blue glass at each end.
    ModelPart& lens = scope.Add("Lens", {0, axis, 0});
    auto lensMaterial = Material::Make("ScopeLens", Color::Rgb(0x5A8AB8, 0.3f));
    lensMaterial->blend = BlendMode::Transparent;
    lensMaterial->specular = 1;
    lens.material = lensMaterial;
    lens.castShadows = false;
    lens.shapes.SetColor(Color::Rgb(0x2A4C70));
    lens.shapes.PushTransform(MeshBuilder::Pose({0, 0, half - 0.004f}, {90, 0, 0}));
    // Wider than the bore's mouth at objective - 0.003 but narrower than the bell, so the edge of
    // the glass is buried in the wall.
    lens.shapes.Cylinder(objective - 0.002f, 0.002f, 20);
    lens.shapes.PopTransform();
    lens.shapes.PushTransform(MeshBuilder::Pose({0, 0, -half + 0.004f}, {90, 0, 0}));
    lens.shapes.Cylinder(0.016f, 0.002f, 20);
    lens.shapes.PopTransform();
    return scope;
}

ModelPart& AddForegrip(ModelPart& weapon, const std::string& name, glm::vec3 at, Color color)
{
    ModelPart& grip = weapon.Add(name, at);
    grip.creaseDegrees = 35;
    MeshBuilder& g = grip.shapes;
    g.SetColor(kDark);
    g.Box({0, -0.003f, 0}, {0.026f, 0.01f, 0.04f}, 0.003f);
    g.SetColor(color);
    g.PushTransform(MeshBuilder::Pose({0, -0.05f, 0.003f}, {-6, 0, 0}));
    // The points climb from the bottom of the grip. The loop alternates two radii from -0.03 to
    // 0.03, which leaves raised rings at -0.015 and 0.015.
    std::vector<glm::vec2> profile = {{0, -0.045f}, {0.016f, -0.044f}, {0.0165f, -0.04f}};
    for (int i = 0; i < 5; ++i)
        profile.push_back({i % 2 == 0 ? 0.0145f : 0.0155f, -0.03f + 0.015f * static_cast<float>(i)});
    profile.push_back({0.014f, 0.042f});
    profile.push_back({0, 0.042f});
    g.Lathe(profile, 12);
    g.PopTransform();
    return grip;
}

ModelPart& AddMagazine(ModelPart& weapon, const std::string& name, glm::vec3 at,
                       const std::vector<glm::vec2>& outline, float width, Color color, float roundRadius)
{
    ModelPart& mag = weapon.Add(name, at);
    mag.creaseDegrees = 25;
    MeshBuilder& m = mag.shapes;
    m.SetColor(color);
    Extruded(m, outline, width, 0.002f);
    // Ribs down each side, following the outline's front and back edges at a third and two.
    m.SetColor(Lerp(Color::Black(), color, 0.75f));
    // `bottom` starts at 0 because the magazine hangs below its part's origin; front and back are
    // the outline's extremes along Z.
    float bottom = 0, front = -1e9f, back = 1e9f;
    for (auto p : outline)
    {
        bottom = std::min(bottom, p.y);
        front = std::max(front, p.x);
        back = std::min(back, p.x);
    }
    // Ribs on a straight magazine only: a curved one shows its curve alone.
    const glm::vec2 top = outline.front(), low = outline[outline.size() / 2 - 1];
    // Less than 0.02 of drift along Z counts as straight. With `bottom` at -0.2 the rib is 0.14
    // tall, from -0.03 down to -0.17.
    if (std::abs(low.x - top.x) < 0.02f)
        for (float side : {-1.0f, 1.0f})
            m.Box({side * (width * 0.5f + 0.0004f), bottom * 0.5f, (front + back) * 0.5f},
                  {0.0012f, -bottom * 0.7f, 0.004f}, 0.0004f);
    m.SetColor(kBrass);
    // The top round peeps out just above the origin and, being in this part, travels with the
    // magazine in the reload.
    m.PushTransform(MeshBuilder::Pose({0, 0.003f, (front + back) * 0.5f}, {90, 0, 0}));
    m.Cylinder(roundRadius, (front - back) * 0.7f, 10);
    m.PopTransform();
    return mag;
}

/// An aperture rear sight standing on a rail whose top is at `railTop`, at `z`, its aperture
/// on `line`.
void ArPins(MeshBuilder& b, Color steel)
{
    b.SetColor(steel);
    for (float side : {-1.0f, 1.0f})
    {
        // The quarter turn about Z lays the pin's axis across the gun, so its round face shows on
        // the side.
        b.PushTransform(MeshBuilder::Pose({side * 0.0125f, -0.03f, -0.045f}, {0, 0, 90}));
        b.Cylinder(0.0045f, 0.003f, 10);
        b.PopTransform();
        b.PushTransform(MeshBuilder::Pose({side * 0.0125f, -0.024f, 0.068f}, {0, 0, 90}));
        b.Cylinder(0.0025f, 0.002f, 8);
        b.PopTransform();
    }
}

void ArPistolGrip(MeshBuilder& b, Color grip)
{
    b.SetColor(grip);
    // The outline goes down the front edge and back up the rear one, then is extruded across the
    // gun.
    Extruded(b,
             {{-0.047f, -0.046f},
              {-0.013f, -0.046f},
              {-0.018f, -0.068f},
              {-0.022f, -0.08f},
              {-0.03f, -0.1f},
              {-0.04f, -0.126f},
              {-0.05f, -0.132f},
              {-0.076f, -0.132f},
              {-0.074f, -0.104f},
              {-0.062f, -0.07f},
              {-0.058f, -0.05f}},
             0.027f, 0.006f);
}

ModelPart& AddTrigger(ModelPart& weapon, glm::vec3 at)
{
    ModelPart& trigger = weapon.Add("Trigger", at);
    trigger.shapes.SetColor(kSteel);
    // The blade hangs from y = 0, so `at` is the point it swings about when the fire clip turns
    // the part.
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.003f, 0}, {0.002f, -0.012f}, {-0.003f, -0.02f}, {-0.006f, -0.018f}}, 0.005f,
             0.001f);
    return trigger;
}

void ApertureRing(MeshBuilder& b, glm::vec3 at, float outer, float inner, float depth)
{
    b.PushTransform(MeshBuilder::Pose(at));
    Outline aperture;
    aperture.outer = Outline::Circle({0, 0}, outer, 14);
    // A real hole, so the eye can look through the ring; `inner` must stay below `outer`.
    aperture.holes.push_back(Outline::Circle({0, 0}, inner, 10));
    b.Extrude(aperture, depth, 0.0006f);
    b.PopTransform();
}

ModelPart& AddRailAperture(ModelPart& weapon, const std::string& name, float z, float railTop, float line,
                           float clampLength)
{
    // Only Z goes into the part's position, so `railTop` and `line` remain heights in the weapon's
    // own frame.
    ModelPart& rear = weapon.Add(name, {0, 0, z});
    MeshBuilder& h = rear.shapes;
    h.SetColor(kDark);
    h.Box({0, railTop + 0.004f, 0}, {0.022f, 0.008f, clampLength}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(h,
                 {{-0.01f, railTop + 0.007f},
                  {0.008f, railTop + 0.007f},
                  {0.003f, line + 0.011f},
                  {-0.006f, line + 0.011f}},
                 0.0035f, 0.0008f, side * 0.0075f);
    ApertureRing(h, {0, line, 0}, 0.0048f, 0.0017f, 0.003f);
    // The post fills the space between the clamp's top and the ring's lower edge. With `railTop`
    // 0.03 and `line` 0.06 it runs from 0.038 to 0.0552. The line must be more than 0.0128 above
    // the rail, or the post has no height.
    h.Box({0, (line - 0.0048f + railTop + 0.008f) * 0.5f, 0},
          {0.006f, line - 0.0048f - railTop - 0.008f, 0.004f}, 0.0008f);
    return rear;
}

void AddRifleHands(ModelPart& pivot, const Hold& hold)
{
    // The values are matched by position, so their order must follow the type that AddLongGunArms
    // takes.
    AddLongGunArms(pivot, {hold.gripTop, hold.gripBottom, hold.gripRadius, hold.rightElbow, hold.support,
                           hold.supportRadius, hold.leftElbow});
}

void AddForegripHand(ModelPart& pivot, const std::string& grip, glm::vec3 elbow)
{
    // Both lookups are dereferenced at once, so the path in `grip` and "RightArm" must already
    // exist under the pivot.
    ModelPart& part = *pivot.Find(grip);
    // Subtracting the part's position makes the elbow relative to the grip, and the right arm's
    // material keeps both hands alike.
    AddVerticalGripHand(part, ForegripFrame(-0.053f), 0.016f, elbow - part.position,
                        pivot.Find("RightArm")->material);
}
} // namespace RifleKit
