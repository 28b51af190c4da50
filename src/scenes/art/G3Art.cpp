#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

// The G3 battle rifle: a stamped round-topped receiver, the cocking tube over the barrel with
// its handle out to the left, a slim handguard, the hooded front post, the rotary drum rear
// sight, a straight 7.62 magazine and a long fixed stock.

namespace
{
constexpr float kSightLine = G3SightLine;
const Color kFurniture = Color::Rgb(0x262A26);
const Color kMagSteel = Color::Rgb(0x33363A);

/// A straight box magazine of `drop`, leaning forward a little.
ModelPart& G3Magazine(ModelPart& weapon, const std::string& name, float drop)
{
    const float lean = drop * 0.12f;
    ModelPart& mag = AddMagazine(weapon, name, {0, -0.03f, 0.058f},
                                 {{0.03f, 0}, {0.03f + lean, -drop}, {-0.028f + lean, -drop}, {-0.028f, 0}},
                                 0.026f, kMagSteel, 0.0052f);
    mag.shapes.SetColor(kDark);
    mag.shapes.Box({0, -drop - 0.003f, 0.001f + lean}, {0.029f, 0.007f, 0.064f}, 0.002f); // floor plate
    for (int i = 0; i < 3; ++i) // pressed ribs across the sides
        for (float side : {-1.0f, 1.0f})
            mag.shapes.Box(
                {side * 0.0134f, -0.03f - 0.04f * static_cast<float>(i), lean * 0.3f * static_cast<float>(i)},
                {0.0012f, 0.006f, 0.05f}, 0.0005f);
    return mag;
}
} // namespace

