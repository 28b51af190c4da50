#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/LauncherKit.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;

// The light throw-away rocket tube: an olive outer tube with its pop-up sights, the rubber
// trigger boot on top and the arming handle, and the aluminium inner tube that telescopes out
// of its back. Each reload is a fresh tube: brought up closed, its end caps pulled off, drawn
// out to length, its sights popping up.
namespace
{
constexpr float kMuzzle = 0.4f;
constexpr float kOuterRadius = 0.034f;
constexpr float kInnerRadius = 0.031f;
// How far the inner tube slides into the outer one when closed.
constexpr float kTelescope = 0.3f;
constexpr float kSightLine = 0.062f;
constexpr float kFrontSight = 0.3f;
constexpr float kRearSight = -0.16f;
constexpr float kAway = 3;

// The right hand closes round the tube from below by the trigger, the left further forward.
const glm::vec3 kRightHand{0, 0, -0.07f};
const glm::vec3 kLeftHand{0, 0, 0.2f};

void OuterTube(ModelPart& weapon)
{
    ModelPart& tube = weapon.Add("OuterTube");
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    b.SetColor(LauncherKit::kOlive);
    const float r = kOuterRadius;
    AlongBore(b, {0, 0},
              {{kInnerRadius, -0.2f},
               {r, -0.2f},
               {r + 0.003f, -0.19f},
               {r + 0.003f, -0.17f},
               {r, -0.16f},
               {r, kMuzzle - 0.02f},
               {r + 0.003f, kMuzzle - 0.012f},
               {r + 0.003f, kMuzzle},
               {0.03f, kMuzzle},
               {0.03f, kMuzzle - 0.03f}},
              28);
    // The stencilled band of the round it holds: one yellow band for the plain warhead, two red
    // ones for the heavier charge of the explosive-damage upgrade.
    ModelPart& plainBand = tube.Add("PlainBand");
    plainBand.shapes.SetColor(LauncherKit::kYellow);
    AlongBore(plainBand.shapes, {0, 0}, {{r + 0.0005f, 0.2f}, {r + 0.0005f, 0.212f}}, 28);
    ModelPart& heavyBand = tube.Add("HeavyBand");
    heavyBand.shapes.SetColor(Color::Rgb(0xB8261C));
    for (float z : {0.19f, 0.214f})
        AlongBore(heavyBand.shapes, {0, 0}, {{r + 0.0005f, z}, {r + 0.0005f, z + 0.01f}}, 28);
    // The instruction label.
    b.SetColor(Color::Rgb(0xC9C3A8));
    b.PushTransform(MeshBuilder::Pose({-r, 0, 0.08f}, {0, 0, 0}));
    b.Box({0, 0, 0}, {0.002f, 0.03f, 0.1f}, 0.0005f);
    b.PopTransform();
    // The trigger boot on top behind the middle, and the arming handle beside it.
    b.SetColor(LauncherKit::kRubber);
    b.Box({0, r + 0.008f, -0.04f}, {0.018f, 0.016f, 0.07f}, 0.006f);
    b.SetColor(LauncherKit::kOliveDark);
    b.Box({0, r + 0.002f, -0.01f}, {0.026f, 0.006f, 0.13f}, 0.002f); // its mount
    b.Box({r + 0.004f, 0.012f, -0.1f}, {0.008f, 0.012f, 0.03f}, 0.002f);
    // The sling's ends.
    b.SetColor(LauncherKit::kOliveDark);
    for (float z : {-0.18f, kMuzzle - 0.04f})
        b.Box({0, -r - 0.002f, z}, {0.016f, 0.004f, 0.012f}, 0.001f);
}

void InnerTube(ModelPart& weapon)
{
    ModelPart& tube = weapon.Add("InnerTube");
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    b.SetColor(LauncherKit::kAluminium);
    const float r = kInnerRadius;
    AlongBore(b, {0, 0},
              {{r - 0.003f, -0.16f},
               {r - 0.003f, -0.56f},
               {r + 0.002f, -0.56f},
               {r + 0.002f, -0.54f},
               {r, -0.535f},
               {r, -0.16f}},
              28);
    b.SetColor(LauncherKit::kOliveDark);
    AlongBore(b, {0, 0}, {{r + 0.0015f, -0.3f}, {r + 0.0015f, -0.31f}}, 28);
    // The rear sight rides on the inner tube's front end, standing up through the slot.
    ModelPart& rear = tube.Add("RearSight", {0, r, kRearSight});
    MeshBuilder& s = rear.shapes;
    s.SetColor(LauncherKit::kRubber);
    s.Box({0, 0.006f, 0}, {0.016f, 0.012f, 0.012f}, 0.002f);
    // A plate up to the sight line, and the two ears of its notch above.
    const float line = kSightLine - r;
    Extruded(s, {{-0.003f, 0.01f}, {0.003f, 0.01f}, {0.002f, line}, {-0.002f, line}}, 0.014f, 0.0005f, 0);
    s.SetColor(LauncherKit::kSteelLight);
    for (float side : {-1.0f, 1.0f})
        s.Box({side * 0.0045f, line + 0.0035f, 0}, {0.004f, 0.007f, 0.004f}, 0.0004f);
}

void FrontSight(ModelPart& weapon)
{
    ModelPart& front = weapon.Add("FrontSight", {0, kOuterRadius, kFrontSight});
    MeshBuilder& b = front.shapes;
    b.SetColor(LauncherKit::kRubber);
    // The frame with its cross-hair post, hinged at its foot.
    const float top = kSightLine - kOuterRadius;
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.012f, top * 0.55f, 0}, {0.003f, top * 1.1f + 0.008f, 0.004f}, 0.0005f);
    b.Box({0, top * 1.1f + 0.004f, 0}, {0.027f, 0.003f, 0.004f}, 0.0005f);
    b.Box({0, 0.002f, 0}, {0.03f, 0.004f, 0.01f}, 0.001f);
    b.SetColor(LauncherKit::kSteelLight);
    b.Box({0, top * 0.5f, 0}, {0.0016f, top, 0.0016f}, 0.0003f); // the post, its tip on the line
}

