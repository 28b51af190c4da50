#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/MeleeParts.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/core/Transform.h"
#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using ShotgunKit::Tube;

// The two-handed melee weapons: a bat, a fire axe and a sledgehammer. Each is built along +Z
// from the butt of its handle (the right hand's grip at the origin) to its head, and held
// cocked over the right shoulder; its swings are wider and slower the heavier its head.
namespace
{
/// The rest pose of all three: handle up and back over the shoulder, head towards the left.
const glm::vec3 kRestPosition{0.2f, -0.205f, 0.44f};
const glm::vec3 kRestEuler{-35, -35, -30};

/// A direction in the view (camera space) in the weapon's own space at rest.
glm::vec3 FromView(glm::vec3 view)
{
    return glm::inverse(Transform::EulerToQuat(kRestEuler)) * view;
}

/// Both gloved hands round the handle, the right at the butt and the left `gap` above it, each
/// with its forearm down out of the view.
void TwoHands(ModelPart& pivot, float handleRadius, float gap)
{
    auto material = Material::Make("Glove", Color::White());
    for (bool left : {false, true})
    {
        ModelPart& arm = pivot.Add(left ? "LeftArm" : "RightArm");
        arm.creaseDegrees = 40;
        arm.material = material;
        GripHand hand;
        hand.left = left;
        hand.frame =
            AxisFrame({0, 0, left ? gap : 0.0f}, {0, 0, 1}, FromView({left ? 0.3f : -0.3f, 0.5f, 1}));
        hand.handleRadius = handleRadius;
        hand.wrap = 0.6f;
        hand.thumbWrap = 0.35f;
        const glm::vec3 wrist = AddGripHand(arm.shapes, hand);
        const glm::vec3 elbow =
            wrist + FromView(left ? glm::vec3(-0.2f, -0.26f, -0.12f) : glm::vec3(0.06f, -0.3f, -0.2f));
        AddForearm(arm.shapes, wrist, elbow);
    }
}

/// A swing of `length` s that meets its target at `impact` s: from a wind-up (the view moved
/// by `back` and turned by `cock`) through the strike (`through`, `follow`), then home.
struct Swing
{
    std::string name;
    float length;
    float impact;
    glm::vec3 back, cock;      // wound up
    glm::vec3 through, follow; // at the end of the stroke
};

std::shared_ptr<AnimationClip> SwingClip(const ModelPart& pivot, const Swing& s)
{
    ClipMaker c(s.name, s.length, false, pivot);
    const float wind = s.impact * 0.55f, hit = s.impact, after = s.impact + (s.length - s.impact) * 0.3f;
    for (int axis = 0; axis < 3; ++axis)
    {
        const char a = static_cast<char>('x' + axis);
        const glm::vec3 mid = (s.back + s.through) * 0.5f, turnMid = (s.cock + s.follow) * 0.5f;
        c.Move("", a,
               {{0, 0}, {wind, s.back[axis]}, {hit, mid[axis]}, {after, s.through[axis]}, {s.length, 0}});
        c.Turn("", a,
               {{0, 0}, {wind, s.cock[axis]}, {hit, turnMid[axis]}, {after, s.follow[axis]}, {s.length, 0}});
    }
    c.Event(hit, "OnMeleeAttack");
    return c.Finish();
}

std::vector<WeaponState> MeleeStates(const ModelPart& pivot, const Swing& first, const Swing& second)
{
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.6f, nullptr), ""},
        {first.name, SwingClip(pivot, first), "AttackSpeed"},
        {second.name, SwingClip(pivot, second), "AttackSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", {-0.03f, -0.05f, -0.04f}, {12, -8, 10}, nullptr),
         ""},
    };
}

WeaponViewPose RestPose()
{
    WeaponViewPose p;
    p.position = kRestPosition;
    p.euler = kRestEuler;
    return p;
}

