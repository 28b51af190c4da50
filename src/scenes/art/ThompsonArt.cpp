/*
 * Models the Thompson, places its hands, sets the timing of its clips and joins these in one
 * registry entry. The bore runs along +Z at height 0, and outlines given to Extruded are (z, y)
 * pairs with the width across X. Clip paths and the entry's part lists rely on the names Build
 * gives its parts, so a renamed part has to be renamed there too.
 */
#include "scenes/art/GunSounds.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/SmgKit.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace PistolKit;

namespace
{
// The old trench gun: a milled receiver with the knob on top, a finned barrel ending in a
// compensator, walnut stock, grip and vertical foregrip; a stick magazine or the drum.
constexpr float kTop = 0.028f;
// The front blade and the rear plate both end at this height and SightPose receives it, so sights
// and aim change together.
constexpr float kSightY = 0.045f;
constexpr float kMountTop = 0.034f;
// Added to kMountTop, this gives the aiming pose the dot's height, 0.054 above the bore.
constexpr float kDotHeight = 0.02f;
// Read only by Hands; the walnut grip's outline in Build has its own numbers, so moving the grip
// means changing both.
const Grip kGrip{{0, -0.03f, -0.06f}, {0, -0.125f, -0.08f}};
constexpr glm::vec3 kWell{0, -0.024f, 0.05f};

const Color kWalnut = Color::Rgb(0x6A3B22);
const Color kWalnutDark = Color::Rgb(0x4E2A17);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 26;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBlued);
    Extruded(b,
             {{-0.12f, 0.02f},
              {-0.11f, kTop},
              {0.09f, kTop},
              {0.102f, 0.018f},
              {0.102f, -0.024f},
              {-0.12f, -0.024f}},
             0.032f, 0.004f);
    // The dark boxes stand slightly proud of the blued surface, the slot by 0.0007, since faces at
    // the same depth would flicker.
    b.SetColor(kHole);
    b.Box({0, kTop + 0.0002f, -0.01f}, {0.006f, 0.001f, 0.09f}, 0); // the knob's slot
    b.Box({0.0162f, 0.01f, 0.03f}, {0.0015f, 0.012f, 0.036f}, 0);   // ejection port
    b.SetColor(kBlued);
    // The finned barrel and the compensator.
    Rod(b, {0, 0}, 0.0095f, 0.1f, 0.3f, 12);
    for (int i = 0; i < 14; ++i)
        Rod(b, {0, 0}, 0.0155f, 0.11f + 0.008f * static_cast<float>(i),
            0.1135f + 0.008f * static_cast<float>(i), 14);
    Extruded(b, {{0.3f, 0.014f}, {0.345f, 0.014f}, {0.345f, -0.013f}, {0.3f, -0.013f}}, 0.024f, 0.003f);
    b.SetColor(kHole);
    for (int i = 0; i < 4; ++i)
        b.Box({0, 0.0142f, 0.31f + 0.008f * static_cast<float>(i)}, {0.012f, 0.001f, 0.003f}, 0);
    BoreMouth(b, {0, 0}, 0.0055f, 0.3452f);
    // The blade front sight on the barrel and the ladder rear sight on the receiver.
    b.SetColor(kBlued);
    Extruded(b, {{0.27f, 0.015f}, {0.282f, kSightY}, {0.288f, kSightY}, {0.29f, 0.015f}}, 0.003f, 0.0004f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0065f, (kTop + kSightY + 0.005f) * 0.5f, -0.09f},
              {0.004f, kSightY + 0.005f - kTop, 0.01f}, 0.0006f);
    b.Box({0, (kTop + kSightY) * 0.5f, -0.09f}, {0.018f, kSightY - kTop, 0.006f}, 0.0006f);
    // The lower frame with the magazine well, the guard and the selector.
    Extruded(b,
             {{-0.11f, -0.024f},
              {0.08f, -0.024f},
              {0.08f, -0.036f},
              {0.07f, -0.04f},
              {0.03f, -0.04f},
              {0.026f, -0.07f},
              {-0.012f, -0.07f},
              {-0.022f, -0.04f},
              {-0.11f, -0.036f}},
             0.03f, 0.003f, 0,
             {{{0.018f, -0.038f}, {0.016f, -0.064f}, {-0.008f, -0.064f}, {-0.014f, -0.038f}}});
    b.SetColor(kBlack);
    b.Box({-0.016f, -0.03f, -0.04f}, {0.003f, 0.006f, 0.012f}, 0.001f);
    // Walnut: the pistol grip, the vertical foregrip and the stock.
    b.SetColor(kWalnut);
    Extruded(b,
             {{-0.082f, -0.036f},
              {-0.04f, -0.036f},
              {-0.046f, -0.07f},
              {-0.058f, -0.12f},
              {-0.06f, -0.13f},
              {-0.094f, -0.13f},
              {-0.096f, -0.12f},
              {-0.088f, -0.07f}},
             0.03f, 0.005f);
    b.SetColor(kBlued);
    b.Box({0, -0.014f, 0.2f}, {0.02f, 0.01f, 0.034f}, 0.002f); // the foregrip's clamp
    b.SetColor(kWalnut);
    b.PushTransform(MeshBuilder::Pose({0, -0.062f, 0.2f}, {-8, 0, 0}));
    // A (radius, height) profile from bottom to top; radius 0 at both ends closes the shape. The
    // loop gives ridges of 0.0195 at heights -0.03 and 0.006, and grooves of 0.016 at -0.012 and
    // 0.024.
    std::vector<glm::vec2> knuckles = {{0, -0.045f}, {0.018f, -0.045f}};
    for (int i = 0; i < 4; ++i) // finger grooves
        knuckles.push_back({i % 2 == 0 ? 0.0195f : 0.016f, -0.03f + 0.018f * static_cast<float>(i)});
    knuckles.push_back({0.015f, 0.045f});
    knuckles.push_back({0, 0.045f});
    b.Lathe(knuckles, 12);
    b.PopTransform();
    Extruded(b,
             {{-0.12f, 0.02f},
              {-0.34f, -0.002f},
              {-0.35f, -0.01f},
              {-0.35f, -0.12f},
              {-0.33f, -0.125f},
              {-0.2f, -0.06f},
              {-0.12f, -0.03f}},
             0.036f, 0.006f);
    b.SetColor(kWalnutDark);
    b.Box({0, -0.065f, -0.354f}, {0.038f, 0.12f, 0.006f}, 0.002f);

    // A part of its own so that the clips can slide it. From z 0.03 a shot takes it back 0.07 to
    // -0.04, within the slot that ends at -0.055.
    ModelPart& knob = weapon.Add("Bolt", {0, kTop, 0.03f});
    knob.shapes.SetColor(kSteel);
    knob.shapes.Box({0, 0.003f, 0}, {0.005f, 0.006f, 0.008f}, 0.001f);
    knob.shapes.PushTransform(MeshBuilder::Pose({0, 0.009f, 0}));
    knob.shapes.Cylinder(0.007f, 0.007f, 12);
    knob.shapes.PopTransform();

    // Both magazines are built at kWell; the entry lists DrumMag as the upgrade and Mag as the
    // part it replaces.
    GripMagazine(weapon, "Mag", {kWell, kWell - glm::vec3(0, 0.02f, 0)}, {0.022f, 0.036f}, 0.2f, kBlued,
                 kSteel);
    // The drum: a round case with its winding key, under the receiver in front of the guard.
    ModelPart& drum = weapon.Add("DrumMag", kWell);
    drum.creaseDegrees = 35;
    drum.shapes.SetColor(kBlued);
    drum.shapes.Box({0, -0.02f, 0}, {0.022f, 0.04f, 0.036f}, 0.002f);
    // The quarter turn about Z lays the cylinder's axis across the gun. The case's top, at -0.023,
    // reaches into the neck box, which ends at -0.04.
    drum.shapes.PushTransform(MeshBuilder::Pose({0, -0.085f, 0.012f}, {0, 0, 90}));
    drum.shapes.Cylinder(0.062f, 0.048f, 24);
    drum.shapes.PopTransform();
    drum.shapes.SetColor(kSteel);
    for (float side : {-1.0f, 1.0f})
    {
        drum.shapes.PushTransform(MeshBuilder::Pose({side * 0.025f, -0.085f, 0.012f}, {0, 0, 90}));
        drum.shapes.Cylinder(0.014f, 0.004f, 12);
        drum.shapes.PopTransform();
    }
    drum.shapes.Box({0.029f, -0.085f, 0.012f}, {0.004f, 0.024f, 0.004f}, 0.001f); // winding key
    Trigger(weapon, {0, -0.038f, 0.004f}, 0.022f, kSteel);

    ModelPart& sight = RedDot(weapon, "HolographicSight", {0, kMountTop, -0.03f}, kDotHeight, 0.05f);
    sight.shapes.SetColor(kBlack);
    // Fills the gap under the mount, from 0.034 down to kTop at 0.028, so its height of 0.006
    // depends on both constants.
    sight.shapes.Box({0, -0.003f, 0}, {0.026f, 0.006f, 0.07f}, 0.001f);

    weapon.Add("Muzzle", {0, 0, 0.346f});
    weapon.Add("CaseSpawnPoint", {0.02f, 0.01f, 0.03f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.046f;
    // Set on the foregrip drawn in Build, with a radius between its grooves and ridges; if the
    // foregrip moves, this frame and handleReach have to follow.
    h.support = AxisFrame({0, -0.064f, 0.2f}, {0, 1, 0.14f}, {0, 0, 1});
    h.supportRadius = 0.018f;
    h.wrap = 0.55f;
    h.thumbWrap = 0.3f;
    h.leftElbow = {-0.22f, -0.3f, -0.05f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Mag", "Weapon/DrumMag"};
    m.bolt = "Weapon/Bolt";
    m.boltTravel = 0.07f;
    // Bolt and handle are one part, so Reload writes a single curve for it from handleTravel;
    // boltTravel serves only the shot.
    m.handle = "Weapon/Bolt";
    m.handleTravel = 0.09f;
    // From the support hand at (0, -0.064, 0.2) this leads to (0, 0.026, 0.03), right by the
    // knob's origin at (0, 0.028, 0.03).
    m.handleReach = {0.0f, 0.09f, -0.17f};
    m.fireLength = 0.085f;
    m.kick = 0.014f;
    m.climb = 2.8f;
    m.reloadLength = 2.2f;
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry ThompsonArt()
{
    WeaponArtEntry e = GunArtEntry(
        "Thompson", Build, Hands, States,
        SightPose({0.12f, -0.15f, 0.43f}, {1, -8, -3}, kSightY, -0.03f, kMountTop + kDotHeight, -0.04f),
        1.1f);
    e.upgradeParts = {"DrumMag", "HolographicSight"};
    e.replacedParts = {"Mag"};
    // The second name of each pair is the one Build gives the part.
    e.partNames = {{"OriginalMag", "Mag"}, {"ExMag", "DrumMag"}, {"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("thompson", "bolt");
    return e;
}
