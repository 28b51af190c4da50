#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

// The bolt-action rifles: a round receiver with the bolt's handle out to the right above the
// grip, a detachable box magazine, and a stock of wood, moulded composite or an aluminium
// chassis. The bolt part turns about the bore (its handle lifts) and slides back.

namespace
{
/// Receiver, trigger and guard; the receiver runs from z -0.13 to 0.07 with its top at 0.017.
void Action(ModelPart& weapon, Color metal)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(metal);
    Rod(b, 0, -0.13f, 0.075f, 0.0165f, 18);
    Tube(b, 0, {{0, 0.075f}, {0.0165f, 0.075f}, {0.014f, 0.09f}, {0, 0.09f}}, 18); // the barrel's shoulder
    b.SetColor(kHole);
    b.Box({0.0118f, 0.008f, -0.015f}, {0.01f, 0.009f, 0.06f}, 0); // ejection port
    b.SetColor(metal);
    Extruded(b, {{-0.045f, -0.028f}, {0.03f, -0.028f}, {0.03f, -0.034f}, {0.018f, -0.06f}, {-0.04f, -0.06f}},
             0.011f, 0.0015f, 0,
             {{{-0.034f, -0.032f}, {0.022f, -0.032f}, {0.013f, -0.054f}, {-0.03f, -0.054f}}});
    b.SetColor(kSteel);
    b.Box({0.011f, 0.012f, -0.115f}, {0.004f, 0.006f, 0.012f}, 0.001f); // safety
    AddTrigger(weapon, {0, -0.03f, -0.012f});
}

/// The bolt: its body in the receiver, the shroud at the back and the handle out to the
/// right, its knob beside the grip. It turns about the bore to lift the handle.
void Bolt(ModelPart& weapon, Color handle, float knob)
{
    ModelPart& bolt = weapon.Add("Bolt", {0, 0, -0.08f});
    bolt.creaseDegrees = 35;
    MeshBuilder& b = bolt.shapes;
    b.SetColor(kBright);
    Rod(b, 0.0f, -0.055f, 0.055f, 0.0095f, 12);
    b.SetColor(kBlued);
    Tube(b, 0, {{0, -0.075f}, {0.011f, -0.075f}, {0.013f, -0.06f}, {0.013f, -0.05f}, {0, -0.05f}},
         14); // shroud
    b.SetColor(kSteel);
    AddLimb(b, {0.008f, 0.002f, -0.02f}, {0.038f, -0.012f, -0.03f}, 0.0042f, 0.0036f, 8);
    b.SetColor(handle);
    b.PushTransform(MeshBuilder::Pose({0.04f, -0.013f, -0.031f}));
    b.Sphere(knob, 12, 8);
    b.PopTransform();
}

/// A short box magazine under the action, flush with the stock's belly at `drop`.
ModelPart& BoltMagazine(ModelPart& weapon, const std::string& name, float drop, Color color)
{
    ModelPart& mag =
        AddMagazine(weapon, name, {0, -0.026f, 0.02f},
                    {{0.036f, 0}, {0.036f, -drop}, {-0.036f, -drop}, {-0.036f, 0}}, 0.024f, color, 0.0052f);
    mag.shapes.SetColor(kDark);
    mag.shapes.Box({0, -drop - 0.002f, 0}, {0.027f, 0.005f, 0.076f}, 0.0015f);
    return mag;
}

/// A rifle stock from its side outline, its fore-end round the barrel; `palm` cuts a pistol
/// grip; the butt pad dark.
void Stock(MeshBuilder& b, Color color, float forend, float butt, float width, bool thumbhole)
{
    b.SetColor(color);
    std::vector<glm::vec2> outline = {
        {forend, 0.004f},        {0.08f, 0.006f},          {-0.13f, 0.006f},        {-0.16f, -0.008f},
        {butt + 0.02f, -0.002f}, {butt + 0.012f, -0.135f}, {butt + 0.08f, -0.128f}, {-0.15f, -0.06f},
        {-0.1f, -0.05f},         {-0.082f, -0.068f},       {-0.074f, -0.112f},      {-0.048f, -0.112f},
        {-0.05f, -0.07f},        {-0.04f, -0.04f},         {0.06f, -0.04f},         {forend - 0.015f, -0.03f},
        {forend, -0.018f}};
    std::vector<std::vector<glm::vec2>> holes;
    if (thumbhole)
        holes.push_back(
            {{-0.1f, -0.016f}, {-0.16f, -0.018f}, {-0.175f, -0.04f}, {-0.13f, -0.048f}, {-0.098f, -0.042f}});
    Extruded(b, outline, width, 0.008f, 0, holes);
    b.SetColor(kDark);
    Extruded(b, {{butt + 0.02f, 0.0f}, {butt, 0.0f}, {butt - 0.008f, -0.138f}, {butt + 0.012f, -0.137f}},
             width + 0.002f, 0.004f);
}

