#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/LauncherKit.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;

// A steel war hammer: a long steel haft with a leather grip, a square-faced head with a back
// spike and a top spike, and, on the head's flank, the charge canister that the heavy blow
// sets off, with its lamp. Reloading swaps the canister.
namespace
{
const Color kHead = Color::Rgb(0x4C5057);
const Color kFace = Color::Rgb(0x8D949B);
const Color kLeather = Color::Rgb(0x3B2618);
const Color kLamp = Color::Rgb(0xE0402A);
// The haft runs up +Y from the grip; the head's face looks along +Z.
constexpr float kHeadY = 0.46f;
constexpr float kAway = 3;
// Where the canister sits on the head's left flank (the one the wielder sees).
const glm::vec3 kCanister{-0.04f, kHeadY, -0.01f};

void Haft(ModelPart& weapon)
{
    ModelPart& haft = weapon.Add("Haft");
    haft.creaseDegrees = 40;
    MeshBuilder& b = haft.shapes;
    b.SetColor(LauncherKit::kSteel);
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {-90, 0, 0}));
    AlongBore(b, {0, 0}, {{0, -0.12f}, {0.019f, -0.12f}, {0.02f, -0.1f}, {0.014f, -0.09f}, {0.013f, kHeadY}},
              16);
    // The leather wrap with its ridges, the steel langets up to the head.
    b.SetColor(kLeather);
    for (int i = 0; i < 7; ++i)
    {
        const float z = -0.085f + 0.03f * static_cast<float>(i);
        AlongBore(b, {0, 0}, {{0.0155f, z}, {0.017f, z + 0.012f}, {0.0155f, z + 0.028f}}, 16);
    }
    b.PopTransform();
    b.SetColor(kHead);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0145f, kHeadY - 0.1f, 0}, {0.003f, 0.16f, 0.01f}, 0.001f);
}

void Head(ModelPart& weapon)
{
    ModelPart& head = weapon.Add("Head", {0, kHeadY, 0});
    head.creaseDegrees = 30;
    MeshBuilder& b = head.shapes;
    b.SetColor(kHead);
    // The body of the head, in side outline: the hammer forward, the spike curving back.
    Extruded(b,
             {{0.13f, -0.036f},
              {0.13f, 0.036f},
              {0.1f, 0.042f},
              {0.03f, 0.04f},
              {-0.03f, 0.036f},
              {-0.09f, 0.016f},
              {-0.17f, -0.01f},
              {-0.1f, -0.016f},
              {-0.03f, -0.036f},
              {0.03f, -0.04f},
              {0.1f, -0.042f}},
             0.062f, 0.008f);
    // The striking face with its cross-cut teeth.
    b.SetColor(kFace);
    b.Box({0, 0, 0.134f}, {0.06f, 0.068f, 0.008f}, 0.003f);
    b.SetColor(kHead);
    for (float y : {-0.017f, 0.0f, 0.017f})
        b.Box({0, y, 0.139f}, {0.062f, 0.003f, 0.003f}, 0);
    // The top spike.
    b.PushTransform(MeshBuilder::Pose({0, 0.04f, 0}, {-90, 0, 0}));
    AlongBore(b, {0, 0}, {{0.018f, 0}, {0.014f, 0.04f}, {0.002f, 0.09f}, {0, 0.092f}}, 8);
    b.PopTransform();
    // The socket round the haft and its rivets.
    b.SetColor(LauncherKit::kSteelLight);
    b.Box({0, -0.048f, 0}, {0.04f, 0.016f, 0.04f}, 0.004f);
    for (float side : {-1.0f, 1.0f})
    {
        b.PushTransform(MeshBuilder::Pose({side * 0.031f, 0.0f, 0.05f}, {0, 0, 90}));
        b.Cylinder(0.006f, 0.003f, 10);
        b.PopTransform();
    }
    // The canister's cradle on the left flank.
    b.SetColor(LauncherKit::kSteel);
    b.Box({-0.034f, 0, -0.01f}, {0.008f, 0.05f, 0.09f}, 0.002f);
}

/// The charge: an olive canister with its lamp, lying along the head.
void Canister(MeshBuilder& b)
{
    b.SetColor(LauncherKit::kOlive);
    AlongBore(
        b, {0, 0},
        {{0, -0.045f}, {0.016f, -0.045f}, {0.018f, -0.04f}, {0.018f, 0.04f}, {0.016f, 0.045f}, {0, 0.045f}},
        14);
    b.SetColor(LauncherKit::kYellow);
    AlongBore(b, {0, 0}, {{0.0185f, 0.02f}, {0.0185f, 0.028f}}, 14);
    b.SetColor(kLamp);
    b.Box({-0.016f, 0, -0.02f}, {0.006f, 0.008f, 0.01f}, 0.002f);
}

std::shared_ptr<AnimationClip> Swing(const ModelPart& pivot)
{
    // Wound back over the shoulder, then brought down and across; strikes at the event.
    const float t = 0.95f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.22f, 0.04f}, {0.36f, -0.1f}, {0.45f, -0.16f}, {0.7f, -0.05f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.22f, 0.08f}, {0.36f, -0.04f}, {0.45f, -0.1f}, {0.7f, -0.04f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.22f, -0.06f}, {0.36f, 0.1f}, {0.45f, 0.06f}, {0.7f, 0.01f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.22f, -38}, {0.36f, 42}, {0.45f, 58}, {0.7f, 20}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.22f, -10}, {0.36f, 22}, {0.45f, 30}, {0.7f, 10}, {t, 0}});
    c.Event(0.37f, "OnMeleeAttack");
    return c.Finish();
}

