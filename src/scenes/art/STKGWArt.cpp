#include "scenes/art/ClipMaker.h"
#include "scenes/art/LauncherKit.h"
#include "scenes/art/LauncherParts.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;
using ShotgunKit::LongGunHands;

// The self-loading 40 mm grenade rifle: a long olive receiver with a fixed skeleton stock, a
// pistol grip, a vented handguard round a long barrel and a rear aperture with a tall front
// post. It is fed from the top: the charging handle on the left is drawn back and locks, the
// loading cover flips up, the rounds are pressed down into the magazine one by one, the cover
// snaps shut and the bolt is let go. Two spare rounds ride in a carrier on the left of the
// magazine well; with the high-explosive load they are the olive rounds with red noses.
namespace
{
constexpr float kMuzzle = 0.5f;
constexpr float kBarrelRadius = 0.0245f;
constexpr float kGuardRadius = 0.037f;
constexpr float kSightLine = 0.078f;
constexpr float kRearSight = -0.15f;
constexpr float kFrontSight = 0.35f;
constexpr float kTop = 0.046f;
const glm::vec3 kCoverHinge{0, kTop, -0.008f};
constexpr float kCoverOpen = 75;
// The loading port in the top, where the rounds go down, and the bolt's travel.
const glm::vec3 kPort{0, kTop, -0.075f};
constexpr float kBoltStroke = 0.1f;
constexpr float kAway = 3;

const LongGunHands kHands = {
    .gripTop = {0, -0.036f, -0.12f},
    .gripBottom = {0, -0.11f, -0.145f},
    .gripRadius = 0.018f,
    .rightElbow = {0.13f, -0.33f, -0.42f},
    .foreEnd = {0, -0.004f, 0.22f},
    .foreEndRadius = kGuardRadius,
    .leftElbow = {-0.2f, -0.32f, 0.06f},
};

glm::vec3 RoundInHand()
{
    return kHands.foreEnd + glm::vec3(0.003f, -0.05f, -0.06f);
}

void Receiver(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 30;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(LauncherKit::kOliveDark);
    Extruded(b,
             {{-0.21f, -0.035f},
              {0.065f, -0.035f},
              {0.075f, -0.02f},
              {0.075f, 0.03f},
              {0.06f, kTop},
              {-0.2f, kTop},
              {-0.21f, 0.035f}},
             0.056f, 0.004f);
    // The magazine well under it, squared, in front of the guard.
    Extruded(b, {{-0.05f, -0.034f}, {0.06f, -0.034f}, {0.056f, -0.118f}, {-0.046f, -0.118f}}, 0.05f, 0.004f);
    b.SetColor(LauncherKit::kBore);
    // The dark loading port under its cover, and the charging slot along the left.
    b.Box({0, kTop + 0.0005f, kPort.z}, {0.03f, 0.002f, 0.12f}, 0);
    b.Box({-0.0285f, 0.018f, -0.1f}, {0.002f, 0.008f, 0.15f}, 0);
    // The ejection port on the right.
    b.Box({0.0285f, 0.012f, -0.06f}, {0.002f, 0.028f, 0.07f}, 0);
    // The receiver's pins, the selector over the grip and the bolt catch, on both flanks.
    b.SetColor(LauncherKit::kSteelLight);
    for (float side : {-1.0f, 1.0f})
    {
        for (glm::vec2 at : {glm::vec2(-0.18f, -0.02f), glm::vec2(0.04f, -0.02f), glm::vec2(-0.02f, -0.1f)})
        {
            b.PushTransform(MeshBuilder::Pose({side * 0.0285f, at.y, at.x}, {0, 0, 90}));
            b.Cylinder(0.003f, 0.0016f, 10);
            b.PopTransform();
        }
        b.Box({side * 0.03f, -0.014f, -0.125f}, {0.003f, 0.006f, 0.018f}, 0.001f);
        b.Box({side * 0.0295f, -0.005f, 0.0f}, {0.002f, 0.012f, 0.008f}, 0.001f);
    }
    b.SetColor(LauncherKit::kOlive);
    b.Box({-0.0285f, 0.004f, -0.1f}, {0.002f, 0.016f, 0.12f}, 0.0008f); // the left wall's stiffener
    // The rail on the cover's back and the rear aperture on it.
    b.SetColor(LauncherKit::kPolymer);
    b.Box({0, kTop + 0.005f, -0.17f}, {0.024f, 0.01f, 0.07f}, 0.001f);
    ShotgunKit::GhostRing(b, kRearSight, kSightLine, kTop + 0.01f);
    // The trigger guard and the grip.
    b.SetColor(LauncherKit::kPolymer);
    Extruded(b,
             {{-0.15f, -0.034f}, {-0.05f, -0.034f}, {-0.055f, -0.07f}, {-0.08f, -0.078f}, {-0.14f, -0.072f}},
             0.012f, 0.0015f, 0,
             {{{-0.142f, -0.038f},
               {-0.058f, -0.038f},
               {-0.062f, -0.066f},
               {-0.082f, -0.072f},
               {-0.136f, -0.067f}}});
    Extruded(b,
             {{-0.1f, -0.034f},
              {-0.108f, -0.06f},
              {-0.114f, -0.068f},
              {-0.118f, -0.092f},
              {-0.122f, -0.118f},
              {-0.162f, -0.12f},
              {-0.155f, -0.065f},
              {-0.142f, -0.034f}},
             0.032f, 0.006f);
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.035f, -0.105f});
    trigger.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.003f, -0.014f}, {-0.002f, -0.022f}, {-0.005f, -0.02f}}, 0.006f,
             0.0008f);

    // The skeleton stock with its cheek rest and thick pad.
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 35;
    MeshBuilder& s = stock.shapes;
    s.SetColor(LauncherKit::kPolymer);
    Extruded(s,
             {{-0.205f, 0.036f},
              {-0.33f, 0.04f},
              {-0.49f, 0.042f},
              {-0.495f, -0.11f},
              {-0.47f, -0.112f},
              {-0.3f, -0.05f},
              {-0.205f, -0.03f}},
             0.042f, 0.007f, 0, {{{-0.3f, 0.018f}, {-0.45f, 0.022f}, {-0.455f, -0.075f}, {-0.31f, -0.028f}}});
    s.SetColor(LauncherKit::kRubber);
    s.Box({0, -0.034f, -0.505f}, {0.046f, 0.16f, 0.022f}, 0.006f);
    s.SetColor(LauncherKit::kSteel);
    s.Box({0, -0.09f, -0.4f}, {0.006f, 0.01f, 0.02f}, 0.001f); // the sling swivel
}

