/*
 * Builds one gun's art: its mesh parts, the hands on it, its animation states and the registry
 * entry that joins them. KrissVectorArt passes Build, Hands and States on as functions, with an
 * aiming pose worked out from the height constants that also place the sights. The pieces agree
 * only through shared values: part names given in Build return as paths in States and in the
 * entry's lists. Throughout, x runs across the gun, y up and z towards the muzzle.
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
// The angular receiver drops into a deep block in front of the trigger, which holds the
// magazine well and the mechanism that throws the bolt down against the climb; a long top rail
// with flip sights, a folding stock.
constexpr float kRailTop = 0.036f;
constexpr float kSightY = 0.056f;
// Measured from the rail's top, not from the bore: 0.036 + 0.021 puts the dot at 0.057, a
// millimetre above the flip sights' 0.056.
constexpr float kDotHeight = 0.021f;
const Grip kGrip{{0, -0.034f, -0.06f}, {0, -0.12f, -0.083f}};
// The well leans: its lower end lies 0.006 further forward over a drop of 0.04.
const Grip kWell{{0, -0.05f, 0.06f}, {0, -0.09f, 0.066f}};

const Color kBody = Color::Rgb(0x2A2C2E);
const Color kFlat = Color::Rgb(0x4A4A44);

// Fixed shapes share the Receiver's mesh; the handle and the magazines are parts of their own, so
// that States can move them by path.
void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 18;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBody);
    // Outline points are {z, y}. The width of 0.036 puts the sides at x = ±0.018, so details
    // centred at 0.0183 stand slightly proud instead of flickering in the same plane.
    Extruded(b,
             {{-0.14f, -0.022f},
              {-0.14f, 0.03f},
              {0.17f, 0.03f},
              {0.175f, 0.02f},
              {0.175f, -0.015f},
              {0.15f, -0.03f},
              {0.11f, -0.095f},
              {0.086f, -0.098f},
              {0.04f, -0.098f},
              {0.036f, -0.06f},
              {0.01f, -0.04f},
              {-0.06f, -0.03f}},
             0.036f, 0.003f);
    b.SetColor(kFlat);
    // The side plates of the block, lighter, and its slanted lines.
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{0.04f, -0.03f}, {0.14f, -0.03f}, {0.105f, -0.09f}, {0.044f, -0.09f}}, 0.002f, 0.0004f,
                 side * 0.0183f);
    b.SetColor(kBlack);
    for (float z = -0.13f; z < 0.165f; z += 0.01f) // the long top rail
        b.Box({0, kRailTop - 0.004f, z}, {0.018f, 0.008f, 0.005f}, 0.0005f);
    // Fills the rail between the teeth up to y = 0.033, which leaves notches 0.003 deep below
    // their tops.
    b.Box({0, 0.031f, 0.015f}, {0.014f, 0.004f, 0.3f}, 0);
    b.SetColor(kHole);
    b.Box({0.0183f, 0.012f, -0.02f}, {0.0014f, 0.012f, 0.04f}, 0);
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.0088f, 0.17f, 0.2f, 12);
    b.SetColor(kBlack);
    Tube(b, {0, 0}, {{0, 0.2f}, {0.011f, 0.2f}, {0.011f, 0.232f}, {0, 0.232f}}, 10);
    // Set 0.0002 ahead of the tube's end face at 0.232, so that the bore is not hidden in it.
    BoreMouth(b, {0, 0}, 0.0046f, 0.2322f);
    // Flip-up sights on the rail.
    SmgKit::FlipUpSights(b, kRailTop, kSightY, -0.11f, 0.155f);
    // The grip and guard.
    b.SetColor(kBody);
    // Grip and guard are one outline; the last list cuts the opening, z from -0.03 to 0.024, where
    // the trigger at z = 0.008 sits.
    Extruded(b,
             {{-0.09f, -0.025f},
              {0.034f, -0.035f},
              {0.034f, -0.05f},
              {0.024f, -0.07f},
              {-0.02f, -0.07f},
              {-0.038f, -0.06f},
              {-0.05f, -0.124f},
              {-0.054f, -0.13f},
              {-0.088f, -0.13f},
              {-0.09f, -0.118f},
              {-0.08f, -0.05f}},
             0.03f, 0.004f, 0, {{{0.024f, -0.038f}, {0.02f, -0.064f}, {-0.018f, -0.064f}, {-0.03f, -0.04f}}});
    // The folding stock.
    Extruded(b,
             {{-0.14f, 0.026f},
              {-0.31f, 0.022f},
              {-0.32f, 0.01f},
              {-0.32f, -0.1f},
              {-0.3f, -0.1f},
              {-0.2f, -0.03f},
              {-0.14f, -0.02f}},
             0.024f, 0.004f, 0, {{{-0.2f, 0.012f}, {-0.295f, 0.01f}, {-0.298f, -0.06f}, {-0.22f, -0.015f}}});
    b.SetColor(kBlack);
    // The pad's front face meets the stock's rear edge at z = -0.32; move both together.
    b.Box({0, -0.045f, -0.324f}, {0.03f, 0.12f, 0.008f}, 0.003f);

    ModelPart& handle = weapon.Add("ChargingHandle", {-0.018f, 0.015f, 0.0f});
    handle.shapes.SetColor(kBlack);
    handle.shapes.Box({-0.005f, 0, 0}, {0.01f, 0.005f, 0.006f}, 0.001f);
    handle.shapes.Box({-0.011f, 0, 0}, {0.006f, 0.012f, 0.012f}, 0.0015f);

    GripMagazine(weapon, "OrigMag", kWell, {0.021f, 0.031f}, 0.02f, kPolymer, kBlack);
    ModelPart& ex = GripMagazine(weapon, "ExMag", kWell, {0.021f, 0.031f}, 0.1f, kPolymer, kBlack);
    ex.shapes.SetColor(kBlack);
    ex.shapes.Box({0, -0.14f, 0}, {0.024f, 0.01f, 0.034f}, 0.002f); // the extension's sleeve
    Trigger(weapon, {0, -0.036f, 0.008f}, 0.022f, kBlack);

    RedDot(weapon, "HolographicSight", {0, kRailTop, 0.0f}, kDotHeight, 0.055f);

    weapon.Add("Muzzle", {0, 0, 0.233f});
    // Same height and z as the port drawn on the right side, just outside its face.
    weapon.Add("CaseSpawnPoint", {0.02f, 0.012f, -0.02f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.045f;
    // The support hand round the block's front, ahead of the magazine.
    h.support = AxisFrame({0, -0.062f, 0.118f}, {0, 1, 0.6f}, {0, 0, 1});
    // The support axis above follows the block's sloping front edge, which goes 0.04 forward over
    // a rise of 0.065, close to the axis's 0.6 to 1.
    h.supportRadius = 0.026f;
    h.wrap = 0.45f;
    h.thumbWrap = 0.25f;
    h.leftElbow = {-0.25f, -0.32f, -0.1f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/OrigMag", "Weapon/ExMag"};
    // Taken from the well's own lean, so that a changed kWell turns the magazines' way out as
    // well.
    m.magOut = -kWell.Up();
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.07f;
    m.handleReach = {-0.01f, 0.06f, -0.12f};
    m.fireLength = 0.045f;
    m.kick = 0.009f;
    m.climb = 1.4f;
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry KrissVectorArt()
{
    WeaponArtEntry e = GunArtEntry(
        "KrissVector", Build, Hands, States,
        SightPose({0.12f, -0.15f, 0.43f}, {1, -8, -3}, kSightY, -0.03f, kRailTop + kDotHeight, -0.04f), 1.0f);
    e.upgradeParts = {"ExMag", "HolographicSight"};
    e.replacedParts = {"OrigMag"};
    // The second name in each pair is a part that Build makes; renaming one there means changing
    // it here too.
    e.partNames = {{"OriginalMag", "OrigMag"}, {"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("kriss", "bolt");
    return e;
}