/// The front cap of a fresh tube, in the left hand that pulls it off; it waits out of sight
/// until a reload brings the tube.
void Cap(ModelPart& left)
{
    ModelPart& cap = left.Add("FrontCap", {0, -kAway, kMuzzle});
    cap.shapes.SetColor(LauncherKit::kOliveDark);
    AlongBore(cap.shapes, {0, 0},
              {{kOuterRadius + 0.004f, -0.02f}, {kOuterRadius + 0.004f, 0.008f}, {0, 0.012f}}, 24);
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.55f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.03f, -0.035f}, {0.25f, -0.01f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.03f, 0.012f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.04f, -6}, {0.3f, -1.5f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.05f, 2}, {t, 0}});
    c.Move("RightArm", 'y', {{0, 0}, {0.01f, -0.004f}, {0.15f, 0}, {t, 0}});
    return c.Finish();
}

/// The spent tube is let down out of sight; a fresh one comes up closed, its caps are pulled
/// off, it is drawn out to length and its sights spring up.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.9f;
    const float swap = 0.55f;
    ClipMaker c("Reload", t, false, pivot);
    c.Move("", 'y', {{0, 0}, {swap, -0.4f}, {0.95f, -0.03f}, {2.3f, -0.03f}, {2.65f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {swap, -0.05f}, {0.95f, -0.06f}, {2.3f, -0.06f}, {2.65f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {swap, 0.02f}, {0.95f, 0.06f}, {2.3f, 0.06f}, {2.65f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {swap, 25}, {0.95f, 4}, {2.3f, 4}, {2.65f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {swap, -10}, {0.95f, -14}, {2.3f, -14}, {2.65f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {swap, 20}, {0.95f, 16}, {2.3f, 16}, {2.65f, 0}, {t, 0}});
    // Closed: the inner tube in, the sights down, the caps on, from the swap out of sight.
    c.Move("Weapon/InnerTube", 'z',
           {{0, 0},
            {swap - 0.002f, 0},
            {swap - 0.001f, 0},
            {swap, kTelescope},
            {1.55f, kTelescope},
            {1.9f, 0},
            {1.94f, 0.006f},
            {1.98f, 0},
            {t, 0}});
    c.Turn("Weapon/FrontSight", 'x',
           {{0, 0}, {swap - 0.001f, 0}, {swap, 90}, {1.96f, 90}, {2.04f, -8}, {2.1f, 0}, {t, 0}});
    c.Turn("Weapon/InnerTube/RearSight", 'x',
           {{0, 0}, {swap - 0.001f, 0}, {swap, -90}, {1.9f, -90}, {1.98f, 8}, {2.04f, 0}, {t, 0}});
    // The left hand reaches for the front cap, pulls it off and lets it fall. The cap rides in
    // the hand, so until it is gripped its own keys undo the hand's reach.
    c.Move("LeftArm", 'z',
           {{0, 0}, {0.95f, 0}, {1.15f, 0.2f}, {1.3f, 0.24f}, {1.5f, 0.18f}, {1.75f, 0}, {t, 0}});
    c.Move("LeftArm", 'y',
           {{0, 0}, {0.95f, 0}, {1.15f, 0.01f}, {1.3f, 0.02f}, {1.5f, -0.05f}, {1.75f, 0}, {t, 0}});
    c.Move("LeftArm/FrontCap", 'z',
           {{0, 0}, {0.95f, 0}, {1.15f, -0.2f}, {1.45f, -0.2f}, {1.451f, 0}, {t, 0}});
    c.Move("LeftArm/FrontCap", 'y',
           {{0, 0},
            {swap - 0.001f, 0},
            {swap, kAway},
            {0.95f, kAway},
            {1.15f, kAway - 0.01f},
            {1.3f, kAway - 0.01f},
            {1.45f, kAway - 0.3f},
            {1.451f, 0},
            {t, 0}});
    // The right hand draws the inner tube out by its back.
    c.Move("RightArm", 'z', {{0, 0}, {1.5f, 0}, {1.58f, -0.1f}, {1.88f, -0.35f}, {2.1f, 0}, {t, 0}});
    c.Move("RightArm", 'y', {{0, 0}, {1.5f, 0}, {1.58f, 0.005f}, {1.88f, 0.005f}, {2.1f, 0}, {t, 0}});
    c.Event(1.15f, "OnCapOpen");
    c.Event(1.92f, "OnBoltPulled");
    c.Event(2.05f, "OnMagIn");
    c.Event(2.68f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

void BuildM72(ModelPart& weapon)
{
    OuterTube(weapon);
    InnerTube(weapon);
    FrontSight(weapon);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
}

void AddM72Hands(ModelPart& pivot)
{
    // Both hands cup the tube from below, the right one's fingers reaching the trigger boot.
    GripHand grip;
    grip.frame = AxisFrame(kRightHand, {0, 0, 1}, {-1, 0, 0});
    grip.handleRadius = kOuterRadius;
    grip.wrap = 0.42f;
    grip.thumbWrap = 0.2f;
    ModelPart& right =
        AddArm(pivot, "RightArm", grip, {0.1f, -0.38f, -0.26f}, Material::Make("Glove", Color::White()));
    Cap(AddArm(pivot, "LeftArm", SupportHand(kLeftHand, kOuterRadius), {-0.2f, -0.3f, 0.1f}, right.material));
}

std::vector<WeaponState> M72States(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.7f, Fire(pivot), Reload(pivot), {-0.05f, -0.07f, -0.05f},
                                    {16, -30, 18});
}

WeaponViewPose M72Pose()
{
    return SightPose({0.13f, -0.115f, 0.3f}, {0, -2, -1}, kSightLine, -0.04f);
}
