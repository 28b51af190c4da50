#include "scenes/art/BreakOpen.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/LauncherKit.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;
using ShotgunKit::LongGunHands;

// The break-open 40 mm launcher: a fat blued tube hinged under a short receiver, a walnut
// fore-end and a straight walnut stock with a thick rubber pad, a folding leaf sight on the
// barrel. The barrel drops on its hinge to load: the spent case is flicked out and a fresh
// round pushed in by hand. Upgrades: a cut-down barrel and a pistol-grip stock.
namespace
{
constexpr float kLongMuzzle = 0.36f;
constexpr float kShortMuzzle = 0.22f;
constexpr float kBarrelRadius = 0.0245f;
// The leaf sight's notch and the front blade's tip, above the bore.
constexpr float kSightLine = 0.041f;
const glm::vec3 kHinge{0, -0.032f, 0.028f};
constexpr float kOpen = 38;
constexpr float kAway = 3;

const LongGunHands kHands = {
    .gripTop = {0, -0.022f, -0.125f},
    .gripBottom = {0, -0.07f, -0.152f},
    .gripRadius = 0.019f,
    .rightElbow = {0.13f, -0.33f, -0.37f},
    .foreEnd = {0, -0.036f, 0.17f},
    .foreEndRadius = 0.028f,
    .leftElbow = {-0.2f, -0.3f, 0.04f},
};

/// Where a round's base sits in the left hand, in the weapon's space at rest.
glm::vec3 RoundInHand()
{
    return kHands.foreEnd + glm::vec3(0.004f, -0.02f, -0.05f);
}

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 30;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(LauncherKit::kParkerized);
    // The frame: a short box behind the breech, its front carrying the hinge lug.
    Extruded(b,
             {{-0.095f, -0.034f},
              {0.0f, -0.034f},
              {0.038f, -0.044f},
              {0.046f, -0.036f},
              {0.03f, -0.02f},
              {0.0f, -0.02f},
              {0.0f, 0.02f},
              {-0.07f, 0.022f},
              {-0.095f, 0.012f}},
             0.046f, 0.004f);
    // The top latch lever and the safety slide on the tang.
    b.SetColor(LauncherKit::kSteel);
    Extruded(b, {{-0.06f, 0.021f}, {-0.012f, 0.021f}, {-0.02f, 0.03f}, {-0.058f, 0.029f}}, 0.016f, 0.002f);
    b.Box({0, 0.024f, -0.08f}, {0.009f, 0.006f, 0.014f}, 0.0015f);
    for (float side : {-1.0f, 1.0f})
    {
        b.PushTransform(MeshBuilder::Pose({side * 0.0235f, kHinge.y, kHinge.z}, {0, 0, 90}));
        b.Cylinder(0.006f, 0.002f, 12);
        b.PopTransform();
    }
    // The guard and the trigger behind it.
    Extruded(
        b, {{-0.085f, -0.033f}, {-0.01f, -0.033f}, {-0.018f, -0.052f}, {-0.036f, -0.068f}, {-0.08f, -0.064f}},
        0.012f, 0.0015f, 0,
        {{{-0.078f, -0.037f}, {-0.018f, -0.037f}, {-0.038f, -0.06f}, {-0.074f, -0.058f}}});
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.034f, -0.045f});
    trigger.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.012f}, {-0.002f, -0.02f}, {-0.005f, -0.018f}}, 0.005f,
             0.0008f);
}

void Stocks(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("OrigStock");
    stock.creaseDegrees = 40;
    MeshBuilder& b = stock.shapes;
    b.SetColor(LauncherKit::kWalnut);
    Extruded(b,
             {{-0.094f, 0.012f},
              {-0.16f, -0.006f},
              {-0.4f, -0.026f},
              {-0.404f, -0.15f},
              {-0.39f, -0.152f},
              {-0.2f, -0.088f},
              {-0.14f, -0.062f},
              {-0.094f, -0.034f}},
             0.042f, 0.012f);
    // The black rubber pad and its steel plate.
    b.SetColor(LauncherKit::kRubber);
    Extruded(b, {{-0.402f, -0.022f}, {-0.43f, -0.02f}, {-0.434f, -0.152f}, {-0.406f, -0.156f}}, 0.046f,
             0.008f);
    b.SetColor(LauncherKit::kSteel);
    b.Box({0, -0.076f, -0.36f}, {0.004f, 0.006f, 0.02f}, 0.001f); // the sling swivel

    // The cut-down stock: a pistol grip with a rounded heel.
    ModelPart& stub = weapon.Add("ShortStock");
    stub.creaseDegrees = 40;
    MeshBuilder& s = stub.shapes;
    s.SetColor(LauncherKit::kWalnut);
    Extruded(s,
             {{-0.094f, 0.012f},
              {-0.14f, -0.004f},
              {-0.178f, -0.03f},
              {-0.198f, -0.075f},
              {-0.206f, -0.128f},
              {-0.186f, -0.158f},
              {-0.156f, -0.155f},
              {-0.148f, -0.105f},
              {-0.112f, -0.055f},
              {-0.094f, -0.034f}},
             0.04f, 0.012f);
    s.SetColor(LauncherKit::kRubber);
    Extruded(s,
             {{-0.206f, -0.126f},
              {-0.19f, -0.161f},
              {-0.154f, -0.16f},
              {-0.156f, -0.152f},
              {-0.186f, -0.152f},
              {-0.199f, -0.126f}},
             0.034f, 0.002f);
}

