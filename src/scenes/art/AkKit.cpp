/*
 * Supplies the shapes, hand hold and motion settings that the AK-type rifles share. AkReceiver
 * comes first, since it adds the Receiver part whose builder the rifles then look up and pass to
 * the barrel, sight, handguard and stock helpers. Colour is state kept in the builder, so each of
 * those helpers sets its own before adding shapes. Side outlines are pairs of z and height, with
 * the bore at height 0 and the muzzle towards positive z. Part names and several positions are
 * shared between the geometry, AkHold and AkMotion, and must be changed together.
 */
#include "scenes/art/AkKit.h"

#include "scenes/art/RifleKit.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

namespace AkKit
{
// Only the rear sight uses this fixed height. A rifle that passes AkBarrel another line needs a
// rear sight of its own to match.
constexpr float kSightLine = AkSightLine;

void AkReceiver(ModelPart& weapon, Color grip)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kBlued);
    Extruded(b,
             {{-0.165f, 0.012f},
              {0.095f, 0.012f},
              {0.095f, -0.03f},
              {0.088f, -0.038f},
              {0.03f, -0.038f},
              {0.03f, -0.042f},
              {-0.05f, -0.042f},
              {-0.09f, -0.036f},
              {-0.165f, -0.03f}},
             0.027f, 0.0015f);
    // Stamped dimples over the magazine well, rivets of the trunnions.
    b.SetColor(kDark);
    // The body is 0.027 wide, so its walls lie at 0.0135 either side. Details centred near 0.0137
    // sink partly into the wall and stand out about 0.001, which avoids faces lying in the same
    // plane.
    for (float side : {-1.0f, 1.0f})
    {
        b.Box({side * 0.0137f, -0.018f, 0.062f}, {0.0015f, 0.012f, 0.02f}, 0.0008f);
        for (float z : {0.078f, 0.088f, -0.152f, -0.142f})
            b.Box({side * 0.0138f, -0.006f, z}, {0.0015f, 0.004f, 0.004f}, 0.001f);
    }
    // The ejection port with the carrier showing through it.
    b.SetColor(kHole);
    b.Box({0.0132f, 0.004f, -0.005f}, {0.002f, 0.014f, 0.07f}, 0);
    // Selector lever down the right side, its finger tab by the grip.
    b.SetColor(kSteel);
    Extruded(b,
             {{-0.115f, 0.009f}, {0.015f, 0.006f}, {0.015f, -0.002f}, {-0.098f, -0.002f}, {-0.115f, -0.012f}},
             0.002f, 0.0004f, 0.0148f);
    // Dust cover, ribbed, with its curved top.
    b.SetColor(Color::Rgb(0x2A2D31));
    Extruded(b,
             {{-0.172f, 0.012f},
              {0.055f, 0.012f},
              {0.055f, 0.022f},
              {0.04f, 0.03f},
              {-0.15f, 0.03f},
              {-0.172f, 0.024f}},
             0.024f, 0.004f);
    for (int i = 0; i < 3; ++i)
        b.Box({0, 0.0305f, -0.1f + 0.05f * static_cast<float>(i)}, {0.012f, 0.002f, 0.028f}, 0.001f);
    b.SetColor(kSteel);
    b.Box({0, 0.02f, -0.174f}, {0.008f, 0.008f, 0.006f}, 0.001f); // the return spring's button
    // Trigger guard.
    b.SetColor(kBlued);
    // The second outline is a hole, leaving a strap 0.005 thick at the bottom. The guard's top at
    // -0.04 reaches into the receiver, whose underside there is -0.042, so no gap shows.
    Extruded(b, {{-0.05f, -0.04f}, {0.034f, -0.04f}, {0.03f, -0.07f}, {-0.038f, -0.07f}}, 0.01f, 0.0012f, 0,
             {{{-0.042f, -0.043f}, {0.026f, -0.043f}, {0.023f, -0.065f}, {-0.034f, -0.065f}}});
    b.Box({0, -0.055f, 0.036f}, {0.012f, 0.024f, 0.008f}, 0.001f); // magazine catch
    // Pistol grip, raked back, with its finger grooves.
    b.SetColor(grip);
    Extruded(b,
             {{-0.062f, -0.038f},
              {-0.03f, -0.038f},
              {-0.036f, -0.06f},
              {-0.046f, -0.085f},
              {-0.058f, -0.118f},
              {-0.09f, -0.118f},
              {-0.08f, -0.085f},
              {-0.07f, -0.06f}},
             0.028f, 0.006f);
    AddTrigger(weapon, {0, -0.042f, 0.004f});

    // The bolt carrier in the port, its handle out to the right; it is what the hand racks.
    ModelPart& carrier = weapon.Add("Bolt", {0.012f, 0.006f, -0.01f});
    // The carrier is a part of its own so that it can slide apart from the receiver. AkMotion
    // finds it by the name "Bolt", and its shapes are placed relative to the part's origin,
    // putting the handle at weapon z 0.024.
    carrier.shapes.SetColor(kBright);
    carrier.shapes.Box({0, 0, 0}, {0.004f, 0.01f, 0.06f}, 0.0015f);
    carrier.shapes.SetColor(kSteel);
    carrier.shapes.Box({0.006f, 0.001f, 0.034f}, {0.012f, 0.006f, 0.008f}, 0.002f);
    carrier.shapes.PushTransform(MeshBuilder::Pose({0.016f, 0.001f, 0.034f}, {0, 0, 90}));
    carrier.shapes.Cylinder(0.0055f, 0.008f, 10); // the handle's knob
    carrier.shapes.PopTransform();
}

