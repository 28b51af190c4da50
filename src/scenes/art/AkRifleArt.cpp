#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

// The AK family: a stamped receiver with its ribbed dust cover, the bolt carrier's handle on
// the right, the long selector lever, a gas tube over the barrel, a curved magazine that rocks
// into its well, and the rear sight leaf ahead of the cover. Sight line 0.048 above the bore.

namespace
{
constexpr float kSightLine = AkSightLine;

/// Receiver, dust cover, selector, trigger guard and pistol grip; the receiver runs from
/// z -0.165 to the front trunnion at 0.095.
void AkReceiver(ModelPart& weapon, Color grip)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBlued);
    Extruded(b,
             {{-0.165f, 0.012f},
              {0.095f, 0.012f},
              {0.095f, -0.03f},
              {0.088f, -0.038f},
              {0.03f, -0.038f},
              {0.03f, -0.042f},
              {-0.05f, -0.042f},
              {-0.09f, -0.036f},
              {-0.165f, -0.03f}},
             0.027f, 0.0015f);
    // Stamped dimples over the magazine well, rivets of the trunnions.
    b.SetColor(kDark);
    for (float side : {-1.0f, 1.0f})
    {
        b.Box({side * 0.0137f, -0.018f, 0.062f}, {0.0015f, 0.012f, 0.02f}, 0.0008f);
        for (float z : {0.078f, 0.088f, -0.152f, -0.142f})
            b.Box({side * 0.0138f, -0.006f, z}, {0.0015f, 0.004f, 0.004f}, 0.001f);
    }
    // The ejection port with the carrier showing through it.
    b.SetColor(kHole);
    b.Box({0.0132f, 0.004f, -0.005f}, {0.002f, 0.014f, 0.07f}, 0);
    // Selector lever down the right side, its finger tab by the grip.
    b.SetColor(kSteel);
    Extruded(b,
             {{-0.115f, 0.009f}, {0.015f, 0.006f}, {0.015f, -0.002f}, {-0.098f, -0.002f}, {-0.115f, -0.012f}},
             0.002f, 0.0004f, 0.0148f);
    // Dust cover, ribbed, with its curved top.
    b.SetColor(Color::Rgb(0x2A2D31));
    Extruded(b,
             {{-0.172f, 0.012f},
              {0.055f, 0.012f},
              {0.055f, 0.022f},
              {0.04f, 0.03f},
              {-0.15f, 0.03f},
              {-0.172f, 0.024f}},
             0.024f, 0.004f);
    for (int i = 0; i < 3; ++i)
        b.Box({0, 0.0305f, -0.1f + 0.05f * static_cast<float>(i)}, {0.012f, 0.002f, 0.028f}, 0.001f);
    b.SetColor(kSteel);
    b.Box({0, 0.02f, -0.174f}, {0.008f, 0.008f, 0.006f}, 0.001f); // the return spring's button
    // Trigger guard.
    b.SetColor(kBlued);
    Extruded(b, {{-0.05f, -0.04f}, {0.034f, -0.04f}, {0.03f, -0.07f}, {-0.038f, -0.07f}}, 0.01f, 0.0012f, 0,
             {{{-0.042f, -0.043f}, {0.026f, -0.043f}, {0.023f, -0.065f}, {-0.034f, -0.065f}}});
    b.Box({0, -0.055f, 0.036f}, {0.012f, 0.024f, 0.008f}, 0.001f); // magazine catch
    // Pistol grip, raked back, with its finger grooves.
    b.SetColor(grip);
    Extruded(b,
             {{-0.062f, -0.038f},
              {-0.03f, -0.038f},
              {-0.036f, -0.06f},
              {-0.046f, -0.085f},
              {-0.058f, -0.118f},
              {-0.09f, -0.118f},
              {-0.08f, -0.085f},
              {-0.07f, -0.06f}},
             0.028f, 0.006f);
    AddTrigger(weapon, {0, -0.042f, 0.004f});

    // The bolt carrier in the port, its handle out to the right; it is what the hand racks.
    ModelPart& carrier = weapon.Add("Bolt", {0.012f, 0.006f, -0.01f});
    carrier.shapes.SetColor(kBright);
    carrier.shapes.Box({0, 0, 0}, {0.004f, 0.01f, 0.06f}, 0.0015f);
    carrier.shapes.SetColor(kSteel);
    carrier.shapes.Box({0.006f, 0.001f, 0.034f}, {0.012f, 0.006f, 0.008f}, 0.002f);
    carrier.shapes.PushTransform(MeshBuilder::Pose({0.016f, 0.001f, 0.034f}, {0, 0, 90}));
    carrier.shapes.Cylinder(0.0055f, 0.008f, 10); // the handle's knob
    carrier.shapes.PopTransform();
}

