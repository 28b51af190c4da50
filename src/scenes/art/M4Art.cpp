/*
 * Builds a self-loading shotgun from named parts and supplies its hands, animation states and view
 * pose. The helpers each add their parts to the weapon, except MagazineTube, which fills a part
 * the caller has made and so serves for both tube lengths. Side outlines are (z, y) pairs with +Z
 * towards the muzzle and the bore on x = y = 0. The constants and the hand positions below tie the
 * model to the states and the pose, so a change of shape has to be carried through to them.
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

// A gas-operated combat shotgun: a black receiver under a full-length rail with ghost-ring
// sights, tan furniture, a telescoping stock on a buffer tube, and twin gas pistons at the
// front of a fixed fore-end. Shots cycle the bolt, whose handle sticks out on the right.
namespace
{
// Z of the barrel's front end; the front sight, the long tube and the Muzzle marker are set from
// it.
constexpr float kMuzzle = 0.5f;
constexpr float kTubeY = -0.031f;
// The rear ring, the front blade and M4Pose share this height, so the aimed view looks along the
// sights. It is 0.019 above the rail's top at 0.031.
constexpr float kSightLine = 0.05f;
const Color kTan = Color::Rgb(0x7E6B4C);
const Color kTanDark = Color::Rgb(0x5F5039);

// Read by both AddM4Hands and M4States. The grip points run down inside the pistol grip of
// Receiver, and foreEnd is close to the middle height of ForeEnd's block, -0.027 against -0.026;
// moving those outlines means moving these points.
const LongGunHands kHands = {
    .gripTop = {0, -0.046f, -0.066f},
    .gripBottom = {0, -0.124f, -0.096f},
    .gripRadius = 0.017f,
    .rightElbow = {0.12f, -0.33f, -0.33f},
    .foreEnd = {0, kTubeY + 0.004f, 0.2f},
    .foreEndRadius = 0.027f,
    .leftElbow = {-0.22f, -0.3f, -0.02f},
};

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kMatte);
    Extruded(b,
             {{-0.108f, -0.044f},
              {0.082f, -0.044f},
              {0.082f, 0.014f},
              {0.076f, 0.02f},
              {-0.1f, 0.02f},
              {-0.108f, 0.012f}},
             0.036f, 0.005f);
    b.SetColor(kDark);
    b.Box({0.0182f, 0.002f, 0.004f}, {0.0012f, 0.02f, 0.07f}, 0);
    b.Box({0, -0.0442f, 0.03f}, {0.026f, 0.0012f, 0.085f}, 0);
    // The rail over the whole receiver, its slots, and the ghost ring at its back.
    b.SetColor(kMatte);
    // The rail rests on the receiver's flat top: 0.0255 less half of 0.011 is exactly 0.02. Its
    // upper face at 0.031 is the height handed to GhostRing.
    b.Box({0, 0.0255f, -0.01f}, {0.021f, 0.011f, 0.19f}, 0.0015f);
    b.SetColor(kDark);
    // Thirteen dark bars from z -0.098 to 0.076 stand in for slots. They rise 0.0009 above the
    // rail and are 0.001 wider than it, so they show from above and from the sides.
    for (int i = 0; i < 13; ++i)
        b.Box({0, 0.0312f, -0.098f + 0.0145f * static_cast<float>(i)}, {0.022f, 0.0014f, 0.006f}, 0);
    // Drawn into the receiver itself, while the front blade belongs to the barrel, so hiding one
    // part takes away just one of the two sights.
    GhostRing(b, -0.085f, kSightLine, 0.031f);
    b.SetColor(kBluedLight);
    b.PushTransform(MeshBuilder::Pose({0, -0.05f, -0.044f}, {0, 0, 90}));
    b.Cylinder(0.003f, 0.03f, 8);
    b.PopTransform();
    // Trigger guard and pistol grip in the tan polymer.
    b.SetColor(kTan);
    Extruded(
        b, {{-0.06f, -0.043f}, {0.004f, -0.043f}, {0.002f, -0.056f}, {-0.014f, -0.078f}, {-0.062f, -0.078f}},
        0.014f, 0.002f, 0,
        {{{-0.052f, -0.047f}, {-0.004f, -0.047f}, {-0.018f, -0.071f}, {-0.052f, -0.071f}}});
    Extruded(b,
             {{-0.1f, -0.04f},
              {-0.058f, -0.042f},
              {-0.064f, -0.072f},
              {-0.072f, -0.1f},
              {-0.086f, -0.138f},
              {-0.118f, -0.138f},
              {-0.11f, -0.1f},
              {-0.104f, -0.066f}},
             0.03f, 0.007f);
    b.SetColor(kTanDark);
    // Thin panels centred 0.0152 from the middle; the grip is 0.015 to each side, so they stand
    // out by 0.0012.
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.072f, -0.06f}, {-0.094f, -0.06f}, {-0.106f, -0.12f}, {-0.088f, -0.124f}}, 0.002f, 0,
                 side * 0.0152f);

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.044f, -0.024f});
    trigger.shapes.SetColor(kBluedLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.001f);

    // The bolt in the port with its handle, thrown back by each shot.
    ModelPart& bolt = weapon.Add("Bolt", {0.0188f, 0.002f, 0.01f});
    bolt.creaseDegrees = 40;
    bolt.shapes.SetColor(Color::Rgb(0x7A8088));
    bolt.shapes.Box({0, 0, 0}, {0.0012f, 0.016f, 0.05f}, 0.0004f);
    bolt.shapes.SetColor(kBluedLight);
    bolt.shapes.PushTransform(MeshBuilder::Pose({0.009f, 0, 0.012f}, {0, 0, 90}));
    bolt.shapes.Lathe(
        {{0, -0.009f}, {0.004f, -0.009f}, {0.004f, 0.002f}, {0.0065f, 0.004f}, {0.0065f, 0.009f}, {0, 0.01f}},
        10);
    bolt.shapes.PopTransform();
}

void Stock(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 35;
    MeshBuilder& b = stock.shapes;
    // Buffer tube from the receiver's back, and the telescoping stock on it.
    b.SetColor(kMatte);
    // Starts inside the receiver, whose back is at z -0.108, and runs on into the stock. Between
    // there and the stock's front at -0.22 the tube is bare.
    Rod(b, {0, -0.008f}, 0.0155f, -0.36f, -0.1f, 14);
    b.SetColor(kTan);
    // Just wide and high enough to swallow the tube: at its front the block spans y -0.024 to
    // 0.008, the tube -0.0235 to 0.0075. A thicker tube would break through.
    Extruded(b,
             {{-0.22f, 0.008f},
              {-0.41f, 0.01f},
              {-0.418f, 0.004f},
              {-0.424f, -0.118f},
              {-0.4f, -0.12f},
              {-0.34f, -0.07f},
              {-0.27f, -0.03f},
              {-0.22f, -0.024f}},
             0.036f, 0.008f);
    // The cheek rest rising over the tube.
    Extruded(b, {{-0.26f, 0.009f}, {-0.39f, 0.012f}, {-0.4f, 0.016f}, {-0.27f, 0.015f}}, 0.03f, 0.005f);
    b.SetColor(kDark);
    Extruded(b, {{-0.418f, 0.006f}, {-0.438f, 0.006f}, {-0.442f, -0.12f}, {-0.422f, -0.122f}}, 0.04f, 0.006f);
    b.SetColor(kTanDark);
    b.Box({0, -0.028f, -0.3f}, {0.012f, 0.01f, 0.05f}, 0.002f); // the release lever
}

void Barrel(ModelPart& weapon)
{
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kMatte);
    Tube(b, {0, 0},
         {{0, 0.08f},
          {0.0135f, 0.08f},
          {0.0135f, 0.11f},
          {0.0118f, 0.115f},
          {0.0112f, kMuzzle - 0.006f},
          {0.012f, kMuzzle - 0.004f},
          {0.012f, kMuzzle},
          {0.0095f, kMuzzle},
          {0.0095f, kMuzzle - 0.02f},
          {0, kMuzzle - 0.02f}},
         16);
    FrontBlade(b, kMuzzle - 0.03f, kSightLine, 0.011f);
}

// Lengths are measured back from end, the z of the cap's front. With end 0.39 the tube runs from
// 0.08 to 0.374, the cap from 0.372 to 0.39, and the clamp is centred on 0.356. The 0.002 overlap
// hides the joint, and end has to stay well above 0.096 or no tube is left.
void MagazineTube(ModelPart& tube, float end)
{
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    b.SetColor(kMatte);
    Rod(b, {0, kTubeY}, 0.0112f, 0.08f, end - 0.016f, 14);
    b.SetColor(kBluedLight);
    Tube(b, {0, kTubeY},
         {{0, end - 0.018f}, {0.0128f, end - 0.018f}, {0.0128f, end - 0.004f}, {0.011f, end}, {0, end}}, 14);
    b.SetColor(kMatte);
    b.Box({0, -0.016f, end - 0.034f}, {0.03f, 0.05f, 0.014f}, 0.005f); // clamp to the barrel
}

void ForeEnd(ModelPart& weapon)
{
    // Named like a pump gun's sliding part, but M4States sets no pumpStroke for it.
    ModelPart& fore = weapon.Add("Pump");
    fore.creaseDegrees = 30;
    MeshBuilder& b = fore.shapes;
    b.SetColor(kTan);
    Extruded(b,
             {{0.09f, -0.044f},
              {0.1f, -0.056f},
              {0.27f, -0.056f},
              {0.285f, -0.046f},
              {0.285f, -0.004f},
              {0.275f, 0.004f},
              {0.1f, 0.004f},
              {0.09f, -0.004f}},
             0.052f, 0.011f);
    b.SetColor(kTanDark);
    // Seven ridges a side, z 0.13 to 0.25 in steps of 0.02, standing 0.0005 out of the fore-end.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 7; ++i)
            b.Box({side * 0.0255f, -0.026f, 0.13f + 0.02f * static_cast<float>(i)}, {0.002f, 0.03f, 0.007f},
                  0);
    // The two gas pistons, one each side of the barrel ahead of the fore-end.
    b.SetColor(kMatte);
    for (float side : {-1.0f, 1.0f})
    {
        Rod(b, {side * 0.0145f, -0.008f}, 0.0062f, 0.285f, 0.34f, 10);
        b.SetColor(kBluedLight);
        Rod(b, {side * 0.0145f, -0.008f}, 0.007f, 0.332f, 0.345f, 10);
        // Puts the colour back for the second side, whose rod would otherwise take on the collar's
        // lighter shade.
        b.SetColor(kMatte);
    }
}
} // namespace

void BuildM4(ModelPart& weapon)
{
    Receiver(weapon);
    Stock(weapon);
    Barrel(weapon);
    // Two complete tubes, both starting at z 0.08, so they overlap and one has to be hidden. The
    // long one ends at 0.494, just short of the muzzle at 0.5.
    MagazineTube(weapon.Add("OrigMag"), 0.39f);
    MagazineTube(weapon.Add("ExMag"), kMuzzle - 0.006f);
    ForeEnd(weapon);
    AddShellCarrier(weapon.Add("ShellCarrier"), {-0.0205f, -0.01f, -0.02f}, 6);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
    weapon.Add("CaseSpawnPoint", {0.02f, 0.004f, 0.0f}, {0, -20, 25});
}

void AddM4Hands(ModelPart& pivot)
{
    AddTubeGunHands(pivot, kHands);
}

std::vector<WeaponState> M4States(const ModelPart& pivot)
{
    TubeLoading g;
    // Marks the action as driven by the shot, so a boltStroke is given where a pump gun gives a
    // pumpStroke.
    g.selfLoading = true;
    g.boltStroke = 0.065f;
    g.fireLength = 0.26f;
    g.kick = 0.045f;
    g.climb = 8;
    // On the tube's axis, at the front end of the dark loading port drawn under the receiver, so a
    // shell placed there is in line with the tube.
    g.loadingPort = {0, kTubeY, 0.072f};
    // The height equals that of the port plate in Receiver; x 0.011 is inside the receiver's side
    // at 0.018.
    g.ejectionPort = {0.011f, 0.002f, -0.03f};
    g.shellInHand = ShellInHand(kHands);
    g.fullReload = true;
    return TubeLoadedStates(pivot, g);
}

WeaponViewPose M4Pose()
{
    return SightPose({0.13f, -0.165f, 0.38f}, {0, -3, -2}, kSightLine, -0.06f);
}
