#include "scenes/art/BreakOpen.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/LauncherKit.h"
#include "scenes/art/LauncherParts.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;

// The 40 mm grenade pistol: a stubby blued barrel hinged under a slab-sided frame with an
// exposed hammer and a raked rubber grip, held in both hands like a big revolver. The barrel
// tips down on its hinge when the top latch is pressed, the spent case is shaken out and a round
// pushed in, and a flick of the wrist snaps the barrel shut. The raised sight is a clamp-on rail
// with a ring and a tall front post, well above the fat barrel.
namespace
{
constexpr float kMuzzle = 0.21f;
constexpr float kBarrelRadius = 0.0245f;
// The frame's notch and the front blade, and the raised sight's ring and post, above the bore.
constexpr float kSightLine = 0.038f;
constexpr float kRaisedLine = 0.06f;
const glm::vec3 kHinge{0, -0.036f, 0.036f};
constexpr float kOpen = 42;
constexpr float kAway = 3;
const glm::vec3 kHammerPivot{0, 0.016f, -0.078f};
const engine::Color kOrange = engine::Color::Rgb(0xD8641E);

const PistolKit::Grip kGrip{{0, -0.042f, -0.064f}, {0, -0.13f, -0.084f}};
constexpr float kIndexY = -0.056f;

/// Where a round's base sits in the left hand (hidden there at rest), in the weapon's space.
glm::vec3 RoundInHand()
{
    return {-0.04f, -0.085f, -0.03f};
}

void Frame(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 30;
    MeshBuilder& b = frame.shapes;
    b.SetColor(LauncherKit::kSteel);
    // The slab that takes the breech, with the hinge lug running forward under the barrel.
    Extruded(b,
             {{-0.09f, 0.021f},
              {-0.082f, 0.028f},
              {0.0f, 0.028f},
              {0.0f, -0.027f},
              {0.052f, -0.029f},
              {0.059f, -0.037f},
              {0.051f, -0.047f},
              {-0.03f, -0.047f},
              {-0.062f, -0.04f},
              {-0.094f, -0.03f}},
             0.04f, 0.004f);
    // The hinge pin's heads, and the top latch's lever.
    b.SetColor(LauncherKit::kSteelLight);
    for (float side : {-1.0f, 1.0f})
    {
        b.PushTransform(MeshBuilder::Pose({side * 0.0225f, kHinge.y, kHinge.z}, {0, 0, 90}));
        b.Cylinder(0.0055f, 0.002f, 12);
        b.PopTransform();
    }
    // The frame's pins, and the side plate's screws.
    b.SetColor(LauncherKit::kSteelLight);
    for (float side : {-1.0f, 1.0f})
        for (glm::vec2 at :
             {glm::vec2(-0.024f, -0.036f), glm::vec2(-0.07f, 0.008f), glm::vec2(-0.04f, 0.012f)})
        {
            b.PushTransform(MeshBuilder::Pose({side * 0.0205f, at.y, at.x}, {0, 0, 90}));
            b.Cylinder(0.0028f, 0.0016f, 10);
            b.PopTransform();
        }
    b.SetColor(LauncherKit::kBore);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0203f, -0.004f, -0.045f}, {0.001f, 0.022f, 0.07f}, 0); // the side plate's seam
    // The rear notch: two jaws on the top strap, their gap's bottom on the sight line.
    b.SetColor(LauncherKit::kSteel);
    b.Box({0, (0.027f + kSightLine) * 0.5f, -0.066f}, {0.022f, kSightLine - 0.027f, 0.014f}, 0.001f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0065f, kSightLine + 0.003f, -0.066f}, {0.007f, 0.008f, 0.008f}, 0.0006f);
    // The trigger guard, squared off for a gloved finger.
    Extruded(b,
             {{-0.036f, -0.046f}, {0.024f, -0.046f}, {0.02f, -0.066f}, {0.004f, -0.077f}, {-0.034f, -0.078f}},
             0.012f, 0.0015f, 0,
             {{{-0.03f, -0.05f}, {0.018f, -0.05f}, {0.014f, -0.064f}, {0.001f, -0.072f}, {-0.03f, -0.073f}}});

    // The grip: a steel frame with thick rubber panels, raked like a revolver's.
    ModelPart& grip = weapon.Add("Grip");
    grip.creaseDegrees = 40;
    MeshBuilder& g = grip.shapes;
    g.SetColor(LauncherKit::kSteel);
    Extruded(g, {{-0.034f, -0.046f}, {-0.058f, -0.138f}, {-0.104f, -0.134f}, {-0.094f, -0.03f}}, 0.026f,
             0.003f);
    g.SetColor(LauncherKit::kRubber);
    Extruded(g,
             {{-0.038f, -0.05f},
              {-0.044f, -0.08f},
              {-0.05f, -0.088f},
              {-0.056f, -0.104f},
              {-0.061f, -0.13f},
              {-0.1f, -0.128f},
              {-0.092f, -0.036f}},
             0.036f, 0.006f);
    // The finger grooves and the grain of the rubber.
    g.SetColor(LauncherKit::kPolymer);
    for (int i = 0; i < 5; ++i)
    {
        const float t = static_cast<float>(i) / 4.0f;
        const float y = -0.06f - 0.06f * t;
        const float z = -0.07f - 0.018f * t;
        for (float side : {-1.0f, 1.0f})
            g.Box({side * 0.0182f, y, z}, {0.0012f, 0.004f, 0.024f}, 0);
    }
    g.Box({0, -0.136f, -0.081f}, {0.03f, 0.006f, 0.044f}, 0.002f); // the butt plate
    g.SetColor(LauncherKit::kSteelLight);
    Outline ring;
    ring.outer = Outline::Circle({0, 0}, 0.006f, 12);
    ring.holes.push_back(Outline::Circle({0, 0}, 0.0038f, 12));
    g.PushTransform(MeshBuilder::Pose({0, -0.144f, -0.094f}, {0, 90, 0}));
    g.Extrude(ring, 0.002f, 0.0004f); // the lanyard ring
    g.PopTransform();
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.047f, -0.012f});
    trigger.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.013f}, {-0.003f, -0.021f}, {-0.006f, -0.019f}}, 0.005f,
             0.0008f);

    // The hammer, its spur up and back, on its pin at the back of the frame.
    ModelPart& hammer = weapon.Add("Hammer", kHammerPivot);
    hammer.creaseDegrees = 30;
    hammer.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(hammer.shapes,
             {{-0.006f, -0.006f},
              {0.006f, -0.004f},
              {0.004f, 0.012f},
              {-0.006f, 0.024f},
              {-0.02f, 0.027f},
              {-0.022f, 0.02f},
              {-0.012f, 0.014f},
              {-0.008f, 0.002f}},
             0.008f, 0.001f);
    // The latch: a thumb lever on the top strap that frees the barrel.
    ModelPart& latch = weapon.Add("Latch", {0, 0.028f, -0.02f});
    latch.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(latch.shapes, {{-0.016f, 0}, {0.014f, 0}, {0.012f, 0.006f}, {-0.012f, 0.008f}}, 0.014f, 0.0015f);
}