void Barrel(ModelPart& weapon)
{
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    const float r = kBarrelRadius;
    b.SetColor(LauncherKit::kParkerized);
    AlongBore(b, {0, 0},
              {{0.0205f, 0.07f},
               {r, 0.07f},
               {r, kMuzzle - 0.05f},
               {r + 0.004f, kMuzzle - 0.045f},
               {r + 0.004f, kMuzzle - 0.004f},
               {r + 0.002f, kMuzzle},
               {0.0205f, kMuzzle},
               {0.0205f, kMuzzle - 0.03f},
               {0, kMuzzle - 0.03f}},
              24);
    b.SetColor(LauncherKit::kBore);
    AlongBore(b, {0, 0}, {{0.0204f, kMuzzle - 0.0295f}, {0, kMuzzle - 0.0295f}}, 20);
    // The muzzle ring's gas ports.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * (r + 0.004f), 0, kMuzzle - 0.025f}, {0.002f, 0.008f, 0.022f}, 0);

    // The octagonal handguard with its cooling slots.
    ModelPart& guard = weapon.Add("Handguard");
    guard.creaseDegrees = 50;
    MeshBuilder& g = guard.shapes;
    g.SetColor(LauncherKit::kOlive);
    AlongBore(g, {0, 0},
              {{r + 0.002f, 0.07f},
               {kGuardRadius - 0.006f, 0.07f},
               {kGuardRadius, 0.08f},
               {kGuardRadius, 0.35f},
               {kGuardRadius - 0.006f, 0.36f},
               {r + 0.002f, 0.36f}},
              8);
    g.SetColor(LauncherKit::kBore);
    for (int i = 0; i < 5; ++i)
    {
        const float z = 0.13f + 0.045f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f})
            g.Box({side * (kGuardRadius - 0.001f), 0.004f, z}, {0.002f, 0.012f, 0.028f}, 0);
        g.Box({0, kGuardRadius - 0.001f, z}, {0.012f, 0.002f, 0.028f}, 0);
    }
    // The front post on its tower, clamped on the handguard's nose.
    g.SetColor(LauncherKit::kPolymer);
    AlongBore(g, {0, 0},
              {{kGuardRadius + 0.002f, kFrontSight - 0.012f}, {kGuardRadius + 0.002f, kFrontSight + 0.01f}},
              8);
    ShotgunKit::FrontBlade(g, kFrontSight, kSightLine, kGuardRadius);
}

