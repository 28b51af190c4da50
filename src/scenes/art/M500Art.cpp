#include "scenes/art/PistolParts.h"
#include "scenes/art/RevolverKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

namespace
{
// A stainless big-frame magnum: a long fluted cylinder, a barrel with a full underlug and a
// ported compensator, a rubber grip with finger grooves.
constexpr float kSightY = 0.0265f;
constexpr float kRibTop = 0.0145f;
const Grip kGrip{{0, -0.03f, -0.058f}, {0, -0.11f, -0.074f}};

const Color kStainless = Color::Rgb(0x8C9198);
const Color kStainlessDark = Color::Rgb(0x6E737A);

RevolverKit::Cylinder Cylinder()
{
    RevolverKit::Cylinder c;
    c.radius = 0.024f;
    c.chamberCircle = 0.0145f;
    c.length = 0.056f;
    c.z = -0.004f;
    c.craneDrop = 0.034f;
    c.rimRadius = 0.0072f;
    c.caseRadius = 0.0064f;
    c.cylinderColor = kStainless;
    return c;
}

/// The barrel `length` long from the frame's front: a round tube under a vented rib, the full
/// underlug beneath it with a groove between, and the ported compensator at the muzzle, wider
/// than the lug; the front sight on the rib.
ModelPart& Barrel(ModelPart& weapon, const std::string& name, float length)
{
    ModelPart& barrel = weapon.Add(name);
    barrel.creaseDegrees = 24;
    MeshBuilder& b = barrel.shapes;
    const float end = 0.032f + length;
    const float comp = end - 0.03f; // where the compensator starts
    b.SetColor(kStainless);
    RodAlongBore(b, {0, 0}, 0.0105f, 0.03f, comp + 0.001f, 16);
    // The underlug, narrower than the tube's shroud, its foot rounded, its front swept back.
    Extruded(b, {{0.03f, -0.006f}, {comp, -0.006f}, {comp - 0.006f, -0.025f}, {0.03f, -0.026f}}, 0.0165f,
             0.004f);
    // The groove between the tube and the lug.
    b.SetColor(kHole);
    b.Box({0, -0.0075f, (0.03f + comp) * 0.5f}, {0.0172f, 0.0016f, comp - 0.034f}, 0);
    // The rib over the tube, its sides cut by vent windows.
    b.SetColor(kStainless);
    Extruded(b, {{0.03f, 0.006f}, {comp, 0.006f}, {comp, kRibTop}, {0.03f, kRibTop}}, 0.0085f, 0.001f);
    b.SetColor(kHole);
    for (float z = 0.04f; z + 0.008f < comp; z += 0.012f)
        b.Box({0, 0.0118f, z + 0.004f}, {0.0089f, 0.0028f, 0.007f}, 0);
    b.SetColor(kStainlessDark);
    b.Box({0, kRibTop + 0.0008f, (0.03f + end) * 0.5f}, {0.008f, 0.0016f, end - 0.03f},
          0.0004f); // the rib's top
    // The compensator: a block round the muzzle, ported on top and at the sides.
    b.SetColor(kStainlessDark);
    Extruded(b, {{comp, kRibTop}, {end - 0.002f, kRibTop}, {end, 0.011f}, {end, -0.017f}, {comp, -0.019f}},
             0.021f, 0.0025f);
    b.SetColor(kHole);
    for (int i = 0; i < 4; ++i)
    {
        const float z = end - 0.026f + 0.006f * static_cast<float>(i);
        b.Box({0, kRibTop + 0.0018f, z}, {0.0075f, 0.0012f, 0.003f}, 0);
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0106f, 0.003f, z}, {0.0008f, 0.011f, 0.0028f}, 0);
    }
    BoreMouth(b, {0, 0}, 0.0065f, end + 0.0002f);
    // The front sight: a ramp with a red insert.
    b.SetColor(kBlack);
    Extruded(
        b,
        {{end - 0.05f, kRibTop}, {end - 0.034f, kSightY}, {end - 0.031f, kSightY}, {end - 0.031f, kRibTop}},
        0.004f, 0.0005f);
    b.SetColor(Color::Rgb(0xC8281E));
    b.Box({0, kSightY - 0.003f, end - 0.0345f}, {0.0042f, 0.003f, 0.002f}, 0);
    return barrel;
}

