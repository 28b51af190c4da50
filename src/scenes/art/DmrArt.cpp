/*
 * Builds three rifles from boxes, tubes and extruded side outlines, and gives each its hands and
 * animation states. Three functions belong together for a rifle: the build adds the named parts,
 * the hands function says where the weapon is held, and the states function passes part names,
 * reach offsets and timings to MagazineStates. They share no variables, so names and positions are
 * repeated as literals and have to be changed together. Lengths run along +Z towards the muzzle,
 * +Y is up and +X right; a side outline lists z first, then y. A colour set on a builder holds
 * until the next SetColor.
 */
#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

// The wooden-stocked rifles of the M14's line: a receiver sitting in a one-piece stock, the
// operating rod's handle out to the right, an aperture rear sight and a front post at the
// muzzle, a straight box magazine.

namespace
{
// These paints and the helpers below are private to this source file. DmrKit has a set with the
// same names and values, and a change made here does not reach it.
const Color kWalnut = Color::Rgb(0x5E3720);
const Color kParkerised = Color::Rgb(0x383B36);
const Color kFibreglass = Color::Rgb(0x4B5237);

/// A one-piece stock of `color` from the butt at `butt` to its fore-end tip at `tip`, the receiver's
/// bottom at `top`, `depth` deep at the butt.
void OnePieceStock(MeshBuilder& b, Color color, float butt, float tip, float top, float depth, float width)
{
    // Only the ends follow `butt` and `tip`; the wrist and belly between z -0.15 and 0.06 stay
    // put, so the grip lands in the same place on a long or a short rifle. The outline keeps its
    // order only while butt + 0.07 is behind -0.15 and tip - 0.02 is ahead of 0.06. The M14's
    // -0.45 and 0.31 give -0.38 and 0.29.
    b.SetColor(color);
    Extruded(b,
             {{tip, top - 0.004f},
              {-0.11f, top},
              {-0.14f, top + 0.004f},
              {butt + 0.015f, top - 0.012f},
              {butt + 0.01f, top - 0.012f - depth},
              {butt + 0.07f, top - depth + 0.004f},
              {-0.15f, top - 0.05f},
              {-0.085f, top - 0.08f},
              {-0.06f, top - 0.08f},
              {-0.055f, top - 0.04f},
              {0.06f, top - 0.035f},
              {tip - 0.02f, top - 0.028f},
              {tip, top - 0.018f}},
             width, 0.007f);
    // The butt plate reaches 0.002 above and below the stock's rear edge and is 0.002 wider in
    // all, so its rim stands proud all round: 0.044 wide on a stock of 0.042.
    b.SetColor(kParkerised);
    Extruded(b,
             {{butt + 0.015f, top - 0.01f},
              {butt + 0.004f, top - 0.01f},
              {butt - 0.002f, top - 0.014f - depth},
              {butt + 0.01f, top - 0.014f - depth}},
             width + 0.002f, 0.002f);
}

/// An aperture sight with its protective ears at `z`, the aperture on `line`, on a base from
/// `base`.
void ApertureSight(MeshBuilder& b, float z, float base, float line)
{
    // `line` has to lie more than 0.0125 above `base`, or the stem that carries the ring has no
    // height left.
    b.SetColor(kParkerised);
    b.Box({0, base + 0.004f, z}, {0.02f, 0.008f, 0.022f}, 0.002f);
    // The ears start 0.002 inside the base block, which leaves no gap at their feet, and rise
    // 0.009 above the aperture's centre.
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.01f, base + 0.006f},
                  {z + 0.008f, base + 0.006f},
                  {z + 0.004f, line + 0.009f},
                  {z - 0.007f, line + 0.009f}},
                 0.003f, 0.0006f, side * 0.0075f);
    ApertureRing(b, {0, line, z}, 0.0045f, 0.0016f, 0.003f);
    // A box takes its centre and full size, so the stem's two ends become an average and a
    // difference. With `base` 0.018 and, say, `line` 0.05 it runs from 0.026 to 0.0455: centre
    // 0.03575, height 0.0195.
    b.Box({0, (line - 0.0045f + base + 0.008f) * 0.5f, z}, {0.006f, line - 0.0045f - base - 0.008f, 0.004f},
          0.0008f);
}

