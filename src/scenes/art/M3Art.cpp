/*
 * Builds a pump shotgun from named parts and supplies its hands, animation states and view pose.
 * The builders share the constants below, so the sights, the tube and the muzzle stay in line with
 * the points that the states and the pose use. Side outlines are (z, y) pairs, +Z runs to the
 * muzzle, and the bore lies on x = y = 0. BuildM3 calls one helper per group of parts, and each
 * helper adds its own parts to the weapon. The upgrades are extra parts laid over the plain gun,
 * and nothing here hides them.
 */
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace ShotgunKit;

// A combat pump gun in black: a rounded receiver, a pistol-grip stock in one piece, a boxy
// ribbed fore-end and ghost-ring sights as standard. Its upgrades: a tube extension screwed on
// in front of the tube cap, and a side saddle of shells on the left of the receiver.
namespace
{
// Z of the barrel's front end. The front sight, the extension, its clamp and the Muzzle marker are
// measured back or forward from it, so they follow a new barrel length.
constexpr float kMuzzle = 0.53f;
// Height of the magazine tube's axis below the bore. The tube, its extension, the selector ring,
// the left hand and the loading port use it.
constexpr float kTubeY = -0.031f;
// Height of the line of sight above the bore. Receiver gives it to both sights and M3Pose to the
// aimed view, so the three move together.
constexpr float kSightLine = 0.043f;

// AddM3Hands and M3States both read this, which keeps the shell in the hand in step with the hand
// itself. The numbers follow the outlines by hand: foreEnd at y -0.028, z 0.225 is near the middle
// of Pump's block (y -0.027, z 0.221), so reshaping the pump or grip means changing them too.
const LongGunHands kHands = {
    .gripTop = {0, -0.046f, -0.064f},
    .gripBottom = {0, -0.124f, -0.094f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.33f, -0.33f},
    .foreEnd = {0, kTubeY + 0.003f, 0.225f},
    .foreEndRadius = 0.026f,
    .leftElbow = {-0.22f, -0.3f, 0.0f},
};

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 30;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kMatte);
    Extruded(b,
             {{-0.11f, -0.044f},
              {0.082f, -0.044f},
              {0.082f, 0.012f},
              {0.074f, 0.02f},
              {0.02f, 0.026f},
              {-0.07f, 0.026f},
              {-0.1f, 0.02f},
              {-0.11f, 0.012f}},
             0.036f, 0.007f);
    b.SetColor(kDark);
    // The ejection port is a dark plate standing 0.0008 out of the receiver's side at x 0.018, not
    // an opening.
    b.Box({0.0182f, 0.004f, 0.0f}, {0.0012f, 0.019f, 0.06f}, 0);
    // The loading port underneath, z -0.0125 to 0.0725. Its front end is where M3States puts
    // loadingPort.
    b.Box({0, -0.0442f, 0.03f}, {0.026f, 0.0012f, 0.085f}, 0);
    // The pump/semi selector ring at the front of the receiver, the cross-bolt safety.
    b.SetColor(kBluedLight);
    // Mostly buried in the receiver: about 0.002 shows below its floor and 0.001 ahead of its
    // front.
    Tube(b, {0, kTubeY}, {{0.0145f, 0.072f}, {0.015f, 0.074f}, {0.015f, 0.081f}, {0.0145f, 0.083f}}, 14);
    b.PushTransform(MeshBuilder::Pose({0, -0.05f, -0.045f}, {0, 0, 90}));
    b.Cylinder(0.003f, 0.03f, 8);
    b.PopTransform();
    for (float side : {-1.0f, 1.0f})
        for (float z : {-0.075f, 0.05f})
        {
            b.PushTransform(MeshBuilder::Pose({side * 0.018f, -0.032f, z}, {0, 0, 90}));
            b.Cylinder(0.0026f, 0.0015f, 8);
            b.PopTransform();
        }
    // Trigger guard and the pistol grip with its finger grooves.
    b.SetColor(kPolymer);
    Extruded(
        b, {{-0.06f, -0.043f}, {0.004f, -0.043f}, {0.002f, -0.056f}, {-0.014f, -0.078f}, {-0.062f, -0.078f}},
        0.014f, 0.002f, 0,
        {{{-0.052f, -0.047f}, {-0.004f, -0.047f}, {-0.018f, -0.071f}, {-0.052f, -0.071f}}});
    Extruded(b,
             {{-0.1f, -0.04f},
              {-0.058f, -0.042f},
              {-0.062f, -0.07f},
              {-0.068f, -0.078f},
              {-0.07f, -0.09f},
              {-0.078f, -0.098f},
              {-0.08f, -0.11f},
              {-0.09f, -0.136f},
              {-0.12f, -0.136f},
              {-0.112f, -0.1f},
              {-0.104f, -0.066f}},
             0.03f, 0.007f);

    // The origin is at the top of the outline, level with the receiver's floor, so a turn of this
    // part swings the trigger from there.
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.044f, -0.024f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);
    // Centred 0.0006 further out than the port plate, so the bolt shows in front of it; the 0.06
    // port leaves a dark edge of 0.005 at each end of the 0.05 bolt.
    ModelPart& bolt = weapon.Add("Bolt", {0.0188f, 0.004f, 0.0f});
    bolt.shapes.SetColor(Color::Rgb(0x5D636A));
    bolt.shapes.Box({0, 0, 0}, {0.0012f, 0.014f, 0.05f}, 0.0004f);

    // Ghost-ring rear on the receiver, blade at the muzzle.
    ModelPart& sights = weapon.Add("Sights");
    sights.creaseDegrees = 25;
    // The last numbers match what the sights stand on: 0.025 just under the receiver's top at
    // 0.026, and 0.011 just inside the barrel's radius of about 0.0112. A lower receiver or
    // thinner barrel would leave them floating.
    GhostRing(sights.shapes, -0.062f, kSightLine, 0.025f);
    FrontBlade(sights.shapes, kMuzzle - 0.03f, kSightLine, 0.011f);
}

