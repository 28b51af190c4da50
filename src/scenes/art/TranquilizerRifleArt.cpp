#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/GunSounds.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/animation/AnimationClip.h"
#include "platform/models/Model.h"

using namespace engine;

// The dart rifle: a long barrel over its gas reservoir in a one-piece wooden stock, a turn bolt
// that chambers each dart from a flat three-dart magazine, and a scope on a high base. Each shot
// is followed by the bolt worked by hand; the reload changes the magazine and works the bolt.
namespace
{
constexpr float kMuzzle = 0.63f;
constexpr float kReceiverRadius = 0.017f;
constexpr float kScopeBase = 0.019f;
constexpr float kScopeAxis = kScopeBase + RifleKit::kScopeAxisHeight;
constexpr float kScopeZ = -0.02f;
// The scope's eyepiece lies this far behind the eye's rest distance when aimed.
constexpr float kScopeBack = -0.1f;

// A wildlife service's rifle: a sage-green polymer stock, unlike any hunting wood.
const Color kStock = Color::Rgb(0x526041);
const Color kStockDark = Color::Rgb(0x323B28);
const Color kBlued = Color::Rgb(0x262A2F);
const Color kSteel = Color::Rgb(0x4A5057);
const Color kBright = Color::Rgb(0x858C94);
const Color kRubber = Color::Rgb(0x1A1B1C);
const Color kYellow = Color::Rgb(0xD8A928);
const Color kHole = Color::Rgb(0x0B0C0D);

// The magazine's place under the receiver, and the bolt handle's.
const glm::vec3 kMagazine{0, -0.019f, 0.03f};
constexpr float kMagazineLength = 0.1f;
const glm::vec3 kBoltKnob{0.048f, -0.006f, -0.085f};

const RifleKit::Hold kHold = []
{
    RifleKit::Hold h;
    h.gripTop = {0, -0.03f, -0.058f};
    h.gripBottom = {0, -0.088f, -0.085f};
    h.gripRadius = 0.0175f;
    h.rightElbow = {0.12f, -0.34f, -0.36f};
    h.support = {0, -0.02f, 0.25f};
    h.supportRadius = 0.021f;
    h.leftElbow = {-0.26f, -0.3f, -0.05f};
    return h;
}();

void Stock(ModelPart& weapon)
{
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 30;
    MeshBuilder& b = stock.shapes;
    b.SetColor(kStock);
    // One moulded piece from the fore-end's tip to the butt: the channel for the barrel along its top,
    // the magazine well, the pistol grip and the comb.
    Extruded(b, {{0.36f, -0.006f},   {0.36f, -0.026f},   {0.345f, -0.036f},  {0.15f, -0.036f},
                 {0.13f, -0.03f},    {0.12f, -0.024f},   {-0.022f, -0.024f}, {-0.03f, -0.03f},
                 {-0.048f, -0.054f}, {-0.066f, -0.088f}, {-0.074f, -0.094f}, {-0.1f, -0.094f},
                 {-0.104f, -0.086f}, {-0.2f, -0.07f},    {-0.42f, -0.112f},  {-0.43f, -0.112f},
                 {-0.425f, 0.004f},  {-0.36f, 0.006f},   {-0.2f, -0.004f},   {-0.13f, -0.004f},
                 {-0.12f, -0.006f}},
             0.036f, 0.005f);
    // The cheek rest.
    b.Box({-0.0185f, -0.03f, -0.3f}, {0.004f, 0.045f, 0.14f}, 0.002f);
    // Stippled grip panels on the grip and the fore-end.
    b.SetColor(kStockDark);
    b.PushTransform(MeshBuilder::Pose({0, -0.062f, -0.072f}, {28, 0, 0}));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i)
            b.Box({side * 0.0181f, -0.02f + 0.009f * static_cast<float>(i), 0}, {0.0008f, 0.004f, 0.03f}, 0);
    b.PopTransform();
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
            b.Box({side * 0.0181f, -0.013f - 0.005f * static_cast<float>(i), 0.25f},
                  {0.0008f, 0.0028f, 0.11f}, 0);
    // The rubber butt pad, the grip cap and the sling swivels.
    b.SetColor(kRubber);
    Extruded(b, {{-0.425f, 0.004f}, {-0.44f, 0.006f}, {-0.447f, -0.112f}, {-0.43f, -0.112f}}, 0.038f, 0.004f);
    b.Box({0, -0.095f, -0.087f}, {0.03f, 0.004f, 0.03f}, 0.0015f);
    b.SetColor(kSteel);
    for (float z : {-0.36f, 0.32f})
    {
        b.PushTransform(MeshBuilder::Pose({0, z < 0 ? -0.1f : -0.04f, z}, {0, 0, 90}));
        b.Cylinder(0.006f, 0.004f, 10);
        b.PopTransform();
    }
    // The trigger guard.
    b.SetColor(kBlued);
    Extruded(
        b,
        {{0.02f, -0.024f},
         {0.02f, -0.03f},
         {0.012f, -0.048f},
         {-0.004f, -0.052f},
         {-0.032f, -0.05f},
         {-0.036f, -0.042f},
         {-0.03f, -0.024f}},
        0.012f, 0.002f, 0,
        {{{0.014f, -0.027f}, {0.008f, -0.044f}, {-0.004f, -0.047f}, {-0.026f, -0.045f}, {-0.028f, -0.027f}}});
}