/// The rear sight on its block ahead of the dust cover: the leaf, notch on the sight line.
void AkRearSight(MeshBuilder& b, float z)
{
    b.SetColor(kBlued);
    Extruded(b,
             {{z - 0.02f, 0.012f},
              {z + 0.035f, 0.012f},
              {z + 0.035f, 0.03f},
              {z - 0.012f, 0.036f},
              {z - 0.02f, 0.03f}},
             0.02f, 0.002f);
    b.SetColor(kSteel);
    // The leaf lying along the block, its notch up.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0042f, kSightLine - 0.0045f, z - 0.012f}, {0.0045f, 0.009f, 0.004f}, 0.0006f);
    b.Box({0, kSightLine - 0.008f, z - 0.012f}, {0.013f, 0.004f, 0.004f}, 0.0006f);
    Extruded(
        b,
        {{z - 0.014f, 0.036f}, {z + 0.03f, 0.036f}, {z + 0.03f, 0.039f}, {z - 0.014f, kSightLine - 0.009f}},
        0.011f, 0.0008f);
    b.Box({0, 0.038f, z + 0.012f}, {0.016f, 0.006f, 0.008f}, 0.001f); // range slider
}

/// Barrel, gas tube and block, front sight with its post tip on the sight line `line`, at
/// `sightZ`.
void AkBarrel(MeshBuilder& b, float gasBlockZ, float sightZ, float barrelEnd, float line = kSightLine)
{
    b.SetColor(kSteel);
    Rod(b, 0, 0.09f, barrelEnd, 0.0085f, 12);
    b.SetColor(kBlued);
    Rod(b, 0.03f, 0.09f, gasBlockZ, 0.0095f, 12); // gas tube
    // Gas block between the barrel and the tube, with its angled port.
    Extruded(b,
             {{gasBlockZ - 0.02f, -0.011f},
              {gasBlockZ + 0.01f, -0.011f},
              {gasBlockZ + 0.01f, 0.038f},
              {gasBlockZ - 0.005f, 0.041f},
              {gasBlockZ - 0.02f, 0.041f}},
             0.02f, 0.002f);
    // The front sight base, with the hood round the post.
    Extruded(b,
             {{sightZ - 0.014f, -0.011f},
              {sightZ + 0.014f, -0.011f},
              {sightZ + 0.012f, 0.012f},
              {sightZ + 0.004f, 0.028f},
              {sightZ - 0.008f, 0.028f},
              {sightZ - 0.014f, 0.012f}},
             0.02f, 0.002f);
    Outline hood;
    hood.outer = Outline::RoundedRectangle({-0.011f, 0.022f}, {0.011f, line + 0.01f}, 0.009f);
    hood.holes.push_back(Outline::RoundedRectangle({-0.0085f, 0.026f}, {0.0085f, line + 0.0075f}, 0.007f));
    b.PushTransform(MeshBuilder::Pose({0, 0, sightZ - 0.006f}));
    b.Extrude(hood, 0.014f, 0.0008f);
    b.PopTransform();
    b.SetColor(kDark);
    b.Box({0, (line + 0.027f) * 0.5f, sightZ}, {0.0026f, line - 0.027f, 0.003f}, 0);
}

