#include "scenes/art/BreakOpen.h"
#include "scenes/art/ClipMaker.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/ShotgunKit.h"
#include "scenes/art/ShotgunParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace ShotgunKit;

// A side-by-side double with a box-lock action, walnut stock and splinter fore-end. The barrels
// hinge down on the action's pin to load; the two spent shells pop out of the chambers and two
// fresh ones go in. Upgrades: sawn-off barrels, and a short pistol-grip stock.
namespace
{
constexpr float kLongMuzzle = 0.64f;
constexpr float kShortMuzzle = 0.33f;
constexpr float kBarrelX = 0.0118f;
constexpr float kRibLine = 0.0175f;
// The hinge pin, in the weapon's space, and how far the barrels drop on it.
const glm::vec3 kHinge{0, -0.03f, 0.052f};
constexpr float kOpen = 30;
constexpr float kAway = 3;

const LongGunHands kHands = {
    .gripTop = {0, -0.028f, -0.11f},
    .gripBottom = {0, -0.084f, -0.148f},
    .gripRadius = 0.018f,
    .rightElbow = {0.13f, -0.32f, -0.36f},
    .foreEnd = {0, -0.024f, 0.2f},
    .foreEndRadius = 0.024f,
    .leftElbow = {-0.21f, -0.3f, 0.02f},
};

void Action(ModelPart& weapon)
{
    ModelPart& action = weapon.Add("Action");
    action.creaseDegrees = 30;
    MeshBuilder& b = action.shapes;
    b.SetColor(Color::Rgb(0x8C9096)); // the case-hardened, engraved box
    Extruded(b,
             {{-0.085f, -0.046f},
              {0.004f, -0.046f},
              {0.04f, -0.042f},
              {0.06f, -0.036f},
              {0.06f, -0.022f},
              {0.0f, -0.022f},
              {0.0f, 0.012f},
              {-0.07f, 0.014f},
              {-0.085f, 0.004f}},
             0.044f, 0.004f);
    b.SetColor(Color::Rgb(0x6C7077));
    for (float side : {-1.0f, 1.0f})
        Extruded(
            b,
            {{-0.07f, -0.038f}, {-0.015f, -0.038f}, {-0.005f, -0.028f}, {-0.03f, -0.008f}, {-0.07f, -0.008f}},
            0.0015f, 0, side * 0.0222f);
    // Top lever and safety, the hinge pin's ends.
    b.SetColor(kBlued);
    Extruded(b, {{-0.062f, 0.013f}, {-0.03f, 0.013f}, {-0.036f, 0.019f}, {-0.064f, 0.019f}}, 0.012f, 0.002f);
    b.Box({0.006f, 0.019f, -0.06f}, {0.012f, 0.005f, 0.01f}, 0.0015f);
    b.Box({0, 0.017f, -0.076f}, {0.006f, 0.004f, 0.01f}, 0.001f);
    for (float side : {-1.0f, 1.0f})
    {
        b.PushTransform(MeshBuilder::Pose({side * 0.0222f, kHinge.y, kHinge.z}, {0, 0, 90}));
        b.Cylinder(0.005f, 0.002f, 12);
        b.PopTransform();
    }
    // The guard with its two triggers.
    b.SetColor(kBlued);
    Extruded(
        b, {{-0.07f, -0.045f}, {-0.004f, -0.045f}, {-0.01f, -0.062f}, {-0.026f, -0.078f}, {-0.066f, -0.076f}},
        0.011f, 0.0015f, 0, {{{-0.062f, -0.049f}, {-0.012f, -0.049f}, {-0.03f, -0.071f}, {-0.06f, -0.07f}}});
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.046f, -0.03f});
    trigger.shapes.SetColor(kBluedLight);
    for (float z : {0.0f, -0.014f})
        Extruded(trigger.shapes,
                 {{z - 0.003f, 0},
                  {z + 0.003f, 0},
                  {z + 0.002f, -0.012f},
                  {z - 0.002f, -0.019f},
                  {z - 0.005f, -0.018f}},
                 0.004f, 0.0008f);
}

