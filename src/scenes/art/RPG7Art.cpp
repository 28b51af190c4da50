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

// The shoulder-fired rocket launcher: a long steel tube with a wooden heat shield round its
// middle, a flared blast cone at the back, a trigger group with its pistol grip under the
// tube, and tall folding iron sights. Its warhead sits in the muzzle: the PG-7 or, with the
// explosive-damage upgrade, the longer PG-7VR tandem. After a shot the left hand fetches a new
// round, pushes its motor down the tube and turns it until it seats.
namespace
{
constexpr float kMuzzle = 0.34f;
constexpr float kTubeRadius = 0.026f;
constexpr float kShieldRadius = 0.037f;
// The rear leaf's notch and the front post's tip, above the bore.
constexpr float kSightLine = 0.072f;
constexpr float kFrontSight = 0.25f;
constexpr float kRearSight = -0.035f;

const LongGunHands kHands = {
    .gripTop = {0, -0.058f, 0.002f},
    .gripBottom = {0, -0.142f, -0.03f},
    .gripRadius = 0.018f,
    .rightElbow = {0.14f, -0.36f, -0.3f},
    .foreEnd = {0, 0, 0.1f},
    .foreEndRadius = kShieldRadius,
    .leftElbow = {-0.2f, -0.32f, 0.08f},
};

void TubeAndShield(ModelPart& weapon)
{
    ModelPart& tube = weapon.Add("Tube");
    tube.creaseDegrees = 35;
    MeshBuilder& b = tube.shapes;
    b.SetColor(LauncherKit::kSteel);
    const float r = kTubeRadius;
    // From the blast cone's mouth forward to the muzzle's lip, and back inside along the bore.
    AlongBore(b, {0, 0},
              {{0.046f, -0.66f},
               {0.05f, -0.655f},
               {0.044f, -0.6f},
               {0.032f, -0.55f},
               {r + 0.002f, -0.5f},
               {r + 0.002f, -0.48f},
               {r, -0.47f},
               {r, kMuzzle - 0.03f},
               {r + 0.003f, kMuzzle - 0.025f},
               {r + 0.003f, kMuzzle},
               {0.0205f, kMuzzle},
               {0.0205f, -0.5f},
               {0.04f, -0.62f},
               {0.042f, -0.66f}},
              28);
    // The cone's throat is dark.
    b.SetColor(LauncherKit::kBore);
    AlongBore(b, {0, 0}, {{0.0203f, -0.45f}, {0, -0.45f}}, 20);

    // The heat shield: two wooden halves with their clamping bands.
    ModelPart& shield = weapon.Add("HeatShield");
    shield.creaseDegrees = 40;
    MeshBuilder& s = shield.shapes;
    s.SetColor(LauncherKit::kWalnut);
    AlongBore(s, {0, 0},
              {{r, -0.24f},
               {kShieldRadius - 0.004f, -0.238f},
               {kShieldRadius, -0.228f},
               {kShieldRadius, 0.148f},
               {kShieldRadius - 0.004f, 0.158f},
               {r, 0.16f}},
              24);
    s.SetColor(LauncherKit::kSteel);
    for (float z : {-0.2f, 0.118f})
        AlongBore(s, {0, 0}, {{kShieldRadius + 0.002f, z}, {kShieldRadius + 0.002f, z + 0.014f}}, 24);
    for (float side : {-1.0f, 1.0f})
        s.Box({side * kShieldRadius, 0, -0.04f}, {0.003f, 0.004f, 0.33f}, 0.001f); // the seams
}

void TriggerGroup(ModelPart& weapon)
{
    ModelPart& group = weapon.Add("TriggerGroup");
    group.creaseDegrees = 30;
    MeshBuilder& b = group.shapes;
    b.SetColor(LauncherKit::kSteel);
    // The housing under the tube, hammer box at its back.
    Extruded(b,
             {{-0.07f, -0.024f},
              {0.07f, -0.024f},
              {0.07f, -0.05f},
              {0.03f, -0.062f},
              {-0.045f, -0.062f},
              {-0.07f, -0.048f}},
             0.026f, 0.003f);
    // The guard.
    Extruded(b, {{0.05f, -0.058f}, {0.056f, -0.1f}, {0.02f, -0.106f}, {0.008f, -0.09f}, {0.014f, -0.058f}},
             0.01f, 0.0015f, 0, {{{0.046f, -0.062f}, {0.05f, -0.096f}, {0.024f, -0.1f}, {0.018f, -0.062f}}});
    // The pistol grip, in dark wood.
    b.SetColor(LauncherKit::kWalnutDark);
    Extruded(b,
             {{0.018f, -0.06f},
              {-0.012f, -0.06f},
              {-0.036f, -0.15f},
              {-0.028f, -0.16f},
              {-0.004f, -0.158f},
              {0.014f, -0.09f}},
             0.03f, 0.007f);
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.062f, 0.036f});
    trigger.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.002f, -0.014f}, {-0.003f, -0.022f}, {-0.006f, -0.02f}}, 0.005f,
             0.0008f);
    // The hammer behind the housing, cocked.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.036f, -0.07f});
    hammer.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(hammer.shapes,
             {{0, -0.008f}, {0, 0.008f}, {-0.02f, 0.016f}, {-0.026f, 0.01f}, {-0.012f, -0.006f}}, 0.008f,
             0.001f);
}

