/*
 * Models a pistol with an optional suppressor and red dot sight, and returns it as one registry
 * entry. Build splits the gun by what moves: the frame and barrel stay put, while the slide,
 * hammer and magazine are parts of their own that States addresses by path. Hands and the magazine
 * both take their slant from kGrip, so a change to the grip's axis carries through to them, but
 * the frame's outline is written out by hand and has to be altered to match.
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
constexpr float kSlideTop = 0.0175f;
constexpr float kSightY = 0.024f;
constexpr float kDotHeight = 0.019f;
// Falls 0.106 while running back 0.034, a rake of about 18 degrees.
const Grip kGrip{{0, -0.012f, -0.049f}, {0, -0.118f, -0.083f}};

const Color kSlideColor = Color::Rgb(0x25282C);
const Color kFrameColor = Color::Rgb(0x1D1F22);

void Build(ModelPart& weapon)
{
    // The frame's top edge at -0.0105 is also the slide's lower edge, so the two meet without a
    // gap; move both together.
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 24;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kFrameColor);
    // The frame with its long dust cover and the hooked front of the trigger guard.
    Extruded(b, {{-0.074f, -0.0105f}, {0.113f, -0.0105f}, {0.115f, -0.018f},  {0.11f, -0.025f},
                 {0.052f, -0.025f},   {0.05f, -0.03f},    {0.048f, -0.05f},   {0.053f, -0.054f},
                 {0.046f, -0.059f},   {0.01f, -0.059f},   {-0.008f, -0.054f}, {-0.02f, -0.044f},
                 {-0.028f, -0.038f},  {-0.036f, -0.05f},  {-0.038f, -0.06f},  {-0.044f, -0.075f},
                 {-0.048f, -0.09f},   {-0.056f, -0.11f},  {-0.058f, -0.118f}, {-0.062f, -0.122f},
                 {-0.105f, -0.122f},  {-0.104f, -0.115f}, {-0.09f, -0.07f},   {-0.082f, -0.04f},
                 {-0.078f, -0.025f},  {-0.084f, -0.018f}, {-0.082f, -0.013f}},
             0.024f, 0.0025f, 0,
             {{{0.042f, -0.029f},
               {0.042f, -0.05f},
               {0.036f, -0.054f},
               {0.008f, -0.054f},
               {-0.006f, -0.05f},
               {-0.016f, -0.04f},
               {-0.018f, -0.029f}}});
    b.SetColor(kBlack);
    for (int i = 0; i < 2; ++i) // the grooves for a light along the dust cover
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0119f, -0.0195f, 0.08f + 0.018f * static_cast<float>(i)},
                  {0.0012f, 0.003f, 0.014f}, 0);
    // Turns the ribs to the grip's rake, so they can be laid out as a straight column: six at a
    // pitch of 0.011, from -0.03 to 0.025. The pose is popped before the levers, whose positions
    // are in the frame's own space.
    b.PushTransform(MeshBuilder::Pose({0, -0.078f, -0.066f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f}) // the grip's ribbed panels
        for (int i = 0; i < 6; ++i)
            b.Box({side * 0.0122f, -0.03f + 0.011f * static_cast<float>(i), 0}, {0.0012f, 0.005f, 0.03f}, 0);
    b.PopTransform();
    b.SetColor(kSteel);
    b.Box({-0.0128f, -0.017f, -0.066f}, {0.0026f, 0.005f, 0.016f}, 0.001f); // the control lever
    b.SetColor(kBlack);
    b.Box({-0.0126f, -0.0128f, 0.02f}, {0.0024f, 0.0042f, 0.016f}, 0.0007f); // slide stop

    // Kept out of the slide and out of the moving parts in States, so the slide runs back over a
    // barrel that stands still. It ends at 0.121, 0.001 beyond the slide's nose.
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.shapes.SetColor(kSteel);
    Rod(barrel.shapes, {0, 0}, 0.0072f, -0.02f, 0.121f, 12);
    BoreMouth(barrel.shapes, {0, 0}, 0.0052f, 0.1212f);

    ModelPart& slide = weapon.Add("Slide");
    slide.creaseDegrees = 24;
    MeshBuilder& s = slide.shapes;
    s.SetColor(kSlideColor);
    Extruded(s,
             {{-0.076f, 0.012f},
              {-0.072f, kSlideTop},
              {0.106f, kSlideTop},
              {0.117f, 0.009f},
              {0.12f, -0.004f},
              {0.117f, -0.0105f},
              {-0.076f, -0.0105f}},
             0.0255f, 0.003f);
    s.SetColor(kHole);
    // Stands 0.00025 proud of the slide's side at 0.01275, enough to show as a dark opening. Being
    // one of the slide's shapes, it travels with it.
    s.Box({0.0122f, 0.0095f, 0.012f}, {0.0016f, 0.011f, 0.036f}, 0);
    s.SetColor(kSteel);
    s.Box({0.0062f, 0.0155f, 0.012f}, {0.009f, 0.004f, 0.032f}, 0.0005f);
    Serrations(s, -0.07f, -0.046f, -0.004f, 0.0155f, 0.0127f, 8);
    BoreMouth(s, {0, -0.0165f + 0.0105f}, 0.003f, 0.118f); // the recoil spring's guide
    IronSights(s, 0.108f, -0.066f, kSlideTop, kSightY, true);

    // The part's origin is the point the hammer turns about, and the outline is drawn round it.
    // Moving the origin alone would shift the whole hammer.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.006f, -0.077f});
    hammer.shapes.SetColor(kSteel);
    Extruded(hammer.shapes,
             {{0.004f, -0.004f},
              {0.005f, 0.008f},
              {0.0f, 0.014f},
              {-0.008f, 0.013f},
              {-0.006f, 0.004f},
              {-0.005f, -0.004f}},
             0.008f, 0.0015f);

    ModelPart& mag = GripMagazine(weapon, "Magazine", kGrip, {0.022f, 0.033f}, 0.005f, kPolymer, kBlack);
    mag.shapes.SetColor(kSteel);
    // The tube is 0.033 deep, so its back is at -0.0165; the strip reaches -0.0171 and shows
    // 0.0006 beyond it.
    mag.shapes.Box({0, -0.05f, -0.0166f}, {0.008f, 0.07f, 0.001f}, 0); // the spine of the tube
    Trigger(weapon, {0, -0.027f, 0.016f}, 0.019f, kBlack);

    // The suppressor screws onto the barrel's threaded end.
    ModelPart& suppressor = weapon.Add("Suppressor", {0, 0, 0.121f});
    // Positions here count from the barrel's end at 0.121, so the far end at 0.178 comes to 0.299
    // on the gun. The thin neck runs from 0 to 0.008 and the body starts at 0.004, overlapping it
    // so that no gap shows.
    suppressor.creaseDegrees = 40;
    suppressor.shapes.SetColor(kSteel);
    Rod(suppressor.shapes, {0, 0}, 0.0058f, 0, 0.008f, 10);
    suppressor.shapes.SetColor(Color::Rgb(0x2A2C2F));
    Tube(suppressor.shapes, {0, 0},
         {{0, 0.004f}, {0.011f, 0.004f}, {0.0165f, 0.012f}, {0.0165f, 0.17f}, {0.014f, 0.178f}, {0, 0.178f}},
         18);
    suppressor.shapes.SetColor(kBlack);
    // Eight-sided bands, with a radius 0.0003 larger than the tube's, so that their corners break
    // through its rounder surface.
    for (float z : {0.02f, 0.16f}) // wrench flats at both ends
        Rod(suppressor.shapes, {0, 0}, 0.0168f, z, z + 0.008f, 8);
    BoreMouth(suppressor.shapes, {0, 0}, 0.004f, 0.1782f);

    // Stands on the slide's top but is a part of its own, so that it can be an upgrade; States
    // therefore has to move it too.
    RedDot(weapon, "HolographicSight", {0, kSlideTop, -0.04f}, kDotHeight, 0.042f);

    weapon.Add("Muzzle", {0, 0, 0.122f});
    weapon.Add("CaseSpawnPoint", {0.015f, 0.012f, 0.012f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.017f, -0.036f);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    // The sight is listed beside the slide because it is not its child: left out, it would hang in
    // the air while the slide went back.
    m.slides = {"Weapon/Slide", "Weapon/HolographicSight"};
    m.magazines = {"Weapon/Magazine"};
    m.grip = kGrip;
    m.hammer = "Weapon/Hammer";
    m.hammerCocked = -45;
    m.travel = 0.034f;
    // Held open 0.003 short of the full travel of 0.034, so the slide settles slightly forward
    // when it locks.
    m.locked = 0.031f;
    m.fireLength = 0.14f;
    m.kick = 0.021f;
    m.climb = 10;
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry USPArt()
{
    // The iron sight line is at 0.024 and the dot's at 0.0175 + 0.019 = 0.0365, so aiming needs a
    // different height for each.
    WeaponArtEntry e = GunArtEntry(
        "USP", Build, Hands, States,
        HandgunPose({0.105f, -0.1f, 0.42f}, {1, -1.5f, 0}, kSightY, kSlideTop + kDotHeight), 0.85f);
    // These names must match parts added in Build.
    e.upgradeParts = {"HolographicSight", "Suppressor"};
    e.partNames = {{"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("usp", "slide", true);
    return e;
}