void Stocks(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("OrigStock");
    stock.creaseDegrees = 40;
    MeshBuilder& b = stock.shapes;
    b.SetColor(kWalnut);
    Extruded(b,
             {{-0.082f, 0.004f},
              {-0.13f, -0.012f},
              {-0.2f, -0.024f},
              {-0.45f, -0.032f},
              {-0.456f, -0.16f},
              {-0.44f, -0.164f},
              {-0.23f, -0.098f},
              {-0.15f, -0.07f},
              {-0.1f, -0.05f},
              {-0.082f, -0.044f}},
             0.038f, 0.011f);
    b.SetColor(kWalnutDark);
    for (float side : {-1.0f, 1.0f})
        Extruded(b, {{-0.1f, -0.012f}, {-0.15f, -0.022f}, {-0.16f, -0.062f}, {-0.11f, -0.05f}}, 0.002f, 0,
                 side * 0.017f);
    b.SetColor(Color::Rgb(0x2A1A10));
    Extruded(b, {{-0.452f, -0.029f}, {-0.466f, -0.029f}, {-0.472f, -0.163f}, {-0.458f, -0.165f}}, 0.04f,
             0.005f);

    // The short stock: a pistol grip with a rounded heel just behind the wrist.
    ModelPart& stub = weapon.Add("ShortStock");
    stub.creaseDegrees = 40;
    MeshBuilder& s = stub.shapes;
    s.SetColor(kWalnut);
    Extruded(s,
             {{-0.082f, 0.006f},
              {-0.13f, -0.01f},
              {-0.168f, -0.03f},
              {-0.19f, -0.07f},
              {-0.2f, -0.12f},
              {-0.18f, -0.15f},
              {-0.15f, -0.148f},
              {-0.14f, -0.1f},
              {-0.1f, -0.05f},
              {-0.082f, -0.044f}},
             0.036f, 0.011f);
    s.SetColor(kBlued);
    Extruded(s,
             {{-0.2f, -0.118f},
              {-0.184f, -0.152f},
              {-0.15f, -0.152f},
              {-0.15f, -0.146f},
              {-0.18f, -0.146f},
              {-0.194f, -0.118f}},
             0.03f, 0.002f); // the grip cap
}

/// Two barrels side by side from the breech to `muzzle`, soldered to a rib with a bead.
void Barrels(ModelPart& part, float muzzle)
{
    part.creaseDegrees = 35;
    MeshBuilder& b = part.shapes;
    b.SetColor(kBlued);
    for (float side : {-1.0f, 1.0f})
        Tube(b, {side * kBarrelX, 0},
             {{0, 0},
              {0.0128f, 0},
              {0.0128f, 0.06f},
              {0.0115f, 0.09f},
              {0.0108f, muzzle - 0.004f},
              {0.0112f, muzzle},
              {0.0092f, muzzle},
              {0.0092f, muzzle - 0.02f},
              {0, muzzle - 0.02f}},
             16);
    // The top rib between them and the joining rib underneath.
    b.Box({0, 0.012f, muzzle * 0.5f}, {0.008f, 0.008f, muzzle - 0.01f}, 0.0015f);
    b.Box({0, -0.011f, muzzle * 0.5f + 0.04f}, {0.01f, 0.006f, muzzle - 0.09f}, 0.0015f);
    b.SetColor(kBead);
    b.PushTransform(MeshBuilder::Pose({0, kRibLine - 0.0026f, muzzle - 0.012f}));
    b.Sphere(0.0026f, 10, 6);
    b.PopTransform();
    part.Add("Muzzle", {0, 0, muzzle + 0.005f});
}

void Hinged(ModelPart& weapon)
{
    // Everything that turns on the hinge pin is built about it.
    ModelPart& hinged = weapon.Add("Barrels", kHinge);
    ModelPart& barrels = hinged.Add("OrigBarrel", -kHinge);
    Barrels(barrels, kLongMuzzle);
    Barrels(hinged.Add("ShortBarrel", -kHinge), kShortMuzzle);

    ModelPart& fore = hinged.Add("ForeEnd", -kHinge);
    fore.creaseDegrees = 40;
    MeshBuilder& f = fore.shapes;
    f.SetColor(kWalnut);
    Extruded(f,
             {{0.06f, -0.022f},
              {0.27f, -0.014f},
              {0.285f, -0.02f},
              {0.28f, -0.038f},
              {0.12f, -0.046f},
              {0.062f, -0.044f}},
             0.034f, 0.01f);
    f.SetColor(kBluedLight);
    f.Box({0, -0.045f, 0.16f}, {0.008f, 0.004f, 0.03f}, 0.001f); // the release catch

    // The two shells in the chambers; their heads show at the breech when it opens.
    ModelPart& chambered = hinged.Add("Chambered", -kHinge);
    for (float side : {-1.0f, 1.0f})
        AddShell(chambered.shapes, {side * kBarrelX, 0, 0.0005f});
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.24f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.014f, -0.06f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.018f, 0.018f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.02f, -13}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.025f, 4}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.12f, 0}, {t, 0}});
    return c.Finish();
}