/// The folding post in front and the leaf over the grip, raised, each on its clamp.
void Sights(ModelPart& weapon)
{
    ModelPart& sights = weapon.Add("Sights");
    MeshBuilder& b = sights.shapes;
    b.SetColor(LauncherKit::kSteel);
    const float r = kTubeRadius;
    for (float z : {kFrontSight, kRearSight + 0.005f})
    {
        AlongBore(b, {0, 0}, {{r + 0.002f, z - 0.012f}, {r + 0.002f, z + 0.012f}}, 24);
        b.Box({0, r + 0.006f, z}, {0.014f, 0.008f, 0.022f}, 0.0015f);
    }
    // The front post on its folding arm, the tip at the sight line.
    Extruded(b,
             {{kFrontSight - 0.008f, r + 0.008f},
              {kFrontSight + 0.008f, r + 0.008f},
              {kFrontSight + 0.002f, kSightLine},
              {kFrontSight - 0.002f, kSightLine},
              {kFrontSight - 0.004f, kSightLine - 0.01f}},
             0.004f, 0.0006f);
    // The rear leaf: a plate standing across the tube up to the sight line, and the two ears
    // of its notch above it.
    Extruded(b,
             {{kRearSight - 0.003f, r + 0.008f},
              {kRearSight + 0.003f, r + 0.008f},
              {kRearSight + 0.002f, kSightLine},
              {kRearSight - 0.002f, kSightLine}},
             0.014f, 0.0006f);
    b.SetColor(LauncherKit::kSteelLight);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0045f, kSightLine + 0.0035f, kRearSight}, {0.004f, 0.007f, 0.004f}, 0.0006f);
    // The optic's mounting bracket on the left of the tube.
    b.SetColor(LauncherKit::kSteel);
    b.Box({-r - 0.006f, 0.004f, -0.02f}, {0.01f, 0.022f, 0.09f}, 0.002f);
}

/// A warhead seated in the muzzle, its motor down the tube: its origin is where the left hand
/// holds it when it loads (the middle of the motor's exposed end).
void Warhead(ModelPart& part, bool tandem)
{
    part.creaseDegrees = 35;
    MeshBuilder& b = part.shapes;
    // In the part's space the muzzle is at z = 0.
    b.SetColor(LauncherKit::kRubber);
    AlongBore(b, {0, 0}, {{0, -0.2f}, {0.0195f, -0.2f}, {0.0195f, 0.02f}, {0.03f, 0.03f}}, 18);
    b.SetColor(LauncherKit::kOlive);
    AlongBore(b, {0, 0},
              {{0.03f, 0.03f},
               {0.042f, 0.055f},
               {0.042f, 0.13f},
               {0.036f, 0.18f},
               {0.016f, 0.28f},
               {0.01f, 0.3f},
               {0, 0.305f}},
              24);
    b.SetColor(LauncherKit::kRubber);
    AlongBore(b, {0, 0}, {{0.0425f, 0.07f}, {0.0425f, 0.082f}}, 24);
    if (tandem)
    {
        // The precursor charge on its probe.
        b.SetColor(LauncherKit::kSteelLight);
        AlongBore(b, {0, 0}, {{0, 0.29f}, {0.008f, 0.29f}, {0.008f, 0.41f}}, 12);
        b.SetColor(LauncherKit::kOlive);
        AlongBore(b, {0, 0}, {{0.008f, 0.41f}, {0.022f, 0.43f}, {0.022f, 0.46f}, {0.01f, 0.49f}, {0, 0.495f}},
                  16);
        b.SetColor(LauncherKit::kYellow);
        AlongBore(b, {0, 0}, {{0.0225f, 0.425f}, {0.0225f, 0.435f}}, 16);
    }
    else
    {
        b.SetColor(LauncherKit::kYellow);
        AlongBore(b, {0, 0}, {{0.0425f, 0.1f}, {0.0425f, 0.11f}}, 24);
    }
}

