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

#include <cmath>

using namespace engine;
using ShotgunKit::LongGunHands;

// The 25 mm airburst launcher: a bulky tan bullpup shell with a deep butt, the pistol grip far
// forward and the box magazine behind it, a short barrel with a muzzle brake poking out of the
// nose, and the fire-control sight on top: a box with a window and a lit reticle, and the
// laser range finder's lenses in its front. The magazine comes out behind the grip; from empty
// the left hand then works the charging handle on the left of the nose. The telescopic upgrade
// is a much bigger day-and-night optic with a wide objective; the high-explosive load shows as
// banded rounds in the magazine's window.
namespace
{
constexpr float kMuzzle = 0.345f;
constexpr float kTop = 0.042f;
// The reticle of the standard sight and the axis of the big optic, above the bore.
constexpr float kSightLine = 0.082f;
constexpr float kScopeLine = 0.104f;
constexpr float kBoltStroke = 0.07f;
constexpr float kMagDrop = 0.42f;
const glm::vec3 kMagTop{0, -0.044f, -0.118f};
constexpr float kMagLength = 0.092f;

const LongGunHands kHands = {
    .gripTop = {0, -0.044f, 0.004f},
    .gripBottom = {0, -0.122f, -0.018f},
    .gripRadius = 0.018f,
    .rightElbow = {0.13f, -0.34f, -0.26f},
    .foreEnd = {0, -0.012f, 0.205f},
    .foreEndRadius = 0.036f,
    .leftElbow = {-0.2f, -0.32f, 0.04f},
};

std::shared_ptr<Material> Glass()
{
    auto glass = Material::Make("SightGlass", Color::Rgb(0x7FB8C8, 0.22f));
    glass->blend = BlendMode::Transparent;
    glass->specular = 1;
    return glass;
}

/// A lit reticle: a cross with a gap and a dot, `size` across, facing +Z at the part's origin.
void AddReticle(ModelPart& parent, glm::vec3 at, float size, Color color)
{
    ModelPart& reticle = parent.Add("Reticle", at);
    auto material = Material::Make("Reticle", color);
    material->unlit = true;
    material->emission = color;
    reticle.material = material;
    reticle.castShadows = false;
    MeshBuilder& r = reticle.shapes;
    r.SetColor(color);
    const float bar = size * 0.35f;
    const float gap = size * 0.15f;
    const float w = size * 0.06f;
    r.Box({0, 0, 0}, {w * 1.4f, w * 1.4f, 0.0005f}, 0);
    for (float s : {-1.0f, 1.0f})
    {
        r.Box({s * (gap + bar * 0.5f), 0, 0}, {bar, w, 0.0005f}, 0);
        r.Box({0, s * (gap + bar * 0.5f), 0}, {w, bar, 0.0005f}, 0);
    }
}

void Shell(ModelPart& weapon)
{
    ModelPart& shell = weapon.Add("Body");
    shell.creaseDegrees = 30;
    MeshBuilder& b = shell.shapes;
    b.SetColor(LauncherKit::kTan);
    // The shell, from the nose to the deep butt; the magazine well opens behind the grip.
    Extruded(b,
             {{0.31f, -0.022f},
              {0.302f, 0.028f},
              {0.262f, kTop},
              {-0.37f, kTop},
              {-0.41f, 0.03f},
              {-0.418f, -0.112f},
              {-0.385f, -0.118f},
              {-0.21f, -0.064f},
              {-0.172f, -0.046f},
              {0.07f, -0.046f},
              {0.1f, -0.04f},
              {0.3f, -0.04f}},
             0.07f, 0.008f);
    // The fore-end's panels and the cheek piece, a shade darker.
    b.SetColor(LauncherKit::kTanDark);
    for (float side : {-1.0f, 1.0f})
    {
        b.Box({side * 0.0355f, -0.012f, 0.2f}, {0.003f, 0.036f, 0.16f}, 0.001f);
        b.Box({side * 0.0355f, 0.006f, -0.28f}, {0.003f, 0.04f, 0.16f}, 0.001f);
    }
    b.SetColor(LauncherKit::kPolymer);
    b.Box({0, -0.04f, -0.423f}, {0.072f, 0.15f, 0.014f}, 0.004f); // the butt pad
    // The rail along the top that carries the sight.
    b.Box({0, kTop + 0.004f, -0.02f}, {0.026f, 0.008f, 0.34f}, 0.001f);
    for (int i = 0; i < 17; ++i)
        b.Box({0, kTop + 0.0085f, -0.18f + 0.02f * static_cast<float>(i)}, {0.027f, 0.002f, 0.007f}, 0);
    // The ejection port on the right, behind the grip, and the charging slot on the left.
    b.SetColor(LauncherKit::kBore);
    b.Box({0.0352f, 0.01f, -0.14f}, {0.002f, 0.03f, 0.07f}, 0);
    b.Box({-0.0352f, 0.018f, 0.11f}, {0.002f, 0.008f, 0.1f}, 0);
    // The magazine catch behind the well.
    b.SetColor(LauncherKit::kPolymer);
    b.Box({0, -0.05f, -0.172f}, {0.02f, 0.01f, 0.01f}, 0.002f);

    // The grip, the guard and the trigger.
    ModelPart& grip = weapon.Add("Grip");
    grip.creaseDegrees = 40;
    MeshBuilder& g = grip.shapes;
    g.SetColor(LauncherKit::kPolymer);
    Extruded(g,
             {{0.026f, -0.044f},
              {0.02f, -0.07f},
              {0.014f, -0.078f},
              {0.01f, -0.1f},
              {0.006f, -0.124f},
              {-0.034f, -0.126f},
              {-0.03f, -0.07f},
              {-0.02f, -0.044f}},
             0.032f, 0.006f);
    g.SetColor(LauncherKit::kTan);
    Extruded(
        g, {{0.026f, -0.044f}, {0.1f, -0.044f}, {0.096f, -0.07f}, {0.07f, -0.084f}, {0.02f, -0.086f}}, 0.014f,
        0.002f, 0,
        {{{0.032f, -0.048f}, {0.092f, -0.048f}, {0.089f, -0.066f}, {0.066f, -0.079f}, {0.026f, -0.08f}}});
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.045f, 0.05f});
    trigger.shapes.SetColor(LauncherKit::kSteelLight);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.003f, -0.014f}, {-0.002f, -0.022f}, {-0.005f, -0.02f}}, 0.006f,
             0.0008f);

    // The short barrel and its brake out of the nose.
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 35;
    MeshBuilder& t = barrel.shapes;
    t.SetColor(LauncherKit::kSteel);
    AlongBore(t, {0, 0}, {{0, 0.28f}, {0.018f, 0.28f}, {0.018f, 0.3f}, {0.016f, 0.3f}, {0.016f, 0.31f}}, 20);
    AlongBore(t, {0, 0},
              {{0.016f, 0.31f},
               {0.021f, 0.31f},
               {0.021f, kMuzzle},
               {0.0128f, kMuzzle},
               {0.0128f, kMuzzle - 0.02f},
               {0, kMuzzle - 0.02f}},
              16);
    t.SetColor(LauncherKit::kBore);
    for (float side : {-1.0f, 1.0f})
        t.Box({side * 0.0205f, 0, kMuzzle - 0.014f}, {0.002f, 0.012f, 0.016f}, 0);
}