// `z` is a reference point on the block; the notch itself stands 0.012 behind it.
void AkRearSight(MeshBuilder& b, float z)
{
    b.SetColor(kBlued);
    Extruded(b,
             {{z - 0.02f, 0.012f},
              {z + 0.035f, 0.012f},
              {z + 0.035f, 0.03f},
              {z - 0.012f, 0.036f},
              {z - 0.02f, 0.03f}},
             0.02f, 0.002f);
    b.SetColor(kSteel);
    // The leaf lying along the block, its notch up.
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0042f, kSightLine - 0.0045f, z - 0.012f}, {0.0045f, 0.009f, 0.004f}, 0.0006f);
    // This bar closes the notch from below. Its top is 0.006 under the sight line, while the ears
    // reach the line exactly and leave a gap 0.0039 wide, enough for the 0.0026 front post.
    b.Box({0, kSightLine - 0.008f, z - 0.012f}, {0.013f, 0.004f, 0.004f}, 0.0006f);
    Extruded(
        b,
        {{z - 0.014f, 0.036f}, {z + 0.03f, 0.036f}, {z + 0.03f, 0.039f}, {z - 0.014f, kSightLine - 0.009f}},
        0.011f, 0.0008f);
    b.Box({0, 0.038f, z + 0.012f}, {0.016f, 0.006f, 0.008f}, 0.001f); // range slider
}

// The gas block and front sight may share one z, as on the AKS74U, where they merge into a single
// block. `line` must lie above 0.027, the foot of the post, or the post's height turns negative.
void AkBarrel(MeshBuilder& b, float gasBlockZ, float sightZ, float barrelEnd, float line)
{
    b.SetColor(kSteel);
    Rod(b, 0, 0.09f, barrelEnd, 0.0085f, 12);
    b.SetColor(kBlued);
    // The block that follows must enclose both tubes: this one tops out at 0.0395 under the
    // block's 0.041, and the barrel's underside at -0.0085 stays above -0.011.
    Rod(b, 0.03f, 0.09f, gasBlockZ, 0.0095f, 12); // gas tube
    // Gas block between the barrel and the tube, with its angled port.
    Extruded(b,
             {{gasBlockZ - 0.02f, -0.011f},
              {gasBlockZ + 0.01f, -0.011f},
              {gasBlockZ + 0.01f, 0.038f},
              {gasBlockZ - 0.005f, 0.041f},
              {gasBlockZ - 0.02f, 0.041f}},
             0.02f, 0.002f);
    // The front sight base, with the hood round the post.
    Extruded(b,
             {{sightZ - 0.014f, -0.011f},
              {sightZ + 0.014f, -0.011f},
              {sightZ + 0.012f, 0.012f},
              {sightZ + 0.004f, 0.028f},
              {sightZ - 0.008f, 0.028f},
              {sightZ - 0.014f, 0.012f}},
             0.02f, 0.002f);
    // Unlike the side outlines, this one is drawn in x and height, as seen along the bore. Its
    // lower edge at 0.022 is sunk into the sight base, which rises to 0.028.
    Outline hood;
    hood.outer = Outline::RoundedRectangle({-0.011f, 0.022f}, {0.011f, line + 0.01f}, 0.009f);
    hood.holes.push_back(Outline::RoundedRectangle({-0.0085f, 0.026f}, {0.0085f, line + 0.0075f}, 0.007f));
    b.PushTransform(MeshBuilder::Pose({0, 0, sightZ - 0.006f}));
    b.Extrude(hood, 0.014f, 0.0008f);
    // Each push needs its pop, or the shapes added to this builder afterwards would be shifted as
    // well.
    b.PopTransform();
    b.SetColor(kDark);
    // Centre and height together make the post run from 0.027, inside the base, to exactly `line`.
    b.Box({0, (line + 0.027f) * 0.5f, sightZ}, {0.0026f, line - 0.027f, 0.003f}, 0);
}

