/*
 * Builds the art entry of the PPK, with the bore as the line x = 0, y = 0, z pointing forward and
 * y up. Build draws the parts, Hands puts both hands on the grip, States derives the clips from a
 * few measures, and PPKArt passes the three to GunArtEntry with the aiming pose. They are tied
 * together by kGrip, kSightY and the part names: a part renamed in Build must be renamed in States
 * and in the entry's lists too.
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
constexpr float kSlideTop = 0.014f;
// Height of the sight tops above the bore. IronSights draws up to it and HandgunPose aims by it,
// so the drawn sights and the aiming pose move together; over kSlideTop it leaves sights 5.5 mm
// tall.
constexpr float kSightY = 0.0195f;
// The slant of the grip, leaning about 13.5 degrees. Checkering, magazines, hands and the reload
// path follow it, but the frame and grip outlines in Build are plain numbers and have to be
// reshaped by hand if it changes.
const Grip kGrip{{0, -0.012f, -0.044f}, {0, -0.095f, -0.064f}};

// A stainless pocket pistol with black wrap-around grips.
const Color kStainless = Color::Rgb(0x9A9FA6);
const Color kStainlessDark = Color::Rgb(0x7C8188);

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 26;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kStainlessDark);
    // Outline points are forward distance, then height. The inner list cuts the trigger guard's
    // opening, from y -0.021 down to -0.049; the trigger hangs in it from -0.022 to -0.040.
    Extruded(b, {{-0.06f, -0.011f},  {0.085f, -0.011f},  {0.084f, -0.016f},  {0.05f, -0.018f},
                 {0.045f, -0.022f},  {0.042f, -0.04f},   {0.034f, -0.05f},   {0.02f, -0.053f},
                 {0.0f, -0.053f},    {-0.012f, -0.049f}, {-0.02f, -0.04f},   {-0.026f, -0.03f},
                 {-0.03f, -0.045f},  {-0.041f, -0.092f}, {-0.043f, -0.095f}, {-0.084f, -0.095f},
                 {-0.083f, -0.088f}, {-0.07f, -0.04f},   {-0.066f, -0.025f}, {-0.074f, -0.018f},
                 {-0.072f, -0.013f}, {-0.064f, -0.011f}},
             0.021f, 0.0018f, 0,
             {{{0.036f, -0.021f},
               {0.035f, -0.039f},
               {0.029f, -0.047f},
               {0.018f, -0.049f},
               {0.0f, -0.049f},
               {-0.01f, -0.045f},
               {-0.016f, -0.036f},
               {-0.016f, -0.021f}}});
    // The wrap-around grip with its thumb rest and checkering.
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.07f, -0.024f},
              {-0.029f, -0.027f},
              {-0.031f, -0.042f},
              {-0.042f, -0.092f},
              {-0.083f, -0.092f},
              {-0.082f, -0.084f}},
             0.026f, 0.003f);
    b.SetColor(kBlack);
    // Tilted by the rake so that the five rows run square to the grip. The boxes reach x 0.0135
    // where the grip's side is at 0.013, so half a millimetre stands out.
    b.PushTransform(MeshBuilder::Pose({0, -0.062f, -0.057f}, {kGrip.Rake(), 0, 0}));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i)
            b.Box({side * 0.0131f, -0.022f + 0.011f * static_cast<float>(i), 0.002f},
                  {0.0008f, 0.006f, 0.026f}, 0);
    b.PopTransform();
    b.SetColor(kPolymer);
    b.Box({-0.0138f, -0.035f, -0.05f}, {0.003f, 0.008f, 0.02f}, 0.0015f); // thumb rest

    // A part of its own, because the clips move only "Weapon/Slide": the barrel stays in place
    // while the slide runs back over it.
    ModelPart& barrel = weapon.Add("Barrel");
    barrel.shapes.SetColor(kStainless);
    Rod(barrel.shapes, {0, 0}, 0.0062f, 0.0f, 0.097f, 12);
    BoreMouth(barrel.shapes, {0, 0}, 0.0045f, 0.0972f);

    ModelPart& slide = weapon.Add("Slide");
    slide.creaseDegrees = 30;
    MeshBuilder& s = slide.shapes;
    s.SetColor(kStainless);
    Extruded(s,
             {{-0.063f, 0.009f},
              {-0.058f, kSlideTop},
              {0.082f, kSlideTop},
              {0.09f, 0.009f},
              {0.093f, 0.0f},
              {0.091f, -0.008f},
              {0.087f, -0.011f},
              {-0.063f, -0.011f}},
             0.0225f, 0.0042f);
    s.SetColor(kHole);
    s.Box({0.0108f, 0.0065f, 0.006f}, {0.0016f, 0.009f, 0.026f}, 0);
    // Slightly wider than the barrel's 0.0062, which leaves a thin dark ring between barrel and
    // slide.
    BoreMouth(s, {0, 0}, 0.0064f, 0.0931f);
    Serrations(s, -0.058f, -0.041f, -0.007f, 0.01f, 0.0112f, 7);
    s.SetColor(kStainlessDark);
    s.Box({-0.0122f, 0.004f, -0.05f}, {0.003f, 0.005f, 0.013f}, 0.0012f); // the decocking lever
    IronSights(s, 0.083f, -0.052f, kSlideTop, kSightY, false, kStainlessDark);

    // The part's origin is the hammer's pivot and the outline is drawn round it, since the clips
    // turn the hammer about that point.
    ModelPart& hammer = weapon.Add("Hammer", {0, -0.004f, -0.062f});
    hammer.shapes.SetColor(kStainlessDark);
    Extruded(hammer.shapes,
             {{0.003f, -0.003f},
              {0.004f, 0.01f},
              {-0.003f, 0.016f},
              {-0.011f, 0.015f},
              {-0.005f, 0.008f},
              {-0.004f, -0.003f}},
             0.0065f, 0.001f);

    // The standard magazine with its finger rest; the extended one reaches lower.
    for (auto [name, below] : {std::pair<const char*, float>{"Mag", 0.003f}, {"ExMag", 0.022f}})
    {
        ModelPart& mag = GripMagazine(weapon, name, kGrip, {0.018f, 0.027f}, below, kStainless, kPolymer);
        // Has to repeat the length GripMagazine uses, grip plus `below`, so that the finger rest
        // meets the floor plate of either magazine.
        const float bottom = kGrip.Length() + below;
        mag.shapes.SetColor(kPolymer);
        mag.shapes.Box({0, -bottom - 0.007f, 0.012f}, {0.02f, 0.01f, 0.012f}, 0.004f); // finger rest
    }
    Trigger(weapon, {0, -0.022f, 0.012f}, 0.018f, kStainlessDark);

    // The suppressor screws onto the fixed barrel in front of the slide.
    ModelPart& silencer = weapon.Add("Silencer", {0, 0, 0.097f});
    silencer.creaseDegrees = 40;
    silencer.shapes.SetColor(kBlack);
    Tube(silencer.shapes, {0, 0},
         {{0, -0.004f},
          {0.007f, -0.004f},
          {0.0135f, 0.004f},
          {0.0135f, 0.122f},
          {0.012f, 0.128f},
          {0, 0.128f}},
         16);
    silencer.shapes.SetColor(kSteel);
    for (int i = 0; i < 6; ++i) // knurling at the back
        Rod(silencer.shapes, {0, 0}, 0.0138f, 0.008f + 0.004f * static_cast<float>(i),
            0.0095f + 0.004f * static_cast<float>(i), 16);
    BoreMouth(silencer.shapes, {0, 0}, 0.0035f, 0.1282f);

    weapon.Add("Muzzle", {0, 0, 0.098f});
    // An empty part that only marks a place: level with the ejection port at z 0.006 and just
    // outside the slide's right side.
    weapon.Add("CaseSpawnPoint", {0.013f, 0.01f, 0.006f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.015f, -0.03f);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SlideMotion m;
    m.slides = {"Weapon/Slide"};
    m.magazines = {"Weapon/Mag", "Weapon/ExMag"};
    m.grip = kGrip;
    m.hammer = "Weapon/Hammer";
    m.hammerCocked = -40;
    m.travel = 0.026f;
    // Where the slide rests when empty, a little short of `travel`: the last shot throws it back
    // 26 mm, then it settles at 23 mm.
    m.locked = 0.023f;
    m.fireLength = 0.13f;
    m.kick = 0.016f;
    m.climb = 9;
    // The magazine is seated at 0.66 of this, here 1.056 s, and the hand starts back up 0.35 s
    // earlier, at 0.706 s. It must come after the fixed low point at 0.58 s, so below about 1.41 s
    // the keys would fall out of order.
    m.reloadLength = 1.6f;
    return SlideStopStates(pivot, m);
}
} // namespace

WeaponArtEntry PPKArt()
{
    WeaponArtEntry e = GunArtEntry("PPK", Build, Hands, States,
                                   HandgunPose({0.1f, -0.095f, 0.4f}, {1, -1.5f, 0}, kSightY), 0.7f);
    e.upgradeParts = {"Silencer", "ExMag"};
    e.replacedParts = {"Mag"};
    // The second name of each pair is a part added in Build.
    e.partNames = {{"Suppressor", "Silencer"}, {"OriginalMag", "Mag"}};
    e.sounds = OwnGunSounds("ppk", "slide", true);
    return e;
}