/// The standard fire-control sight, named as the armory names it: a box over the rail with a
/// window, a green reticle and the range finder's twin lenses in its front.
void FireControl(ModelPart& weapon)
{
    ModelPart& sight = weapon.Add("IronSight");
    sight.creaseDegrees = 30;
    MeshBuilder& b = sight.shapes;
    b.SetColor(LauncherKit::kTanDark);
    b.Box({0, kTop + 0.014f, -0.04f}, {0.05f, 0.012f, 0.15f}, 0.003f);
    // The hoop round the window.
    Outline hoop;
    hoop.outer = Outline::RoundedRectangle({-0.026f, kTop + 0.018f}, {0.026f, kSightLine + 0.022f}, 0.006f);
    hoop.holes.push_back({{-0.02f, kSightLine - 0.016f},
                          {0.02f, kSightLine - 0.016f},
                          {0.02f, kSightLine + 0.016f},
                          {-0.02f, kSightLine + 0.016f}});
    b.PushTransform(MeshBuilder::Pose({0, 0, -0.07f}));
    b.Extrude(hoop, 0.05f, 0.002f);
    b.PopTransform();
    // The electronics box ahead of the window with the range finder's lenses, and its keys.
    b.Box({0, kSightLine - 0.002f, 0.02f}, {0.052f, 0.046f, 0.07f}, 0.004f);
    b.SetColor(LauncherKit::kLens);
    for (float side : {-1.0f, 1.0f})
    {
        b.PushTransform(MeshBuilder::Pose({side * 0.012f, kSightLine + 0.004f, 0.055f}, {90, 0, 0}));
        b.Cylinder(0.0075f, 0.003f, 14);
        b.PopTransform();
    }
    b.SetColor(LauncherKit::kPolymer);
    for (int i = 0; i < 3; ++i)
        b.Box({-0.027f, kSightLine - 0.008f + 0.009f * static_cast<float>(i), 0.01f}, {0.004f, 0.006f, 0.01f},
              0.001f);
    ModelPart& glass = sight.Add("Glass", {0, kSightLine, -0.06f});
    glass.material = Glass();
    glass.castShadows = false;
    glass.shapes.Box({0, 0, 0}, {0.04f, 0.032f, 0.0015f}, 0);
    AddReticle(sight, {0, kSightLine, -0.058f}, 0.012f, Color::Rgb(0x40FF70));
}