void AkHandguard(MeshBuilder& b, float end, Color color, bool vents)
{
    b.SetColor(color);
    // Lower: a rounded box with the grooves cut as darker bands.
    Extruded(b,
             {{0.095f, 0.012f},
              {end, 0.012f},
              {end, -0.02f},
              {end - 0.012f, -0.032f},
              {0.11f, -0.032f},
              {0.095f, -0.026f}},
             0.042f, 0.008f);
    b.SetColor(Lerp(Color::Black(), color, 0.7f));
    // Spacing follows the length: an `end` of 0.205 puts the grooves at about z 0.145, 0.163 and
    // 0.181, and 0.325 puts them at 0.145, 0.203 and 0.261.
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0205f, -0.01f, 0.125f + (end - 0.15f) * 0.33f * static_cast<float>(i) + 0.02f},
                  {0.002f, 0.014f, 0.006f}, 0.001f);
    // Upper, round over the gas tube.
    b.SetColor(color);
    Tube(b, 0.03f,
         {{0, 0.1f},
          {0.0135f, 0.1f},
          {0.0145f, 0.112f},
          {0.0145f, end - 0.03f},
          {0.013f, end - 0.02f},
          {0, end - 0.02f}},
         14);
    // The vents don't scale with `end`. The last one reaches z 0.196 and the upper cover stops at
    // `end` - 0.02, so vents need an `end` of at least 0.216.
    if (vents)
    {
        b.SetColor(kHole);
        for (int i = 0; i < 3; ++i)
            for (float side : {-1.0f, 1.0f})
                b.Box({side * 0.0132f, 0.035f, 0.13f + 0.03f * static_cast<float>(i)},
                      {0.004f, 0.005f, 0.012f}, 0.001f);
    }
    // The steel ferrule and retainer at the front.
    b.SetColor(kBlued);
    Tube(b, 0, {{0, end}, {0.016f, end}, {0.016f, end + 0.01f}, {0, end + 0.01f}}, 12);
}

// `name` must be one that the rifle's motion settings refer to; the AN94 lists its two. The
// returned part lets a caller adjust it further, such as leaning it sideways.
ModelPart& AkMagazine(ModelPart& weapon, const std::string& name, float z, float drop, float sweep,
                      Color color)
{
    std::vector<glm::vec2> front, back;
    // Nine samples follow a parabola, so the magazine leaves the well straight and bends more with
    // depth. With a drop of 0.19 and a sweep of 0.055, the front edge has moved 0.016 forward
    // halfway down and 0.059 at the bottom.
    for (int i = 0; i <= 8; ++i)
    {
        float t = static_cast<float>(i) / 8;
        float curve = sweep * t * t;
        front.push_back({0.028f + curve + 0.004f * t, -drop * t});
        back.push_back({-0.022f + curve * 1.15f, -drop * t * 0.985f});
    }
    std::vector<glm::vec2> outline = front;
    outline.back().y -= 0.004f;
    // Walking the back edge from bottom to top closes the loop; in its stored order the outline
    // would cross itself.
    for (auto it = back.rbegin(); it != back.rend(); ++it)
        outline.push_back(*it);
    // The origin sits 0.028 below the bore, so the top of the magazine is hidden inside the
    // receiver and any rotation turns about that point.
    ModelPart& mag = AddMagazine(weapon, name, {0, -0.028f, z}, outline, 0.022f, color, 0.0048f);
    // The floor plate and the front lug that hooks into the well.
    mag.shapes.SetColor(Lerp(Color::Black(), color, 0.7f));
    mag.shapes.Box({0, -drop * 0.99f, -0.001f + sweep * 1.06f}, {0.025f, 0.007f, 0.05f + 0.004f}, 0.002f);
    mag.shapes.Box({0, 0.003f, 0.029f}, {0.012f, 0.008f, 0.006f}, 0.001f);
    return mag;
}