/// The receiver tube, the barrel and the reservoir under it.
void Action(ModelPart& weapon)
{
    ModelPart& action = weapon.Add("Receiver");
    action.creaseDegrees = 35;
    MeshBuilder& b = action.shapes;
    b.SetColor(kBlued);
    const float r = kReceiverRadius;
    AlongBore(b, {0, 0},
              {{0, -0.125f},
               {r - 0.004f, -0.125f},
               {r, -0.118f},
               {r, 0.1f},
               {r - 0.002f, 0.115f},
               {0.011f, 0.118f},
               {0.011f, 0.13f},
               {0, 0.13f}},
              22);
    // The loading port on the right, where the bolt handle rides, and its dark inside.
    b.SetColor(kHole);
    b.Box({r - 0.001f, 0.004f, -0.02f}, {0.002f, 0.014f, 0.07f}, 0);
    b.Box({r - 0.0015f, -0.004f, -0.085f}, {0.002f, 0.007f, 0.02f}, 0);
    // The scope base.
    b.SetColor(RifleKit::Paint::kDark);
    b.Box({0, kScopeBase - 0.003f, kScopeZ}, {0.02f, 0.006f, 0.16f}, 0.001f);

    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 40;
    MeshBuilder& t = barrel.shapes;
    t.SetColor(kBlued);
    AlongBore(
        t, {0, 0},
        {{0, 0.12f}, {0.0105f, 0.12f}, {0.0095f, 0.2f}, {0.0088f, kMuzzle - 0.024f}, {0, kMuzzle - 0.024f}},
        18);
    // The orange collar that marks a dart gun.
    t.SetColor(Color::Rgb(0xD8641E));
    AlongBore(t, {0, 0},
              {{0, kMuzzle - 0.025f},
               {0.011f, kMuzzle - 0.025f},
               {0.0112f, kMuzzle - 0.003f},
               {0.0102f, kMuzzle},
               {0, kMuzzle}},
              18);
    PistolKit::BoreMouth(t, {0, 0}, 0.006f, kMuzzle + 0.0002f);
    // The gas reservoir along the barrel with its knurled cap, and the bands that hold it.
    t.SetColor(kSteel);
    RodAlongBore(t, {0, -0.022f}, 0.0105f, 0.2f, 0.5f, 18);
    t.SetColor(kBright);
    AlongBore(t, {0, -0.022f},
              {{0, 0.498f}, {0.0112f, 0.498f}, {0.0112f, 0.515f}, {0.008f, 0.52f}, {0, 0.52f}}, 18);
    t.SetColor(kYellow);
    AlongBore(t, {0, -0.022f}, {{0.0108f, 0.44f}, {0.0108f, 0.447f}}, 18);
    t.SetColor(kBlued);
    for (float z : {0.39f, 0.49f})
        t.Box({0, -0.011f, z}, {0.014f, 0.036f, 0.012f}, 0.003f);
    // The gauge set into the left of the fore-end's tip.
    t.SetColor(kBright);
    t.PushTransform(MeshBuilder::Pose({-0.012f, -0.022f, 0.38f}, {0, 0, 90}));
    t.Cylinder(0.009f, 0.006f, 16);
    t.PopTransform();
    t.SetColor(Color::Rgb(0xE8E4D8));
    t.PushTransform(MeshBuilder::Pose({-0.0152f, -0.022f, 0.38f}, {0, 0, 90}));
    t.Cylinder(0.0078f, 0.0008f, 16);
    t.PopTransform();
    t.SetColor(Color::Rgb(0xC8321F));
    t.Box({-0.0158f, -0.0195f, 0.3815f}, {0.0005f, 0.006f, 0.0012f}, 0);

    // The bolt in the receiver: its body shows in the port, the handle turns up and draws back.
    ModelPart& bolt = weapon.Add("Bolt", {0, 0, 0});
    bolt.creaseDegrees = 35;
    MeshBuilder& k = bolt.shapes;
    k.SetColor(kBright);
    RodAlongBore(k, {0, 0}, 0.0125f, -0.11f, 0.04f, 16);
    k.SetColor(kSteel);
    AlongBore(k, {0, 0},
              {{0, -0.145f}, {0.013f, -0.145f}, {0.0145f, -0.13f}, {0.0145f, -0.118f}, {0, -0.118f}},
              16); // the shroud at the back
    k.SetColor(kBlued);
    const glm::vec3 root{0.011f, 0, -0.085f};
    const glm::vec3 arm = kBoltKnob - root;
    const glm::vec3 mid = (root + kBoltKnob) * 0.5f;
    k.PushTransform(MeshBuilder::Pose(mid, {0, 0, glm::degrees(std::atan2(arm.x, -arm.y)) - 180}));
    k.Cylinder(0.0035f, glm::length(arm), 10);
    k.PopTransform();
    k.SetColor(kBlued);
    k.PushTransform(MeshBuilder::Pose(kBoltKnob));
    k.Sphere(0.0075f, 12, 8);
    k.PopTransform();
}