/// The spare rounds in their carrier on the left of the magazine well: the standard load, and
/// the high-explosive one that its upgrade shows instead.
void Carrier(ModelPart& weapon)
{
    ModelPart& carrier = weapon.Add("Carrier");
    carrier.creaseDegrees = 35;
    MeshBuilder& b = carrier.shapes;
    b.SetColor(LauncherKit::kPolymer);
    b.Box({-0.028f, -0.076f, 0.005f}, {0.005f, 0.08f, 0.1f}, 0.0015f);
    for (float z : {-0.03f, 0.04f}) // the straps over the rounds
        b.Box({-0.049f, -0.076f, z}, {0.044f, 0.086f, 0.012f}, 0.003f);
    for (bool he : {false, true})
    {
        ModelPart& rounds = weapon.Add(he ? "HERounds" : "Rounds");
        rounds.creaseDegrees = 35;
        for (float y : {-0.056f, -0.097f})
            LauncherKit::AddRoundRifle(rounds.shapes, {-0.052f, y, -0.05f}, he);
    }
}

void Action(ModelPart& weapon)
{
    // The loading cover, hinged at its front; opened, its back stands up.
    ModelPart& cover = weapon.Add("Cover", kCoverHinge);
    cover.creaseDegrees = 30;
    cover.shapes.SetColor(LauncherKit::kOliveDark);
    cover.shapes.Box(glm::vec3(0, 0.0035f, -0.066f), {0.04f, 0.007f, 0.128f}, 0.0015f);
    cover.shapes.SetColor(LauncherKit::kSteelLight);
    cover.shapes.Box(glm::vec3(0, 0.0075f, -0.125f), {0.014f, 0.004f, 0.01f}, 0.001f); // its catch
    // The bolt's charging handle, in its slot on the left.
    ModelPart& bolt = weapon.Add("Bolt");
    bolt.creaseDegrees = 30;
    MeshBuilder& h = bolt.shapes;
    h.SetColor(LauncherKit::kSteel);
    h.Box({-0.034f, 0.018f, -0.05f}, {0.012f, 0.006f, 0.01f}, 0.001f);
    h.SetColor(LauncherKit::kPolymer);
    h.PushTransform(MeshBuilder::Pose({-0.046f, 0.018f, -0.05f}, {0, 0, 90}));
    h.Cylinder(0.0075f, 0.014f, 12);
    h.PopTransform();
    weapon.Add("CaseSpawnPoint", {0.032f, 0.014f, -0.06f}, {0, -15, 20});
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.4f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.02f, -0.06f}, {0.16f, -0.012f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.02f, 0.014f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.03f, -10}, {0.18f, -2}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.03f, 2}, {t, 0}});
    // The bolt runs back, throws the case out and runs home with the next round.
    c.Move("Weapon/Bolt", 'z', {{0, 0}, {0.03f, -kBoltStroke}, {0.06f, -kBoltStroke}, {0.1f, 0}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 16}, {0.15f, 0}, {t, 0}});
    c.Event(0.03f, "OnCaseOut");
    return c.Finish();
}