/// Handguard halves of wood or polymer from the trunnion to `end`, with finger grooves.
void AkHandguard(MeshBuilder& b, float end, Color color, bool vents)
{
    b.SetColor(color);
    // Lower: a rounded box with the grooves cut as darker bands.
    Extruded(b,
             {{0.095f, 0.012f},
              {end, 0.012f},
              {end, -0.02f},
              {end - 0.012f, -0.032f},
              {0.11f, -0.032f},
              {0.095f, -0.026f}},
             0.042f, 0.008f);
    b.SetColor(Lerp(Color::Black(), color, 0.7f));
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0205f, -0.01f, 0.125f + (end - 0.15f) * 0.33f * static_cast<float>(i) + 0.02f},
                  {0.002f, 0.014f, 0.006f}, 0.001f);
    // Upper, round over the gas tube.
    b.SetColor(color);
    Tube(b, 0.03f,
         {{0, 0.1f},
          {0.0135f, 0.1f},
          {0.0145f, 0.112f},
          {0.0145f, end - 0.03f},
          {0.013f, end - 0.02f},
          {0, end - 0.02f}},
         14);
    if (vents)
    {
        b.SetColor(kHole);
        for (int i = 0; i < 3; ++i)
            for (float side : {-1.0f, 1.0f})
                b.Box({side * 0.0132f, 0.035f, 0.13f + 0.03f * static_cast<float>(i)},
                      {0.004f, 0.005f, 0.012f}, 0.001f);
    }
    // The steel ferrule and retainer at the front.
    b.SetColor(kBlued);
    Tube(b, 0, {{0, end}, {0.016f, end}, {0.016f, end + 0.01f}, {0, end + 0.01f}}, 12);
}

/// A curved 30-round magazine under the well at `z`: `drop` deep, curving `sweep` forward.
ModelPart& AkMagazine(ModelPart& weapon, const std::string& name, float z, float drop, float sweep,
                      Color color)
{
    std::vector<glm::vec2> front, back;
    for (int i = 0; i <= 8; ++i)
    {
        float t = static_cast<float>(i) / 8;
        float curve = sweep * t * t;
        front.push_back({0.028f + curve + 0.004f * t, -drop * t});
        back.push_back({-0.022f + curve * 1.15f, -drop * t * 0.985f});
    }
    std::vector<glm::vec2> outline = front;
    outline.back().y -= 0.004f;
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        outline.push_back(*it);
    ModelPart& mag = AddMagazine(weapon, name, {0, -0.028f, z}, outline, 0.022f, color, 0.0048f);
    // The floor plate and the front lug that hooks into the well.
    mag.shapes.SetColor(Lerp(Color::Black(), color, 0.7f));
    mag.shapes.Box({0, -drop * 0.99f, -0.001f + sweep * 1.06f}, {0.025f, 0.007f, 0.05f + 0.004f}, 0.002f);
    mag.shapes.Box({0, 0.003f, 0.029f}, {0.012f, 0.008f, 0.006f}, 0.001f);
    return mag;
}

/// The hinge block at the back of a folding-stock receiver.
void FoldingHinge(MeshBuilder& b)
{
    b.SetColor(kBlued);
    Extruded(b, {{-0.19f, 0.01f}, {-0.165f, 0.01f}, {-0.165f, -0.03f}, {-0.19f, -0.035f}}, 0.028f, 0.003f);
    b.SetColor(kSteel);
    b.PushTransform(MeshBuilder::Pose({-0.017f, -0.012f, -0.18f}, {0, 0, 90}));
    b.Cylinder(0.006f, 0.008f, 12);
    b.PopTransform();
}

