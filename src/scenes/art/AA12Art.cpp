/*
 * Builds an automatic shotgun from simple shapes and supplies its hand holds, animation states and
 * view pose. Side profiles are lists of (z, y) points, z forward and y up, extruded across x, so
 * their numbers compare directly with the boxes' coordinates. Both drums and both sight sets go
 * into the model together under their own part names, and nothing here picks between them. The
 * rail, sight-line and muzzle constants tie separate pieces together, so change the constant
 * rather than a single use.
 */
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace ShotgunKit;

// A fully automatic shotgun: a big slab-sided receiver under a long top rail, a vented square
// shroud round the barrel, a straight-line stock, and a drum under it all. Upgrades: a bigger
// drum, and taller sights with their own housing in place of the low standard ones.
namespace
{
constexpr float kMuzzle = 0.45f;
constexpr float kRailTop = 0.052f;
// Height of the standard ring's centre and of the post's tip. AA12Pose takes the same constant,
// which keeps the aiming pose in step with the geometry.
constexpr float kSightLine = 0.066f;
constexpr float kNewSightLine = 0.078f;
const Color kOlive = Color::Rgb(0x3B3F33);

// These points follow the profiles in Receiver: the grip points lie inside the pistol grip's
// outline and the fore-end point within the shroud (z 0.17 to 0.41). Reshaping either calls for
// new numbers here.
const LongGunHands kHands = {
    .gripTop = {0, -0.05f, -0.06f},
    .gripBottom = {0, -0.128f, -0.09f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.34f, -0.33f},
    .foreEnd = {0, -0.012f, 0.26f},
    .foreEndRadius = 0.032f,
    .leftElbow = {-0.22f, -0.3f, 0.0f},
};

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kMatte);
    Extruded(b,
             {{-0.15f, -0.05f},
              {0.16f, -0.05f},
              {0.17f, -0.04f},
              {0.17f, 0.032f},
              {0.16f, 0.042f},
              {-0.14f, 0.042f},
              {-0.15f, 0.032f}},
             0.054f, 0.005f);
    // The long rail, the ejection port, the side plates' screws.
    b.SetColor(kDark);
    b.Box({0, (0.042f + kRailTop) * 0.5f, 0.0f}, {0.022f, kRailTop - 0.042f, 0.3f}, 0.0015f);
    // The ribs' centres run from z -0.14 to -0.14 + 0.0145 * 19 = 0.1355, inside the rail's ends
    // at -0.15 and 0.15. Each rib is sunk 0.0001 into the rail, so their faces don't coincide.
    for (int i = 0; i < 20; ++i)
        b.Box({0, kRailTop + 0.0006f, -0.14f + 0.0145f * static_cast<float>(i)}, {0.023f, 0.0014f, 0.006f},
              0);
    // The receiver's side is at x 0.027 and this plate reaches 0.0278, so it shows as a dark patch
    // with no hole cut. CaseSpawnPoint repeats its y and z; move them together.
    b.Box({0.0272f, 0.012f, 0.01f}, {0.0012f, 0.02f, 0.07f}, 0);
    b.SetColor(kBluedLight);
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.12f, -0.05f, 0.1f, 0.145f})
        {
            // The quarter turn about z lays the cylinder's axis across the gun. Without the
            // matching pop, the next screw would be placed relative to this one.
            b.PushTransform(MeshBuilder::Pose({side * 0.0272f, -0.03f, z}, {0, 0, 90}));
            b.Cylinder(0.003f, 0.0015f, 8);
            b.PopTransform();
        }
    // The square vented shroud round the barrel.
    b.SetColor(kOlive);
    Extruded(b,
             {{0.17f, -0.035f},
              {0.4f, -0.035f},
              {0.41f, -0.025f},
              {0.41f, 0.03f},
              {0.4f, 0.036f},
              {0.17f, 0.036f}},
             0.05f, 0.005f);
    b.SetColor(kDark);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i)
            b.Box({side * 0.0252f, 0.012f, 0.2f + 0.033f * static_cast<float>(i)}, {0.002f, 0.014f, 0.018f},
                  0);
    // Pistol grip and guard.
    b.SetColor(kPolymer);
    // The inner outline is the finger opening. The top edge, at -0.049, sits 0.001 inside the
    // receiver's underside to leave no gap.
    Extruded(b,
             {{-0.06f, -0.049f}, {0.0f, -0.049f}, {-0.002f, -0.06f}, {-0.02f, -0.082f}, {-0.062f, -0.082f}},
             0.014f, 0.0015f, 0,
             {{{-0.054f, -0.053f}, {-0.008f, -0.053f}, {-0.022f, -0.076f}, {-0.054f, -0.076f}}});
    Extruded(b,
             {{-0.1f, -0.048f},
              {-0.058f, -0.05f},
              {-0.064f, -0.08f},
              {-0.074f, -0.11f},
              {-0.084f, -0.14f},
              {-0.116f, -0.14f},
              {-0.108f, -0.1f},
              {-0.104f, -0.07f}},
             0.03f, 0.007f);
    // The straight stock, in line with the bore, with its butt pad.
    b.SetColor(kOlive);
    Extruded(b,
             {{-0.148f, 0.028f},
              {-0.41f, 0.028f},
              {-0.42f, 0.018f},
              {-0.42f, -0.09f},
              {-0.4f, -0.1f},
              {-0.3f, -0.07f},
              {-0.16f, -0.046f}},
             0.042f, 0.008f);
    b.SetColor(Color::Rgb(0x151515));
    Extruded(b, {{-0.42f, 0.026f}, {-0.436f, 0.026f}, {-0.436f, -0.1f}, {-0.42f, -0.1f}}, 0.044f, 0.005f);

    // The profile is relative to the part's origin on the receiver's underside, so turning the
    // part swings the trigger about its top.
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.05f, -0.026f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);
    // The charging handle in its slot on the left.
    ModelPart& bolt = weapon.Add("Bolt", {-0.028f, 0.02f, 0.06f});
    bolt.shapes.SetColor(kBluedLight);
    bolt.shapes.Box({0.0f, 0, 0}, {0.003f, 0.008f, 0.04f}, 0.0008f);
    bolt.shapes.Box({-0.008f, 0, 0.012f}, {0.014f, 0.01f, 0.012f}, 0.002f);

    ModelPart& barrel = weapon.Add("Barrel");
    barrel.shapes.SetColor(kMatte);
    // The points are (radius, z). After the rim at kMuzzle the outline turns back 0.02 at radius
    // 0.01, which forms the visible bore. The rear end at 0.4 is hidden inside the shroud, which
    // ends at 0.41.
    Tube(barrel.shapes, {0, 0},
         {{0, 0.4f},
          {0.0135f, 0.4f},
          {0.0135f, kMuzzle},
          {0.01f, kMuzzle},
          {0.01f, kMuzzle - 0.02f},
          {0, kMuzzle - 0.02f}},
         16);
}