void Handle(MeshBuilder& b, float radius, float length, Color wood, Color grip)
{
    b.SetColor(grip);
    Tube(b, {0, 0},
         {{0, -0.05f}, {radius * 1.5f, -0.05f}, {radius * 1.5f, -0.035f}, {radius * 1.05f, -0.025f}}, 14);
    std::vector<glm::vec2> wrap;
    for (int i = 0; i <= 12; ++i)
        wrap.push_back({radius * (i % 2 == 0 ? 1.08f : 1.03f), -0.025f + 0.015f * static_cast<float>(i)});
    Tube(b, {0, 0}, wrap, 14);
    b.SetColor(wood);
    Tube(b, {0, 0},
         {{radius * 1.02f, 0.155f},
          {radius, 0.16f},
          {radius * 0.96f, length * 0.6f},
          {radius * 1.05f, length},
          {0, length}},
         14);
}
} // namespace

// ColdSteelBat -------------------------------------------------------------------------------

void BuildColdSteelBat(ModelPart& weapon)
{
    ModelPart& bat = weapon.Add("Bat");
    bat.creaseDegrees = 40;
    MeshBuilder& b = bat.shapes;
    // Black polymer from the knob, through the taped handle, swelling into the barrel.
    b.SetColor(Color::Rgb(0x1C1D1F));
    Tube(b, {0, 0}, {{0, -0.05f}, {0.026f, -0.05f}, {0.026f, -0.038f}, {0.016f, -0.03f}}, 16);
    b.SetColor(Color::Rgb(0x2E2A26));
    std::vector<glm::vec2> tape;
    for (int i = 0; i <= 14; ++i)
        tape.push_back({i % 2 == 0 ? 0.0165f : 0.0158f, -0.03f + 0.016f * static_cast<float>(i)});
    Tube(b, {0, 0}, tape, 16);
    b.SetColor(Color::Rgb(0x1C1D1F));
    Tube(b, {0, 0},
         {{0.0158f, 0.194f},
          {0.016f, 0.26f},
          {0.022f, 0.38f},
          {0.03f, 0.5f},
          {0.034f, 0.62f},
          {0.035f, 0.72f},
          {0.033f, 0.745f},
          {0.024f, 0.755f},
          {0, 0.757f}},
         16);
    b.SetColor(Color::Rgb(0x9A9EA3)); // the maker's band
    Tube(b, {0, 0}, {{0.0312f, 0.54f}, {0.0332f, 0.545f}, {0.0336f, 0.58f}, {0.0316f, 0.585f}}, 16);
    weapon.Add("Muzzle", {0, 0, 0.75f});
}

void AddColdSteelBatHands(ModelPart& pivot)
{
    TwoHands(pivot, 0.0165f, 0.085f);
}

std::vector<WeaponState> ColdSteelBatStates(const ModelPart& pivot)
{
    // A level swing from the right shoulder across, and a rising one from low right.
    const Swing level{
        "Fire", 0.75f, 0.3f, {0.06f, 0.02f, -0.04f}, {-10, 40, 10}, {-0.3f, -0.04f, 0.1f}, {10, -95, -20}};
    const Swing rising{
        "Fire2",       0.75f, 0.32f, {0.05f, -0.08f, -0.04f}, {15, 35, -20}, {-0.28f, 0.08f, 0.08f},
        {-30, -80, 30}};
    return MeleeStates(pivot, level, rising);
}

WeaponViewPose ColdSteelBatPose()
{
    return RestPose();
}

// FireAxe ------------------------------------------------------------------------------------

