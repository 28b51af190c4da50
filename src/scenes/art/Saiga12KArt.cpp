/*
 * Builds a magazine-fed shotgun as a set of named parts, then adds its hands, its animation states
 * and its aimed view. The muzzle, sight height and hand positions are constants shared between
 * these steps, so the model and the poses stay in agreement. The parts have to exist before the
 * hands are added, because the foregrip hand is attached to a part found by name. The states refer
 * to that same name.
 */
#include "scenes/art/HandArt.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace ShotgunKit;

// A magazine-fed shotgun on a long-stroke rifle's action: a stamped receiver with its dust
// cover, the charging handle on the right, a gas tube over the barrel, a deep box magazine and
// a hooded front post. Upgrades: a longer magazine and a vertical foregrip.
namespace
{
constexpr float kMuzzle = 0.5f;
// The front post's tip lies exactly here: its centre is 0.006 lower and it is 0.012 tall. The
// blocks under both sights have fixed heights, so raising this value alone opens gaps beneath the
// leaf and the hood.
constexpr float kSightLine = 0.046f;
constexpr float kRearZ = 0.085f;
constexpr float kFrontZ = 0.44f;

// The grip points run down inside the pistol grip's outline in Receiver, and the fore-end point
// shares z 0.22 with the foregrip part; move them together.
const LongGunHands kHands = {
    .gripTop = {0, -0.04f, -0.07f},
    .gripBottom = {0, -0.118f, -0.1f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.33f, -0.33f},
    .foreEnd = {0, -0.01f, 0.22f},
    .foreEndRadius = 0.026f,
    .leftElbow = {-0.22f, -0.3f, -0.01f},
};

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kMatte);
    // Points are (z, y) and the width is spread evenly across x, so the flanks lie at 0.018 either
    // side. The port and lever offsets further down are measured from that.
    Extruded(b,
             {{-0.13f, -0.034f},
              {0.105f, -0.034f},
              {0.105f, 0.016f},
              {0.09f, 0.024f},
              {-0.1f, 0.024f},
              {-0.125f, 0.014f},
              {-0.13f, 0.0f}},
             0.036f, 0.003f);
    // The dust cover's ribs, the rear sight block with its leaf, the ejection port.
    b.SetColor(kBlued);
    b.Box({0, 0.025f, -0.02f}, {0.034f, 0.004f, 0.2f}, 0.0015f);
    b.SetColor(kMatte);
    b.Box({0, 0.03f, kRearZ}, {0.026f, 0.016f, 0.036f}, 0.002f);
    b.Box({0, kSightLine - 0.006f, kRearZ - 0.01f}, {0.018f, 0.006f, 0.03f}, 0.001f);
    // The notch is a dark box rather than a cut. It sits at the leaf's rear end, z 0.06 to 0.064,
    // where it faces the eye.
    b.SetColor(kDark);
    b.Box({0, kSightLine - 0.0025f, kRearZ - 0.023f}, {0.003f, 0.004f, 0.004f}, 0); // the notch
    b.Box({0.0182f, 0.006f, -0.02f}, {0.0012f, 0.018f, 0.07f}, 0);
    // The long selector lever on the right, the magazine well and its catch.
    b.SetColor(kBluedLight);
    // The lever spans x 0.0182 to 0.0202, just clear of the flank and further out than the port's
    // dark face, so it covers the port's rear end.
    Extruded(b, {{-0.1f, 0.012f}, {-0.01f, 0.012f}, {-0.01f, 0.004f}, {-0.09f, 0.0f}, {-0.1f, 0.004f}},
             0.002f, 0.0005f, 0.0192f);
    b.SetColor(kMatte);
    b.Box({0, -0.04f, 0.045f}, {0.046f, 0.014f, 0.09f}, 0.003f);
    b.SetColor(kBluedLight);
    b.Box({0, -0.043f, -0.006f}, {0.012f, 0.01f, 0.01f}, 0.002f);
    // Trigger guard, pistol grip, and the solid stock.
    b.SetColor(kMatte);
    Extruded(
        b, {{-0.06f, -0.033f}, {0.0f, -0.033f}, {-0.002f, -0.044f}, {-0.02f, -0.066f}, {-0.062f, -0.066f}},
        0.012f, 0.0015f, 0, {{{-0.054f, -0.037f}, {-0.008f, -0.037f}, {-0.022f, -0.06f}, {-0.054f, -0.06f}}});
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.095f, -0.032f},
              {-0.06f, -0.034f},
              {-0.068f, -0.07f},
              {-0.082f, -0.11f},
              {-0.09f, -0.132f},
              {-0.122f, -0.132f},
              {-0.112f, -0.09f},
              {-0.106f, -0.06f}},
             0.03f, 0.007f);
    Extruded(b,
             {{-0.128f, 0.014f},
              {-0.2f, 0.008f},
              {-0.43f, -0.01f},
              {-0.436f, -0.016f},
              {-0.44f, -0.13f},
              {-0.42f, -0.134f},
              {-0.26f, -0.07f},
              {-0.16f, -0.04f},
              {-0.128f, -0.032f}},
             0.034f, 0.008f);
    b.SetColor(Color::Rgb(0x151515));
    Extruded(b, {{-0.437f, -0.014f}, {-0.452f, -0.014f}, {-0.456f, -0.134f}, {-0.441f, -0.135f}}, 0.036f,
             0.005f);

    // The origin is at the trigger's top, so a turn swings the blade from there. Its tip reaches y
    // -0.056, inside the guard's opening, which ends at -0.06.
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.034f, -0.026f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);
    // The bolt carrier's handle, out on the right.
    ModelPart& bolt = weapon.Add("Bolt", {0.019f, 0.01f, 0.02f});
    bolt.shapes.SetColor(Color::Rgb(0x6A7078));
    bolt.shapes.Box({0.0f, 0, 0}, {0.002f, 0.012f, 0.05f}, 0.0005f);
    // Lathe profiles pair a radius with a height along y, so the quarter turn about z lays the
    // handle across the gun.
    bolt.shapes.PushTransform(MeshBuilder::Pose({0.01f, 0, 0.022f}, {0, 0, 90}));
    bolt.shapes.Lathe({{0, -0.012f},
                       {0.0035f, -0.012f},
                       {0.0035f, 0.004f},
                       {0.0055f, 0.006f},
                       {0.0055f, 0.012f},
                       {0, 0.013f}},
                      10);
    bolt.shapes.PopTransform();
}