/// A fixed stock from the receiver's back, of wood or polymer, with its steel butt plate.
void FixedStock(MeshBuilder& b, Color color, float length)
{
    const float end = -0.165f - length;
    b.SetColor(color);
    // The comb drops from the cover to the heel; the wrist is slim and the butt deep.
    Extruded(b,
             {{-0.166f, 0.012f},
              {-0.2f, 0.006f},
              {end + 0.008f, -0.03f},
              {end + 0.008f, -0.148f},
              {end + 0.05f, -0.142f},
              {-0.25f, -0.07f},
              {-0.2f, -0.045f},
              {-0.166f, -0.034f}},
             0.036f, 0.008f);
    b.SetColor(kBlued);
    Extruded(b, {{end + 0.008f, -0.028f}, {end, -0.03f}, {end, -0.15f}, {end + 0.008f, -0.149f}}, 0.038f,
             0.002f);
    b.SetColor(kSteel);
    b.Box({0.0, -0.05f, -0.23f}, {0.04f, 0.006f, 0.012f}, 0.002f); // sling loop
}

/// The hologram sight on its side mount, clamped to the rail on the receiver's left.
void SideMountedHoloSight(ModelPart& weapon, glm::vec3 at)
{
    ModelPart& mount = AddHoloSight(weapon, "HolographicSight", at);
    mount.shapes.SetColor(kDark);
    Extruded(mount.shapes, {{-0.04f, 0}, {0.03f, 0}, {0.03f, -0.006f}, {0.0f, -0.05f}, {-0.04f, -0.05f}},
             0.006f, 0.001f, -0.017f);
}

/// The AK's pistol grip in the hand; the support hand round the handguard at `support`.
Hold AkHold(glm::vec3 support, float supportRadius, glm::vec3 leftElbow)
{
    Hold hold;
    hold.gripTop = {0, -0.04f, -0.045f};
    hold.gripBottom = {0, -0.112f, -0.072f};
    hold.support = support;
    hold.supportRadius = supportRadius;
    hold.leftElbow = leftElbow;
    return hold;
}

/// The AK's action: the bolt carrier, `travel` long, is thrown back by each shot and racked by
/// its handle, which the support hand reaches at `handToCharger` z; the magazine rocks out of
/// its well.
MagazineMotion AkMotion(float travel, float handToChargerZ, glm::vec3 handToMag)
{
    MagazineMotion m;
    m.boltTravel = travel;
    m.charger = "Bolt";
    m.chargerTravel = travel;
    m.handToCharger = {0.045f, 0.02f, handToChargerZ};
    m.handToMag = handToMag;
    m.magRock = 14;
    return m;
}

/// The muzzle at `z`, and the ejection port where the cases leave.
void MuzzleAndPort(ModelPart& weapon, float z)
{
    weapon.Add("Muzzle", {0, 0, z});
    weapon.Add("CaseSpawnPoint", {0.016f, 0.008f, -0.01f}, {0, -20, 25});
}

const Color kPlum = Color::Rgb(0x5E2A1C);
const Color kLaminate = Color::Rgb(0x6A3119);
const Color kWood = Color::Rgb(0x74411F);
const Color kBakelite = Color::Rgb(0x4E2418);
} // namespace

// AKS74U ---------------------------------------------------------------------------------------