/// The low aperture and post on the rail.
void StandardSights(ModelPart& sights)
{
    sights.creaseDegrees = 25;
    MeshBuilder& b = sights.shapes;
    b.SetColor(kMatte);
    b.Box({0, kRailTop + 0.005f, -0.11f}, {0.018f, 0.01f, 0.018f}, 0.0015f);
    Outline ring;
    ring.outer = Outline::Circle({0, 0}, 0.0055f, 14);
    ring.holes.push_back(Outline::Circle({0, 0}, 0.0025f, 12));
    b.PushTransform(MeshBuilder::Pose({0, kSightLine, -0.11f}));
    b.Extrude(ring, 0.003f, 0.0005f);
    b.PopTransform();
    b.Box({0, kRailTop + 0.005f, 0.14f}, {0.016f, 0.01f, 0.014f}, 0.0015f);
    // The post's centre is 0.063 and its height 0.006, so it spans 0.060 to 0.066: the foot is
    // buried in the base, whose top is 0.062, and the tip is exactly on the sight line.
    b.Box({0, (kRailTop + kSightLine) * 0.5f + 0.004f, 0.14f},
          {0.0028f, kSightLine - kRailTop - 0.008f, 0.003f}, 0);
}

/// Taller sights in their own housings with protective wings.
void NewSights(ModelPart& sights)
{
    sights.creaseDegrees = 25;
    MeshBuilder& b = sights.shapes;
    GhostRing(b, -0.11f, kNewSightLine, kRailTop);
    b.SetColor(kMatte);
    b.Box({0, kRailTop + 0.008f, 0.14f}, {0.02f, 0.016f, 0.022f}, 0.002f);
    // The housing's top is at kRailTop + 0.016, so a blade starting at kRailTop + 0.014 is rooted
    // 0.002 inside it.
    FrontBlade(b, 0.14f, kNewSightLine, kRailTop + 0.014f);
}