/// Where the left hand holds a warhead, from its seat in the muzzle: under the warhead's
/// widest part.
const glm::vec3 kWarheadGrip{0, 0, kMuzzle + 0.1f};

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.6f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.03f, -0.05f}, {0.25f, -0.015f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.03f, 0.015f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.04f, -8}, {0.3f, -2}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.05f, 2}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 18}, {0.2f, 0}, {t, 0}});
    c.Turn("Weapon/Hammer", 'x', {{0, 0}, {0.012f, 40}, {0.45f, 40}, {t, 0}});
    c.Event(0.005f, "OnHideWarhead");
    return c.Finish();
}

/// The hand leaves the shield for a new round, pushes it into the muzzle, turns it to seat
/// it, and comes back; the hammer is cocked again.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.8f;
    ClipMaker c("Reload", t, false, pivot);
    // Off the shoulder, the muzzle brought up and in so the hand can reach it.
    c.Move("", 'y', {{0, 0}, {0.35f, -0.03f}, {2.2f, -0.03f}, {2.6f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.35f, -0.05f}, {2.2f, -0.05f}, {2.6f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.35f, -7}, {1.5f, -7}, {1.56f, -5}, {2.2f, -7}, {2.6f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.35f, -12}, {2.2f, -12}, {2.6f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.35f, 8}, {2.2f, 8}, {2.6f, 0}, {t, 0}});
    c.Turn("Weapon/Hammer", 'x', {{0, 0}, {2.3f, 0}, {2.38f, -12}, {2.46f, 0}, {t, 0}});
    // The hand's offsets from its place on the shield: down out of sight, up in front of the
    // muzzle with the round, the round pushed home, and back.
    const glm::vec3 home = kWarheadGrip - kHands.foreEnd;
    const glm::vec3 ready = home + glm::vec3(0, 0.01f, 0.24f);
    const glm::vec3 below = ready + glm::vec3(-0.06f, -0.34f, -0.12f);
    const glm::vec3 rest{0};
    struct Key
    {
        float time;
        glm::vec3 hand;
    };
    const Key hand[] = {{0, rest},    {0.3f, rest},  {0.6f, below}, {0.85f, below}, {1.2f, ready},
                        {1.5f, home}, {1.85f, home}, {2.05f, rest}, {t, rest}};
    // The round rides in the hand from the moment it is shown, out of sight below, until it
    // is home; it stays there after.
    for (int axis = 0; axis < 3; ++axis)
    {
        ClipMaker::Keys arm, round;
        for (const Key& k : hand)
        {
            arm.push_back({k.time, k.hand[axis]});
            const glm::vec3 held = k.time < 0.6f ? below : k.time > 1.5f ? home : k.hand;
            round.push_back({k.time, held[axis] - home[axis]});
        }
        const char a = static_cast<char>('x' + axis);
        c.Move("LeftArm", a, arm);
        c.Move("Weapon/PG-7", a, round);
        c.Move("Weapon/PG-7VR", a, round);
    }
    // Turned a quarter turn as it seats, until its pin meets the tube's slot.
    for (const char* warhead : {"Weapon/PG-7", "Weapon/PG-7VR"})
        c.Turn(warhead, 'z', {{0, 40}, {1.5f, 40}, {1.75f, 0}, {t, 0}});
    c.Event(0.62f, "OnShowWarhead");
    c.Event(1.52f, "OnWarheadSpin");
    c.Event(1.75f, "OnMagIn");
    c.Event(2.4f, "OnBoltPulled");
    c.Event(2.62f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

void BuildRPG7(ModelPart& weapon)
{
    TubeAndShield(weapon);
    TriggerGroup(weapon);
    Sights(weapon);
    Warhead(weapon.Add("PG-7", {0, 0, kMuzzle}), false);
    Warhead(weapon.Add("PG-7VR", {0, 0, kMuzzle}), true);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
}

void AddRPG7Hands(ModelPart& pivot)
{
    ShotgunKit::AddLongGunHands(pivot, kHands);
}

std::vector<WeaponState> RPG7States(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.75f, Fire(pivot), Reload(pivot), {-0.05f, -0.07f, -0.06f},
                                    {16, -30, 18});
}

WeaponViewPose RPG7Pose()
{
    return SightPose({0.13f, -0.115f, 0.27f}, {0, -2, -1}, kSightLine, -0.04f);
}
