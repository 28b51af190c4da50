/*
 * Builds one submachine gun and packs it into a registry entry. EvoArt hands Build, Hands and
 * States to GunArtEntry as functions, with a pose computed from the two sight heights. The three
 * are tied by part names: Build creates the parts, Hands looks one up to attach a second support
 * hand, and States names them by their path from the pivot. Hands therefore needs a pivot whose
 * weapon is already built, and renaming a part means changing it in all these places.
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
// A tan polymer receiver with a slim ribbed handguard, a long rail over both, a hand stop under
// the muzzle end, the curved smoky magazine in a flared well and a folding stock.
constexpr float kRailTop = 0.038f;
// Height of the flip-up sights' line, used both to build them and to aim, so model and pose cannot
// drift apart.
constexpr float kSightY = 0.058f;
// Measured from the rail's top: the dot lies at 0.038 + 0.021 = 0.059, just 0.001 above the iron
// sights' line.
constexpr float kDotHeight = 0.021f;
// The line the firing hand closes around, top then bottom. It repeats the slope of the grip
// outline in Build, which does not read it.
const Grip kGrip{{0, -0.034f, -0.045f}, {0, -0.122f, -0.07f}};
// The magazine's origin, level with the receiver's underside; the well below reaches to -0.064, so
// the magazine's upper 0.034 is hidden in it.
constexpr glm::vec3 kWell{0, -0.03f, 0.04f};

const Color kTan = Color::Rgb(0x6B5C44);
const Color kTanDark = Color::Rgb(0x54472F);
const Color kSmoke = Color::Rgb(0x3F3C37);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 22;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kTan);
    Extruded(b, {{-0.12f, -0.03f}, {-0.12f, 0.03f}, {0.07f, 0.03f}, {0.08f, 0.022f}, {0.08f, -0.03f}}, 0.036f,
             0.004f);
    // The slim handguard with its ribs, and the hand stop at its front.
    b.SetColor(kTanDark);
    Extruded(b,
             {{0.075f, 0.03f},
              {0.23f, 0.03f},
              {0.235f, 0.02f},
              {0.235f, -0.02f},
              {0.23f, -0.024f},
              {0.075f, -0.024f}},
             0.03f, 0.004f);
    b.SetColor(kBlack);
    // Six ribs a side, from z 0.095 to 0.215. They are centred on the handguard's face at 0.015,
    // so half of their thickness, 0.0006, stands out.
    for (int i = 0; i < 6; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.015f, 0.003f, 0.095f + 0.024f * static_cast<float>(i)}, {0.0012f, 0.03f, 0.008f},
                  0);
    // The teeth are 0.005 long with gaps of the same length, 35 in all. The last stands at 0.225
    // and the next would be at 0.235, so rounding in the float counter cannot add or lose one at
    // the limit of 0.23.
    for (float z = -0.115f; z < 0.23f; z += 0.01f) // the long top rail
        b.Box({0, kRailTop - 0.004f, z}, {0.018f, 0.008f, 0.005f}, 0.0005f);
    // This strip fills the lower half of the gaps and joins the teeth into one rail.
    b.Box({0, 0.032f, 0.055f}, {0.014f, 0.004f, 0.35f}, 0);
    b.SetColor(kTanDark);
    Extruded(b, {{0.2f, -0.024f}, {0.232f, -0.024f}, {0.226f, -0.05f}, {0.214f, -0.05f}}, 0.026f, 0.003f);
    b.SetColor(kHole);
    b.Box({0.0182f, 0.01f, -0.02f}, {0.0014f, 0.012f, 0.04f}, 0);
    b.SetColor(kSteel);
    // Here the radius comes before the two ends, unlike the Rod calls of the DMR builds.
    Rod(b, {0, 0}, 0.0085f, 0.235f, 0.25f, 12);
    b.SetColor(kBlack);
    Tube(b, {0, 0}, {{0, 0.25f}, {0.0105f, 0.25f}, {0.0105f, 0.275f}, {0, 0.275f}}, 10);
    // The mouth lies 0.0002 ahead of the flat end at 0.275; in the same plane the two surfaces
    // would flicker.
    BoreMouth(b, {0, 0}, 0.0046f, 0.2752f);
    // Flip-up sights.
    SmgKit::FlipUpSights(b, kRailTop, kSightY, -0.1f, 0.215f);
    // The flared magazine well, the guard and the grip with its finger grooves.
    b.SetColor(kTan);
    Extruded(b,
             {{0.018f, -0.03f},
              {0.07f, -0.03f},
              {0.074f, -0.06f},
              {0.064f, -0.064f},
              {0.02f, -0.064f},
              {0.016f, -0.06f}},
             0.032f, 0.003f);
    // Guard and grip are one outline, and its small steps down the front edge form the finger
    // grooves. The list at the end cuts the opening in which the trigger hangs.
    Extruded(b,
             {{-0.09f, -0.03f},
              {0.016f, -0.03f},
              {0.016f, -0.04f},
              {0.004f, -0.066f},
              {-0.026f, -0.066f},
              {-0.032f, -0.07f},
              {-0.036f, -0.084f},
              {-0.04f, -0.092f},
              {-0.042f, -0.104f},
              {-0.048f, -0.114f},
              {-0.05f, -0.126f},
              {-0.08f, -0.128f},
              {-0.082f, -0.116f},
              {-0.07f, -0.05f}},
             0.03f, 0.004f, 0,
             {{{0.01f, -0.036f}, {-0.002f, -0.06f}, {-0.024f, -0.06f}, {-0.028f, -0.036f}}});
    b.SetColor(kBlack);
    b.Box({-0.0165f, -0.04f, -0.055f}, {0.003f, 0.008f, 0.014f}, 0.001f); // the selector
    // The folding stock.
    b.SetColor(kTanDark);
    Extruded(b,
             {{-0.12f, 0.026f},
              {-0.3f, 0.02f},
              {-0.31f, 0.008f},
              {-0.31f, -0.1f},
              {-0.29f, -0.1f},
              {-0.18f, -0.03f},
              {-0.12f, -0.026f}},
             0.024f, 0.004f, 0, {{{-0.18f, 0.01f}, {-0.285f, 0.006f}, {-0.288f, -0.062f}, {-0.2f, -0.016f}}});
    b.SetColor(kBlack);
    b.Box({0, -0.045f, -0.314f}, {0.03f, 0.12f, 0.008f}, 0.003f);

    ModelPart& handle = weapon.Add("ChargingHandle", {-0.016f, 0.016f, 0.12f});
    handle.shapes.SetColor(kBlack);
    handle.shapes.Box({-0.005f, 0, 0}, {0.01f, 0.005f, 0.006f}, 0.001f);
    handle.shapes.Box({-0.011f, 0, 0}, {0.006f, 0.012f, 0.01f}, 0.0015f);

    SmgKit::CurvedMagazine(weapon, "Magazine", kWell, 0.16f, 16, {0.022f, 0.034f}, kSmoke, kBlack);
    Trigger(weapon, {0, -0.034f, -0.004f}, 0.022f, kBlack);

    RedDot(weapon, "HolographicSight", {0, kRailTop, 0.0f}, kDotHeight, 0.055f);

    // The angled foregrip, raked forward under the handguard.
    ModelPart& angled = weapon.Add("AngledGrip", {0, -0.024f, 0.15f});
    angled.creaseDegrees = 30;
    angled.shapes.SetColor(kBlack);
    Extruded(angled.shapes,
             {{-0.03f, 0.0f}, {0.03f, 0.0f}, {0.04f, -0.04f}, {0.02f, -0.045f}, {-0.028f, -0.01f}}, 0.026f,
             0.004f);

    weapon.Add("Muzzle", {0, 0, 0.276f});
    weapon.Add("CaseSpawnPoint", {0.02f, 0.012f, -0.02f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.046f;
    h.support = AxisFrame({0, -0.002f, 0.15f}, {0, 0, 1}, {1, 0, 0});
    h.supportRadius = 0.026f;
    h.wrap = 0.36f;
    h.thumbWrap = 0.22f;
    h.leftElbow = {-0.26f, -0.3f, -0.08f};
    SmgKit::AddHands(pivot, h);
    // On the angled grip the hand lies along its slope, the thumb over the handguard.
    SmgKit::AddForegripHand(*pivot.Find("AngledGrip"), {0, -0.03f, 0.03f}, {0, -0.005f, -0.02f}, 0.017f,
                            {-0.26f, -0.28f, -0.2f});
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Magazine"};
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.07f;
    // Added to the support point {0, -0.002, 0.15} in Hands this gives z 0.12, where the charging
    // handle sits; move one and the other has to follow.
    m.handleReach = {-0.01f, 0.03f, -0.03f};
    m.fireLength = 0.05f;
    m.kick = 0.011f;
    m.climb = 1.9f;
    // The path ends in the hand that AddForegripHand adds under the angled grip.
    m.foregripHand = "Weapon/AngledGrip/GripHand";
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry EvoArt()
{
    WeaponArtEntry e = GunArtEntry(
        "Evo", Build, Hands, States,
        SightPose({0.12f, -0.15f, 0.43f}, {1, -8, -3}, kSightY, -0.03f, kRailTop + kDotHeight, -0.04f), 1.0f);
    e.upgradeParts = {"HolographicSight", "AngledGrip"};
    // Each pair leads from another name to the name of the part as built here, so the second ones
    // have to match Build.
    e.partNames = {{"HologramSight", "HolographicSight"}, {"Grip", "AngledGrip"}};
    e.sounds = OwnGunSounds("evo", "bolt");
    return e;
}