/// The big day-and-night optic: a tall housing on a wide mount, a broad objective in front and a
/// rubber eyecup at the back, its axis higher than the standard sight's.
void Scope(ModelPart& weapon)
{
    ModelPart& scope = weapon.Add("TelescopicScope");
    scope.creaseDegrees = 30;
    MeshBuilder& b = scope.shapes;
    b.SetColor(LauncherKit::kTanDark);
    b.Box({0, kTop + 0.016f, -0.02f}, {0.054f, 0.016f, 0.2f}, 0.003f);
    b.SetColor(LauncherKit::kTan);
    b.Box({0, kScopeLine, -0.03f}, {0.06f, 0.058f, 0.16f}, 0.008f);
    AlongBore(
        b, {0, kScopeLine},
        {{0.0, 0.04f}, {0.03f, 0.04f}, {0.036f, 0.06f}, {0.036f, 0.1f}, {0.03f, 0.104f}, {0.026f, 0.104f}},
        20);
    b.SetColor(LauncherKit::kLens);
    AlongBore(b, {0, kScopeLine}, {{0.0262f, 0.1f}, {0, 0.1f}}, 20);
    b.SetColor(LauncherKit::kRubber);
    AlongBore(b, {0, kScopeLine},
              {{0.013f, -0.11f},
               {0.02f, -0.11f},
               {0.022f, -0.13f},
               {0.024f, -0.15f},
               {0.019f, -0.15f},
               {0.016f, -0.13f},
               {0.013f, -0.13f}},
              18);
    b.SetColor(LauncherKit::kPolymer);
    for (int i = 0; i < 3; ++i)
        b.Box({0.031f, kScopeLine - 0.012f + 0.012f * static_cast<float>(i), -0.04f},
              {0.004f, 0.008f, 0.014f}, 0.001f);
    b.Box({-0.031f, kScopeLine, -0.02f}, {0.006f, 0.022f, 0.022f}, 0.004f); // the focus knob
    // The eyepiece's dark lens, and the reticle on it, seen down the eyecup.
    b.SetColor(LauncherKit::kLens);
    AlongBore(b, {0, kScopeLine}, {{0.0135f, -0.1115f}, {0, -0.1115f}}, 18);
    AddReticle(scope, {0, kScopeLine, -0.113f}, 0.01f, Color::Rgb(0xFF4030));
}