void Barrel(ModelPart& hinged)
{
    ModelPart& barrel = hinged.Add("Tube", -kHinge);
    barrel.creaseDegrees = 35;
    MeshBuilder& b = barrel.shapes;
    const float r = kBarrelRadius;
    b.SetColor(LauncherKit::kSteel);
    // Open at both ends: the emptied chamber shows dark when the barrel drops.
    AlongBore(b, {0, 0},
              {{0.0205f, 0},
               {r + 0.002f, 0},
               {r + 0.002f, 0.034f},
               {r, 0.04f},
               {r, kMuzzle - 0.004f},
               {r - 0.002f, kMuzzle},
               {0.0205f, kMuzzle},
               {0.0205f, 0}},
              24);
    b.SetColor(LauncherKit::kBore);
    AlongBore(b, {0, 0}, {{0, 0.11f}, {0.0204f, 0.11f}, {0.0204f, 0.15f}, {0, 0.15f}}, 20);
    // The hinge lug under the breech end, and the flats of the extractor.
    b.SetColor(LauncherKit::kSteel);
    Extruded(b, {{0.028f, -0.02f}, {0.056f, -0.02f}, {0.052f, -0.036f}, {0.03f, -0.036f}}, 0.03f, 0.002f);
    b.SetColor(LauncherKit::kSteelLight);
    b.Box({0.019f, 0.0f, 0.004f}, {0.008f, 0.012f, 0.008f}, 0.001f);
    // The front blade with its bright insert, on a band near the muzzle.
    const float z = kMuzzle - 0.018f;
    b.SetColor(LauncherKit::kSteel);
    AlongBore(b, {0, 0}, {{r + 0.002f, z - 0.011f}, {r + 0.002f, z + 0.009f}}, 24);
    Extruded(b,
             {{z - 0.01f, r + 0.001f},
              {z + 0.008f, r + 0.001f},
              {z + 0.004f, kSightLine},
              {z - 0.002f, kSightLine},
              {z - 0.01f, r + 0.006f}},
             0.0032f, 0.0005f);
    b.SetColor(kOrange);
    b.Box({0, kSightLine - 0.002f, z + 0.0015f}, {0.0034f, 0.004f, 0.003f}, 0);

    // The clamp-on raised sight: a rail over the barrel on two clamps, with a ring at its back
    // and a tall post at its front.
    ModelPart& raised = hinged.Add("IronSight", -kHinge);
    raised.creaseDegrees = 30;
    MeshBuilder& s = raised.shapes;
    s.SetColor(ShotgunKit::kMatte);
    for (float cz : {0.05f, 0.15f})
        AlongBore(s, {0, 0}, {{r + 0.0025f, cz - 0.008f}, {r + 0.0025f, cz + 0.008f}}, 24);
    s.Box({0, r + 0.007f, 0.1f}, {0.012f, 0.009f, 0.15f}, 0.0015f);
    ShotgunKit::GhostRing(s, 0.035f, kRaisedLine, r + 0.01f);
    ShotgunKit::FrontBlade(s, 0.168f, kRaisedLine, r + 0.01f);

    // The round in the chamber: its case, which is all that shows when the barrel opens and
    // what is thrown out after the shot.
    ModelPart& chambered = hinged.Add("Chambered", -kHinge);
    LauncherKit::AddCase40(chambered.shapes, {0, 0, 0.0005f});
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.45f;
    ClipMaker c("Fire", t, false, pivot);
    // A big round from a short gun: the wrists fold up under the kick.
    c.Move("", 'z', {{0, 0}, {0.02f, -0.08f}, {0.18f, -0.02f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.025f, 0.035f}, {0.2f, 0.008f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.035f, -24}, {0.22f, -5}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.04f, 5}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 18}, {0.15f, 0}, {t, 0}});
    // The hammer falls, and the thumb rocks it back once the muzzle comes down.
    c.Turn("Weapon/Hammer", 'x', {{0, 0}, {0.012f, 40}, {0.3f, 40}, {t, 0}});
    return c.Finish();
}

