/*
 * Builds a 9 mm submachine gun's model from primitive shapes and packs it, with its hands and
 * animation states, into a registry entry. VityazArt passes Build, Hands and States to that entry
 * as callbacks. Build creates the named parts; Hands then attaches a hand to one of them, and
 * States refers to them by path, so a part renamed in Build must be renamed in the other two. The
 * sight heights are shared constants that set both the geometry and the aiming pose.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/SmgKit.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

namespace
{
// A long stamped receiver with its dust cover and the charging handle on the right of the bolt
// carrier, a tangent rear sight, the front sight on a block at the muzzle, a ribbed polymer
// handguard and the long straight 9 mm magazine; the stock folds along the right side.
constexpr float kCover = 0.026f;
// Height of the iron sight line. The front post and the rear leaf end here and SightPose receives
// the same value, so the aimed view follows when it changes.
constexpr float kSightY = 0.045f;
constexpr float kMountTop = 0.036f;
// Measured up from the mount: 0.036 + 0.021 puts the dot at 0.057, 12 mm above the iron sight
// line.
constexpr float kDotHeight = 0.021f;
// Two points down the middle of the pistol grip, used to place the right hand; move them together
// with the grip's outline in Build.
const Grip kGrip{{0, -0.032f, -0.06f}, {0, -0.12f, -0.085f}};
constexpr glm::vec3 kWell{0, -0.026f, 0.032f};

const Color kPlum = Color::Rgb(0x2C2A2C);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 24;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBlued);
    // Outline points are (z, y) pairs and the next number is the width across x, so this body ends
    // at z 0.09 and its flanks stand at x 0.015 either side.
    Extruded(b, {{-0.17f, -0.028f}, {-0.17f, 0.014f}, {0.09f, 0.014f}, {0.09f, -0.028f}}, 0.03f, 0.002f);
    // The dust cover, ribbed, over the top.
    Extruded(b, {{-0.16f, 0.014f}, {-0.15f, kCover}, {0.02f, kCover}, {0.04f, 0.014f}}, 0.028f, 0.004f);
    b.SetColor(kHole);
    for (int i = 0; i < 3; ++i)
        b.Box({0, kCover + 0.0002f, -0.12f + 0.02f * static_cast<float>(i)}, {0.012f, 0.001f, 0.004f}, 0);
    b.Box({0.0152f, 0.006f, -0.04f}, {0.0014f, 0.012f, 0.06f}, 0); // the ejection slot
    // The rear sight block and its leaf.
    b.SetColor(kBlued);
    Extruded(b, {{0.04f, 0.014f}, {0.04f, 0.03f}, {0.075f, 0.03f}, {0.09f, 0.014f}}, 0.026f, 0.002f);
    // Each ear spans two heights, with their mean as centre and their difference as size: 0.03 to
    // 0.048. The plate between them stops at 0.045, which leaves a notch 3 mm deep with its floor
    // on the sight line.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.006f, (0.03f + kSightY + 0.003f) * 0.5f, 0.05f},
              {0.004f, kSightY + 0.003f - 0.03f, 0.01f}, 0.0006f);
    b.Box({0, (0.03f + kSightY) * 0.5f, 0.05f}, {0.02f, kSightY - 0.03f, 0.008f}, 0.0006f);
    // The handguard, the barrel and the front sight block with its hooded post.
    b.SetColor(kPlum);
    Outline guard;
    guard.outer = Outline::RoundedRectangle({-0.018f, -0.024f}, {0.018f, 0.018f}, 0.009f, 2);
    // Centred at 0.1675 with a length of 0.155, the handguard starts at z 0.09, flush with the
    // receiver's front.
    b.PushTransform(MeshBuilder::Pose({0, 0, 0.1675f}));
    b.Extrude(guard, 0.155f, 0.002f);
    b.PopTransform();
    b.SetColor(kBlack);
    for (int i = 0; i < 5; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.018f, -0.004f, 0.11f + 0.025f * static_cast<float>(i)}, {0.0012f, 0.026f, 0.006f},
                  0);
    b.SetColor(kSteel);
    // Starts at 0.085, 5 mm inside the receiver, so no gap shows at the joint, and ends at 0.33
    // where the muzzle device begins.
    Rod(b, {0, 0}, 0.0085f, 0.085f, 0.33f, 12);
    b.SetColor(kBlued);
    Extruded(b, {{0.3f, -0.012f}, {0.3f, 0.012f}, {0.315f, 0.026f}, {0.328f, 0.026f}, {0.328f, -0.012f}},
             0.018f, 0.002f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0065f, (0.026f + kSightY + 0.004f) * 0.5f, 0.322f},
              {0.003f, kSightY + 0.004f - 0.026f, 0.008f}, 0.0005f);
    b.SetColor(kBlack);
    // The post's tip is exactly at kSightY; the ears beside it rise 4 mm higher.
    b.Box({0, (0.026f + kSightY) * 0.5f, 0.322f}, {0.0026f, kSightY - 0.026f, 0.003f}, 0);
    // Profile points are (radius, z); beginning and ending at radius 0 closes both ends.
    Tube(b, {0, 0}, {{0, 0.33f}, {0.012f, 0.33f}, {0.012f, 0.37f}, {0.009f, 0.372f}, {0, 0.372f}},
         10); // muzzle device
    BoreMouth(b, {0, 0}, 0.0048f, 0.3722f);
    // The lower: the magazine well, the guard, the grip; the folded stock on the right.
    b.SetColor(kBlued);
    Extruded(b, {{0.014f, -0.028f}, {0.056f, -0.028f}, {0.056f, -0.05f}, {0.014f, -0.05f}}, 0.028f, 0.002f);
    // The second outline is the opening cut through the guard, and the trigger added below hangs
    // inside it.
    Extruded(b,
             {{-0.05f, -0.028f}, {0.012f, -0.028f}, {0.012f, -0.036f}, {0.0f, -0.058f}, {-0.044f, -0.058f}},
             0.012f, 0.0015f, 0,
             {{{-0.042f, -0.031f}, {0.006f, -0.031f}, {-0.004f, -0.053f}, {-0.038f, -0.053f}}});
    b.SetColor(kPlum);
    Extruded(b,
             {{-0.075f, -0.028f},
              {-0.048f, -0.028f},
              {-0.056f, -0.07f},
              {-0.07f, -0.118f},
              {-0.074f, -0.125f},
              {-0.1f, -0.125f},
              {-0.1f, -0.11f},
              {-0.086f, -0.06f}},
             0.03f, 0.005f);
    b.SetColor(kBlack);
    b.Box({0.0158f, -0.01f, -0.1f}, {0.003f, 0.016f, 0.05f}, 0.001f); // the selector lever
    // The last argument shifts the stock to x 0.021, so it lies from 0.018 to 0.024, clear of the
    // receiver's flank.
    Extruded(b, {{-0.17f, 0.0f}, {-0.0f, 0.0f}, {0.0f, -0.03f}, {-0.17f, -0.035f}}, 0.006f, 0.001f, 0.021f);

    // A part of its own so that clips can slide it. The handle's underside is at y 0.003, just
    // above the folded stock's upper edge at 0, so it can travel back without cutting into the
    // stock.
    ModelPart& carrier = weapon.Add("Bolt", {0.0168f, 0.006f, -0.02f});
    carrier.shapes.SetColor(kSteel);
    carrier.shapes.Box({0, 0, 0}, {0.003f, 0.008f, 0.04f}, 0.001f);
    carrier.shapes.Box({0.006f, 0, 0.02f}, {0.012f, 0.006f, 0.006f}, 0.0015f); // the handle

    // The two points differ only in y, so the magazine drops straight down from the well.
    ModelPart& mag = GripMagazine(weapon, "Magazine", {kWell, kWell - glm::vec3(0, 0.024f, 0)},
                                  {0.022f, 0.034f}, 0.17f, kPolymer, kBlack);
    mag.shapes.SetColor(kBlack);
    for (float side : {-1.0f, 1.0f})
        mag.shapes.Box({side * 0.0112f, -0.11f, 0.0f}, {0.0008f, 0.15f, 0.004f}, 0);
    Trigger(weapon, {0, -0.03f, -0.016f}, 0.02f, kSteel);

    ModelPart& sight = RedDot(weapon, "HolographicSight", {0, kMountTop, -0.06f}, kDotHeight, 0.05f);
    sight.shapes.SetColor(kBlack);
    // Reaches from the mount's top at 0.036 down to 0.026, the top of the dust cover, so the sight
    // doesn't float.
    sight.shapes.Box({0, -0.005f, 0}, {0.024f, 0.01f, 0.08f}, 0.001f);
    sight.shapes.Box({-0.016f, -0.02f, 0}, {0.006f, 0.03f, 0.06f}, 0.001f); // the side mount

    // The origin is on the handguard's underside, y -0.024; shapes and the foregrip hand are
    // placed relative to it.
    ModelPart& foregrip = weapon.Add("Grip", {0, -0.024f, 0.17f});
    foregrip.creaseDegrees = 35;
    foregrip.shapes.SetColor(kBlack);
    foregrip.shapes.Box({0, -0.004f, 0}, {0.022f, 0.008f, 0.04f}, 0.002f);
    foregrip.shapes.SetColor(kPolymer);
    foregrip.shapes.PushTransform(MeshBuilder::Pose({0, -0.046f, 0}, {-4, 0, 0}));
    foregrip.shapes.Lathe({{0, -0.042f}, {0.0165f, -0.042f}, {0.015f, 0.0f}, {0.0145f, 0.04f}, {0, 0.04f}},
                          12);
    foregrip.shapes.PopTransform();

    // Empty parts that only mark places: the first just ahead of the bore, the second outside the
    // middle of the ejection slot.
    weapon.Add("Muzzle", {0, 0, 0.373f});
    weapon.Add("CaseSpawnPoint", {0.018f, 0.008f, -0.04f}, {0, -20, 25});
}

// Needs Build to have run on the same pivot, because the foregrip hand is attached to the "Grip"
// part that Build adds.
void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.042f;
    h.support = AxisFrame({0, -0.004f, 0.17f}, {0, 0, 1}, {1, 0, 0});
    h.supportRadius = 0.026f;
    h.wrap = 0.36f;
    h.thumbWrap = 0.22f;
    h.leftElbow = {-0.26f, -0.3f, -0.06f};
    SmgKit::AddHands(pivot, h);
    SmgKit::AddForegripHand(*pivot.Find("Grip"), {0, -0.088f, 0.003f}, {0, -0.01f, 0.0f}, 0.016f,
                            {-0.26f, -0.27f, -0.25f});
}

// Paths start below the pivot, hence the "Weapon/" prefix. Bolt and handle name the same part,
// since the handle is modelled on the bolt carrier.
std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Magazine"};
    m.bolt = "Weapon/Bolt";
    m.boltTravel = 0.06f;
    m.handle = "Weapon/Bolt";
    m.handleTravel = 0.08f;
    m.handleReach = {0.04f, 0.02f, -0.19f};
    m.fireLength = 0.065f;
    m.kick = 0.013f;
    m.climb = 2.2f;
    m.foregripHand = "Weapon/Grip/GripHand";
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry VityazArt()
{
    WeaponArtEntry e = GunArtEntry(
        "Vityaz", Build, Hands, States,
        SightPose({0.12f, -0.15f, 0.43f}, {1, -8, -3}, kSightY, -0.03f, kMountTop + kDotHeight, -0.04f),
        1.0f);
    e.upgradeParts = {"Grip", "HolographicSight"};
    // Maps the rules' name to the part's name; "Grip" is the same in both and needs no entry.
    e.partNames = {{"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("vityaz", "bolt");
    return e;
}