void Stock(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 35;
    MeshBuilder& b = stock.shapes;
    b.SetColor(kPolymer);
    // One piece from the receiver to the butt, the pistol grip's heel running into its belly.
    Extruded(b,
             {{-0.108f, 0.016f},
              {-0.14f, 0.012f},
              {-0.42f, 0.004f},
              {-0.428f, 0.0f},
              {-0.432f, -0.125f},
              {-0.41f, -0.128f},
              {-0.3f, -0.086f},
              {-0.17f, -0.06f},
              {-0.12f, -0.052f},
              {-0.104f, -0.042f}},
             0.036f, 0.009f);
    // A sling slot through the butt, the thick rubber pad.
    b.SetColor(kDark);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.018f, -0.05f, -0.36f}, {0.002f, 0.012f, 0.04f}, 0.001f);
    b.SetColor(Color::Rgb(0x151515));
    Extruded(b, {{-0.43f, 0.001f}, {-0.452f, 0.002f}, {-0.456f, -0.134f}, {-0.434f, -0.135f}}, 0.04f, 0.006f);
}

void Barrel(ModelPart& weapon)
{
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kMatte);
    // The profile runs forward along the outside, turns in at the muzzle and goes back 0.02 at
    // radius 0.0095, which gives a real recess for the bore.
    Tube(b, {0, 0},
         {{0, 0.08f},
          {0.0135f, 0.08f},
          {0.0135f, 0.11f},
          {0.0118f, 0.115f},
          {0.0112f, kMuzzle - 0.006f},
          {0.0118f, kMuzzle - 0.004f},
          {0.0118f, kMuzzle},
          {0.0095f, kMuzzle},
          {0.0095f, kMuzzle - 0.02f},
          {0, kMuzzle - 0.02f}},
         16);
    // Bridges the gap between the barrel's underside at y -0.0135 and the tube's top at -0.0198.
    b.Box({0, -0.017f, 0.1f}, {0.02f, 0.026f, 0.02f}, 0.004f);
}