void BuildAKS74U(ModelPart& weapon)
{
    AkReceiver(weapon, kPlum);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    FoldingHinge(b);
    AkRearSight(b, 0.075f);
    AkHandguard(b, 0.205f, kLaminate, false);
    // The short barrel's combined gas block and front sight, then the booster.
    AkBarrel(b, 0.245f, 0.245f, 0.28f);
    b.SetColor(kBlued);
    Tube(b, 0,
         {{0, 0.265f},
          {0.0105f, 0.265f},
          {0.0105f, 0.272f},
          {0.019f, 0.28f},
          {0.0195f, 0.34f},
          {0.016f, 0.352f},
          {0.0115f, 0.356f},
          {0.0115f, 0.372f},
          {0.006f, 0.372f},
          {0, 0.37f}},
         16);
    b.SetColor(kDark);
    Rod(b, 0, 0.3f, 0.36f, 0.0195f * 1.003f, 16); // its blackened band
    AkMagazine(weapon, "Magazine", 0.058f, 0.19f, 0.055f, Color::Rgb(0x7C3A20));

    // The skeleton stock unfolded: upper and lower struts to a triangular butt (the upgrade).
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 30;
    MeshBuilder& s = stock.shapes;
    s.SetColor(kBlued);
    Extruded(
        s,
        {{-0.19f, 0.006f},
         {-0.42f, -0.002f},
         {-0.43f, -0.03f},
         {-0.436f, -0.118f},
         {-0.418f, -0.12f},
         {-0.4f, -0.1f},
         {-0.19f, -0.03f}},
        0.022f, 0.003f, 0,
        {{{-0.205f, -0.004f}, {-0.405f, -0.01f}, {-0.415f, -0.03f}, {-0.415f, -0.092f}, {-0.205f, -0.022f}}});
    s.SetColor(kDark);
    Extruded(s, {{-0.43f, 0.002f}, {-0.446f, 0.002f}, {-0.448f, -0.124f}, {-0.432f, -0.124f}}, 0.03f, 0.003f);

    SideMountedHoloSight(weapon, {0, 0.038f, -0.055f});

    MuzzleAndPort(weapon, 0.372f);
}

void AddAKS74UHands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, -0.008f, 0.15f}, 0.024f, {-0.25f, -0.3f, -0.14f}));
}

std::vector<WeaponState> AKS74UStates(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.05f, -0.125f, {0, -0.14f, -0.085f});
    m.kick = 0.02f;
    m.climb = 3.2f;
    m.fireLength = 0.11f;
    m.reload = 2.1f;
    m.reloadEmpty = 2.7f;
    return MagazineStates(pivot, m);
}

// AKM ------------------------------------------------------------------------------------------

void BuildAKM(ModelPart& weapon)
{
    AkReceiver(weapon, kBakelite);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    AkRearSight(b, 0.075f);
    AkBarrel(b, 0.395f, 0.46f, 0.48f);
    // The slant brake, cut away on the right.
    b.SetColor(kBlued);
    Tube(b, 0, {{0, 0.476f}, {0.0105f, 0.476f}, {0.0105f, 0.512f}, {0.006f, 0.514f}, {0, 0.512f}}, 14);
    b.SetColor(kHole);
    b.Box({0.006f, 0.004f, 0.503f}, {0.004f, 0.008f, 0.012f}, 0);
    AkMagazine(weapon, "Magazine", 0.058f, 0.205f, 0.065f, Color::Rgb(0x3A302A));

    // The standard furniture is wooden; the new body (a withdrawn slot that an old profile may
    // still hold) is black polymer with a rail over the handguard.
    ModelPart& wood = weapon.Add("OriginalBody");
    wood.creaseDegrees = 30;
    AkHandguard(wood.shapes, 0.325f, kWood, false);
    FixedStock(wood.shapes, kWood, 0.36f);
    ModelPart& polymer = weapon.Add("NewBody");
    polymer.creaseDegrees = 30;
    AkHandguard(polymer.shapes, 0.325f, kPolymer, true);
    FixedStock(polymer.shapes, kPolymer, 0.35f);
    polymer.shapes.SetColor(kDark);
    Rail(polymer.shapes, 0.046f, 0.12f, 0.28f, 0.02f);

    AddForegrip(weapon, "Grip", {0, -0.032f, 0.235f}, kPolymer);
    SideMountedHoloSight(weapon, {0, 0.038f, -0.055f});

    MuzzleAndPort(weapon, 0.514f);
}

void AddAKMHands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, -0.008f, 0.2f}, 0.024f, {-0.24f, -0.3f, -0.08f}));
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.12f});
}

std::vector<WeaponState> AKMStates(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.06f, -0.175f, {0, -0.14f, -0.135f});
    m.kick = 0.026f;
    m.climb = 3.8f;
    m.fireLength = 0.12f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    m.grip = true;
    return MagazineStates(pivot, m);
}

