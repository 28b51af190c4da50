/*
 * Models a submachine gun from tubes, boxes and extruded side outlines, places the hands on it and
 * describes how it fires and reloads. MP40Art bundles Build, Hands and States with an aiming pose
 * into one registry entry. They share constants: kWell places the magazine and goes to its
 * animation, while kSightY shapes the sights and sets the aim. States and the entry refer to parts
 * by the names given in Build, so renaming a part means changing those strings too. Coordinates
 * run x across, y up and z towards the muzzle, with the bore at x and y 0.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/PistolParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/SmgKit.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

#include "scenes/art/HandArt.h"

using namespace engine;
using namespace PistolKit;

namespace
{
// The receiver is a tube round the bore; the long magazine hangs straight down in front of the
// trigger guard, the stock folded under the frame.
constexpr float kTube = 0.0185f;
// The front post and the rear ears are computed to end at this height, and SightPose receives it
// as well, so sights and aim move together.
constexpr float kSightY = 0.034f;
// The clamp's 0.008 foot hangs from here down to 0.0175, which sinks it 0.001 into the top of the
// tube at 0.0185.
constexpr float kMountTop = 0.0255f;
constexpr float kDotHeight = 0.02f;
// The magazine's axis, top end first. Both ends sit at z 0.074, midway along the housing outline
// that runs from 0.05 to 0.098, so the axis is vertical.
const Grip kWell{{0, -0.02f, 0.074f}, {0, -0.118f, 0.074f}};
const Grip kGrip{{0, -0.04f, -0.055f}, {0, -0.135f, -0.066f}};

const Color kBakelite = Color::Rgb(0x3B2A21);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 30;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBlued);
    Tube(b, {0, 0},
         {{0, -0.165f},
          {kTube * 0.8f, -0.165f},
          {kTube, -0.158f},
          {kTube, 0.08f},
          {0.014f, 0.084f},
          {0.014f, 0.13f},
          {0, 0.13f}},
         16);
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.0085f, 0.13f, 0.318f, 12);
    Rod(b, {0, 0}, 0.0105f, 0.318f, 0.334f, 12); // the muzzle nut
    // Set 0.0002 ahead of the nut's end face at 0.334, because two surfaces in the same plane
    // would flicker.
    BoreMouth(b, {0, 0}, 0.0045f, 0.3342f);
    b.SetColor(kBlued);
    // The barrel rest under the muzzle, and the hooded front sight on top of it.
    b.Box({0, -0.018f, 0.27f}, {0.012f, 0.018f, 0.022f}, 0.002f);
    b.Box({0, 0.013f, 0.322f}, {0.012f, 0.01f, 0.016f}, 0.002f);
    Outline hood;
    hood.outer = Outline::RoundedRectangle({-0.009f, 0.014f}, {0.009f, kSightY + 0.007f}, 0.004f);
    hood.holes.push_back(
        {{-0.0065f, 0.016f}, {0.0065f, 0.016f}, {0.0065f, kSightY + 0.004f}, {-0.0065f, kSightY + 0.004f}});
    // The outline is extruded evenly about the origin, so moving it to z 0.322 with a depth of
    // 0.014 makes the hood span 0.315 to 0.329.
    b.PushTransform(MeshBuilder::Pose({0, 0, 0.322f}));
    b.Extrude(hood, 0.014f, 0.001f);
    b.PopTransform();
    b.SetColor(kBlack);
    // The post rises from the hood's inner floor at 0.016 to kSightY, which leaves a gap of 0.004
    // below the top of the opening.
    b.Box({0, (0.016f + kSightY) * 0.5f, 0.322f}, {0.0025f, kSightY - 0.016f, 0.003f}, 0);
    // The flip-up rear sight over the receiver.
    b.SetColor(kBlued);
    b.Box({0, kTube + 0.003f, -0.012f}, {0.016f, 0.006f, 0.026f}, 0.0015f);
    // Each ear is shortened by 0.004 and raised by 0.002, which trims only its foot: it runs from
    // 0.0225, inside the base, up to 0.034, exactly kSightY. The inner faces at x 0.002 leave a
    // notch 0.004 wide.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.005f, (kTube + kSightY) * 0.5f + 0.002f, -0.018f},
              {0.006f, kSightY - kTube - 0.004f, 0.004f}, 0.0005f);
    // The ejection port and the bolt handle's slot.
    b.SetColor(kHole);
    // Nothing is cut out of the tube. The port and the slot are dark boxes that stand slightly
    // proud of its surface, here to x 0.019 against a radius of 0.0185.
    b.Box({0.0175f, 0.004f, -0.012f}, {0.003f, 0.011f, 0.034f}, 0);
    b.Box({-0.0178f, 0.0f, -0.1f}, {0.003f, 0.005f, 0.1f}, 0);

    // The lower frame: the magazine housing, the trigger guard and the grip frame.
    b.SetColor(kSteel);
    // Points are z, then y. One silhouette forms the housing, guard and frame, and the inner
    // outline opens the trigger guard, leaving a strip 0.005 thick under it.
    Extruded(b,
             {{-0.14f, -0.012f},
              {0.1f, -0.012f},
              {0.1f, -0.03f},
              {0.098f, -0.032f},
              {0.098f, -0.115f},
              {0.094f, -0.12f},
              {0.054f, -0.12f},
              {0.05f, -0.115f},
              {0.05f, -0.07f},
              {0.03f, -0.073f},
              {-0.012f, -0.073f},
              {-0.022f, -0.062f},
              {-0.026f, -0.04f},
              {-0.09f, -0.036f},
              {-0.12f, -0.028f},
              {-0.14f, -0.022f}},
             0.024f, 0.0025f, 0,
             {{{0.044f, -0.04f},
               {0.044f, -0.066f},
               {0.03f, -0.068f},
               {-0.008f, -0.068f},
               {-0.016f, -0.06f},
               {-0.018f, -0.04f}}});
    b.SetColor(kBlued);
    // The frame is 0.024 wide, so its sides lie at x 0.012; the ribs reach 0.0128 and stand out by
    // 0.0008.
    for (int i = 0; i < 5; ++i) // the housing's ribs
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0122f, -0.05f - 0.014f * static_cast<float>(i), 0.074f},
                  {0.0012f, 0.004f, 0.044f}, 0);
    // The grip in dark bakelite.
    b.SetColor(kBakelite);
    Extruded(b,
             {{-0.08f, -0.036f},
              {-0.03f, -0.036f},
              {-0.034f, -0.07f},
              {-0.044f, -0.13f},
              {-0.046f, -0.14f},
              {-0.082f, -0.14f},
              {-0.086f, -0.13f},
              {-0.08f, -0.07f}},
             0.03f, 0.004f);
    // The stock folded under the frame.
    b.SetColor(kBlued);
    for (float side : {-1.0f, 1.0f})
    {
        // The rod's ends are measured in the moved frame: -0.1 and 0.08 become z -0.15 and 0.03 on
        // the gun.
        b.PushTransform(MeshBuilder::Pose({side * 0.016f, -0.045f, -0.05f}));
        Rod(b, {0, 0}, 0.004f, -0.1f, 0.08f, 8);
        b.PopTransform();
    }
    b.Box({0, -0.055f, 0.036f}, {0.04f, 0.05f, 0.006f}, 0.003f);

    // A part of its own, so that States can slide it. Its shapes are relative to a pivot on the
    // tube's left side, and the arm starts 0.001 inside the tube to hide the joint.
    ModelPart& handle = weapon.Add("BoltHandle", {-kTube, 0, -0.06f});
    handle.shapes.SetColor(kSteel);
    handle.shapes.Box({-0.006f, 0, 0}, {0.014f, 0.006f, 0.006f}, 0.0015f);
    // A cylinder stands along y, so a quarter turn about z lays the knob sideways.
    handle.shapes.PushTransform(MeshBuilder::Pose({-0.015f, 0, 0}, {0, 0, 90}));
    handle.shapes.Cylinder(0.0055f, 0.008f, 10);
    handle.shapes.PopTransform();

    ModelPart& mag = GripMagazine(weapon, "Magazine", kWell, {0.021f, 0.036f}, 0.13f, kBlued, kSteel);
    mag.shapes.SetColor(kSteel);
    for (float side : {-1.0f, 1.0f}) // the magazine's pressed ribs
        mag.shapes.Box({side * 0.0107f, -0.15f, 0}, {0.0008f, 0.14f, 0.006f}, 0);
    Trigger(weapon, {0, -0.04f, 0.012f}, 0.02f, kSteel);

    // The pivot is the muzzle nut's end face, so the profile starts at z 0 and its far end lies at
    // 0.534 on the gun.
    ModelPart& silencer = weapon.Add("Silencer", {0, 0, 0.334f});
    silencer.creaseDegrees = 40;
    silencer.shapes.SetColor(Color::Rgb(0x2A2C2F));
    Tube(silencer.shapes, {0, 0},
         {{0, 0}, {0.012f, 0}, {0.02f, 0.01f}, {0.02f, 0.19f}, {0.017f, 0.2f}, {0, 0.2f}}, 18);
    BoreMouth(silencer.shapes, {0, 0}, 0.005f, 0.2002f);

    // The red dot on a clamp over the receiver.
    ModelPart& sight = RedDot(weapon, "HologramSight", {0, kMountTop, -0.02f}, kDotHeight, 0.05f);
    sight.shapes.SetColor(kBlack);
    sight.shapes.Box({0, -0.004f, 0}, {0.026f, 0.008f, 0.07f}, 0.001f);
    for (float side : {-1.0f, 1.0f})
        sight.shapes.Box({side * 0.012f, -0.012f, 0}, {0.004f, 0.012f, 0.05f}, 0.001f);

    weapon.Add("Muzzle", {0, 0, 0.335f});
    weapon.Add("CaseSpawnPoint", {0.02f, 0.006f, -0.012f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.016f;
    h.indexY = -0.05f;
    // The support hand holds the magazine housing.
    h.support = AxisFrame({0, -0.088f, 0.074f}, {0, 1, 0}, {0, 0, 1});
    h.supportRadius = 0.022f;
    h.wrap = 0.42f;
    h.thumbWrap = 0.2f;
    h.leftElbow = {-0.24f, -0.32f, -0.1f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    m.slides = {"Weapon/BoltHandle"};
    m.magazines = {"Weapon/Magazine"};
    // This is the axis the magazine was built on, not the kGrip that the firing hand holds, since
    // the magazine sits ahead of the trigger.
    m.grip = kWell;
    m.travel = 0.095f;
    m.locked = 0.09f;
    m.fireLength = 0.1f;
    m.kick = 0.012f;
    m.climb = 2.5f;
    m.runPlace = {-0.06f, -0.03f, -0.02f};
    m.runTurn = {12, -38, 22};
    m.reloadLength = 2.1f;
    m.magDrop = 0.5f;
    m.pullToRelease = true;
    m.releaseReach = {-0.02f, 0.08f, -0.2f};
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry MP40Art()
{
    // The last pair of values describes aiming through the red dot: 0.0255 plus 0.02 puts that
    // line at 0.0455, above the iron sights' 0.034.
    WeaponArtEntry e = GunArtEntry(
        "MP40", Build, Hands, States,
        SightPose({0.12f, -0.14f, 0.42f}, {1, -8, -3}, kSightY, -0.03f, kMountTop + kDotHeight, -0.04f),
        1.0f);
    e.upgradeParts = {"Silencer", "HologramSight"};
    e.partNames = {{"Suppressor", "Silencer"}};
    e.sounds = OwnGunSounds("mp40", "bolt", true);
    return e;
}