void MagazineTube(ModelPart& weapon)
{
    ModelPart& tube = weapon.Add("Tube");
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    b.SetColor(kMatte);
    Rod(b, {0, kTubeY}, 0.0112f, 0.08f, 0.41f, 14);
    b.SetColor(kBluedLight);
    // The cap starts at 0.408, inside the tube that ends at 0.41. The extension likewise starts at
    // 0.426, inside the cap's end at 0.428, so the plain tube stays complete without it.
    Tube(b, {0, kTubeY}, {{0, 0.408f}, {0.0126f, 0.408f}, {0.0126f, 0.424f}, {0.011f, 0.428f}, {0, 0.428f}},
         14);
    b.SetColor(kPolymer);
    b.Box({0, kTubeY - 0.0145f, 0.418f}, {0.004f, 0.006f, 0.012f}, 0.001f);

    // The extension screwed onto the tube's mouth, tied to the barrel by a clamp.
    ModelPart& ext = weapon.Add("ExMag");
    ext.creaseDegrees = 35;
    MeshBuilder& e = ext.shapes;
    e.SetColor(kMatte);
    Rod(e, {0, kTubeY}, 0.0115f, 0.426f, kMuzzle - 0.02f, 14);
    e.SetColor(kBluedLight);
    Tube(e, {0, kTubeY},
         {{0, kMuzzle - 0.022f},
          {0.0128f, kMuzzle - 0.022f},
          {0.0128f, kMuzzle - 0.008f},
          {0.011f, kMuzzle - 0.004f},
          {0, kMuzzle - 0.004f}},
         14);
    e.SetColor(kPolymer);
    e.Box({0, -0.016f, kMuzzle - 0.05f}, {0.03f, 0.05f, 0.014f}, 0.005f);
}

void Pump(ModelPart& weapon)
{
    ModelPart& pump = weapon.Add("Pump");
    pump.creaseDegrees = 30;
    MeshBuilder& b = pump.shapes;
    b.SetColor(kPolymer);
    Extruded(b,
             {{0.132f, -0.04f},
              {0.14f, -0.054f},
              {0.3f, -0.054f},
              {0.31f, -0.044f},
              {0.31f, -0.006f},
              {0.3f, 0.0f},
              {0.14f, 0.0f},
              {0.132f, -0.01f}},
             0.05f, 0.01f);
    // Raised ribs along both sides for the fingers and the thumb.
    b.SetColor(kDark);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            b.Box({side * 0.0245f, -0.038f + 0.012f * static_cast<float>(i), 0.222f}, {0.003f, 0.004f, 0.13f},
                  0.001f);
    b.SetColor(kBluedLight);
    // Action bars, part of the pump so that they travel with it. They run from z 0.085 to 0.135,
    // into the fore-end's back at 0.132.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0125f, kTubeY + 0.006f, 0.11f}, {0.003f, 0.006f, 0.05f}, 0.0005f);
}
} // namespace

void BuildM3(ModelPart& weapon)
{
    Receiver(weapon);
    Stock(weapon);
    Barrel(weapon);
    MagazineTube(weapon);
    Pump(weapon);
    AddShellCarrier(weapon.Add("ShellCarrier"), {-0.0205f, -0.008f, -0.02f}, 5);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
    // Just outside the port's plate, turned by the given angles so that cases need not leave
    // square to the gun.
    weapon.Add("CaseSpawnPoint", {0.02f, 0.006f, -0.004f}, {0, -20, 25});
}

void AddM3Hands(ModelPart& pivot)
{
    AddTubeGunHands(pivot, kHands);
}

std::vector<WeaponState> M3States(const ModelPart& pivot)
{
    // A pump gun's set of values: pumpStroke is given, while selfLoading and boltStroke are left
    // as TubeLoading has them. With a stroke of 0.08 the fore-end's back goes from z 0.132 to
    // 0.052, past the receiver's front at 0.082; being 0.05 wide against 0.036, it passes outside.
    TubeLoading g;
    g.pumpStroke = 0.08f;
    g.fireLength = 0.72f;
    g.kick = 0.05f;
    g.climb = 9;
    g.loadingPort = {0, kTubeY, 0.072f};
    g.ejectionPort = {0.011f, 0.004f, -0.035f};
    g.shellInHand = ShellInHand(kHands);
    g.fullReload = true;
    return TubeLoadedStates(pivot, g);
}

WeaponViewPose M3Pose()
{
    return SightPose({0.13f, -0.16f, 0.38f}, {0, -3, -2}, kSightLine, -0.06f);
}