/// A front post between two ears at `z`, its tip on `line`, on a base from `base`.
void FrontPost(MeshBuilder& b, float z, float base, float line)
{
    b.SetColor(kParkerised);
    // The block spans base - 0.001 to base + 0.007, so it bites a little into whatever it stands
    // on.
    b.Box({0, base + 0.003f, z}, {0.016f, 0.008f, 0.016f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.006f, base + 0.005f},
                  {z + 0.006f, base + 0.005f},
                  {z + 0.003f, line + 0.003f},
                  {z - 0.003f, line + 0.003f}},
                 0.0025f, 0.0005f, side * 0.0065f);
    b.SetColor(kDark);
    // The post runs from base + 0.006 to exactly `line`, which therefore has to be the higher of
    // the two. The builder is left on kDark, so a caller sets its own colour before drawing more.
    b.Box({0, (line + base + 0.006f) * 0.5f, z}, {0.0026f, line - base - 0.006f, 0.003f}, 0);
}

/// A straight steel box magazine.
ModelPart& BoxMagazine(ModelPart& weapon, const std::string& name, float z, float drop, float sweep,
                       float length)
{
    std::vector<glm::vec2> outline;
    // The outline is one closed loop, down the front wall here and up the rear wall in the next
    // loop. Squaring t leaves the top upright and bends the lower end forward: with length 0.07,
    // drop 0.1 and sweep 0.006 the front wall goes from z 0.035 through 0.0365 at half depth to
    // 0.041 at the floor.
    for (int i = 0; i <= 4; ++i)
    {
        float t = static_cast<float>(i) / 4;
        outline.push_back({length * 0.5f + sweep * t * t, -drop * t});
    }
    // Counting down starts again at the floor, which keeps the loop from crossing itself. Both
    // walls get the same shift, so the magazine is equally long at every depth.
    for (int i = 4; i >= 0; --i)
    {
        float t = static_cast<float>(i) / 4;
        outline.push_back({-length * 0.5f + sweep * t * t, -drop * t});
    }
    ModelPart& mag =
        AddMagazine(weapon, name, {0, -0.012f, z}, outline, 0.022f, Color::Rgb(0x3B3E42), 0.0048f);
    mag.shapes.SetColor(kDark);
    // The floor plate is centred on `sweep` because both walls have moved that far at t = 1. It
    // overlaps the body by 0.0005 and stands out 0.002 at front and rear.
    mag.shapes.Box({0, -drop - 0.002f, sweep}, {0.025f, 0.005f, length + 0.004f}, 0.0015f);
    return mag;
}

/// The operating rod down the right side with its hooked handle at `z`.
void OperatingRod(ModelPart& weapon, float z, float length)
{
    // Rod and handle are one part with its origin at the handle, so they move together. An x of
    // 0.016 puts the rod's inner face at 0.014, outside the two receivers it is used with, which
    // are 0.013 and 0.011 to a side.
    ModelPart& rod = weapon.Add("ChargingHandle", {0.016f, -0.002f, z});
    rod.shapes.SetColor(kParkerised);
    // A box grows both ways from its centre, so half the length forward leaves the rear end at the
    // handle: on the M14 the rod runs from z -0.01 to 0.25.
    rod.shapes.Box({0, 0, length * 0.5f}, {0.004f, 0.008f, length}, 0.001f);
    Extruded(rod.shapes,
             {{-0.008f, 0.004f}, {0.012f, 0.004f}, {0.012f, -0.004f}, {-0.002f, -0.012f}, {-0.008f, -0.012f}},
             0.006f, 0.001f, 0.004f);
}