/// The 40 mm barrel from the breech to `muzzle`, with its front blade and, on the long barrel,
/// the leaf sight; the flash leaves at "Muzzle".
void Barrel(ModelPart& part, float muzzle)
{
    part.creaseDegrees = 35;
    MeshBuilder& b = part.shapes;
    b.SetColor(LauncherKit::kParkerized);
    const float r = kBarrelRadius;
    AlongBore(b, {0, 0},
              {{0, 0},
               {r + 0.0015f, 0},
               {r + 0.0015f, 0.03f},
               {r, 0.04f},
               {r, muzzle - 0.004f},
               {r - 0.002f, muzzle},
               {0.0205f, muzzle},
               {0.0205f, muzzle - 0.03f},
               {0, muzzle - 0.03f}},
              24);
    // The bore is dark a hand's depth in.
    b.SetColor(LauncherKit::kBore);
    AlongBore(b, {0, 0}, {{0.0204f, muzzle - 0.0295f}, {0, muzzle - 0.0295f}}, 20);
    // The front blade on its band.
    b.SetColor(LauncherKit::kSteel);
    AlongBore(b, {0, 0}, {{r + 0.0025f, muzzle - 0.03f}, {r + 0.0025f, muzzle - 0.012f}}, 24);
    Extruded(b,
             {{muzzle - 0.028f, r + 0.001f},
              {muzzle - 0.014f, r + 0.001f},
              {muzzle - 0.016f, kSightLine},
              {muzzle - 0.022f, kSightLine},
              {muzzle - 0.028f, r + 0.008f}},
             0.0032f, 0.0005f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{muzzle - 0.03f, r},
                  {muzzle - 0.012f, r},
                  {muzzle - 0.014f, kSightLine - 0.002f},
                  {muzzle - 0.028f, kSightLine - 0.002f}},
                 0.0025f, 0.0005f, side * 0.009f); // the blade's guards
    part.Add("Muzzle", {0, 0, muzzle + 0.005f});
}

/// The leaf sight raised on its base on top of the barrel: a ladder frame with the notched
/// slider low on it, at battle range.
void LeafSight(ModelPart& part)
{
    MeshBuilder& b = part.shapes;
    const float r = kBarrelRadius;
    const float z = 0.075f;
    b.SetColor(LauncherKit::kSteel);
    b.Box({0, r + 0.002f, z}, {0.022f, 0.006f, 0.034f}, 0.0015f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0095f, r + 0.022f, z - 0.004f}, {0.003f, 0.04f, 0.004f}, 0.0006f);
    b.Box({0, r + 0.043f, z - 0.004f}, {0.022f, 0.004f, 0.004f}, 0.0006f);
    // The slider with its notch: two jaws whose gap's bottom is the sight line.
    b.SetColor(LauncherKit::kSteelLight);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0065f, kSightLine + 0.001f, z - 0.004f}, {0.007f, 0.008f, 0.006f}, 0.0006f);
    b.Box({0, kSightLine - 0.0035f, z - 0.004f}, {0.02f, 0.005f, 0.006f}, 0.0006f);
}

void Hinged(ModelPart& weapon)
{
    ModelPart& hinged = weapon.Add("Barrels", kHinge);
    ModelPart& barrel = hinged.Add("OrigBarrel", -kHinge);
    Barrel(barrel, kLongMuzzle);
    LeafSight(barrel);
    ModelPart& shortBarrel = hinged.Add("ShortBarrel", -kHinge);
    Barrel(shortBarrel, kShortMuzzle);
    LeafSight(shortBarrel);

    ModelPart& fore = hinged.Add("ForeEnd", -kHinge);
    fore.creaseDegrees = 40;
    MeshBuilder& f = fore.shapes;
    f.SetColor(LauncherKit::kWalnut);
    Extruded(f,
             {{0.03f, -0.02f},
              {0.2f, -0.02f},
              {0.212f, -0.03f},
              {0.206f, -0.052f},
              {0.08f, -0.058f},
              {0.036f, -0.05f}},
             0.044f, 0.011f);
    f.SetColor(LauncherKit::kSteel);
    f.Box({0, -0.056f, 0.16f}, {0.006f, 0.006f, 0.016f}, 0.001f); // the sling swivel

    // The round in the chamber; its rim shows at the breech when it opens.
    ModelPart& chambered = hinged.Add("Chambered", -kHinge);
    LauncherKit::AddRound40(chambered.shapes, {0, 0, 0.0005f});
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.4f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.02f, -0.07f}, {0.16f, -0.02f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.025f, 0.02f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.03f, -15}, {0.2f, -4}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.035f, 3}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 16}, {0.15f, 0}, {t, 0}});
    return c.Finish();
}