/// The magazine behind the grip: a box with a window in its side that shows the rounds, the
/// standard load or, with its upgrade, the high-explosive one.
void Magazine(ModelPart& weapon)
{
    ModelPart& mag = weapon.Add("Magazine", kMagTop);
    ModelPart& box = mag.Add("MagBody");
    box.creaseDegrees = 30;
    MeshBuilder& b = box.shapes;
    const float front = kMagLength * 0.5f;
    b.SetColor(LauncherKit::kPolymer);
    Extruded(b,
             {{front, 0.004f},
              {front, -0.08f},
              {front + 0.004f, -0.086f},
              {-front - 0.004f, -0.086f},
              {-front, -0.08f},
              {-front, 0.004f}},
             0.044f, 0.003f, 0,
             {{{0.028f, -0.016f}, {0.028f, -0.066f}, {-0.03f, -0.066f}, {-0.03f, -0.016f}}});
    b.SetColor(LauncherKit::kPolymerGrey);
    b.Box({0, -0.088f, 0}, {0.048f, 0.008f, kMagLength + 0.012f}, 0.002f); // the base plate
    for (bool he : {false, true})
    {
        ModelPart& rounds = mag.Add(he ? "HERounds" : "Rounds");
        rounds.creaseDegrees = 35;
        for (int i = 0; i < 3; ++i)
            LauncherKit::AddRound25(
                rounds.shapes,
                {0, -0.016f - 0.024f * static_cast<float>(i), -LauncherKit::kRound25Length * 0.5f}, he);
    }
}

void Action(ModelPart& weapon)
{
    ModelPart& bolt = weapon.Add("Bolt");
    bolt.creaseDegrees = 30;
    MeshBuilder& h = bolt.shapes;
    h.SetColor(LauncherKit::kSteel);
    h.Box({-0.038f, 0.018f, 0.15f}, {0.008f, 0.006f, 0.012f}, 0.001f);
    h.SetColor(LauncherKit::kPolymer);
    h.Box({-0.047f, 0.018f, 0.15f}, {0.012f, 0.016f, 0.014f}, 0.003f);
    weapon.Add("CaseSpawnPoint", {0.038f, 0.01f, -0.14f}, {0, -10, 20});
    weapon.Add("Muzzle", {0, 0, kMuzzle + 0.005f});
}

std::shared_ptr<AnimationClip> Fire(const ModelPart& pivot)
{
    const float t = 0.3f;
    ClipMaker c("Fire", t, false, pivot);
    c.Move("", 'z', {{0, 0}, {0.015f, -0.05f}, {0.12f, -0.01f}, {t, 0}});
    c.Move("", 'y', {{0, 0}, {0.018f, 0.012f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.025f, -8}, {0.14f, -1.5f}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.025f, -2}, {t, 0}});
    c.Move("Weapon/Bolt", 'z', {{0, 0}, {0.02f, -kBoltStroke}, {0.05f, -kBoltStroke}, {0.09f, 0}, {t, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.12f, 0}, {t, 0}});
    c.Event(0.03f, "OnCaseOut");
    return c.Finish();
}