// AK12 -----------------------------------------------------------------------------------------

namespace
{
/// A telescoping polymer stock on a folding tube behind the receiver.
void TelescopingStock(MeshBuilder& b, Color color, float butt)
{
    b.SetColor(kBlued);
    Extruded(b, {{-0.19f, 0.012f}, {-0.165f, 0.012f}, {-0.165f, -0.03f}, {-0.19f, -0.035f}}, 0.028f, 0.003f);
    Tube(b, 0, {{0, butt + 0.02f}, {0.0145f, butt + 0.02f}, {0.0145f, -0.19f}, {0, -0.19f}}, 14);
    b.SetColor(color);
    const float f = butt + 0.15f;
    Extruded(b,
             {{f, 0.024f},
              {butt + 0.01f, 0.03f},
              {butt, 0.026f},
              {butt - 0.004f, -0.102f},
              {butt + 0.022f, -0.102f},
              {butt + 0.065f, -0.06f},
              {f - 0.03f, -0.026f},
              {f, -0.022f}},
             0.034f, 0.006f);
    b.SetColor(kDark);
    Extruded(b, {{butt, 0.028f}, {butt - 0.013f, 0.028f}, {butt - 0.016f, -0.104f}, {butt - 0.002f, -0.104f}},
             0.038f, 0.004f);
}
} // namespace

void BuildAK12(ModelPart& weapon)
{
    AkReceiver(weapon, kPolymer);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    b.SetColor(kDark);
    Rail(b, 0.04f, -0.165f, 0.06f, 0.02f); // on the hinged cover
    TelescopingStock(b, kPolymer, -0.45f);
    // Railed polymer handguard round the barrel and gas tube.
    b.SetColor(kPolymer);
    Extruded(b, {{0.095f, 0.038f}, {0.305f, 0.038f}, {0.305f, -0.024f}, {0.29f, -0.032f}, {0.095f, -0.032f}},
             0.046f, 0.011f);
    b.SetColor(kDark);
    Rail(b, 0.047f, 0.1f, 0.3f, 0.02f);
    Rail(b, 0.04f, 0.14f, 0.28f, 0.018f, 180);
    b.SetColor(kHole);
    for (int i = 0; i < 4; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0232f, 0.004f, 0.13f + 0.042f * static_cast<float>(i)}, {0.003f, 0.008f, 0.026f},
                  0.002f);
    AkBarrel(b, 0.345f, 0.345f, 0.41f, Ak12SightLine);
    // The long brake with its ports.
    b.SetColor(kBlued);
    Tube(b, 0, {{0, 0.405f}, {0.0135f, 0.405f}, {0.0135f, 0.47f}, {0.008f, 0.474f}, {0, 0.47f}}, 16);
    b.SetColor(kHole);
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0125f, 0.003f, 0.422f + 0.016f * static_cast<float>(i)}, {0.004f, 0.009f, 0.008f},
                  0);
    AkMagazine(weapon, "Magazine", 0.058f, 0.19f, 0.055f, Color::Rgb(0x3C3B37));
    AddRailAperture(weapon, "RearSight", -0.14f, 0.04f, Ak12SightLine, 0.026f);
    AddForegrip(weapon, "Grip", {0, -0.04f, 0.23f}, kPolymer);
    AddHoloSight(weapon, "HolographicSight", {0, 0.04f, -0.05f});
    MuzzleAndPort(weapon, 0.474f);
}

void AddAK12Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, 0.0f, 0.2f}, 0.033f, {-0.24f, -0.3f, -0.08f}));
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.12f});
}

std::vector<WeaponState> AK12States(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.05f, -0.175f, {0, -0.14f, -0.135f});
    m.kick = 0.02f;
    m.climb = 2.8f;
    m.fireLength = 0.1f;
    m.reload = 2.1f;
    m.reloadEmpty = 2.7f;
    m.grip = true;
    return MagazineStates(pivot, m);
}