/// A compact prism sight on a mount over the receiver, its red chevron on the axis
/// `PrismAxis` above the part's origin.
ModelPart& AddPrismSight(ModelPart& weapon, const std::string& name, glm::vec3 at)
{
    // The axis is measured from `at`, which is the underside of the mount, so the sight line lies
    // at at.y + PrismAxis.
    constexpr float kPrismAxis = PrismAxis;
    ModelPart& sight = weapon.Add(name, at);
    sight.creaseDegrees = 30;
    MeshBuilder& s = sight.shapes;
    s.SetColor(kDark);
    s.Box({0, 0.004f, 0}, {0.024f, 0.008f, 0.06f}, 0.0015f); // the mount
    // The housing is a tube open at both ends: aimed, the eye looks through it to the chevron.
    s.SetColor(Color::Rgb(0x2A2C2E));
    s.Box({0, 0.011f, -0.005f}, {0.028f, 0.008f, 0.06f}, 0.003f);
    Tube(s, kPrismAxis,
         {{0.0125f, -0.05f},
          {0.015f, -0.05f},
          {0.015f, -0.036f},
          {0.0185f, -0.034f},
          {0.0185f, 0.02f},
          {0.019f, 0.05f},
          {0.019f, 0.058f},
          {0.016f, 0.058f}},
         16);
    s.SetColor(kDark);
    // This profile runs front to rear, the reverse of the housing's, and that is what turns its
    // faces inward. It starts on the housing's front rim, radius 0.016 at z 0.058, so the two
    // surfaces join there.
    Tube(s, kPrismAxis, {{0.016f, 0.058f}, {0.0122f, 0.02f}, {0.0122f, -0.05f}}, 16); // its bore, facing in
    s.Box({0, 0.045f, -0.005f}, {0.008f, 0.008f, 0.012f}, 0.002f);                    // elevation cap
    // The pane's radius of 0.016 is larger than the bore at this depth, about 0.0152, and smaller
    // than the housing's 0.019, so its edge is buried in the wall.
    ModelPart& glass = sight.Add("Glass", {0, kPrismAxis, 0.05f});
    auto glassMaterial = Material::Make("PrismGlass", Color::Rgb(0x6F9FB8, 0.25f));
    glassMaterial->blend = BlendMode::Transparent;
    glassMaterial->specular = 1;
    glass.material = glassMaterial;
    glass.castShadows = false;
    // The quarter turn about X lays the disc's axis along the bore; without it the pane would
    // stand edge on to the eye.
    glass.shapes.PushTransform(MeshBuilder::Pose({0, 0, 0}, {90, 0, 0}));
    glass.shapes.Cylinder(0.016f, 0.002f, 16);
    glass.shapes.PopTransform();
    // The reticle lies 0.002 nearer the eye than the pane's centre, so the tinted glass is behind
    // it.
    ModelPart& chevron = SightKit::AddReticle(sight, {0, kPrismAxis, 0.048f});
    for (float side : {-1.0f, 1.0f})
    {
        // Half a bar is 0.0016 long and, turned by 40 degrees, reaches 0.0016 * cos 40 = 0.0012
        // sideways. That equals its offset, so the two inner ends meet on the centre line.
        chevron.shapes.PushTransform(MeshBuilder::Pose({side * 0.0012f, -0.0012f, 0}, {0, 0, side * 40}));
        chevron.shapes.Box({0, 0, 0}, {0.0032f, 0.0008f, 0.0005f}, 0);
        chevron.shapes.PopTransform();
    }
    return sight;
}
} // namespace

// M14 ------------------------------------------------------------------------------------------