void FoldingHinge(MeshBuilder& b)
{
    b.SetColor(kBlued);
    Extruded(b, {{-0.19f, 0.01f}, {-0.165f, 0.01f}, {-0.165f, -0.03f}, {-0.19f, -0.035f}}, 0.028f, 0.003f);
    b.SetColor(kSteel);
    // The pin's centre lies beyond the block's left face at -0.014, so it shows on that side.
    b.PushTransform(MeshBuilder::Pose({-0.017f, -0.012f, -0.18f}, {0, 0, 90}));
    b.Cylinder(0.006f, 0.008f, 12);
    b.PopTransform();
}

void FixedStock(MeshBuilder& b, Color color, float length)
{
    // `end` is the rearmost face: a length of 0.36 gives -0.525. The body stops 0.008 short of it
    // and the butt plate fills the difference. The wrist points are fixed, so a short length would
    // fold the outline over itself.
    const float end = -0.165f - length;
    b.SetColor(color);
    // The comb drops from the cover to the heel; the wrist is slim and the butt deep.
    Extruded(b,
             {{-0.166f, 0.012f},
              {-0.2f, 0.006f},
              {end + 0.008f, -0.03f},
              {end + 0.008f, -0.148f},
              {end + 0.05f, -0.142f},
              {-0.25f, -0.07f},
              {-0.2f, -0.045f},
              {-0.166f, -0.034f}},
             0.036f, 0.008f);
    b.SetColor(kBlued);
    Extruded(b, {{end + 0.008f, -0.028f}, {end, -0.03f}, {end, -0.15f}, {end + 0.008f, -0.149f}}, 0.038f,
             0.002f);
    b.SetColor(kSteel);
    b.Box({0.0, -0.05f, -0.23f}, {0.04f, 0.006f, 0.012f}, 0.002f); // sling loop
}

void SideMountedHoloSight(ModelPart& weapon, glm::vec3 at)
{
    ModelPart& mount = AddHoloSight(weapon, "HolographicSight", at);
    mount.shapes.SetColor(kDark);
    // The plate is drawn relative to the sight. It spans x -0.020 to -0.014, just clear of the
    // receiver's left wall at -0.0135.
    Extruded(mount.shapes, {{-0.04f, 0}, {0.03f, 0}, {0.03f, -0.006f}, {0.0f, -0.05f}, {-0.04f, -0.05f}},
             0.006f, 0.001f, -0.017f);
}

Hold AkHold(glm::vec3 support, float supportRadius, glm::vec3 leftElbow)
{
    Hold hold;
    // Both points lie on the centre line of the grip drawn in AkReceiver; at height -0.112 that
    // grip runs from about z -0.088 to -0.056, with its middle at -0.072. Reshaping the grip means
    // moving these.
    hold.gripTop = {0, -0.04f, -0.045f};
    hold.gripBottom = {0, -0.112f, -0.072f};
    hold.support = support;
    hold.supportRadius = supportRadius;
    hold.leftElbow = leftElbow;
    return hold;
}

MagazineMotion AkMotion(float travel, float handToChargerZ, glm::vec3 handToMag)
{
    MagazineMotion m;
    // Carrier and handle are one part, so both travels must be equal. Kick, climb and the timings
    // are left for each rifle to fill in.
    m.boltTravel = travel;
    m.charger = "Bolt";
    m.chargerTravel = travel;
    // The z works as an offset from the support hand: on the AKS74U, 0.15 less 0.125 gives 0.025,
    // beside the handle at 0.024. A rifle that moves its support point has to change this and
    // `handToMag`.
    m.handToCharger = {0.045f, 0.02f, handToChargerZ};
    m.handToMag = handToMag;
    m.magRock = 14;
    return m;
}

void MuzzleAndPort(ModelPart& weapon, float z)
{
    // `z` is the tip of whatever is fitted to the barrel, not the barrel's own end: the AKS74U
    // passes 0.372, the front of its booster, though its barrel stops at 0.28.
    weapon.Add("Muzzle", {0, 0, z});
    weapon.Add("CaseSpawnPoint", {0.016f, 0.008f, -0.01f}, {0, -20, 25});
}
} // namespace AkKit