/// The magazine behind the grip out and a full one in; from empty, then the charging handle on
/// the nose drawn back and let go.
std::shared_ptr<AnimationClip> Reload(const ModelPart& pivot, const std::string& name, bool empty)
{
    const float t = empty ? 3.0f : 2.35f;
    const float settle = empty ? 2.6f : 1.95f;
    ClipMaker c(name, t, false, pivot);
    // Turned muzzle-left so the butt swings clear of the face, tipped down and rolled right, so
    // the well behind the grip faces the eye; the magazine's seating jolts it.
    c.Move("", 'y', {{0, 0}, {0.3f, 0.06f}, {settle, 0.06f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.1f}, {settle, -0.1f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.12f}, {settle, 0.12f}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, 10}, {1.38f, 10}, {1.42f, 6}, {1.5f, 11}, {settle, 8}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -25}, {settle, -22}, {t, 0}});
    c.Turn("", 'z', {{0, 0}, {0.3f, -35}, {1.5f, -35}, {settle, -20}, {t, 0}});
    // Out: the catch pressed, the magazine drawn down and away; the full one up from below.
    c.Move("Weapon/Magazine", 'y',
           {{0, 0},
            {0.5f, 0},
            {0.56f, -0.02f},
            {0.78f, -kMagDrop},
            {0.98f, -kMagDrop},
            {1.16f, -0.12f},
            {1.3f, -0.02f},
            {1.4f, 0},
            {t, 0}});
    c.Move("Weapon/Magazine", 'z',
           {{0, 0}, {0.56f, 0}, {0.78f, -0.05f}, {0.98f, -0.06f}, {1.16f, -0.02f}, {1.3f, 0}, {t, 0}});
    c.Turn("Weapon/Magazine", 'x',
           {{0, 0}, {0.56f, 0}, {0.78f, 14}, {1.0f, 14}, {1.3f, -4}, {1.4f, 0}, {t, 0}});
    // The left hand from the fore-end back under the butt to the magazine, with it down and up,
    // a slap on its base.
    const glm::vec3 atMag = kMagTop + glm::vec3(-0.01f, -0.09f, 0.0f) - kHands.foreEnd;
    WeaponClipKit::Path left = {{0, {0, 0, 0}},
                                {0.36f, atMag + glm::vec3(0, -0.02f, 0.04f)},
                                {0.5f, atMag},
                                {0.56f, atMag + glm::vec3(0, -0.02f, 0)},
                                {0.78f, atMag + glm::vec3(0, -0.3f, -0.05f)},
                                {0.98f, atMag + glm::vec3(0, -0.32f, -0.06f)},
                                {1.16f, atMag + glm::vec3(0, -0.12f, -0.02f)},
                                {1.3f, atMag + glm::vec3(0, -0.02f, 0)},
                                {1.4f, atMag},
                                {1.46f, atMag + glm::vec3(0, -0.03f, 0)},
                                {1.52f, atMag + glm::vec3(0, 0.004f, 0)}};
    if (empty)
    {
        const glm::vec3 handle = glm::vec3(-0.06f, 0.03f, 0.15f) - kHands.foreEnd;
        left.insert(left.end(), {{1.86f, handle + glm::vec3(-0.01f, 0.01f, 0.03f)},
                                 {1.98f, handle},
                                 {2.1f, handle - glm::vec3(0, 0, kBoltStroke)},
                                 {2.16f, handle - glm::vec3(0.02f, 0, kBoltStroke)},
                                 {2.5f, {0, 0, 0}},
                                 {t, {0, 0, 0}}});
        c.Move("Weapon/Bolt", 'z',
               {{0, 0}, {1.98f, 0}, {2.1f, -kBoltStroke}, {2.14f, -kBoltStroke}, {2.18f, 0}, {t, 0}});
        c.Event(2.16f, "OnBoltPulled");
    }
    else
        left.insert(left.end(), {{1.85f, {0, 0, 0}}, {t, {0, 0, 0}}});
    WeaponClipKit::Along(c, "LeftArm", left);
    c.Event(0.56f, "OnMagOut");
    c.Event(1.4f, "OnMagIn");
    c.Event(t - 0.2f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

void BuildXM25(ModelPart& weapon)
{
    Shell(weapon);
    FireControl(weapon);
    Scope(weapon);
    Magazine(weapon);
    Action(weapon);
}

void AddXM25Hands(ModelPart& pivot)
{
    ShotgunKit::AddLongGunHands(pivot, kHands);
}

std::vector<WeaponState> XM25States(const ModelPart& pivot)
{
    return {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.6f, nullptr), ""},
        {"Fire", Fire(pivot), ""},
        {"Reload", Reload(pivot, "Reload", false), "ReloadSpeed"},
        {"ReloadEmpty", Reload(pivot, "ReloadEmpty", true), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", {-0.06f, -0.05f, -0.03f}, {14, -36, 22}, nullptr),
         ""},
    };
}

WeaponViewPose XM25Pose()
{
    return SightPose({0.14f, -0.15f, 0.33f}, {0, -3, -2}, kSightLine, -0.04f, kScopeLine, -0.04f);
}
