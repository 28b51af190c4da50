/*
 * Models a submachine gun from simple shapes and returns it as one registry entry. GunArtEntry
 * receives three callbacks: Build adds the named parts, Hands places the hands against them, and
 * States describes how the parts move. The callbacks are tied together by part names and by the
 * constants at the top, so renaming a part in Build also means changing the lookup in Hands, the
 * paths in States and the lists in UMP45Art. The barrel points along +Z and cases leave on the +X
 * side.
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
// A slab-sided polymer receiver with a rail on top, the grip and guard moulded in one piece, a
// straight .45 magazine leaning forward and a skeleton stock folded out behind.
constexpr float kRailTop = 0.036f;
constexpr float kSightY = 0.055f;
// Counted from the rail, unlike kSightY: the dot's line is 0.036 + 0.021 = 0.057, just 0.002 above
// the iron sights.
constexpr float kDotHeight = 0.021f;
const Grip kGrip{{0, -0.036f, -0.05f}, {0, -0.125f, -0.075f}};
// The well drops 0.04 while going forward 0.006, a lean of about 8.5 degrees. The magazine's shape
// and its way out both use it, so they stay in line.
const Grip kWell{{0, -0.03f, 0.04f}, {0, -0.07f, 0.046f}};

const Color kBody = Color::Rgb(0x26282B);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 20;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBody);
    Extruded(b,
             {{-0.12f, -0.03f},
              {-0.12f, 0.028f},
              {0.2f, 0.028f},
              {0.21f, 0.018f},
              {0.21f, -0.028f},
              {0.19f, -0.034f},
              {0.07f, -0.034f},
              {0.07f, -0.03f}},
             0.036f, 0.003f);
    b.SetColor(kBlack);
    // Teeth 0.005 long at a pitch of 0.01 leave gaps as long as themselves. Centred 0.004 below
    // kRailTop and 0.008 high, they stand on the receiver's top at 0.028 and end exactly at
    // kRailTop.
    for (float z = -0.11f; z < 0.19f; z += 0.01f) // the rail along the top
        b.Box({0, kRailTop - 0.004f, z}, {0.018f, 0.008f, 0.005f}, 0.0005f);
    // A spine up to 0.034 closes the gaps between the teeth, leaving slots 0.002 deep.
    b.Box({0, 0.031f, 0.04f}, {0.014f, 0.006f, 0.3f}, 0);
    b.SetColor(kHole);
    // The receiver's side lies at 0.018 and this dark box reaches 0.0189, so it reads as an
    // opening without cutting the mesh. CaseSpawnPoint has the same height and Z.
    b.Box({0.0182f, 0.01f, -0.01f}, {0.0014f, 0.012f, 0.04f}, 0);
    for (int i = 0; i < 4; ++i) // vents along the front
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0182f, -0.008f, 0.11f + 0.022f * static_cast<float>(i)}, {0.0012f, 0.02f, 0.008f},
                  0);
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.0095f, 0.2f, 0.245f, 12);
    // Lies 0.0002 ahead of the barrel's end so that the two faces do not share a plane.
    BoreMouth(b, {0, 0}, 0.0058f, 0.2452f);
    // Flip-up sights on the rail.
    b.SetColor(kBlack);
    SmgKit::FlipUpSights(b, kRailTop, kSightY, -0.09f, 0.17f);
    // The grip and trigger guard in one piece, the magazine well.
    b.SetColor(kBody);
    // The second outline is the trigger's opening, from -0.036 down to -0.066. The trigger's Z and
    // the index finger's height in Hands have to stay inside it.
    Extruded(
        b,
        {{-0.09f, -0.03f},
         {0.065f, -0.03f},
         {0.065f, -0.05f},
         {0.024f, -0.052f},
         {0.02f, -0.064f},
         {0.0f, -0.072f},
         {-0.03f, -0.072f},
         {-0.034f, -0.08f},
         {-0.048f, -0.126f},
         {-0.052f, -0.132f},
         {-0.084f, -0.132f},
         {-0.086f, -0.118f},
         {-0.074f, -0.06f},
         {-0.09f, -0.045f}},
        0.03f, 0.004f, 0,
        {{{0.012f, -0.036f}, {0.01f, -0.062f}, {-0.002f, -0.066f}, {-0.028f, -0.066f}, {-0.032f, -0.036f}}});
    b.SetColor(kBlack);
    b.Box({-0.0155f, -0.038f, -0.06f}, {0.003f, 0.008f, 0.014f}, 0.001f); // the selector
    // The skeleton stock, folded out.
    b.SetColor(kBody);
    Extruded(b,
             {{-0.12f, 0.02f},
              {-0.32f, 0.012f},
              {-0.33f, 0.0f},
              {-0.33f, -0.1f},
              {-0.31f, -0.1f},
              {-0.16f, -0.03f},
              {-0.12f, -0.028f}},
             0.02f, 0.004f, 0, {{{-0.17f, 0.006f}, {-0.3f, 0.0f}, {-0.305f, -0.07f}, {-0.2f, -0.02f}}});
    b.SetColor(kBlack);
    b.Box({0, -0.045f, -0.334f}, {0.03f, 0.12f, 0.008f}, 0.003f);

    // A part with its own origin on the receiver's left face, so that States can move it apart
    // from the receiver.
    ModelPart& handle = weapon.Add("ChargingHandle", {-0.018f, 0.016f, 0.15f});
    handle.shapes.SetColor(kBlack);
    handle.shapes.Box({-0.005f, 0, 0}, {0.01f, 0.005f, 0.006f}, 0.001f);
    handle.shapes.Box({-0.011f, 0, 0}, {0.006f, 0.012f, 0.01f}, 0.0015f);

    ModelPart& mag = GripMagazine(weapon, "Magazine", kWell, {0.024f, 0.04f}, 0.13f, kPolymer, kBlack);
    mag.shapes.SetColor(kBlack);
    for (float side : {-1.0f, 1.0f})
        mag.shapes.Box({side * 0.0122f, -0.09f, 0.01f}, {0.0008f, 0.1f, 0.006f}, 0);
    Trigger(weapon, {0, -0.034f, -0.01f}, 0.022f, kBlack);

    RedDot(weapon, "HolographicSight", {0, kRailTop, 0.02f}, kDotHeight, 0.055f);

    ModelPart& foregrip = weapon.Add("VerticalGrip", {0, -0.034f, 0.14f});
    foregrip.creaseDegrees = 35;
    foregrip.shapes.SetColor(kBlack);
    foregrip.shapes.Box({0, -0.004f, 0}, {0.024f, 0.008f, 0.04f}, 0.002f);
    foregrip.shapes.SetColor(kPolymer);
    // Leans the grip 5 degrees about its middle. Its top still reaches into the mounting plate
    // above, so no gap opens between them.
    foregrip.shapes.PushTransform(MeshBuilder::Pose({0, -0.048f, 0}, {-5, 0, 0}));
    foregrip.shapes.Lathe({{0, -0.044f}, {0.0165f, -0.044f}, {0.0155f, 0.0f}, {0.0145f, 0.042f}, {0, 0.042f}},
                          12);
    foregrip.shapes.PopTransform();

    weapon.Add("Muzzle", {0, 0, 0.246f});
    weapon.Add("CaseSpawnPoint", {0.02f, 0.01f, -0.01f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.046f;
    h.support = AxisFrame({0, -0.006f, 0.15f}, {0, 0, 1}, {1, 0, 0});
    h.supportRadius = 0.03f;
    h.wrap = 0.34f;
    h.thumbWrap = 0.2f;
    h.leftElbow = {-0.26f, -0.3f, -0.08f};
    SmgKit::AddHands(pivot, h);
    // Build must have added VerticalGrip before this runs, because the result of Find is used
    // directly. The radius of 0.016 lies between the grip's own 0.0145 and 0.0165.
    SmgKit::AddForegripHand(*pivot.Find("VerticalGrip"), {0, -0.09f, 0.004f}, {0, -0.012f, 0.0f}, 0.016f,
                            {-0.26f, -0.27f, -0.25f});
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Magazine"};
    // Out along the leaning well rather than straight down, which would push the magazine through
    // the well's wall.
    m.magOut = -kWell.Up();
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.07f;
    m.handleReach = {-0.01f, 0.03f, 0.0f};
    m.fireLength = 0.075f;
    m.kick = 0.016f;
    m.climb = 3;
    m.foregripHand = "Weapon/VerticalGrip/GripHand";
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry UMP45Art()
{
    WeaponArtEntry e = GunArtEntry(
        "UMP45", Build, Hands, States,
        SightPose({0.12f, -0.15f, 0.43f}, {1, -8, -3}, kSightY, -0.03f, kRailTop + kDotHeight, -0.04f), 1.1f);
    e.upgradeParts = {"HolographicSight", "VerticalGrip"};
    // Pairs other names with the part names used in Build; the second of each pair has to match a
    // part there.
    e.partNames = {{"HologramSight", "HolographicSight"}, {"Grip", "VerticalGrip"}};
    e.sounds = OwnGunSounds("ump45", "bolt");
    return e;
}