void Front(ModelPart& weapon)
{
    ModelPart& front = weapon.Add("Barrel");
    front.creaseDegrees = 30;
    MeshBuilder& b = front.shapes;
    b.SetColor(kMatte);
    // The profile turns inward at the muzzle and closes 0.02 behind it, giving a shallow blind
    // bore from z 0.5 back to 0.48.
    Tube(b, {0, 0},
         {{0, 0.1f},
          {0.013f, 0.1f},
          {0.0125f, kMuzzle - 0.04f},
          {0.0145f, kMuzzle - 0.035f},
          {0.0145f, kMuzzle},
          {0.01f, kMuzzle},
          {0.01f, kMuzzle - 0.02f},
          {0, kMuzzle - 0.02f}},
         16);
    // The gas tube and its block, and the hooded front post on the block.
    Rod(b, {0, 0.022f}, 0.0085f, 0.1f, 0.34f, 12);
    // The block spans y -0.006 to 0.03, joining barrel and gas tube, and swallows the last 0.005
    // of the tube so its end is hidden.
    b.Box({0, 0.012f, 0.35f}, {0.024f, 0.036f, 0.03f}, 0.003f);
    b.Box({0, 0.018f, kFrontZ}, {0.02f, 0.026f, 0.016f}, 0.003f);
    Outline hood;
    hood.outer = Outline::Circle({0, 0}, 0.011f, 16);
    hood.holes.push_back(Outline::Circle({0, 0}, 0.0085f, 14));
    // The hood is centred 0.004 below the sight line. Its opening runs from y 0.0335 to 0.0505,
    // which leaves the post's tip at 0.046 with clear space above it.
    b.PushTransform(MeshBuilder::Pose({0, kSightLine - 0.004f, kFrontZ}));
    b.Extrude(hood, 0.01f, 0.0008f);
    b.PopTransform();
    b.Box({0, kSightLine - 0.006f, kFrontZ}, {0.0026f, 0.012f, 0.003f}, 0);
    // Polymer handguard, lower and upper, with vent slots.
    b.SetColor(kPolymer);
    Extruded(b, {{0.105f, -0.035f}, {0.3f, -0.032f}, {0.31f, -0.022f}, {0.31f, 0.006f}, {0.105f, 0.006f}},
             0.05f, 0.01f);
    // The upper half starts at y 0.014 while the lower one ends at 0.006, leaving a narrow gap
    // along the side.
    Extruded(b, {{0.11f, 0.014f}, {0.3f, 0.014f}, {0.3f, 0.032f}, {0.12f, 0.032f}}, 0.03f, 0.008f);
    b.SetColor(kDark);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
            b.Box({side * 0.0246f, -0.012f, 0.15f + 0.04f * static_cast<float>(i)}, {0.002f, 0.008f, 0.026f},
                  0);
}