void BuildFireAxe(ModelPart& weapon)
{
    ModelPart& handle = weapon.Add("Handle");
    handle.creaseDegrees = 40;
    Handle(handle.shapes, 0.0155f, 0.74f, Color::Rgb(0xC8A05A), Color::Rgb(0x2A2623));
    // The head: a red wedge with its bright edge on one side and a pick on the other.
    ModelPart& head = weapon.Add("Head", {0, 0, 0.7f});
    head.creaseDegrees = 20;
    MeshBuilder& h = head.shapes;
    h.SetColor(Color::Rgb(0xB3231B));
    Extruded(
        h,
        {{-0.035f, 0.0f}, {0.035f, 0.0f}, {0.05f, 0.1f}, {0.075f, 0.15f}, {-0.07f, 0.15f}, {-0.045f, 0.1f}},
        0.028f, 0.004f);
    Extruded(h, {{-0.03f, 0.0f}, {0.03f, 0.0f}, {0.012f, -0.13f}, {-0.006f, -0.13f}}, 0.024f, 0.004f);
    h.SetColor(Color::Rgb(0xC9CED3));
    Extruded(h, {{0.066f, 0.137f}, {0.078f, 0.152f}, {-0.073f, 0.152f}, {-0.062f, 0.137f}}, 0.01f, 0.002f);
    h.SetColor(Color::Rgb(0x2A2623));
    h.Box({0, 0, 0}, {0.034f, 0.04f, 0.034f}, 0.003f); // the eye round the handle
    weapon.Add("Muzzle", {0, 0, 0.75f});
}

void AddFireAxeHands(ModelPart& pivot)
{
    TwoHands(pivot, 0.0155f, 0.2f);
}

std::vector<WeaponState> FireAxeStates(const ModelPart& pivot)
{
    // A chop from high right down across, and a flat swing from the shoulder.
    const Swing chop{
        "Fire", 0.85f, 0.36f, {0.05f, 0.1f, -0.06f}, {-25, 30, 25}, {-0.24f, -0.14f, 0.12f}, {40, -70, -30}};
    const Swing sweep{
        "Fire2",        0.85f, 0.34f, {0.08f, 0.02f, -0.06f}, {-10, 50, 12}, {-0.32f, -0.04f, 0.12f},
        {12, -105, -22}};
    return MeleeStates(pivot, chop, sweep);
}

WeaponViewPose FireAxePose()
{
    return RestPose();
}

// Sledgehammer -------------------------------------------------------------------------------

void BuildSledgehammer(ModelPart& weapon)
{
    ModelPart& handle = weapon.Add("Handle");
    handle.creaseDegrees = 40;
    Handle(handle.shapes, 0.0175f, 0.74f, Color::Rgb(0xB08850), Color::Rgb(0x2A2623));
    // The long steel head across the handle's end, with its chamfered faces.
    ModelPart& head = weapon.Add("Head", {0, 0, 0.74f});
    head.creaseDegrees = 20;
    MeshBuilder& h = head.shapes;
    h.SetColor(Color::Rgb(0x3E4247));
    h.Box({0, 0, 0}, {0.06f, 0.2f, 0.06f}, 0.008f);
    h.SetColor(Color::Rgb(0x7C8187));
    for (float side : {-1.0f, 1.0f})
        h.Box({0, side * 0.102f, 0}, {0.052f, 0.006f, 0.052f}, 0.004f);
    h.SetColor(Color::Rgb(0x2A2623));
    h.Box({0, 0, -0.035f}, {0.036f, 0.036f, 0.012f}, 0.002f); // the collar under the head
    weapon.Add("Muzzle", {0, 0, 0.77f});
}

void AddSledgehammerHands(ModelPart& pivot)
{
    TwoHands(pivot, 0.0175f, 0.24f);
}

std::vector<WeaponState> SledgehammerStates(const ModelPart& pivot)
{
    // An overhead smash, wound far back, and a heavy sweep from the right.
    const Swing smash{
        "Fire", 1.2f, 0.55f, {0.04f, 0.14f, -0.1f}, {-40, 22, 20}, {-0.16f, -0.22f, 0.16f}, {55, -45, -25}};
    const Swing sweep{
        "Fire2",        1.2f, 0.52f, {0.12f, 0.02f, -0.08f}, {-10, 60, 14}, {-0.34f, -0.06f, 0.14f},
        {15, -115, -24}};
    return MeleeStates(pivot, smash, sweep);
}

WeaponViewPose SledgehammerPose()
{
    return RestPose();
}