/// A drum of shells under the receiver, its face to the side.
void Drum(ModelPart& drum, float radius, float width)
{
    drum.creaseDegrees = 30;
    MeshBuilder& b = drum.shapes;
    b.SetColor(kPolymer);
    b.Box({0, -0.02f, 0}, {0.04f, 0.04f, 0.07f}, 0.003f); // the neck into the well
    // Lowering the centre by the radius keeps the drum's top at -0.03 for any size, 0.01 up inside
    // the neck, so a larger drum grows only downwards.
    b.PushTransform(MeshBuilder::Pose({0, -0.03f - radius, 0.0f}, {0, 0, 90}));
    b.Cylinder(radius, width, 24);
    b.PopTransform();
    b.SetColor(Color::Rgb(0x2B2D31));
    for (float side : {-1.0f, 1.0f})
    {
        // The hub caps follow the width: for 0.05 the centre is at x 0.026, and the cap stands
        // 0.003 proud of the drum's face.
        b.PushTransform(
            MeshBuilder::Pose({side * (width * 0.5f + 0.001f), -0.03f - radius, 0.0f}, {0, 0, 90}));
        b.Cylinder(radius * 0.45f, 0.004f, 16);
        b.PopTransform();
    }
    b.SetColor(kHull);
    b.Box({0, 0.002f, 0.002f}, {0.02f, 0.006f, 0.06f}, 0.003f);
}
} // namespace

void BuildAA12(ModelPart& weapon)
{
    Receiver(weapon);
    StandardSights(weapon.Add("IronSight"));
    NewSights(weapon.Add("NewIronSight"));
    // The origin is on the receiver's underside, where the necks begin. Both drums are children of
    // this part, so moving it carries whichever one is shown.
    ModelPart& magazine = weapon.Add("Magazine", {0, -0.05f, 0.08f});
    Drum(magazine.Add("OrigMag"), 0.07f, 0.05f);
    Drum(magazine.Add("ExMag"), 0.085f, 0.062f);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
    weapon.Add("CaseSpawnPoint", {0.028f, 0.012f, 0.01f}, {0, -20, 25});
}

void AddAA12Hands(ModelPart& pivot)
{
    AddLongGunHands(pivot, kHands);
}

std::vector<WeaponState> AA12States(const ModelPart& pivot)
{
    // Fields not assigned below keep whatever MagazineFeeding itself gives them.
    MagazineFeeding g;
    g.fireLength = 0.16f;
    g.kick = 0.035f;
    g.climb = 5;
    g.boltStroke = 0.06f;
    g.magazineDrop = 0.5f;
    g.magazineReach = {0.0f, -0.16f, -0.18f};
    g.handleReach = {-0.02f, 0.03f, -0.2f};
    return MagazineFedStates(pivot, g);
}

WeaponViewPose AA12Pose()
{
    // Each sight set passes the height it was built at; the new one is 0.012 higher.
    return SightPose({0.135f, -0.175f, 0.4f}, {0, -3, -2}, kSightLine, -0.06f, kNewSightLine, -0.06f);
}