/// A deep, slightly curved box of shells; the long one holds more.
void ShellMagazine(ModelPart& mag, float depth)
{
    mag.creaseDegrees = 30;
    MeshBuilder& b = mag.shapes;
    b.SetColor(Color::Rgb(0x2A2C30));
    // Heights scale with depth but the forward sweep is fixed, so the front edge moves from z
    // 0.045 to 0.06 at either length and the longer box curves more gently.
    Extruded(b,
             {{-0.042f, 0.0f},
              {0.045f, 0.0f},
              {0.05f, -depth * 0.5f},
              {0.06f, -depth},
              {-0.028f, -depth - 0.006f},
              {-0.036f, -depth * 0.5f}},
             0.04f, 0.003f);
    b.SetColor(kDark);
    // The side panels scale as well: at depth 0.13 they run from about y -0.026 to -0.117, short
    // of both ends.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0202f, -depth * 0.55f, 0.005f}, {0.0012f, depth * 0.7f, 0.05f}, 0.0005f);
    // With the magazine seated, this shell lies inside the well's block and is hidden; it shows
    // once the magazine is drawn out.
    b.SetColor(kHull);
    b.Box({0, 0.004f, 0.002f}, {0.02f, 0.008f, 0.07f}, 0.004f); // the top shell
}
} // namespace

void BuildSaiga12K(ModelPart& weapon)
{
    Receiver(weapon);
    Front(weapon);
    // Both boxes hang from one parent at the same spot, so moving the parent carries either. They
    // overlap when shown together.
    ModelPart& magazine = weapon.Add("Magazine", {0, -0.046f, 0.04f});
    ShellMagazine(magazine.Add("Mag"), 0.13f);
    ShellMagazine(magazine.Add("ExMag"), 0.2f);
    // The origin lies on the handguard's underside, and the base plate straddles it so that no gap
    // shows.
    ModelPart& grip = weapon.Add("Grip", {0, -0.033f, 0.22f});
    grip.creaseDegrees = 35;
    grip.shapes.SetColor(kDark);
    grip.shapes.Box({0, 0.0f, 0}, {0.026f, 0.008f, 0.04f}, 0.002f);
    grip.shapes.SetColor(kPolymer);
    grip.shapes.PushTransform(MeshBuilder::Pose({0, -0.045f, 0.003f}, {-6, 0, 0}));
    std::vector<glm::vec2> profile = {{0, -0.045f}, {0.016f, -0.044f}, {0.0165f, -0.04f}};
    // Alternating radii of 0.0145 and 0.0155, at heights from -0.03 to 0.03, form shallow ribs.
    // The profile begins and ends at radius 0, which closes both ends.
    for (int i = 0; i < 5; ++i)
        profile.push_back({i % 2 == 0 ? 0.0145f : 0.0155f, -0.03f + 0.015f * static_cast<float>(i)});
    profile.push_back({0.014f, 0.042f});
    profile.push_back({0, 0.042f});
    grip.shapes.Lathe(profile, 12);
    grip.shapes.PopTransform();
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
    weapon.Add("CaseSpawnPoint", {0.02f, 0.008f, -0.02f}, {0, -20, 25});
}

void AddSaiga12KHands(ModelPart& pivot)
{
    // This call has to come first, since the foregrip hand below borrows the material of the left
    // arm.
    AddLongGunHands(pivot, kHands);
    AddVerticalGripHand(*pivot.Find("Grip"), ForegripFrame(-0.048f), 0.016f, {-0.22f, -0.27f, -0.29f},
                        pivot.Find("LeftArm")->material);
}

std::vector<WeaponState> Saiga12KStates(const ModelPart& pivot)
{
    MagazineFeeding g;
    g.fireLength = 0.22f;
    g.kick = 0.05f;
    g.climb = 8;
    g.boltStroke = 0.075f;
    g.magazineReach = {0.0f, -0.12f, -0.16f};
    g.handleReach = {0.05f, 0.03f, -0.16f};
    // This has to match the part name used in BuildSaiga12K.
    g.grip = "Grip";
    g.fastFire = true;
    return MagazineFedStates(pivot, g);
}

WeaponViewPose Saiga12KPose()
{
    // Passing the model's own sight height keeps the aimed view level with the front post's tip.
    return SightPose({0.13f, -0.16f, 0.38f}, {0, -3, -2}, kSightLine, -0.06f);
}