void BuildG3(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    // Receiver: a round-topped stamping from the stock to the front trunnion.
    b.SetColor(kBlued);
    Extruded(b,
             {{-0.145f, 0.016f}, {0.125f, 0.016f}, {0.125f, -0.028f}, {0.02f, -0.028f}, {-0.145f, -0.028f}},
             0.028f, 0.002f);
    Rod(b, 0.016f, -0.145f, 0.125f, 0.0138f, 16);
    b.SetColor(kHole);
    b.Box({0.0135f, 0.002f, 0.005f}, {0.002f, 0.013f, 0.055f}, 0); // ejection port
    b.SetColor(kSteel);
    b.Box({0, 0.031f, -0.02f}, {0.02f, 0.003f, 0.13f}, 0.001f); // the claw mount's seat
    for (float z : {-0.07f, 0.03f})                             // its recesses
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.012f, 0.026f, z}, {0.003f, 0.005f, 0.012f}, 0.001f);
    // Trigger group: housing, guard and the raked grip in one moulding.
    b.SetColor(kFurniture);
    Extruded(b,
             {{-0.085f, -0.028f},
              {0.028f, -0.028f},
              {0.028f, -0.04f},
              {0.018f, -0.068f},
              {-0.03f, -0.07f},
              {-0.035f, -0.075f},
              {-0.048f, -0.12f},
              {-0.08f, -0.12f},
              {-0.072f, -0.075f},
              {-0.085f, -0.045f}},
             0.03f, 0.005f, 0,
             {{{-0.025f, -0.036f}, {0.015f, -0.036f}, {0.008f, -0.062f}, {-0.027f, -0.062f}}});
    b.SetColor(kSteel);
    b.Box({-0.016f, -0.034f, -0.06f}, {0.003f, 0.006f, 0.014f}, 0.001f); // selector
    b.SetColor(kBlued);
    Extruded(b, {{0.025f, -0.028f}, {0.095f, -0.028f}, {0.095f, -0.04f}, {0.028f, -0.04f}}, 0.032f,
             0.002f);                                          // mag well
    b.Box({0, -0.046f, 0.1f}, {0.012f, 0.01f, 0.01f}, 0.001f); // paddle release

    // Stock: long, straight-combed, with its steel butt plate.
    b.SetColor(kFurniture);
    Extruded(b,
             {{-0.145f, 0.026f},
              {-0.44f, 0.02f},
              {-0.44f, -0.125f},
              {-0.39f, -0.12f},
              {-0.22f, -0.055f},
              {-0.145f, -0.028f}},
             0.038f, 0.008f);
    b.SetColor(kBlued);
    Extruded(b, {{-0.44f, 0.021f}, {-0.452f, 0.021f}, {-0.452f, -0.127f}, {-0.44f, -0.126f}}, 0.04f, 0.003f);

    // Rotary drum rear sight on its base at the back of the receiver.
    b.SetColor(kBlued);
    b.Box({0, 0.032f, -0.128f}, {0.026f, 0.008f, 0.026f}, 0.002f);
    for (float side : {-1.0f, 1.0f}) // its protective ears
        Extruded(b,
                 {{-0.14f, 0.03f},
                  {-0.116f, 0.03f},
                  {-0.118f, kSightLine + 0.012f},
                  {-0.138f, kSightLine + 0.012f}},
                 0.0035f, 0.001f, side * 0.0135f);
    // The drum below, turned to its range; its aperture stands on the sight line.
    b.SetColor(kSteel);
    b.PushTransform(MeshBuilder::Pose({0, 0.042f, -0.128f}));
    b.Cylinder(0.0105f, 0.012f, 14);
    b.PopTransform();
    b.PushTransform(MeshBuilder::Pose({0, kSightLine, -0.128f}));
    Outline aperture;
    aperture.outer = Outline::Circle({0, 0}, 0.0062f, 16);
    aperture.holes.push_back(Outline::Circle({0, 0}, 0.0019f, 10));
    b.Extrude(aperture, 0.006f, 0.0006f);
    b.PopTransform();

    // Barrel, cocking tube, handguard, front sight and the slotted flash hider.
    b.SetColor(kSteel);
    Rod(b, 0, 0.12f, 0.47f, 0.009f, 12);
    b.SetColor(kBlued);
    Rod(b, 0.03f, 0.12f, 0.43f, 0.0115f, 14);
    b.SetColor(kFurniture);
    Extruded(b,
             {{0.128f, 0.036f},
              {0.34f, 0.036f},
              {0.346f, 0.02f},
              {0.346f, -0.022f},
              {0.335f, -0.03f},
              {0.128f, -0.03f}},
             0.046f, 0.013f);
    b.SetColor(Lerp(Color::Black(), kFurniture, 0.6f));
    for (int i = 0; i < 6; ++i) // vent slots
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0225f, 0.004f, 0.16f + 0.03f * static_cast<float>(i)}, {0.002f, 0.02f, 0.007f},
                  0.001f);
    b.SetColor(kBlued);
    Extruded(b, {{0.42f, -0.012f}, {0.445f, -0.012f}, {0.445f, 0.04f}, {0.42f, 0.04f}}, 0.022f,
             0.002f); // sight block
    Outline hood;
    hood.outer = Outline::Circle({0, kSightLine - 0.001f}, 0.012f, 18);
    hood.holes.push_back(Outline::Circle({0, kSightLine - 0.001f}, 0.0095f, 18));
    b.PushTransform(MeshBuilder::Pose({0, 0, 0.425f}));
    b.Extrude(hood, 0.016f, 0.0008f);
    b.PopTransform();
    b.SetColor(kDark);
    b.Box({0, (kSightLine + 0.038f) * 0.5f, 0.433f}, {0.0026f, kSightLine - 0.038f, 0.003f}, 0);
    Tube(b, 0, {{0, 0.465f}, {0.011f, 0.465f}, {0.011f, 0.51f}, {0.007f, 0.512f}, {0, 0.51f}}, 14);
    b.SetColor(kHole);
    for (int i = 0; i < 4; ++i)
    {
        float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        b.Box({0.0105f * std::cos(a), 0.0105f * std::sin(a), 0.495f}, {0.003f, 0.003f, 0.02f}, 0);
    }

    // Moving parts: the cocking handle in its slot on the left, the bolt in the port.
    ModelPart& handle = weapon.Add("ChargingHandle", {-0.012f, 0.03f, 0.21f});
    handle.shapes.SetColor(kSteel);
    handle.shapes.PushTransform(MeshBuilder::Pose({-0.012f, 0, 0}, {0, 0, 90}));
    handle.shapes.Cylinder(0.0035f, 0.024f, 8);
    handle.shapes.PopTransform();
    handle.shapes.Box({-0.026f, 0, 0}, {0.008f, 0.01f, 0.012f}, 0.003f);
    ModelPart& bolt = weapon.Add("Bolt", {0.0125f, 0.002f, 0.005f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.004f, 0.011f, 0.05f}, 0.0015f);
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.036f, -0.004f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.003f, 0}, {0.002f, -0.012f}, {-0.003f, -0.02f}, {-0.006f, -0.018f}}, 0.005f,
             0.001f);

    G3Magazine(weapon, "Mag", 0.15f);
    G3Magazine(weapon, "ExMag", 0.215f);

    // The hologram sight on a claw mount clamped over the receiver.
    ModelPart& holo = AddHoloSight(weapon, "HolographicSight", {0, G3HoloHeight, -0.02f});
    holo.shapes.SetColor(kDark);
    Extruded(
        holo.shapes,
        {{-0.06f, 0}, {0.05f, 0}, {0.05f, -0.014f}, {0.04f, -0.019f}, {-0.05f, -0.019f}, {-0.06f, -0.014f}},
        0.026f, 0.002f);

    // The foregrip of a slot that the profile's migration withdraws: only an old record shows it.
    AddForegrip(weapon, "Grip", {0, -0.03f, 0.26f}, kFurniture);

    weapon.Add("Muzzle", {0, 0, 0.512f});
    weapon.Add("CaseSpawnPoint", {0.017f, 0.004f, 0.005f}, {0, -15, 25});
}

void AddG3Hands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.042f, -0.05f};
    hold.gripBottom = {0, -0.115f, -0.075f};
    hold.gripRadius = 0.017f;
    hold.support = {0, 0.002f, 0.25f};
    hold.supportRadius = 0.026f;
    hold.leftElbow = {-0.24f, -0.3f, -0.04f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> G3States(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"Mag", "ExMag"};
    m.boltTravel = 0.035f;
    m.chargerTravel = 0.085f;
    m.handToCharger = {-0.035f, 0.03f, -0.04f};
    m.handToMag = {0, -0.17f, -0.19f};
    m.kick = 0.03f;
    m.climb = 4.2f;
    m.fireLength = 0.13f;
    m.reload = 2.4f;
    m.reloadEmpty = 3.0f;
    return MagazineStates(pivot, m);
}