/// Open, the spent shells out, two fresh ones in, closed.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.15f;
    ClipMaker c("Reload", t, false, pivot);
    // Breech up towards the eye while it is open.
    c.Move("", 'y', {{0, 0}, {0.25f, 0.03f}, {1.6f, 0.03f}, {1.95f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.25f, -0.06f}, {1.6f, -0.06f}, {1.95f, 0}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.25f, 0.09f}, {1.6f, 0.09f}, {1.95f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.25f, 6}, {0.48f, 3}, {0.56f, 8}, {1.6f, 6}, {1.7f, 2}, {1.95f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.25f, -6}, {1.6f, -6}, {1.95f, 0}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.25f, 16}, {1.6f, 16}, {1.95f, 0}, {t, 0}});
    c.Turn("Weapon/Barrels", 'x',
           {{0, 0}, {0.26f, 0}, {0.38f, kOpen}, {0.42f, kOpen - 2}, {1.48f, kOpen}, {1.6f, 0}, {t, 0}});
    // The spent shells pop out of the opened chambers and fly off; the fresh ones are there
    // from the moment they go in.
    BreakOpen::Eject(c, "Weapon/Barrels/Chambered", {0.08f, 0.06f, -0.12f}, kAway,
                     {.start = 0.42f, .mid = 0.5f, .share = 0.4f, .out = 0.62f, .gone = 0.63f, .back = 1.1f},
                     t);
    // The left hand lets go, fetches two shells from below, thumbs them into the chambers, and
    // lifts the barrels shut.
    const BreakOpen::Loading load = BreakOpen::LoadingPlaces(
        kHinge, kOpen, {kBarrelX, 0, 0.0005f}, ShellInHand(kHands), 0.07f, 0.02f, {-0.03f, -0.22f, -0.06f});
    const glm::vec3 onFore = BreakOpen::Opened(kHinge, kHands.foreEnd, kOpen) - kHands.foreEnd;
    WeaponClipKit::Along(c, "LeftArm",
                         {{0, {0, 0, 0}},
                          {0.3f, {0, 0, 0}},
                          {0.5f, load.below},
                          {0.78f, load.below},
                          {0.98f, load.ready},
                          {1.1f, load.home},
                          {1.16f, load.home},
                          {1.36f, onFore},
                          {1.46f, onFore},
                          {1.6f, {0, 0, 0}},
                          {t, {0, 0, 0}}});
    c.Move("LeftArm/Shell", 'y', WeaponClipKit::Held(0.6f, 1.12f, t, kAway));
    c.Move("LeftArm/Shell2", 'y', WeaponClipKit::Held(0.6f, 1.12f, t, kAway));
    c.Event(0.3f, "OnBarrelsOpen");
    c.Event(0.46f, "OnMagOut");
    c.Event(1.1f, "OnMagIn");
    c.Event(1.6f, "OnBoltPulled");
    c.Event(1.98f, "OnReloadFinish");
    // While the shells are in the fingers, the hand closed on them stands in for the open one.
    auto clip = c.Finish();
    HideOpenHand(*clip, "Pivot/LeftArm/Hold", {{0.6f, 1.12f}});
    return clip;
}
} // namespace

void BuildDblShotgun(ModelPart& weapon)
{
    Action(weapon);
    Stocks(weapon);
    Hinged(weapon);
    // The flash between the muzzles of the standard barrels.
    weapon.Add("Muzzle", {0, 0, kLongMuzzle + 0.005f});
}

void AddDblShotgunHands(ModelPart& pivot)
{
    const glm::vec3 head = AddLongGunHands(pivot, kHands);
    // The second shell beside the first, for the other barrel.
    ModelPart& arm = *pivot.Find("LeftArm");
    ModelPart& shell = arm.Add("Shell2", head - glm::vec3(2 * kBarrelX, kAway, 0));
    shell.creaseDegrees = 35;
    AddShell(shell.shapes, {0, 0, 0});
    // The hand closed round both shells rides with the first, which shows just when they do.
    SplitOpenHand(arm);
    AddClosedLeftHand(*arm.Find("Shell"), {-kBarrelX, 0, 0.028f}, kBarrelX + 0.0115f, {-0.13f, -0.22f, -0.2f},
                      arm.material);
}

std::vector<WeaponState> DblShotgunStates(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.6f, Fire(pivot), Reload(pivot), {-0.06f, -0.04f, -0.03f},
                                    {10, -35, 22});
}

WeaponViewPose DblShotgunPose()
{
    return SightPose({0.13f, -0.15f, 0.38f}, {0, -3, -2}, kRibLine, -0.05f);
}
