/*
 * Builds the M12 submachine gun in code: meshes, hands and animation states, bundled into one
 * registry entry. M12Art passes Build, Hands and States on as functions. Build creates the named
 * parts, and States and the entry refer to them by those names, so a renamed part must be renamed
 * there as well. The height constants feed both the sight meshes and the aiming pose, which keeps
 * the eye on the sights. Z runs towards the muzzle, y up, and negative x is the gun's left.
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
// A rounded pressed-steel body with two grips, the long magazine between them; the stock folds
// out along the right side.
constexpr float kTop = 0.024f;
constexpr float kSightY = 0.04f;
constexpr float kMountTop = 0.033f;
constexpr float kDotHeight = 0.02f;
// Two points down the middle of the pistol grip, from which Hands places the grip hand. The grip's
// mesh in Build has its own outline, so moving one means moving the other.
const Grip kGrip{{0, -0.03f, -0.04f}, {0, -0.125f, -0.056f}};
constexpr glm::vec3 kWell{0, -0.02f, 0.053f};

const Color kPaint = Color::Rgb(0x2B2D31);
const Color kBrownGrip = Color::Rgb(0x4A3224);

// The unnamed namespace matters: M1911Art.cpp defines Build, Hands and States with the same
// signatures, and they would clash at link time without it.
void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 35;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kPaint);
    Outline body;
    body.outer = Outline::RoundedRectangle({-0.019f, -0.022f}, {0.019f, kTop}, 0.012f, 3);
    // The body is 0.28 long and centred on -0.02, so it runs from -0.16, inside the end cap, to
    // 0.12, where the barrel nut begins.
    b.PushTransform(MeshBuilder::Pose({0, 0, -0.02f}));
    b.Extrude(body, 0.28f, 0.003f);
    b.PopTransform();
    b.SetColor(kHole);
    // i % 2 picks the row and i / 2, an integer division, the column: i = 5 gives y 0.01 and z
    // -0.07. The dark boxes stand 0.0008 out of the side, so they read as grooves without cutting
    // the body.
    for (int i = 0; i < 8; ++i) // the long grooves pressed into the sides
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0192f, 0.002f + (i % 2 == 0 ? 0.0f : 0.008f),
                   -0.13f + 0.03f * static_cast<float>(i / 2)},
                  {0.0012f, 0.0025f, 0.05f}, 0);
    b.Box({0.0192f, 0.008f, 0.03f}, {0.0014f, 0.01f, 0.032f}, 0); // ejection port
    b.Box({-0.0192f, 0.01f, 0.03f}, {0.0014f, 0.004f, 0.08f}, 0); // the handle's slot
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.009f, 0.12f, 0.2f, 12);
    Rod(b, {0, 0}, 0.012f, 0.12f, 0.132f, 12); // barrel nut
    Rod(b, {0, 0}, 0.0105f, 0.19f, 0.205f, 12);
    BoreMouth(b, {0, 0}, 0.0048f, 0.2052f);
    // Sights: a flip aperture at the back, a post between ears at the front.
    b.SetColor(kPaint);
    for (float side : {-1.0f, 1.0f})
    {
        // Boxes are placed by their centre, so a span is written as half the sum and the
        // difference of its ends. Here centre 0.0335 and height 0.019 reach from kTop to 0.043,
        // which is 0.003 above the sight line.
        b.Box({side * 0.006f, (kTop + kSightY + 0.003f) * 0.5f, -0.14f},
              {0.004f, kSightY + 0.003f - kTop, 0.008f}, 0.0005f);
        b.Box({side * 0.007f, (kTop + kSightY + 0.003f) * 0.5f, 0.105f},
              {0.003f, kSightY + 0.003f - kTop, 0.01f}, 0.0005f);
    }
    b.SetColor(kBlack);
    // The post's tip lies exactly on kSightY, the height that M12Art also gives to the aiming
    // pose.
    b.Box({0, (kTop + kSightY) * 0.5f, 0.105f}, {0.0025f, kSightY - kTop, 0.003f}, 0);
    b.Box({0, kSightY - 0.004f, -0.14f}, {0.008f, 0.003f, 0.004f}, 0);
    b.SetColor(kPaint);
    b.Box({0, 0.0f, -0.162f}, {0.036f, 0.04f, 0.008f}, 0.004f); // the end cap

    // The lower: trigger guard, the magazine well, both grips.
    Extruded(b,
             {{-0.07f, -0.02f},
              {0.1f, -0.02f},
              {0.1f, -0.03f},
              {0.072f, -0.032f},
              {0.072f, -0.06f},
              {0.034f, -0.06f},
              {0.032f, -0.04f},
              {0.028f, -0.066f},
              {-0.008f, -0.066f},
              {-0.016f, -0.04f},
              {-0.066f, -0.036f}},
             0.028f, 0.0025f, 0,
             {{{0.024f, -0.034f}, {0.022f, -0.06f}, {-0.004f, -0.06f}, {-0.01f, -0.034f}}});
    b.SetColor(kBrownGrip);
    // Outline points are (z, y) pairs, and the first number after the list is the width across the
    // gun.
    Extruded(b,
             {{-0.066f, -0.034f},
              {-0.02f, -0.034f},
              {-0.025f, -0.07f},
              {-0.034f, -0.12f},
              {-0.036f, -0.13f},
              {-0.072f, -0.13f},
              {-0.074f, -0.12f},
              {-0.068f, -0.06f}},
             0.03f, 0.005f);
    b.PushTransform(MeshBuilder::Pose({0, -0.06f, 0.098f}, {-4, 0, 0}));
    b.Box({0, 0, 0}, {0.026f, 0.07f, 0.032f}, 0.008f);
    b.PopTransform();

    // The part starts at z 0.065 in a slot that runs from -0.01 to 0.07. The handleTravel of 0.07
    // set in States brings it back to -0.005, still inside the slot.
    ModelPart& handle = weapon.Add("ChargingHandle", {-0.02f, 0.01f, 0.065f});
    handle.shapes.SetColor(kSteel);
    handle.shapes.Box({-0.005f, 0, 0}, {0.01f, 0.004f, 0.006f}, 0.001f);
    handle.shapes.Box({-0.011f, 0, 0}, {0.005f, 0.01f, 0.01f}, 0.0015f);

    // The two points lie straight above each other, so the magazine hangs upright and does not
    // follow the rake of the pistol grip.
    ModelPart& mag = GripMagazine(weapon, "Magazine", {kWell, kWell - glm::vec3(0, 0.04f, 0)},
                                  {0.022f, 0.034f}, 0.15f, kPaint, kSteel);
    mag.shapes.SetColor(kBlack);
    for (int i = 0; i < 6; ++i)
        mag.shapes.Box({-0.0112f, -0.07f - 0.018f * static_cast<float>(i), -0.008f}, {0.001f, 0.004f, 0.004f},
                       0);
    Trigger(weapon, {0, -0.03f, 0.01f}, 0.022f, kSteel);

    // The stock, folded out: two struts and a curved butt plate.
    ModelPart& stock = weapon.Add("Stock", {0, 0, -0.164f});
    stock.creaseDegrees = 35;
    stock.shapes.SetColor(kPaint);
    // Coordinates are local to the stock, whose origin is at z -0.164, so the struts end at -0.344
    // on the whole gun.
    for (float y : {0.01f, -0.016f})
        Rod(stock.shapes, {0.016f, y}, 0.0042f, -0.18f, 0.0f, 8);
    stock.shapes.Box({0.008f, -0.04f, -0.185f}, {0.03f, 0.11f, 0.012f}, 0.004f);
    stock.shapes.SetColor(kBlack);
    stock.shapes.Box({0.008f, -0.04f, -0.192f}, {0.032f, 0.112f, 0.004f}, 0.0015f);

    ModelPart& sight = RedDot(weapon, "HologramSight", {0, kMountTop, -0.03f}, kDotHeight, 0.05f);
    sight.shapes.SetColor(kBlack);
    // Fills the gap under the sight: from kMountTop down to 0.023, which sinks it 0.001 into the
    // body's top.
    sight.shapes.Box({0, -0.005f, 0}, {0.024f, 0.01f, 0.08f}, 0.001f);

    weapon.Add("Muzzle", {0, 0, 0.206f});
    // Level with the ejection port and just outside it, so that cases do not start inside the
    // body.
    weapon.Add("CaseSpawnPoint", {0.022f, 0.008f, 0.03f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.046f;
    h.support = AxisFrame({0, -0.066f, 0.098f}, {0, 1, 0.07f}, {0, 0, 1});
    h.supportRadius = 0.017f;
    h.wrap = 0.55f;
    h.thumbWrap = 0.3f;
    h.leftElbow = {-0.25f, -0.3f, -0.14f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    // Paths start at the pivot, hence the "Weapon/" in front of the names used in Build.
    m.magazines = {"Weapon/Magazine"};
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.07f;
    m.handleReach = {-0.012f, 0.075f, -0.03f};
    m.fireLength = 0.08f;
    m.kick = 0.014f;
    m.climb = 2.6f;
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry M12Art()
{
    // The pose gets two sight heights: 0.04 for the irons and 0.033 + 0.02 = 0.053 for the dot of
    // the upgrade.
    WeaponArtEntry e = GunArtEntry(
        "M12", Build, Hands, States,
        SightPose({0.12f, -0.14f, 0.42f}, {1, -8, -3}, kSightY, -0.03f, kMountTop + kDotHeight, -0.04f),
        1.0f);
    // These must match part names from Build. Both parts are separate from the receiver so that
    // they can be handled on their own.
    e.upgradeParts = {"Stock", "HologramSight"};
    e.partNames = {{"NewStock", "Stock"}};
    e.sounds = OwnGunSounds("m12", "bolt");
    return e;
}