std::shared_ptr<AnimationClip> HeavyBlow(const ModelPart& pivot)
{
    // Raised high with both arms' weight, held, then brought straight down; the lamp flares.
    const float t = 1.45f;
    ClipMaker c("AltFire", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.4f, -0.06f}, {0.55f, -0.07f}, {0.68f, -0.1f}, {1.0f, -0.04f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.4f, 0.16f}, {0.55f, 0.17f}, {0.68f, -0.12f}, {1.0f, -0.05f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.4f, -0.1f}, {0.55f, -0.1f}, {0.68f, 0.12f}, {1.0f, 0.03f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.4f, -52}, {0.55f, -55}, {0.68f, 62}, {0.8f, 56}, {1.0f, 24}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.4f, 8}, {0.55f, 8}, {0.68f, 12}, {t, 0}});
    c.Event(0.68f, "OnAltAttack");
    return c.Finish();
}

std::shared_ptr<AnimationClip> BlastRecoil(const ModelPart& pivot)
{
    // The charge goes off under the head: the hammer is thrown back up and shudders.
    const float t = 0.75f;
    ClipMaker c("AltFireHit", t, false, pivot);
    c.Move("", 'y', {{0, -0.12f}, {0.06f, 0.02f}, {0.16f, -0.04f}, {0.3f, -0.02f}, {t, 0}});
    c.Move("", 'z', {{0, 0.12f}, {0.06f, -0.04f}, {0.2f, 0.02f}, {t, 0}});
    c.Move("", 'x', {{0, -0.1f}, {0.1f, -0.04f}, {t, 0}});
    c.Turn("", 'x', {{0, 62}, {0.06f, -10}, {0.12f, 8}, {0.2f, -4}, {0.3f, 3}, {t, 0}});
    c.Turn("", 'z', {{0, 12}, {0.08f, -6}, {0.16f, 4}, {t, 0}});
    return c.Finish();
}

std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    // The head turned up to show its flank; the spent canister is thumbed out and falls, a
    // fresh one rises from the belt and is pressed into the cradle.
    const float t = 1.9f;
    ClipMaker c("Reload", t, false, pivot);
    c.Move("", 'x', {{0, 0}, {0.3f, -0.1f}, {1.5f, -0.1f}, {1.8f, 0}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.3f, -0.04f}, {1.5f, -0.04f}, {1.8f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -55}, {1.5f, -55}, {1.8f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, 20}, {1.5f, 20}, {1.8f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, 25}, {0.95f, 25}, {1.0f, 22}, {1.5f, 25}, {1.8f, 0}, {t, 0}});
    constexpr float e = 0.001f;
    c.Move("Weapon/Canister", 'x',
           {{0, 0}, {0.4f, 0}, {0.5f, 0.04f}, {0.6f, 0.1f}, {0.6f + e, 0.1f}, {0.6f + 2 * e, 0}, {t, 0}});
    c.Move("Weapon/Canister", 'y',
           {{0, 0},
            {0.4f, 0},
            {0.6f, -0.06f},
            {0.6f + e, -0.06f},
            {0.6f + 2 * e, -kAway},
            {0.7f, -kAway},
            {0.7f + e, -0.3f},
            {0.95f, 0.02f},
            {1.0f, 0},
            {t, 0}});
    c.Move("Weapon/Canister", 'z',
           {{0, 0}, {0.7f, 0}, {0.7f + e, -0.05f}, {0.95f, -0.02f}, {1.0f, 0}, {t, 0}});
    c.Event(0.45f, "OnMagOut");
    c.Event(1.0f, "OnMagIn");
    c.Event(1.82f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

void BuildWarhammer(ModelPart& weapon)
{
    Haft(weapon);
    Head(weapon);
    ModelPart& canister = weapon.Add("Canister", kCanister - glm::vec3(0.018f, 0, 0));
    canister.creaseDegrees = 35;
    Canister(canister.shapes);
    // The blast and the blow come from the face.
    weapon.Add("Muzzle", {0, kHeadY, 0.15f});
}

void AddWarhammerHands(ModelPart& pivot)
{
    GripHand grip;
    grip.frame = AxisFrame({0, 0.0f, 0}, {0, 1, 0}, {0, 0, 1});
    grip.handleRadius = 0.017f;
    grip.wrap = 0.55f;
    grip.thumbWrap = 0.32f;
    AddArm(pivot, "RightArm", grip, {0.12f, -0.2f, -0.3f}, Material::Make("Glove", Color::White()));
}

std::vector<WeaponState> WarhammerStates(const ModelPart& pivot)
{
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.7f, nullptr), ""},
        {"Fire", Swing(pivot), "AttackSpeed"},
        {"AltFire", HeavyBlow(pivot), ""},
        {"AltFireHit", BlastRecoil(pivot), ""},
        {"Reload", Reload(pivot), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", {-0.04f, -0.06f, -0.04f}, {24, -8, 12}, nullptr),
         ""},
    };
}

WeaponViewPose WarhammerPose()
{
    WeaponViewPose p;
    p.position = {0.19f, -0.2f, 0.42f};
    p.euler = {36, -70, -26};
    return p;
}