// AN94 -----------------------------------------------------------------------------------------

void BuildAN94(ModelPart& weapon)
{
    AkReceiver(weapon, kPolymer);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    // The skeleton stock, folded out, with its cheek rest.
    b.SetColor(kPolymer);
    Extruded(
        b,
        {{-0.165f, 0.014f},
         {-0.44f, 0.018f},
         {-0.45f, 0.0f},
         {-0.452f, -0.118f},
         {-0.425f, -0.12f},
         {-0.2f, -0.04f},
         {-0.165f, -0.034f}},
        0.03f, 0.006f, 0,
        {{{-0.21f, -0.006f}, {-0.415f, -0.004f}, {-0.425f, -0.02f}, {-0.425f, -0.085f}, {-0.23f, -0.03f}}});
    // The diopter rear sight over the back of the cover.
    b.SetColor(kBlued);
    b.Box({0, 0.036f, -0.14f}, {0.022f, 0.012f, 0.03f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{-0.154f, 0.04f},
                  {-0.126f, 0.04f},
                  {-0.13f, An94SightLine + 0.011f},
                  {-0.15f, An94SightLine + 0.011f}},
                 0.0035f, 0.0008f, side * 0.009f);
    ApertureRing(b, {0, An94SightLine, -0.14f}, 0.0055f, 0.0018f, 0.004f);
    // Deep polymer handguard over the barrel's sliding carriage.
    b.SetColor(kPolymer);
    Extruded(b,
             {{0.095f, 0.034f},
              {0.33f, 0.034f},
              {0.345f, 0.02f},
              {0.345f, -0.03f},
              {0.32f, -0.055f},
              {0.095f, -0.055f}},
             0.044f, 0.012f);
    b.SetColor(Lerp(Color::Black(), kPolymer, 0.5f));
    for (int i = 0; i < 5; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0222f, -0.03f, 0.13f + 0.04f * static_cast<float>(i)}, {0.002f, 0.018f, 0.01f},
                  0.001f);
    AkBarrel(b, 0.4f, 0.43f, 0.46f, An94SightLine);
    // The offset brake, its bulk to the right.
    b.SetColor(kBlued);
    Extruded(b, {{0.455f, -0.016f}, {0.51f, -0.016f}, {0.515f, -0.006f}, {0.515f, 0.016f}, {0.455f, 0.016f}},
             0.03f, 0.004f, 0.006f);
    b.SetColor(kHole);
    b.Box({0.021f, 0, 0.485f}, {0.003f, 0.02f, 0.03f}, 0);
    // The magazine leans to the right of the bore, as the rifle's feed does.
    ModelPart& mag = AkMagazine(weapon, "Mag", 0.058f, 0.19f, 0.055f, Color::Rgb(0x3A302A));
    mag.rotation.z = 7;
    ModelPart& exMag = AkMagazine(weapon, "ExMag", 0.058f, 0.27f, 0.09f, Color::Rgb(0x3A302A));
    exMag.rotation.z = 7;
    SideMountedHoloSight(weapon, {0, 0.038f, -0.045f});
    MuzzleAndPort(weapon, 0.515f);
}

void AddAN94Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, -0.012f, 0.22f}, 0.033f, {-0.24f, -0.3f, -0.06f}));
}

std::vector<WeaponState> AN94States(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.05f, -0.195f, {0, -0.14f, -0.155f});
    m.magazines = {"Mag", "ExMag"};
    m.kick = 0.02f;
    m.climb = 2.4f;
    m.fireLength = 0.1f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    return MagazineStates(pivot, m);
}

// SVD ------------------------------------------------------------------------------------------