/// An open rear sight on the barrel and a bead on its ramp; both on `line` above the bore.
ModelPart& OpenSights(ModelPart& weapon, const std::string& name, float rearZ, float frontZ, float line)
{
    ModelPart& sights = weapon.Add(name);
    MeshBuilder& b = sights.shapes;
    b.SetColor(kBlued);
    Extruded(b,
             {{rearZ - 0.01f, 0.006f},
              {rearZ + 0.01f, 0.006f},
              {rearZ + 0.004f, line + 0.004f},
              {rearZ - 0.004f, line + 0.004f}},
             0.02f, 0.0008f);
    b.SetColor(kHole);
    b.Box({0, line + 0.002f, rearZ}, {0.003f, 0.004f, 0.01f}, 0); // the notch
    b.SetColor(kBlued);
    Extruded(b,
             {{frontZ - 0.022f, 0.007f},
              {frontZ + 0.008f, 0.007f},
              {frontZ + 0.006f, line - 0.003f},
              {frontZ - 0.004f, line - 0.003f}},
             0.006f, 0.0008f);
    b.SetColor(kBrass);
    b.PushTransform(MeshBuilder::Pose({0, line, frontZ}));
    b.Sphere(0.0022f, 10, 6);
    b.PopTransform();
    return sights;
}
} // namespace

// HuntingRifle ---------------------------------------------------------------------------------

void BuildHuntingRifle(ModelPart& weapon)
{
    const Color walnut = Color::Rgb(0x5A331C);
    Action(weapon, kBlued);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    Stock(b, walnut, 0.3f, -0.47f, 0.036f, false);
    b.SetColor(Lerp(Color::Black(), walnut, 0.7f));
    for (int i = 0; i < 4; ++i) // chequering on the fore-end and the wrist
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0182f, -0.02f, 0.14f + 0.025f * static_cast<float>(i)}, {0.001f, 0.014f, 0.016f},
                  0.0005f);
    b.SetColor(kBlued);
    Tube(b, 0, {{0, 0.09f}, {0.0105f, 0.09f}, {0.0078f, 0.56f}, {0.0072f, 0.6f}, {0, 0.6f}}, 14);
    Bolt(weapon, kBlued, 0.0065f);
    BoltMagazine(weapon, "Mag", 0.022f, kBlued);
    BoltMagazine(weapon, "ExMag", 0.05f, kBlued);
    OpenSights(weapon, "IronSight", 0.2f, 0.585f, HuntingSightLine);
    AddScope(weapon, "TelescopicScope", {0, 0.017f, -0.03f}, 0.3f, 0.024f);
    weapon.Add("Muzzle", {0, 0, 0.6f});
    weapon.Add("CaseSpawnPoint", {0.017f, 0.01f, -0.015f}, {0, -15, 30});
}

void AddHuntingRifleHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.045f, -0.052f};
    hold.gripBottom = {0, -0.11f, -0.07f};
    hold.gripRadius = 0.017f;
    hold.support = {0, -0.012f, 0.2f};
    hold.supportRadius = 0.024f;
    hold.leftElbow = {-0.24f, -0.3f, -0.06f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> HuntingRifleStates(const ModelPart& pivot)
{
    BoltMotion m;
    m.magazines = {"Mag", "ExMag"};
    m.handToMag = {0, -0.12f, -0.18f};
    m.handToBolt = {0.035f, 0.04f, -0.04f};
    m.kick = 0.045f;
    m.climb = 6;
    m.fireLength = 1.0f;
    return BoltStates(pivot, m);
}

// M24 ------------------------------------------------------------------------------------------

void BuildM24(ModelPart& weapon)
{
    const Color composite = Color::Rgb(0x3E4433);
    Action(weapon, kDark);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    Stock(b, composite, 0.36f, -0.5f, 0.04f, false);
    b.SetColor(Lerp(Color::Black(), composite, 0.8f));
    for (int i = 0; i < 14; ++i) // the moulding's speckle
    {
        float z = -0.45f + 0.06f * static_cast<float>(i);
        float y = -0.02f - 0.02f * static_cast<float>((i * 7) % 4);
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0202f, y, z}, {0.0008f, 0.008f, 0.012f}, 0.0003f);
    }
    b.SetColor(kDark);
    Tube(b, 0, {{0, 0.09f}, {0.013f, 0.09f}, {0.0115f, 0.66f}, {0.0095f, 0.67f}, {0, 0.67f}},
         14); // heavy barrel
    Bolt(weapon, kDark, 0.0075f);
    BoltMagazine(weapon, "OrigMag", 0.018f, kDark);
    BoltMagazine(weapon, "ExMag", 0.045f, kDark);
    // Aperture rear on the receiver's back, a hooded globe front at the muzzle.
    ModelPart& irons = weapon.Add("IronSight");
    MeshBuilder& s = irons.shapes;
    s.SetColor(kBlued);
    s.Box({0, 0.021f, -0.115f}, {0.018f, 0.008f, 0.02f}, 0.002f);
    ApertureRing(s, {0, M24SightLine, -0.115f}, 0.007f, 0.0018f, 0.004f);
    s.Box({0, (M24SightLine - 0.007f + 0.025f) * 0.5f, -0.115f},
          {0.006f, M24SightLine - 0.007f - 0.025f, 0.004f}, 0.0008f);
    s.Box({0, 0.013f, 0.64f}, {0.012f, 0.01f, 0.02f}, 0.002f);
    Outline globe;
    globe.outer = Outline::Circle({0, M24SightLine}, 0.009f, 16);
    globe.holes.push_back(Outline::Circle({0, M24SightLine}, 0.0072f, 16));
    s.PushTransform(MeshBuilder::Pose({0, 0, 0.632f}));
    s.Extrude(globe, 0.018f, 0.0006f);
    s.PopTransform();
    s.SetColor(kDark);
    s.Box({0, (M24SightLine + 0.018f) * 0.5f, 0.64f}, {0.0022f, M24SightLine - 0.018f, 0.002f}, 0);
    AddScope(weapon, "TelescopicScope", {0, 0.017f, -0.03f}, 0.36f, 0.028f);
    // The hologram sight of a slot that the profile's migration withdraws.
    AddHoloSight(weapon, "HologramSight", {0, 0.017f, -0.02f});
    weapon.Add("Muzzle", {0, 0, 0.67f});
    weapon.Add("CaseSpawnPoint", {0.017f, 0.01f, -0.015f}, {0, -15, 30});
}