/// The left hand presses the latch and the barrel tips down; a jerk of the wrist throws the
/// spent case out; a round from the belt is pushed in and a flick of the wrist snaps it shut.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.2f;
    ClipMaker c("Reload", t, false, pivot);
    // The gun brought in, muzzle down and canted, so the eye looks down into the opened breech;
    // the jerk up at 0.55 s throws the case out, the flick up at 1.5 s snaps the barrel shut.
    c.Move("", 'y', {{0, 0}, {0.25f, 0.015f}, {1.42f, 0.015f}, {1.5f, 0.035f}, {1.8f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.25f, -0.08f}, {1.42f, -0.08f}, {1.8f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.25f, 0.03f}, {1.42f, 0.03f}, {1.8f, 0}, {t, 0}});
    c.Turn("", 'x',
           {{0, 0},
            {0.25f, 16},
            {0.5f, 18},
            {0.56f, -8},
            {0.68f, 15},
            {1.4f, 17},
            {1.47f, -12},
            {1.56f, 4},
            {1.8f, 0},
            {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, -20}, {1.42f, -20}, {1.8f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.25f, 20}, {1.42f, 20}, {1.8f, 0}, {t, 0}});
    c.Turn("Weapon/Barrel", 'x',
           {{0, 0}, {0.3f, 0}, {0.42f, kOpen}, {0.46f, kOpen - 4}, {1.46f, kOpen}, {1.52f, 0}, {t, 0}});
    c.Move("Weapon/Latch", 'y', {{0, 0}, {0.26f, 0}, {0.3f, -0.003f}, {0.4f, -0.003f}, {0.46f, 0}, {t, 0}});
    // The spent case slides out of the opened chamber and falls away; the fresh round is there
    // from the moment it goes in.
    BreakOpen::Eject(c, "Weapon/Barrel/Chambered", {0.05f, 0.09f, -0.14f}, kAway,
                     {.start = 0.5f, .mid = 0.58f, .share = 0.4f, .out = 0.7f, .gone = 0.71f, .back = 1.16f},
                     t);
    c.Turn("Weapon/Barrel/Chambered", 'x',
           {{0, 0}, {0.5f, 0}, {0.7f, -40}, {0.708f, -40}, {0.709f, 0}, {t, 0}});
    // The left hand goes up to the latch, down to the belt for a round, pushes it home, and
    // comes back round the grip before the wrist snaps the barrel shut.
    const BreakOpen::Loading load = BreakOpen::LoadingPlaces(kHinge, kOpen, {0, 0, 0.0005f}, RoundInHand(),
                                                             0.1f, 0.015f, {-0.05f, -0.24f, -0.06f});
    const glm::vec3 latch = glm::vec3(0.0f, 0.085f, 0.035f);
    WeaponClipKit::Along(c, "LeftArm",
                         {{0, {0, 0, 0}},
                          {0.16f, latch + glm::vec3(-0.01f, 0.01f, 0)},
                          {0.28f, latch},
                          {0.36f, latch + glm::vec3(-0.02f, 0.01f, 0)},
                          {0.6f, load.below},
                          {0.82f, load.below},
                          {1.02f, load.ready},
                          {1.16f, load.home},
                          {1.22f, load.home},
                          {1.4f, {0, 0, 0}},
                          {t, {0, 0, 0}}});
    c.Move("LeftArm/Round", 'y', WeaponClipKit::Held(0.66f, 1.17f, t, kAway));
    c.Turn("LeftArm/Round", 'x', {{0, 0}, {0.86f, 0}, {1.02f, kOpen}, {1.17f, kOpen}, {1.18f, 0}, {t, 0}});
    c.Event(0.3f, "OnBarrelOpen");
    c.Event(0.56f, "OnMagOut");
    c.Event(1.16f, "OnMagIn");
    c.Event(1.51f, "OnBarrelClose");
    c.Event(1.9f, "OnReloadFinish");
    auto clip = c.Finish();
    LauncherKit::HideHoldingHand(*clip, {{0.66f, 1.17f}});
    return clip;
}
} // namespace

void BuildGrenadePistol(ModelPart& weapon)
{
    Frame(weapon);
    Barrel(weapon.Add("Barrel", kHinge));
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
}

void AddGrenadePistolHands(ModelPart& pivot)
{
    PistolKit::AddPistolHands(pivot, kGrip, 0.019f, kIndexY);
    // The gun is tipped muzzle down to load, so the forearm leaves the round along its nose to
    // stay below the view instead of coming at the eye.
    LauncherKit::AddRound40(
        LauncherKit::AddLoadingRound(pivot, RoundInHand(), kAway, 0.021f, {-0.15f, -0.1f, 0.22f}).shapes,
        {0, 0, 0});
}

std::vector<WeaponState> GrenadePistolStates(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.5f, Fire(pivot), Reload(pivot), {-0.04f, -0.07f, -0.05f},
                                    {32, -18, 24});
}

WeaponViewPose GrenadePistolPose()
{
    return HandgunPose({0.1f, -0.095f, 0.42f}, {1, -1.5f, 0}, kSightLine, kRaisedLine);
}