void BuildM14(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kParkerised);
    // The receiver's bottom at -0.016 is below the stock's top at -0.012, so it sits 0.004 deep in
    // the stock and no seam opens between them.
    Extruded(b, {{-0.125f, 0.02f}, {0.07f, 0.02f}, {0.075f, 0.012f}, {0.075f, -0.016f}, {-0.125f, -0.016f}},
             0.026f, 0.003f);
    b.SetColor(kHole);
    // A kHole box is a dark patch laid on the surface, not a cut. This one rises 0.0015 above the
    // receiver's top at 0.02, or the metal would cover it.
    b.Box({0, 0.0205f, -0.04f}, {0.012f, 0.002f, 0.05f}, 0); // the open top
    OnePieceStock(b, kFibreglass, -0.45f, 0.31f, -0.012f, 0.13f, 0.042f);
    // Upper handguard over the barrel, the gas cylinder and its band.
    b.SetColor(kFibreglass);
    Extruded(b, {{0.1f, 0.01f}, {0.27f, 0.01f}, {0.275f, 0.004f}, {0.275f, -0.006f}, {0.1f, -0.006f}}, 0.028f,
             0.008f);
    b.SetColor(kSteel);
    // Rod takes the height, the rear end, the front end, the radius and the number of sides. The
    // barrel ends inside the suppressor, which begins at 0.52, so the joint is covered.
    Rod(b, 0, 0.075f, 0.53f, 0.0085f, 12);
    b.SetColor(kParkerised);
    Rod(b, -0.02f, 0.3f, 0.37f, 0.009f, 12);
    Extruded(b, {{0.33f, 0.012f}, {0.36f, 0.012f}, {0.36f, -0.032f}, {0.33f, -0.032f}}, 0.024f, 0.003f);
    // Flash suppressor with the front post on it.
    Tube(b, 0, {{0, 0.52f}, {0.0115f, 0.52f}, {0.0115f, 0.57f}, {0.006f, 0.573f}, {0, 0.57f}}, 14);
    b.SetColor(kHole);
    // The slots lie at 45, 135, 225 and 315 degrees and so miss the top, where the front post
    // stands. The first is centred at x and y of about 0.0078, and its outer corner breaks through
    // the suppressor's radius of 0.0115.
    for (int i = 0; i < 4; ++i)
    {
        float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        b.Box({0.011f * std::cos(a), 0.011f * std::sin(a), 0.556f}, {0.003f, 0.003f, 0.024f}, 0);
    }
    // Post and aperture take the same line constant, which is what lines them up for the eye.
    // Their bases start slightly inside the suppressor and the receiver's top.
    FrontPost(b, 0.53f, 0.008f, M14SightLine);
    ApertureSight(b, -0.105f, 0.018f, M14SightLine);
    b.SetColor(kParkerised);
    Extruded(b, {{-0.05f, -0.016f}, {0.02f, -0.016f}, {0.012f, -0.05f}, {-0.04f, -0.05f}}, 0.01f, 0.0012f, 0,
             {{{-0.04f, -0.02f}, {0.012f, -0.02f}, {0.006f, -0.045f}, {-0.034f, -0.045f}}});
    AddTrigger(weapon, {0, -0.018f, -0.012f});
    ModelPart& bolt = weapon.Add("Bolt", {0, 0.017f, -0.04f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.011f, 0.006f, 0.04f}, 0.0015f);
    OperatingRod(weapon, -0.01f, 0.26f);
    // Both magazines hang from the same place, and their names have to match those in M14States.
    // Sweep grows with the square of depth, so 0.006 at 0.1 would carry on to 0.0135 at 0.15; the
    // 0.012 of the longer one stays close to that curve.
    BoxMagazine(weapon, "OrigMag", 0.035f, 0.1f, 0.006f, 0.07f);
    BoxMagazine(weapon, "ExMag", 0.035f, 0.15f, 0.012f, 0.07f);
    // On a tall mount over the receiver, clear of the aperture sight.
    ModelPart& prism = AddPrismSight(weapon, "ACOG", {0, M14PrismBase, -0.02f});
    prism.shapes.SetColor(kDark);
    // The riser belongs to the sight's own part and hangs from its origin down to -0.02, so it
    // goes wherever the sight goes.
    prism.shapes.Box({0, -0.01f, 0}, {0.02f, 0.02f, 0.05f}, 0.002f);
    // This part has no shapes and only marks a place. Its z is the suppressor's front rim, so it
    // has to follow when that profile changes length.
    weapon.Add("Muzzle", {0, 0, 0.573f});
    weapon.Add("CaseSpawnPoint", {0.016f, 0.02f, -0.03f}, {0, -20, 35});
}