void BuildSVD(ModelPart& weapon)
{
    AkReceiver(weapon, kWood);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    AkRearSight(b, 0.075f);
    // The skeleton stock of laminated wood: comb, butt and the grip round a large cut-out.
    b.SetColor(kLaminate);
    Extruded(b,
             {{-0.165f, 0.014f},
              {-0.2f, 0.02f},
              {-0.5f, 0.012f},
              {-0.51f, -0.01f},
              {-0.512f, -0.13f},
              {-0.47f, -0.13f},
              {-0.3f, -0.08f},
              {-0.1f, -0.12f},
              {-0.072f, -0.12f},
              {-0.065f, -0.06f},
              {-0.165f, -0.034f}},
             0.034f, 0.007f, 0,
             {{{-0.205f, 0.002f},
               {-0.44f, -0.002f},
               {-0.455f, -0.02f},
               {-0.455f, -0.09f},
               {-0.33f, -0.062f},
               {-0.21f, -0.04f}}});
    b.SetColor(kBlued);
    Extruded(b, {{-0.51f, -0.008f}, {-0.52f, -0.008f}, {-0.522f, -0.132f}, {-0.512f, -0.132f}}, 0.036f,
             0.002f);
    // Vented wooden handguard, long thin barrel, gas block, front sight and the slotted hider.
    b.SetColor(kLaminate);
    Extruded(b,
             {{0.095f, 0.042f},
              {0.33f, 0.042f},
              {0.34f, 0.03f},
              {0.34f, -0.022f},
              {0.33f, -0.03f},
              {0.095f, -0.03f}},
             0.044f, 0.012f);
    b.SetColor(kHole);
    for (int i = 0; i < 6; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0222f, 0.018f, 0.13f + 0.034f * static_cast<float>(i)}, {0.002f, 0.01f, 0.016f},
                  0.002f);
    AkBarrel(b, 0.37f, 0.59f, 0.62f);
    b.SetColor(kBlued);
    Tube(b, 0, {{0, 0.615f}, {0.0115f, 0.615f}, {0.0115f, 0.68f}, {0.006f, 0.682f}, {0, 0.68f}}, 14);
    b.SetColor(kHole);
    for (int i = 0; i < 5; ++i)
    {
        float a = glm::radians(72.0f * static_cast<float>(i));
        b.Box({0.011f * std::cos(a), 0.011f * std::sin(a), 0.655f}, {0.003f, 0.003f, 0.04f}, 0);
    }
    // The side rail for the scope's mount on the receiver's left.
    b.SetColor(kDark);
    b.Box({-0.0145f, -0.004f, -0.05f}, {0.003f, 0.018f, 0.12f}, 0.001f);
    AkMagazine(weapon, "Magazine", 0.058f, 0.12f, 0.022f, Color::Rgb(0x45484E));

    ModelPart& pad = weapon.Add("CheekPad");
    pad.shapes.SetColor(Color::Rgb(0x4A3F30));
    Extruded(pad.shapes, {{-0.23f, 0.018f}, {-0.41f, 0.014f}, {-0.41f, 0.032f}, {-0.25f, 0.036f}}, 0.038f,
             0.008f);
    // The scope on its side mount, offset over the receiver.
    ModelPart& scope = AddScope(weapon, "TelescopicScope", {0, SvdScopeBase, -0.06f}, 0.3f, 0.022f);
    scope.shapes.SetColor(kDark);
    Extruded(scope.shapes, {{-0.07f, 0}, {0.05f, 0}, {0.05f, -0.012f}, {0.0f, -0.04f}, {-0.07f, -0.04f}},
             0.006f, 0.001f, -0.016f);
    MuzzleAndPort(weapon, 0.682f);
}

void AddSVDHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.045f, -0.07f};
    hold.gripBottom = {0, -0.115f, -0.09f};
    hold.support = {0, -0.004f, 0.22f};
    hold.supportRadius = 0.027f;
    hold.leftElbow = {-0.24f, -0.3f, -0.06f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> SVDStates(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.07f, -0.195f, {0, -0.12f, -0.155f});
    m.magRock = 12;
    m.kick = 0.04f;
    m.climb = 5;
    m.fireLength = 0.22f;
    m.reload = 2.4f;
    m.reloadEmpty = 3.0f;
    return MagazineStates(pivot, m);
}