/// The flat magazine under the receiver: three darts side by side one above the other, their
/// tails showing through its window.
void Magazine(ModelPart& weapon)
{
    ModelPart& mag = weapon.Add("Magazine", kMagazine);
    mag.creaseDegrees = 30;
    MeshBuilder& m = mag.shapes;
    const float half = kMagazineLength * 0.5f;
    m.SetColor(RifleKit::Paint::kPolymer);
    m.Box({0, -0.018f, half}, {0.022f, 0.036f, kMagazineLength}, 0.003f);
    m.Box({0, -0.038f, half}, {0.026f, 0.006f, kMagazineLength + 0.006f}, 0.002f); // the base plate
    m.SetColor(kSteel);
    m.Box({0, -0.006f, kMagazineLength - 0.004f}, {0.012f, 0.006f, 0.006f}, 0.001f); // the catch
    // The window on the left side and the darts behind it.
    m.SetColor(kHole);
    m.Box({-0.0112f, -0.018f, half - 0.008f}, {0.0008f, 0.028f, 0.05f}, 0);
    for (int i = 0; i < 3; ++i)
        AddDart(m, {-0.006f, -0.009f - 0.0095f * static_cast<float>(i), 0.006f}, 0.085f);
}

void Build(ModelPart& weapon)
{
    Stock(weapon);
    Action(weapon);
    Magazine(weapon);
    PistolKit::Trigger(weapon, {0, -0.026f, -0.006f}, 0.018f, kBright);
    RifleKit::AddScope(weapon, "Scope", {0, kScopeBase, kScopeZ}, 0.3f, 0.026f);
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.001f});
}

void Hands(ModelPart& pivot)
{
    RifleKit::AddRifleHands(pivot, kHold);
}