// The points repeat the stock's shape by hand: the grip line runs down the wrist and the support
// point lies at the fore-end, well behind the tip at 0.31. A changed stock needs them changed too.
void AddM14Hands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.04f, -0.07f};
    hold.gripBottom = {0, -0.1f, -0.1f};
    hold.gripRadius = 0.018f;
    hold.support = {0, -0.02f, 0.21f};
    hold.supportRadius = 0.024f;
    hold.leftElbow = {-0.24f, -0.3f, -0.06f};
    AddRifleHands(pivot, hold);
}

// Fields not set here keep the defaults of MagazineMotion.
std::vector<WeaponState> M14States(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"OrigMag", "ExMag"};
    m.boltTravel = 0.04f;
    m.chargerTravel = 0.09f;
    // This offset and the next fit the support point {0, -0.02, 0.21} of AddM14Hands: added to it
    // they give {0.04, 0, 0.01}, beside the rod's handle, and {0, -0.12, 0.04}, at the shorter
    // magazine's foot. Moving the support point means correcting both.
    m.handToCharger = {0.04f, 0.02f, -0.2f};
    m.handToMag = {0, -0.1f, -0.17f};
    m.magRock = 10;
    m.kick = 0.035f;
    m.climb = 4.5f;
    m.fireLength = 0.15f;
    m.reload = 2.4f;
    m.reloadEmpty = 3.0f;
    return MagazineStates(pivot, m);
}

// M1Carbine ------------------------------------------------------------------------------------

void BuildM1Carbine(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kParkerised);
    Extruded(b, {{-0.1f, 0.015f}, {0.06f, 0.015f}, {0.065f, 0.009f}, {0.065f, -0.014f}, {-0.1f, -0.014f}},
             0.022f, 0.003f);
    OnePieceStock(b, kWalnut, -0.36f, 0.22f, -0.01f, 0.11f, 0.036f);
    b.SetColor(kWalnut);
    Extruded(b, {{0.075f, 0.009f}, {0.19f, 0.009f}, {0.195f, 0.004f}, {0.195f, -0.006f}, {0.075f, -0.006f}},
             0.024f, 0.007f);
    // Barrel band with its bayonet lug, the slim barrel and the eared front sight.
    b.SetColor(kParkerised);
    // The band begins at 0.19, over the last 0.005 of the handguard, and is wider and taller, so
    // it hides the handguard's end.
    Extruded(b, {{0.19f, 0.012f}, {0.212f, 0.012f}, {0.212f, -0.03f}, {0.19f, -0.03f}}, 0.03f, 0.003f);
    b.Box({0, -0.036f, 0.215f}, {0.01f, 0.01f, 0.04f}, 0.002f);
    b.SetColor(kSteel);
    Rod(b, 0, 0.065f, 0.36f, 0.0075f, 12);
    // The front base starts at 0.005, inside the barrel's radius of 0.0075, and the rear one at
    // 0.013, under the receiver's top at 0.015. Neither can show a gap below it.
    FrontPost(b, 0.345f, 0.006f, M1CarbineSightLine);
    ApertureSight(b, -0.085f, 0.013f, M1CarbineSightLine);
    b.SetColor(kParkerised);
    Extruded(b, {{-0.045f, -0.014f}, {0.015f, -0.014f}, {0.008f, -0.045f}, {-0.036f, -0.045f}}, 0.01f,
             0.0012f, 0, {{{-0.036f, -0.018f}, {0.008f, -0.018f}, {0.002f, -0.04f}, {-0.03f, -0.04f}}});
    b.Box({0, 0.0, 0.05f}, {0.024f, 0.008f, 0.07f}, 0.002f); // the scope base the sight clamps on
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.016f, -0.012f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.003f, 0}, {0.002f, -0.011f}, {-0.003f, -0.018f}, {-0.005f, -0.016f}}, 0.005f,
             0.001f);
    ModelPart& bolt = weapon.Add("Bolt", {0.009f, 0.006f, -0.03f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.004f, 0.008f, 0.03f}, 0.0012f);
    OperatingRod(weapon, 0.0f, 0.17f);
    BoxMagazine(weapon, "Mag", 0.03f, 0.07f, 0.004f, 0.045f);
    // The long magazine bends much more than the short one: its walls have moved 0.0055 forward at
    // half depth and 0.022 at the floor, against 0.001 and 0.004.
    BoxMagazine(weapon, "ExMag", 0.03f, 0.135f, 0.022f, 0.045f);
    ModelPart& holo = AddHoloSight(weapon, "HologramSight", {0, M1CarbineHoloBase, -0.02f});
    holo.shapes.SetColor(kDark);
    holo.shapes.Box({0, -0.009f, 0}, {0.024f, 0.018f, 0.05f}, 0.002f); // the riser over the receiver
    weapon.Add("Muzzle", {0, 0, 0.36f});
    weapon.Add("CaseSpawnPoint", {0.014f, 0.012f, -0.03f}, {0, -20, 35});
}