void AddM24Hands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.045f, -0.052f};
    hold.gripBottom = {0, -0.11f, -0.07f};
    hold.gripRadius = 0.018f;
    hold.support = {0, -0.014f, 0.22f};
    hold.supportRadius = 0.027f;
    hold.leftElbow = {-0.24f, -0.3f, -0.04f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> M24States(const ModelPart& pivot)
{
    BoltMotion m;
    m.magazines = {"OrigMag", "ExMag"};
    m.handToMag = {0, -0.12f, -0.2f};
    m.handToBolt = {0.035f, 0.04f, -0.04f};
    m.kick = 0.05f;
    m.climb = 7;
    m.fireLength = 1.1f;
    return BoltStates(pivot, m);
}

// AWM ------------------------------------------------------------------------------------------

void BuildAWM(ModelPart& weapon)
{
    const Color green = Color::Rgb(0x4A5A3A);
    Action(weapon, kDark);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    Stock(b, green, 0.34f, -0.5f, 0.042f, true);
    b.SetColor(kDark);
    Rail(b, 0.026f, -0.125f, 0.085f, 0.021f); // the action's scope rail
    b.Box({0, 0.02f, -0.02f}, {0.02f, 0.008f, 0.2f}, 0.001f);
    // Fluted heavy barrel.
    b.SetColor(kDark);
    Tube(b, 0, {{0, 0.09f}, {0.0135f, 0.09f}, {0.012f, 0.64f}, {0, 0.64f}}, 16);
    b.SetColor(kHole);
    for (int i = 0; i < 6; ++i)
    {
        float a = glm::radians(60.0f * static_cast<float>(i));
        b.Box({0.0125f * std::cos(a), 0.0125f * std::sin(a), 0.34f}, {0.003f, 0.003f, 0.32f}, 0);
    }
    // The cheek piece and the monopod's foot under the butt.
    b.SetColor(green);
    Extruded(b, {{-0.25f, -0.004f}, {-0.44f, 0.0f}, {-0.44f, 0.016f}, {-0.27f, 0.01f}}, 0.03f, 0.006f);
    b.SetColor(kDark);
    b.Box({0, -0.138f, -0.43f}, {0.014f, 0.02f, 0.014f}, 0.002f);
    Bolt(weapon, kDark, 0.008f);
    BoltMagazine(weapon, "Magazine", 0.03f, kDark);

    // The plain thread protector and the big two-port brake that the upgrade fits.
    ModelPart& plain = weapon.Add("OriginalMB");
    plain.shapes.SetColor(kDark);
    Tube(plain.shapes, 0, {{0, 0.64f}, {0.012f, 0.64f}, {0.012f, 0.665f}, {0.008f, 0.668f}, {0, 0.665f}}, 14);
    ModelPart& brake = weapon.Add("Muzzlebrake");
    brake.shapes.SetColor(kBlued);
    Tube(brake.shapes, 0, {{0, 0.64f}, {0.017f, 0.64f}, {0.017f, 0.72f}, {0.012f, 0.724f}, {0, 0.72f}}, 16);
    brake.shapes.SetColor(kHole);
    for (int i = 0; i < 2; ++i)
        for (float side : {-1.0f, 1.0f})
            brake.shapes.Box({side * 0.0158f, 0, 0.665f + 0.03f * static_cast<float>(i)},
                             {0.004f, 0.02f, 0.018f}, 0);

    // Folding back-up sights at the rail's ends; the scope sits between them.
    ModelPart& irons = weapon.Add("IronSights");
    MeshBuilder& s = irons.shapes;
    s.SetColor(kDark);
    s.Box({0, 0.029f, -0.112f}, {0.02f, 0.006f, 0.02f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(s,
                 {{-0.12f, 0.032f},
                  {-0.104f, 0.032f},
                  {-0.108f, AwmSightLine + 0.01f},
                  {-0.116f, AwmSightLine + 0.01f}},
                 0.003f, 0.0006f, side * 0.007f);
    ApertureRing(s, {0, AwmSightLine, -0.112f}, 0.0048f, 0.0017f, 0.003f);
    s.Box({0, 0.029f, 0.072f}, {0.02f, 0.006f, 0.02f}, 0.002f);
    s.Box({0, (AwmSightLine + 0.032f) * 0.5f, 0.072f}, {0.0028f, AwmSightLine - 0.032f, 0.003f}, 0);
    for (float side : {-1.0f, 1.0f})
        s.Box({side * 0.007f, (AwmSightLine + 0.034f) * 0.5f, 0.072f}, {0.003f, AwmSightLine - 0.03f, 0.006f},
              0.0006f);
    AddScope(weapon, "TelescopicScope", {0, 0.026f, -0.02f}, 0.34f, 0.03f);
    weapon.Add("Muzzle", {0, 0, 0.67f});
    weapon.Add("CaseSpawnPoint", {0.017f, 0.01f, -0.015f}, {0, -15, 30});
}

void AddAWMHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.045f, -0.075f};
    hold.gripBottom = {0, -0.11f, -0.09f};
    hold.gripRadius = 0.018f;
    hold.support = {0, -0.016f, 0.22f};
    hold.supportRadius = 0.028f;
    hold.leftElbow = {-0.24f, -0.3f, -0.04f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> AWMStates(const ModelPart& pivot)
{
    BoltMotion m;
    m.handToMag = {0, -0.12f, -0.2f};
    m.handToBolt = {0.035f, 0.04f, -0.02f};
    m.kick = 0.06f;
    m.climb = 8;
    m.fireLength = 1.25f;
    m.reload = 2.6f;
    m.reloadEmpty = 3.4f;
    return BoltStates(pivot, m);
}