/// Latch over, the barrel drops, the spent case is flicked out, a fresh round goes in, the
/// barrel is swung shut.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.3f;
    ClipMaker c("Reload", t, false, pivot);
    // The stock let down and the muzzle to the left, so the eye looks over the receiver into
    // the opened breech.
    c.Move("", 'y', {{0, 0}, {0.25f, 0.05f}, {1.72f, 0.05f}, {2.05f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.25f, -0.1f}, {1.72f, -0.1f}, {2.05f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.25f, 0.12f}, {1.72f, 0.12f}, {2.05f, 0}, {t, 0}});
    c.Turn("", 'x',
           {{0, 0}, {0.25f, -14}, {0.5f, -17}, {0.58f, -12}, {1.72f, -14}, {1.8f, -18}, {2.05f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, -18}, {1.72f, -18}, {2.05f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.25f, 8}, {1.72f, 8}, {2.05f, 0}, {t, 0}});
    c.Turn("Weapon/Barrels", 'x',
           {{0, 0}, {0.28f, 0}, {0.42f, kOpen}, {0.46f, kOpen - 3}, {1.58f, kOpen}, {1.72f, 0}, {t, 0}});
    c.Move("Weapon/Barrels", 'y', {{0, 0}, {1.72f, 0}, {1.75f, 0.003f}, {1.8f, 0}, {t, 0}});
    // The spent case slides out of the opened chamber and falls away; the fresh round is there
    // from the moment it goes in.
    BreakOpen::Eject(
        c, "Weapon/Barrels/Chambered", {0.1f, 0.05f, -0.16f}, kAway,
        {.start = 0.46f, .mid = 0.56f, .share = 0.35f, .out = 0.7f, .gone = 0.71f, .back = 1.21f}, t);
    c.Turn("Weapon/Barrels/Chambered", 'y',
           {{0, 0}, {0.46f, 0}, {0.7f, 25}, {0.708f, 25}, {0.709f, 0}, {t, 0}});
    // The left hand lets go, fetches a round from the belt, pushes it into the chamber, and
    // lifts the barrel shut.
    const BreakOpen::Loading load = BreakOpen::LoadingPlaces(kHinge, kOpen, {0, 0, 0.0005f}, RoundInHand(),
                                                             0.11f, 0.02f, {-0.04f, -0.24f, -0.06f});
    const glm::vec3 onFore = BreakOpen::Opened(kHinge, kHands.foreEnd, kOpen) - kHands.foreEnd;
    WeaponClipKit::Along(c, "LeftArm",
                         {{0, {0, 0, 0}},
                          {0.32f, {0, 0, 0}},
                          {0.55f, load.below},
                          {0.86f, load.below},
                          {1.06f, load.ready},
                          {1.21f, load.home},
                          {1.27f, load.home},
                          {1.46f, onFore},
                          {1.56f, onFore},
                          {1.72f, {0, 0, 0}},
                          {t, {0, 0, 0}}});
    // The round turns with the hand to follow the opened chamber's slant.
    c.Move("LeftArm/Round", 'y', WeaponClipKit::Held(0.7f, 1.22f, t, kAway));
    c.Turn("LeftArm/Round", 'x', {{0, 0}, {0.9f, 0}, {1.06f, kOpen}, {1.22f, kOpen}, {1.23f, 0}, {t, 0}});
    c.Event(0.3f, "OnBarrelOpen");
    c.Event(0.5f, "OnMagOut");
    c.Event(1.21f, "OnMagIn");
    c.Event(1.72f, "OnBarrelClose");
    c.Event(2.08f, "OnReloadFinish");
    auto clip = c.Finish();
    LauncherKit::HideHoldingHand(*clip, {{0.7f, 1.22f}});
    return clip;
}
} // namespace

void BuildM79(ModelPart& weapon)
{
    Receiver(weapon);
    Stocks(weapon);
    Hinged(weapon);
    weapon.Add("Muzzle", {0, 0, kLongMuzzle + 0.005f});
}

void AddM79Hands(ModelPart& pivot)
{
    ShotgunKit::AddLongGunHands(pivot, kHands);
    LauncherKit::AddRound40(LauncherKit::AddLoadingRound(pivot, RoundInHand(), kAway).shapes, {0, 0, 0});
}

std::vector<WeaponState> M79States(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.6f, Fire(pivot), Reload(pivot), {-0.06f, -0.05f, -0.03f},
                                    {12, -38, 22});
}

WeaponViewPose M79Pose()
{
    return SightPose({0.13f, -0.15f, 0.36f}, {0, -3, -2}, kSightLine, -0.05f);
}
