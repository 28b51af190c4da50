/*
 * Models a large fixed-barrel pistol part by part and bundles it with its hands, animation states,
 * aiming pose, upgrades, flash and sounds into one registry entry. DesertEagleArt hands Build,
 * Hands and States over as callbacks, and they share the sight heights and the grip axis declared
 * at the top. The parts are tied together by name: the paths in States and the names in the entry
 * have to match the strings Build passes to Add and the part helpers.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/PistolParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

namespace
{
// The fixed barrel carries the front sight and the sight rail; the slide behind it the rear
// sight, both on this line.
constexpr float kSightY = 0.027f;
constexpr float kBarrelTop = 0.016f;
constexpr float kRailTop = 0.0205f;
// Measured up from the rail, so the dot's line lies at 0.0205 + 0.022 = 0.0425, against 0.027 for
// the iron sights.
constexpr float kDotHeight = 0.022f;
// The axis runs 0.118 down and 0.04 back, a lean of about 19 degrees. The ridges, the magazine,
// the hands and the slide motion all take it from here, so they move together when it changes.
const Grip kGrip{{0, -0.014f, -0.066f}, {0, -0.132f, -0.106f}};

const Color kSatin = Color::Rgb(0x555B63);
const Color kSatinDark = Color::Rgb(0x3B4047);

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 22;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kSatinDark);
    // Points are (z, y) pairs of the side view, muzzle towards +z. The second outline, after the
    // width, cuts the opening of the trigger guard.
    Extruded(b, {{-0.1f, -0.013f},   {0.168f, -0.013f},  {0.168f, -0.027f},  {0.07f, -0.03f},
                 {0.066f, -0.034f},  {0.064f, -0.058f},  {0.069f, -0.062f},  {0.06f, -0.067f},
                 {0.014f, -0.067f},  {-0.006f, -0.06f},  {-0.022f, -0.048f}, {-0.036f, -0.043f},
                 {-0.05f, -0.06f},   {-0.072f, -0.125f}, {-0.074f, -0.132f}, {-0.128f, -0.132f},
                 {-0.127f, -0.124f}, {-0.112f, -0.08f},  {-0.104f, -0.045f}, {-0.1f, -0.03f},
                 {-0.11f, -0.022f},  {-0.108f, -0.016f}},
             0.03f, 0.003f, 0,
             {{{0.056f, -0.034f},
               {0.056f, -0.058f},
               {0.05f, -0.062f},
               {0.014f, -0.062f},
               {0.0f, -0.057f},
               {-0.012f, -0.046f},
               {-0.014f, -0.034f}}});
    // Wrap-around rubber grip.
    b.SetColor(kBlack);
    // At 0.034 wide against the frame's 0.03, the rubber stands 0.002 proud on either side.
    Extruded(
        b,
        {{-0.103f, -0.036f}, {-0.052f, -0.044f}, {-0.072f, -0.124f}, {-0.126f, -0.124f}, {-0.124f, -0.112f}},
        0.034f, 0.004f);
    b.SetColor(kPolymer);
    // The ridges are laid out in the grip's tilted space, from -0.03 to 0.03 along it. The pop has
    // to come before the catches, which are placed in the frame's own space.
    b.PushTransform(MeshBuilder::Pose({0, -0.084f, -0.086f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i) // finger ridges on the rubber
            b.Box({side * 0.0171f, -0.03f + 0.015f * static_cast<float>(i), 0.004f},
                  {0.0008f, 0.007f, 0.034f}, 0);
    b.PopTransform();
    b.SetColor(kBlack);
    b.Box({-0.0158f, -0.0155f, 0.03f}, {0.0026f, 0.005f, 0.02f}, 0.0008f);  // slide catch
    b.Box({-0.0158f, -0.042f, -0.045f}, {0.0026f, 0.008f, 0.009f}, 0.001f); // magazine catch

    // The fixed barrel: a triangular section with the sight rail along its top.
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.creaseDegrees = 20;
    MeshBuilder& r = barrel.shapes;
    r.SetColor(kSatin);
    Outline section;
    section.outer = {{-0.015f, -0.013f}, {-0.0085f, kBarrelTop}, {0.0085f, kBarrelTop}, {0.015f, -0.013f}};
    r.PushTransform(MeshBuilder::Pose({0, 0, 0.099f}));
    r.Extrude(section, 0.138f, 0.0015f);
    r.PopTransform();
    r.SetColor(kSatinDark);
    r.Box({0, (kBarrelTop + kRailTop) * 0.5f, 0.085f}, {0.012f, kRailTop - kBarrelTop, 0.09f}, 0.0008f);
    r.SetColor(kHole);
    // Dark strips laid over the rail, not cuts. Each is a little wider than the rail (0.0125
    // against 0.012) and rises past its top, so the faces don't coincide.
    for (int i = 0; i < 7; ++i) // the rail's cross slots
        r.Box({0, kRailTop, 0.045f + 0.013f * static_cast<float>(i)}, {0.0125f, 0.0014f, 0.004f}, 0);
    BoreMouth(r, {0, 0}, 0.0066f, 0.1682f);
    r.SetColor(kBlack);
    // The post fills the height from the barrel's top up to the sight line, so its tip follows
    // kSightY.
    r.Box({0, (kBarrelTop + kSightY) * 0.5f, 0.158f}, {0.0034f, kSightY - kBarrelTop, 0.008f}, 0.0005f);

    // A part of its own because States moves it by path. The rear sight is built into it and
    // travels with it, while the front sight stays on the barrel.
    ModelPart& slide = weapon.Add("Slide");
    slide.creaseDegrees = 22;
    MeshBuilder& s = slide.shapes;
    s.SetColor(kSatin);
    Extruded(s,
             {{-0.112f, 0.013f},
              {-0.107f, 0.02f},
              {0.028f, 0.02f},
              {0.031f, 0.01f},
              {0.031f, -0.013f},
              {-0.112f, -0.013f}},
             0.032f, 0.003f);
    s.SetColor(kHole);
    s.Box({0.0155f, 0.009f, 0.0f}, {0.0016f, 0.012f, 0.04f}, 0);
    Serrations(s, -0.105f, -0.075f, -0.008f, 0.017f, 0.0158f, 10);
    s.SetColor(kBlack);
    s.Box({-0.0165f, 0.006f, -0.09f}, {0.003f, 0.006f, 0.014f}, 0.0012f); // the safety
    // The ears' inner edges lie 0.00275 from the centre, leaving a 0.0055 notch for the 0.0034
    // wide front post.
    for (float side : {-1.0f, 1.0f})                                      // the rear sight's ears
        s.Box({side * 0.0065f, (0.02f + kSightY) * 0.5f, -0.098f}, {0.0075f, kSightY - 0.02f, 0.008f},
              0.0006f);
    s.Box({0, 0.021f, -0.098f}, {0.02f, 0.002f, 0.008f}, 0.0005f);

    // The outline is drawn around the part's origin, which makes that point the pivot when the
    // hammer turns.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.006f, -0.11f});
    hammer.shapes.SetColor(kSatinDark);
    Extruded(hammer.shapes,
             {{0.005f, -0.005f},
              {0.006f, 0.01f},
              {0.0f, 0.018f},
              {-0.01f, 0.017f},
              {-0.007f, 0.006f},
              {-0.006f, -0.005f}},
             0.01f, 0.0015f);

    GripMagazine(weapon, "Magazine", kGrip, {0.026f, 0.04f}, 0.004f, kSatinDark, kBlack);
    Trigger(weapon, {0, -0.034f, 0.028f}, 0.022f, kBlack);

    // The muzzle brake (the compensator upgrade) throws the gas out through its side ports.
    ModelPart& brake = weapon.Add("Muzzlebrake", {0, 0, 0.168f});
    brake.creaseDegrees = 22;
    brake.shapes.SetColor(kSatinDark);
    brake.shapes.Box({0, 0.001f, 0.019f}, {0.03f, 0.029f, 0.038f}, 0.003f);
    brake.shapes.SetColor(kHole);
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            brake.shapes.Box({side * 0.015f, 0.001f, 0.008f + 0.011f * static_cast<float>(i)},
                             {0.0012f, 0.016f, 0.006f}, 0);
    BoreMouth(brake.shapes, {0, 0}, 0.0068f, 0.0382f);
    // Sits at 0.168 + 0.039 = 0.207 in the weapon's space, ahead of the plain muzzle at 0.169. It
    // shares the name "Muzzle" and is told apart by its path under the brake.
    brake.Add("Muzzle", {0, 0, 0.039f});

    RedDot(weapon, "HologramSight", {0, kRailTop, 0.075f}, kDotHeight, 0.048f);

    weapon.Add("Muzzle", {0, 0, 0.169f});
    // Just outside the slide's right face (0.018 against 0.016), level with the dark port.
    weapon.Add("CaseSpawnPoint", {0.018f, 0.012f, 0.0f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.019f, -0.042f);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    m.slides = {"Weapon/Slide"};
    m.magazines = {"Weapon/Magazine"};
    m.grip = kGrip;
    m.hammer = "Weapon/Hammer";
    m.hammerCocked = -45;
    m.travel = 0.04f;
    // Slightly less than the full travel, so the locked slide rests 0.004 short of its rearmost
    // point.
    m.locked = 0.036f;
    m.fireLength = 0.3f;
    m.kick = 0.04f;
    m.climb = 22;
    m.reloadLength = 1.9f;
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry DesertEagleArt()
{
    WeaponArtEntry e = GunArtEntry(
        "DesertEagle", Build, Hands, States,
        HandgunPose({0.11f, -0.105f, 0.44f}, {1, -1.5f, 0}, kSightY, kRailTop + kDotHeight), 1.4f);
    e.upgradeParts = {"Muzzlebrake", "HologramSight"};
    e.partNames = {{"Compensator", "Muzzlebrake"}};
    e.flashes.push_back({"CompensatorFlash", "Muzzlebrake/Muzzle"});
    e.sounds = OwnGunSounds("deagle", "slide");
    return e;
}