/// The charging handle back, the cover up, three rounds pressed down through the top, the cover
/// shut, the bolt let go.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 3.3f;
    ClipMaker c("Reload", t, false, pivot);
    // Pushed forward and canted hard left, so the eye looks down into the port and the stock
    // stays low on the shoulder.
    c.Move("", 'y', {{0, 0}, {0.3f, 0.025f}, {2.75f, 0.025f}, {3.05f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.05f}, {2.75f, -0.05f}, {3.05f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.09f}, {2.75f, 0.09f}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, 2}, {2.6f, 2}, {2.68f, -2}, {2.75f, 2}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -6}, {2.75f, -6}, {3.05f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, 38}, {2.75f, 38}, {3.05f, 0}, {t, 0}});
    // The bolt drawn back and held; let go at the end, it slams home.
    c.Move("Weapon/Bolt", 'z',
           {{0, 0}, {0.38f, 0}, {0.48f, -kBoltStroke}, {2.56f, -kBoltStroke}, {2.6f, 0}, {t, 0}});
    c.Turn("Weapon/Cover", 'x',
           {{0, 0},
            {0.62f, 0},
            {0.74f, kCoverOpen},
            {0.78f, kCoverOpen - 5},
            {2.26f, kCoverOpen},
            {2.36f, 0},
            {t, 0}});
    const glm::vec3 handle = glm::vec3(-0.06f, 0.03f, -0.05f) - kHands.foreEnd;
    const glm::vec3 cover = glm::vec3(-0.01f, 0.085f, -0.135f) - kHands.foreEnd;
    const glm::vec3 rest = RoundInHand();
    // Over the port, the round's middle above it; pressed in, its top level with the port.
    const glm::vec3 over = glm::vec3(0, kTop + 0.04f, kPort.z - LauncherKit::kRoundRifleLength * 0.5f) - rest;
    const glm::vec3 in = over - glm::vec3(0, 0.045f, 0);
    const glm::vec3 belt = over + glm::vec3(-0.05f, -0.26f, -0.04f);
    WeaponClipKit::Path path = {{0, {0, 0, 0}},  {0.26f, handle + glm::vec3(0, 0, 0.02f)},
                                {0.36f, handle}, {0.48f, handle - glm::vec3(0, 0, kBoltStroke)},
                                {0.6f, cover},   {0.76f, cover + glm::vec3(0, 0.02f, 0.06f)}};
    // Three rounds, each from the belt to over the port and down, in at its event.
    const float rounds[] = {1.2f, 1.65f, 2.1f};
    for (float at : rounds)
        path.insert(path.end(), {{at - 0.36f, belt}, {at - 0.12f, over}, {at, in}, {at + 0.04f, in}});
    path.insert(path.end(), {{2.26f, cover + glm::vec3(0, 0.03f, 0.06f)},
                             {2.36f, cover - glm::vec3(0, 0.012f, 0)},
                             {2.46f, handle - glm::vec3(0, 0, kBoltStroke)},
                             {2.56f, handle - glm::vec3(0.01f, 0, kBoltStroke)},
                             {2.64f, handle - glm::vec3(0.03f, 0, kBoltStroke)},
                             {2.95f, {0, 0, 0}},
                             {t, {0, 0, 0}}});
    WeaponClipKit::Along(c, "LeftArm", path);
    // The round is in the fingers from the belt until it is pressed in; between rounds the hand
    // is empty.
    ClipMaker::Keys shown = {{0, 0}};
    for (float at : rounds)
    {
        const float from = at - 0.34f;
        const float to = at + 0.01f;
        shown.insert(shown.end(), {{from - 0.002f, 0},
                                   {from - 0.001f, 0},
                                   {from, kAway},
                                   {from + 0.001f, kAway},
                                   {to - 0.001f, kAway},
                                   {to, kAway},
                                   {to + 0.001f, 0},
                                   {to + 0.002f, 0}});
    }
    shown.push_back({t, 0});
    c.Move("LeftArm/Round", 'y', shown);
    c.Event(0.46f, "OnBoltPulled");
    c.Event(0.72f, "OnMagOut");
    for (float at : rounds)
        c.Event(at, "OnBulletInserted");
    c.Event(2.36f, "OnMagIn");
    c.Event(2.6f, "OnBoltForwarded");
    c.Event(3.05f, "OnReloadFinish");
    auto clip = c.Finish();
    // From the first round to the last the open hand stays away: between rounds the hand that
    // carries them is gone down to the belt for the next.
    LauncherKit::HideHoldingHand(*clip, {{rounds[0] - 0.34f, rounds[2] + 0.01f}});
    return clip;
}
} // namespace

void BuildSTKGW(ModelPart& weapon)
{
    Receiver(weapon);
    Barrel(weapon);
    Carrier(weapon);
    Action(weapon);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
}

void AddSTKGWHands(ModelPart& pivot)
{
    ShotgunKit::AddLongGunHands(pivot, kHands);
    LauncherKit::AddRoundRifle(LauncherKit::AddLoadingRound(pivot, RoundInHand(), kAway).shapes, {0, 0, 0},
                               false);
}

std::vector<WeaponState> STKGWStates(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.65f, Fire(pivot), Reload(pivot), {-0.06f, -0.05f, -0.03f},
                                    {12, -38, 22});
}

WeaponViewPose STKGWPose()
{
    return SightPose({0.13f, -0.15f, 0.33f}, {0, -3, -2}, kSightLine, -0.05f);
}