// The elbow stays 0.27 behind the support hand, as on the M14, while the hand itself comes back
// from z 0.21 to 0.15 for the shorter fore-end.
void AddM1CarbineHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.036f, -0.068f};
    hold.gripBottom = {0, -0.095f, -0.095f};
    hold.gripRadius = 0.017f;
    hold.support = {0, -0.016f, 0.15f};
    hold.supportRadius = 0.021f;
    hold.leftElbow = {-0.24f, -0.3f, -0.12f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> M1CarbineStates(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"Mag", "ExMag"};
    m.boltTravel = 0.03f;
    m.chargerTravel = 0.05f;
    // From the support point {0, -0.016, 0.15} this leads to z 0.02 near the rod's handle, and the
    // next offset to z 0.03, the z of both magazines.
    m.handToCharger = {0.04f, 0.02f, -0.13f};
    m.handToMag = {0, -0.09f, -0.12f};
    m.kick = 0.025f;
    m.climb = 3.5f;
    m.fireLength = 0.13f;
    m.reload = 2.0f;
    m.reloadEmpty = 2.6f;
    return MagazineStates(pivot, m);
}

// RDB ------------------------------------------------------------------------------------------

// A bullpup: the action and magazine behind the grip inside one polymer shell, the butt
// against the shoulder just behind the magazine; a full-length top rail carries folding sights
// or the prism sight.