void Build(ModelPart& weapon)
{
    ModelPart& frame = weapon.Add("Frame");
    frame.creaseDegrees = 22;
    MeshBuilder& b = frame.shapes;
    b.SetColor(kStainless);
    Extruded(b,
             {{-0.066f, 0.006f},
              {-0.046f, 0.0195f},
              {0.028f, 0.0195f},
              {0.032f, 0.014f},
              {0.032f, -0.042f},
              {0.008f, -0.044f},
              {-0.036f, -0.044f},
              {-0.044f, -0.04f},
              {-0.05f, -0.062f},
              {-0.062f, -0.072f},
              {-0.076f, -0.064f},
              {-0.076f, -0.03f},
              {-0.071f, -0.006f}},
             0.027f, 0.003f, 0, {Outline::Rectangle({-0.034f, -0.041f}, {0.026f, 0.0115f})});
    // The adjustable rear sight on the top strap.
    b.SetColor(kBlack);
    b.Box({0, 0.022f, -0.034f}, {0.013f, 0.005f, 0.02f}, 0.001f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.0045f, (0.0245f + kSightY) * 0.5f, -0.041f},
              {0.004f, kSightY - 0.0245f + 0.001f, 0.006f}, 0.0004f);
    b.SetColor(kStainlessDark);
    b.Box({-0.0145f, -0.002f, -0.045f}, {0.003f, 0.008f, 0.014f}, 0.0012f); // cylinder release
    // Trigger guard.
    b.SetColor(kStainless);
    Extruded(b,
             {{-0.036f, -0.042f}, {0.014f, -0.042f}, {0.014f, -0.049f}, {0.002f, -0.07f}, {-0.028f, -0.07f}},
             0.011f, 0.0015f, 0,
             {{{-0.028f, -0.046f}, {0.008f, -0.046f}, {-0.002f, -0.065f}, {-0.023f, -0.065f}}});

    // The rubber grip with finger grooves.
    ModelPart& grip = weapon.Add("Grip");
    grip.creaseDegrees = 40;
    grip.shapes.SetColor(kBlack);
    Extruded(grip.shapes,
             {{-0.048f, -0.036f},
              {-0.045f, -0.05f},
              {-0.049f, -0.062f},
              {-0.046f, -0.074f},
              {-0.05f, -0.086f},
              {-0.048f, -0.098f},
              {-0.055f, -0.112f},
              {-0.072f, -0.118f},
              {-0.09f, -0.112f},
              {-0.092f, -0.09f},
              {-0.086f, -0.06f},
              {-0.08f, -0.034f},
              {-0.072f, -0.02f},
              {-0.062f, -0.014f}},
             0.034f, 0.007f);

    Barrel(weapon, "ShortBarrel", 0.102f);
    Barrel(weapon, "LongBarrel", 0.212f).Add("Muzzle", {0, 0, 0.245f});
    weapon.Add("Muzzle", {0, 0, 0.135f});

    RevolverKit::AddCylinder(weapon, Cylinder());

    ModelPart& hammer = weapon.Add("Hammer", {0, -0.004f, -0.046f});
    hammer.shapes.SetColor(kStainlessDark);
    Extruded(hammer.shapes,
             {{0.007f, -0.01f},
              {0.009f, 0.014f},
              {-0.005f, 0.026f},
              {-0.022f, 0.03f},
              {-0.024f, 0.025f},
              {-0.01f, 0.016f},
              {-0.008f, -0.008f}},
             0.008f, 0.0014f);
    Trigger(weapon, {0, -0.041f, -0.004f}, 0.022f, kStainlessDark);
}

void Hands(ModelPart& pivot)
{
    AddPistolHands(pivot, kGrip, 0.019f, -0.044f);
    RevolverKit::AddSpeedloader(pivot, Cylinder());
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    RevolverKit::Motion m;
    m.cylinder = Cylinder();
    m.kick = 0.045f;
    m.climb = 26;
    m.fireLength = 0.5f;
    return RevolverKit::States(pivot, m);
}
} // namespace

WeaponArtEntry M500Art()
{
    WeaponArtEntry e = GunArtEntry("M500", Build, Hands, States,
                                   HandgunPose({0.105f, -0.1f, 0.44f}, {1, -1.5f, 0}, kSightY), 1.5f);
    e.upgradeParts = {"LongBarrel"};
    e.replacedParts = {"ShortBarrel"};
    e.partNames = {{"OriginalBarrel", "ShortBarrel"}};
    e.flashes.push_back({"LongBarrelFlash", "LongBarrel/Muzzle"});
    e.sounds = {{"fireSounds", {"m500_shot_1", "m500_shot_2"}},
                {"dryFireSound", {"m500_dry"}},
                {"magoutSound", {"m500_cylinder_open"}},
                {"bulletsOutSound", {"m500_bullets_out"}},
                {"maginSound", {"m500_load"}},
                {"boltSound", {"m500_cylinder_close"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