/// The right hand leaves the grip for the bolt, lifts and draws it, pushes it home and turns
/// it down, starting at `at`; returns the time of the bolt's rearmost point.
float WorkBolt(ClipMaker& c, float at)
{
    const glm::vec3 grip = (kHold.gripTop + kHold.gripBottom) * 0.5f;
    // The fingers close on the knob from above and behind, the palm over the grip's side.
    const glm::vec3 reach = kBoltKnob - grip + glm::vec3(0.0f, -0.03f, -0.006f);
    const float up = at + 0.12f, back = up + 0.12f, home = back + 0.14f, down = home + 0.08f,
                away = down + 0.14f;
    const float lift = -62, travel = -0.075f;
    c.Turn("Weapon/Bolt", 'z', {{0, 0}, {at + 0.08f, 0}, {up, lift}, {home, lift}, {down, 0}});
    c.Move("Weapon/Bolt", 'z', {{0, 0}, {up, 0}, {back, travel}, {home - 0.02f, -0.004f}, {home, 0}});
    // The hand follows the knob: up with the turn, back with the draw.
    c.Move("RightArm", 'x',
           {{0, 0},
            {at, 0},
            {at + 0.08f, reach.x},
            {up, reach.x - 0.012f},
            {home, reach.x - 0.012f},
            {down, reach.x},
            {away, 0}});
    c.Move("RightArm", 'y',
           {{0, 0},
            {at, 0},
            {at + 0.08f, reach.y},
            {up, reach.y + 0.015f},
            {home, reach.y + 0.015f},
            {down, reach.y},
            {away, 0}});
    c.Move("RightArm", 'z',
           {{0, 0},
            {at, 0},
            {at + 0.08f, reach.z},
            {up, reach.z},
            {back, reach.z + travel},
            {home, reach.z},
            {away, 0}});
    return back;
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.95f;
    ClipMaker c("Fire", t, false, pivot);
    // The kick; then the gun comes up and in, rolled onto its left side, for the bolt to be
    // worked in sight.
    c.Move("", 'z', {{0, 0}, {0.015f, -0.03f}, {0.2f, -0.006f}, {0.34f, 0.01f}, {0.78f, 0.01f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.02f, 0.006f}, {0.2f, 0}, {0.34f, 0.035f}, {0.78f, 0.035f}, {0.92f, 0}});
    c.Move("", 'x', {{0, 0}, {0.22f, 0}, {0.34f, -0.035f}, {0.78f, -0.035f}, {0.92f, 0}});
    c.Turn("", 'x', {{0, 0}, {0.02f, -5}, {0.22f, -1}, {0.34f, -3}, {0.78f, -3}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.03f, 1.5f}, {0.22f, 0}, {0.34f, 14}, {0.78f, 14}, {0.92f, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 10}, {0.2f, 0}});
    c.Event(WorkBolt(c, 0.22f), "OnBoltPulled");
    return c.Finish();
}

std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot)
{
    const float t = 2.5f;
    ClipMaker c("Reload", t, false, pivot);
    // Canted to show the magazine well, then levelled for the bolt.
    c.Turn("", 'z', {{0, 0}, {0.3f, -26}, {1.5f, -26}, {1.7f, -6}, {2.25f, -6}, {2.45f, 0}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, -8}, {1.5f, -8}, {1.7f, 0}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -10}, {1.5f, -10}, {1.7f, 0}, {t, 0}});
    c.Move("", 'y',
           {{0, 0}, {0.3f, 0.03f}, {1.5f, 0.03f}, {1.7f, -0.01f}, {2.25f, -0.01f}, {2.45f, 0}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.04f}, {1.5f, -0.04f}, {1.7f, 0}, {t, 0}});
    // The support hand goes from the fore-end to the magazine, pulls it, brings the full one and
    // seats it, and goes back.
    const glm::vec3 toMag = kMagazine + glm::vec3(-0.004f, -0.048f, kMagazineLength * 0.5f) - kHold.support;
    const float drop = 0.35f;
    auto hand = [&](char axis, float rest, float held, float below)
    {
        c.Move("LeftArm", axis,
               {{0, rest},
                {0.18f, rest},
                {0.42f, held},
                {0.5f, held},
                {0.56f, held + below * 0.04f},
                {0.82f, held + below},
                {1.02f, held + below},
                {1.28f, held + below * 0.04f},
                {1.36f, held},
                {1.44f, held},
                {1.68f, rest}});
    };
    hand('x', 0, toMag.x, 0);
    hand('y', 0, toMag.y, -drop);
    hand('z', 0, toMag.z, 0);
    c.Move("Weapon/Magazine", 'y',
           {{0, 0},
            {0.5f, 0},
            {0.56f, -drop * 0.04f},
            {0.82f, -drop},
            {1.02f, -drop},
            {1.28f, -drop * 0.04f},
            {1.36f, 0}});
    c.Event(0.54f, "OnMagOut");
    c.Event(1.35f, "OnMagIn");
    c.Event(WorkBolt(c, 1.62f), "OnBoltPulled");
    c.Event(2.32f, "OnReloadFinish");
    return c.Finish();
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    return WeaponClipKit::GunStates(pivot, 0.7f, Fire(pivot), Reload(pivot), {-0.06f, -0.05f, -0.04f},
                                    {14, -40, 26});
}
} // namespace

WeaponArtEntry TranquilizerRifleArt()
{
    WeaponArtEntry e;
    e.name = "TranquilizerRifle";
    e.build = Build;
    e.hands = Hands;
    e.states = States;
    e.pose = SightPose({0.125f, -0.14f, 0.4f}, {1, -5, -3}, kScopeAxis, kScopeBack);
    e.sounds = MagazineGunSounds("tranquilizer_rifle", "tranquilizer_dry", "tranquilizer_rifle_mag_out",
                                 "tranquilizer_rifle_mag_in", "tranquilizer_rifle_bolt", "rifle_draw");
    return e;
}