void BuildRDB(ModelPart& weapon)
{
    const Color shell = Color::Rgb(0x2B2D30);
    ModelPart& body = weapon.Add("Receiver");
    body.creaseDegrees = 28;
    MeshBuilder& b = body.shapes;
    b.SetColor(shell);
    // One outline makes butt, grip, guard and fore-end: back along the top, down the butt, then
    // forward along the underside and around the grip. The 0 is the sideways offset, and the list
    // after it cuts the trigger opening.
    Extruded(b,
             {{0.125f, 0.026f},
              {-0.2f, 0.03f},
              {-0.23f, 0.018f},
              {-0.33f, 0.016f},
              {-0.335f, -0.005f},
              {-0.335f, -0.115f},
              {-0.3f, -0.118f},
              {-0.25f, -0.06f},
              {-0.16f, -0.045f},
              {-0.075f, -0.045f},
              {-0.065f, -0.06f},
              {-0.055f, -0.118f},
              {-0.03f, -0.118f},
              {-0.028f, -0.062f},
              {0.005f, -0.058f},
              {0.012f, -0.034f},
              {0.125f, -0.03f}},
             0.044f, 0.008f, 0,
             {{{-0.02f, -0.036f}, {0.002f, -0.036f}, {-0.003f, -0.052f}, {-0.022f, -0.052f}}});
    b.SetColor(kDark);
    Extruded(b, {{-0.335f, 0.016f}, {-0.35f, 0.016f}, {-0.35f, -0.117f}, {-0.335f, -0.117f}}, 0.046f,
             0.004f); // pad
    Rail(b, 0.038f, -0.2f, 0.12f, 0.021f);
    // The shell's top falls from 0.03 at the rear to 0.026 at the front. The seat reaches down to
    // 0.026 and spans z -0.2 to 0.12 like the rail, which closes the wedge between them.
    b.Box({0, 0.03f, -0.04f}, {0.024f, 0.008f, 0.32f}, 0.002f); // the rail's seat
    b.SetColor(kHole);
    for (int i = 0; i < 3; ++i) // slots in the fore-end
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0222f, -0.006f, 0.04f + 0.028f * static_cast<float>(i)}, {0.002f, 0.01f, 0.018f},
                  0.002f);
    b.Box({0, -0.046f, -0.04f}, {0.012f, 0.002f, 0.03f}, 0); // the ejection port, downwards
    b.SetColor(kSteel);
    Rod(b, 0, 0.12f, 0.3f, 0.009f, 12);
    b.SetColor(kDark);
    Extruded(b, {{0.19f, -0.012f}, {0.215f, -0.012f}, {0.215f, 0.014f}, {0.19f, 0.014f}}, 0.022f,
             0.002f); // gas block
    Tube(b, 0, {{0, 0.3f}, {0.012f, 0.3f}, {0.012f, 0.345f}, {0.007f, 0.348f}, {0, 0.345f}}, 14);
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.036f, -0.006f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.003f, 0}, {0.002f, -0.01f}, {-0.003f, -0.016f}, {-0.005f, -0.014f}}, 0.005f,
             0.001f);
    ModelPart& bolt = weapon.Add("Bolt", {0, -0.02f, -0.1f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.01f, 0.01f, 0.05f}, 0.0015f);
    // The charging handle forward on the left, where the support hand finds it.
    ModelPart& handle = weapon.Add("ChargingHandle", {-0.024f, 0.014f, 0.09f});
    handle.shapes.SetColor(kDark);
    handle.shapes.Box({-0.006f, 0, 0}, {0.014f, 0.008f, 0.012f}, 0.003f);

    BoxMagazine(weapon, "OrigMag", -0.115f, 0.115f, 0.014f, 0.062f);
    BoxMagazine(weapon, "ExMag", -0.115f, 0.16f, 0.024f, 0.062f);
    // BoxMagazine seats a magazine at y -0.012, too high for this shell. At -0.034 the top is
    // still 0.011 inside the underside at -0.045. Find is used unchecked, so the names have to be
    // the two just added.
    for (const char* mag : {"OrigMag", "ExMag"})
        weapon.Find(mag)->position.y = -0.034f;

    // The iron sights are a part of their own, apart from the receiver, because the prism sight
    // uses the same rail. The part has no offset, so the sights are placed in the weapon's
    // coordinates, their bases on the rail's top at 0.038.
    ModelPart& irons = weapon.Add("IronSight");
    ApertureSight(irons.shapes, -0.17f, 0.038f, RdbSightLine);
    FrontPost(irons.shapes, 0.105f, 0.038f, RdbSightLine);
    ModelPart& prism = AddPrismSight(weapon, "ACOG", {0, RdbPrismBase, -0.09f});
    prism.shapes.SetColor(kDark);
    prism.shapes.Box({0, -0.002f, 0}, {0.022f, 0.004f, 0.05f}, 0.001f);
    weapon.Add("Muzzle", {0, 0, 0.348f});
    weapon.Add("CaseSpawnPoint", {0.012f, -0.05f, -0.04f}, {0, 0, -70});
}

void AddRDBHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.05f, -0.045f};
    hold.gripBottom = {0, -0.115f, -0.055f};
    hold.gripRadius = 0.017f;
    hold.support = {0, -0.004f, 0.075f};
    hold.supportRadius = 0.027f;
    hold.leftElbow = {-0.24f, -0.3f, -0.2f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> RDBStates(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"OrigMag", "ExMag"};
    m.boltTravel = 0.04f;
    m.chargerTravel = 0.1f;
    // Added to the support point {0, -0.004, 0.075} this gives {-0.03, 0.016, 0.09}, right at the
    // charging handle on the left; the next offset gives z -0.115, where the magazines hang behind
    // the grip.
    m.handToCharger = {-0.03f, 0.02f, 0.015f};
    m.handToMag = {0, -0.1f, -0.19f};
    m.kick = 0.018f;
    m.climb = 2.2f;
    m.fireLength = 0.09f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    m.runTurn = {14, -36, 22};
    return MagazineStates(pivot, m);
}
