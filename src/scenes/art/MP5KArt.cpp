/*
 * Models a compact submachine gun with a front grip and two magazine lengths, then supplies its
 * hand placement and its firing and reloading motion. MP5KArt gathers these builders into a
 * registry entry, together with the upgrade lists and the aiming heights. Part names tie the
 * pieces together: States animates parts by path and the entry lists them by name, so both must
 * match what Build adds.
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
// A stubby stamped receiver with the cocking tube over the barrel, a drum rear sight, a short
// vertical grip at the front and no stock.
constexpr float kSightY = 0.045f;
// The receiver's top face. The red dot's foot is 0.01 high and fills exactly the space from here
// to kMountTop.
constexpr float kTop = 0.024f;
constexpr float kMountTop = 0.034f;
constexpr float kDotHeight = 0.022f;
const Grip kGrip{{0, -0.03f, -0.035f}, {0, -0.125f, -0.052f}};
constexpr glm::vec3 kWell{0, -0.02f, 0.04f};

const Color kPhosphate = Color::Rgb(0x25282C);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 22;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kPhosphate);
    Extruded(b,
             {{-0.1f, 0.018f},
              {-0.094f, kTop},
              {0.105f, kTop},
              {0.108f, 0.018f},
              {0.108f, -0.018f},
              {-0.1f, -0.018f}},
             0.027f, 0.0025f);
    // Pressed ribs down the sides, the ejection port, the rear cap with its sling loop.
    b.SetColor(kBlack);
    // The receiver's sides lie at x 0.0135; each rib spans 0.013 to 0.0142, so it is rooted in the
    // wall and stands out by 0.0007.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0136f, 0.003f, 0.0f}, {0.0012f, 0.004f, 0.16f}, 0.0004f);
    b.SetColor(kHole);
    b.Box({0.0136f, 0.012f, 0.05f}, {0.0015f, 0.01f, 0.03f}, 0);
    b.SetColor(kPolymer);
    b.Box({0, 0.002f, -0.104f}, {0.03f, 0.036f, 0.01f}, 0.003f);
    b.SetColor(kSteel);
    b.Box({0, 0.0f, -0.114f}, {0.012f, 0.012f, 0.01f}, 0.003f);
    // The cocking tube over the barrel, the hooded front sight at its end.
    b.SetColor(kPhosphate);
    Rod(b, {0, 0.014f}, 0.0115f, 0.1f, 0.19f, 14);
    b.Box({0, 0.004f, 0.145f}, {0.016f, 0.018f, 0.09f}, 0.003f);
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.0085f, 0.1f, 0.2f, 12);
    Rod(b, {0, 0}, 0.0105f, 0.2f, 0.212f, 12); // the muzzle's lugs
    BoreMouth(b, {0, 0}, 0.0045f, 0.2122f);
    b.SetColor(kPhosphate);
    Outline hood;
    // The ring's centre is 0.041, so its opening runs from 0.033 to 0.049 and keeps the post's tip
    // at 0.045 clear of the rim.
    hood.outer = Outline::Circle({0, kSightY - 0.004f}, 0.0105f, 14);
    hood.holes.push_back(Outline::Circle({0, kSightY - 0.004f}, 0.008f, 14));
    b.PushTransform(MeshBuilder::Pose({0, 0, 0.182f}));
    b.Extrude(hood, 0.01f, 0.0008f);
    b.PopTransform();
    // Bridges the cocking tube and the ring. The span from 0.025 to 0.031 is lengthened by 0.004
    // about its middle, giving 0.023 to 0.033, so both ends are buried: the tube's top is at
    // 0.0255 and the ring's underside at 0.0305.
    b.Box({0, (0.025f + kSightY - 0.014f) * 0.5f, 0.182f},
          {0.008f, kSightY - 0.014f - 0.025f + 0.004f, 0.01f}, 0.001f);
    b.SetColor(kBlack);
    // Centred 0.006 below kSightY and 0.012 high, the post ends exactly on the line of sight and
    // starts at the ring's inner floor.
    b.Box({0, kSightY - 0.006f, 0.182f}, {0.0022f, 0.012f, 0.003f}, 0);
    // The drum rear sight.
    b.SetColor(kPhosphate);
    b.Box({0, kTop + 0.004f, -0.085f}, {0.016f, 0.008f, 0.02f}, 0.002f);
    // The quarter turn about z lays the drum's axis across the gun.
    b.PushTransform(MeshBuilder::Pose({0, kSightY - 0.003f, -0.085f}, {0, 0, 90}));
    b.Cylinder(0.0085f, 0.02f, 14);
    b.PopTransform();
    b.SetColor(kHole);
    // The bar is 0.018 long and the drum only 0.017 across, so its dark ends show at the front and
    // back and read as a hole through the drum on the line of sight.
    b.Box({0, kSightY, -0.085f}, {0.003f, 0.0016f, 0.018f}, 0);

    // The trigger group with the grip and the magazine well.
    b.SetColor(kPolymer);
    // Grip, guard and frame are a single side outline in z and y, with the inner outline as the
    // opening for the finger. The trigger added further down hangs inside that opening.
    Extruded(b,
             {{-0.07f, -0.018f},
              {0.07f, -0.018f},
              {0.07f, -0.03f},
              {0.062f, -0.036f},
              {0.062f, -0.044f},
              {0.018f, -0.044f},
              {0.016f, -0.052f},
              {0.004f, -0.062f},
              {-0.014f, -0.062f},
              {-0.018f, -0.05f},
              {-0.022f, -0.05f},
              {-0.027f, -0.08f},
              {-0.032f, -0.118f},
              {-0.034f, -0.128f},
              {-0.07f, -0.128f},
              {-0.07f, -0.11f},
              {-0.064f, -0.06f},
              {-0.066f, -0.03f}},
             0.025f, 0.003f, 0,
             {{{0.01f, -0.026f}, {0.01f, -0.052f}, {0.0f, -0.057f}, {-0.012f, -0.057f}, {-0.014f, -0.026f}}});
    b.SetColor(kBlack);
    b.Box({-0.0132f, -0.028f, -0.048f}, {0.0024f, 0.006f, 0.012f}, 0.001f); // the selector
    b.SetColor(kPhosphate);
    // It is 0.001 wider than the trigger group, so its sides do not share a plane with it. Its
    // middle at z 0.04 is also kWell's, where both magazines attach.
    b.Box({0, -0.028f, 0.04f}, {0.026f, 0.02f, 0.04f}, 0.002f); // the magazine well
    // The short vertical grip, with a lip at its front.
    b.SetColor(kPolymer);
    // Both boxes are placed in this tilted frame, so the lip leans with the grip.
    b.PushTransform(MeshBuilder::Pose({0, -0.04f, 0.13f}, {-6, 0, 0}));
    b.Box({0, 0, 0}, {0.026f, 0.07f, 0.03f}, 0.008f);
    b.Box({0, -0.03f, 0.018f}, {0.024f, 0.012f, 0.014f}, 0.005f);
    b.PopTransform();

    // The pivot sits at the cocking tube's height, y 0.014, just beside its left wall, and the
    // shapes extend outwards from there.
    ModelPart& handle = weapon.Add("ChargingHandle", {-0.012f, 0.014f, 0.135f});
    handle.shapes.SetColor(kBlack);
    handle.shapes.Box({-0.008f, 0, 0}, {0.016f, 0.005f, 0.005f}, 0.001f);
    handle.shapes.Box({-0.016f, 0, 0.002f}, {0.006f, 0.012f, 0.008f}, 0.002f);

    // Both magazines are built at the same well with the same 0.022 by 0.036 section, so they
    // overlap if shown together. The entry therefore lists Mag as replaced and ExMag as an
    // upgrade.
    SmgKit::CurvedMagazine(weapon, "Mag", kWell, 0.15f, 22, {0.022f, 0.036f}, kBlack, kBlack);
    SmgKit::CurvedMagazine(weapon, "ExMag", kWell, 0.2f, 28, {0.022f, 0.036f}, kBlack, kSteel, 7);
    Trigger(weapon, {0, -0.028f, 0.0f}, 0.02f, kBlack);

    // The red dot on a claw mount over the receiver.
    ModelPart& sight = RedDot(weapon, "HolographicSight", {0, kMountTop, -0.02f}, kDotHeight, 0.05f);
    sight.shapes.SetColor(kBlack);
    sight.shapes.Box({0, -0.005f, 0}, {0.022f, 0.01f, 0.09f}, 0.001f);
    // Four claws reach down from y 0.03 to 0.018, below the receiver's top at 0.024, and so appear
    // to hook over its edges.
    for (float z : {-0.035f, 0.035f})
        for (float side : {-1.0f, 1.0f})
            sight.shapes.Box({side * 0.013f, -0.01f, z}, {0.004f, 0.012f, 0.012f}, 0.001f);

    weapon.Add("Muzzle", {0, 0, 0.213f});
    // Matches the ejection port's centre in y and z and lies just outside its face, so cases
    // appear to leave through it.
    weapon.Add("CaseSpawnPoint", {0.016f, 0.012f, 0.05f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.04f;
    h.support = AxisFrame({0, -0.046f, 0.129f}, {0, 1, 0.1f}, {0, 0, 1});
    h.supportRadius = 0.016f;
    h.wrap = 0.55f;
    h.thumbWrap = 0.3f;
    h.leftElbow = {-0.25f, -0.3f, -0.14f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    // Both magazines are listed because either can be the one fitted.
    m.magazines = {"Weapon/Mag", "Weapon/ExMag"};
    m.magOut = {0, -1, 0};
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.06f;
    m.handleReach = {-0.012f, 0.08f, 0.0f};
    m.fireLength = 0.06f;
    m.kick = 0.012f;
    m.climb = 2.2f;
    m.reloadLength = 2.0f;
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry MP5KArt()
{
    // With the red dot the aiming height is 0.034 plus 0.022, or 0.056, against 0.045 for the iron
    // sights.
    WeaponArtEntry e = GunArtEntry(
        "MP5K", Build, Hands, States,
        SightPose({0.12f, -0.14f, 0.42f}, {1, -8, -3}, kSightY, -0.03f, kMountTop + kDotHeight, -0.04f),
        1.0f);
    e.upgradeParts = {"ExMag", "HolographicSight"};
    e.replacedParts = {"Mag"};
    // The second name in each pair is a part from Build; the first is another name for the same
    // part.
    e.partNames = {{"OriginalMag", "Mag"}, {"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("mp5k", "bolt");
    return e;
}
