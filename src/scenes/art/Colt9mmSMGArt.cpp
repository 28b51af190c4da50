#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"
#include "scenes/art/WeaponParts.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace
{
const Color kAnodised = Color::Rgb(0x2C2F34);
const Color kDark = Color::Rgb(0x1B1D20);
const Color kPolymer = Color::Rgb(0x222428);
const Color kSteel = Color::Rgb(0x41464D);
const Color kBright = Color::Rgb(0x6E757D);
const Color kBrass = Color::Rgb(0xB88A3E);
} // namespace

void BuildColt9mmSMG(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 25;
    MeshBuilder& b = receiver.shapes;

    // Upper receiver with its flat top and the brass deflector behind the port.
    b.SetColor(kAnodised);
    Extruded(b, {{-0.125f, -0.017f}, {0.086f, -0.017f}, {0.086f, 0.014f}, {0.08f, 0.021f}, {-0.125f, 0.021f}},
             0.026f, 0.003f);
    b.SetColor(kDark);
    for (int i = 0; i < 9; ++i) // rail slots on the flat top
        b.Box({0, 0.0225f, -0.1f + 0.022f * static_cast<float>(i)}, {0.02f, 0.004f, 0.011f}, 0.001f);
    b.SetColor(kAnodised);
    b.Box({0.0125f, 0.012f, -0.052f}, {0.009f, 0.016f, 0.014f}, 0.003f); // brass deflector
    // Ejection port: a dark recess on the right with the dust cover hanging open below it.
    b.SetColor(Color::Rgb(0x0C0D0E));
    b.Box({0.0128f, 0.006f, -0.018f}, {0.002f, 0.013f, 0.048f}, 0);
    b.SetColor(kAnodised);
    b.Box({0.0148f, -0.007f, -0.018f}, {0.0025f, 0.012f, 0.05f}, 0.0008f);

    // Lower receiver with the 9 mm magazine well in front of the trigger guard.
    Extruded(b,
             {{-0.122f, -0.017f},
              {0.078f, -0.017f},
              {0.078f, -0.082f},
              {0.072f, -0.086f},
              {0.021f, -0.086f},
              {0.017f, -0.05f},
              {-0.03f, -0.05f},
              {-0.07f, -0.044f},
              {-0.105f, -0.036f},
              {-0.122f, -0.03f}},
             0.024f, 0.0025f);
    b.SetColor(kDark);
    b.Box({0.0121f, -0.035f, 0.01f}, {0.002f, 0.006f, 0.006f}, 0.001f); // magazine catch
    b.SetColor(kAnodised);
    // Trigger guard.
    Extruded(b, {{-0.04f, -0.05f}, {0.02f, -0.05f}, {0.02f, -0.058f}, {0.01f, -0.088f}, {-0.032f, -0.088f}},
             0.012f, 0.0015f, 0,
             {{{-0.03f, -0.054f}, {0.013f, -0.054f}, {0.005f, -0.082f}, {-0.026f, -0.082f}}});
    // Selector and pivot pins on the left and right.
    RifleKit::ArPins(b, kSteel);
    b.SetColor(kDark);
    b.Box({-0.0135f, -0.03f, -0.05f}, {0.002f, 0.003f, 0.012f}, 0.0005f); // selector lever

    RifleKit::ArPistolGrip(b, kPolymer);

    // Buffer tube and the collapsible stock.
    b.SetColor(kAnodised);
    AlongBore(
        b, {0, 0},
        {{0, -0.3f}, {0.0155f, -0.3f}, {0.0155f, -0.13f}, {0.018f, -0.128f}, {0.018f, -0.12f}, {0, -0.12f}},
        14);
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.198f, 0.021f},
              {-0.32f, 0.024f},
              {-0.332f, 0.02f},
              {-0.336f, -0.098f},
              {-0.31f, -0.098f},
              {-0.272f, -0.06f},
              {-0.236f, -0.027f},
              {-0.198f, -0.022f}},
             0.03f, 0.005f);
    b.SetColor(kDark);
    Extruded(b, {{-0.332f, 0.022f}, {-0.345f, 0.022f}, {-0.348f, -0.1f}, {-0.334f, -0.1f}}, 0.034f, 0.004f);

    // Round ribbed handguard between the delta ring and the front sight.
    b.SetColor(kAnodised);
    AlongBore(b, {0, -0.002f}, {{0, 0.082f}, {0.034f, 0.082f}, {0.034f, 0.092f}, {0, 0.092f}}, 16);
    b.SetColor(kPolymer);
    std::vector<glm::vec2> guard = {{0, 0.092f}};
    for (int i = 0; i <= 12; ++i)
    {
        float z = 0.094f + 0.0125f * static_cast<float>(i);
        guard.push_back({i % 2 == 0 ? 0.0295f : 0.0285f, z});
    }
    guard.push_back({0.027f, 0.252f});
    guard.push_back({0, 0.252f});
    AlongBore(b, {0, -0.002f}, guard, 16);
    b.SetColor(kDark);
    for (int i = 0; i < 6; ++i) // cooling holes along the sides
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0275f, 0.004f, 0.11f + 0.025f * static_cast<float>(i)}, {0.004f, 0.006f, 0.01f},
                  0.001f);

    // Barrel, front sight base and the bird-cage flash hider.
    b.SetColor(kSteel);
    AlongBore(b, {0, 0}, {{0, 0.085f}, {0.0085f, 0.085f}, {0.0085f, 0.356f}, {0, 0.356f}}, 12);
    b.SetColor(kAnodised);
    Extruded(b,
             {{0.246f, -0.014f},
              {0.284f, -0.014f},
              {0.284f, 0.008f},
              {0.278f, 0.046f},
              {0.266f, 0.046f},
              {0.256f, 0.016f},
              {0.246f, 0.012f}},
             0.018f, 0.002f);
    b.Box({0, 0.05f, 0.272f}, {0.016f, 0.008f, 0.01f}, 0.002f);
    for (float side : {-1.0f, 1.0f}) // protective ears either side of the post
        b.Box({side * 0.0065f, 0.058f, 0.272f}, {0.003f, 0.014f, 0.008f}, 0.001f);
    b.Box({0, -0.022f, 0.262f}, {0.01f, 0.012f, 0.012f}, 0.002f); // sling swivel lug
    b.SetColor(kDark);
    AlongBore(b, {0, 0}, {{0, 0.356f}, {0.0108f, 0.356f}, {0.0112f, 0.397f}, {0.0045f, 0.397f}, {0, 0.394f}},
              10);
    for (int i = 0; i < 5; ++i)
    {
        float a = glm::radians(-90.0f + 45.0f * static_cast<float>(i)) + 3.14159265f * 0.5f;
        b.Box({0.0105f * std::cos(a), 0.0105f * std::sin(a), 0.38f}, {0.003f, 0.003f, 0.022f}, 0);
    }

    // Front sight post: its tip is on the sight line, 0.062 above the bore.
    ModelPart& post = receiver.Add("FrontSight", {0, 0.054f, 0.272f});
    post.shapes.SetColor(kDark);
    post.shapes.Box({0, 0.0f, 0}, {0.0028f, 0.016f, 0.003f}, 0);

    // Carry handle with the rear aperture, the standard sight; the hologram sight replaces it.
    ModelPart& handle = weapon.Add("DefaultSight");
    handle.creaseDegrees = 25;
    MeshBuilder& h = handle.shapes;
    h.SetColor(kAnodised);
    Extruded(h,
             {{-0.105f, 0.021f},
              {0.048f, 0.021f},
              {0.048f, 0.028f},
              {0.036f, 0.05f},
              {-0.07f, 0.05f},
              {-0.076f, 0.054f},
              {-0.105f, 0.054f},
              {-0.108f, 0.03f}},
             0.016f, 0.002f, 0, {{{-0.058f, 0.029f}, {0.03f, 0.029f}, {0.022f, 0.043f}, {-0.058f, 0.043f}}});
    // The rear sight: two protective ears with the aperture between them.
    for (float side : {-1.0f, 1.0f})
        Extruded(
            h, {{-0.08f, 0.053f}, {-0.076f, 0.054f}, {-0.08f, 0.073f}, {-0.102f, 0.073f}, {-0.105f, 0.053f}},
            0.0035f, 0.0008f, side * 0.0062f);
    h.SetColor(kSteel);
    for (float side : {-1.0f, 1.0f}) // windage and elevation knobs
    {
        h.PushTransform(MeshBuilder::Pose({side * 0.011f, 0.062f, -0.092f}, {0, 0, 90}));
        h.Cylinder(0.0055f, 0.004f, 10);
        h.PopTransform();
    }
    h.SetColor(kDark);
    RifleKit::ApertureRing(h, {0, 0.062f, -0.091f}, 0.0048f, 0.0017f, 0.003f);
    h.Box({0, 0.0555f, -0.091f}, {0.006f, 0.004f, 0.006f}, 0.0008f); // the aperture's stem

    SightKit::BuildHoloSight(weapon.Add("HolographicSight", {0, 0.021f, -0.03f}), kPolymer, kDark, 0.031f);

    // Vertical foregrip on the handguard (the grip upgrade).
    ModelPart& foregrip = weapon.Add("ForeGrip", {0, -0.03f, 0.17f});
    foregrip.creaseDegrees = 35;
    foregrip.shapes.SetColor(kDark);
    foregrip.shapes.Box({0, 0.002f, 0}, {0.026f, 0.01f, 0.04f}, 0.003f);
    foregrip.shapes.SetColor(kPolymer);
    foregrip.shapes.PushTransform(MeshBuilder::Pose({0, -0.045f, 0.003f}, {-6, 0, 0}));
    std::vector<glm::vec2> gripProfile = {{0, -0.045f}, {0.016f, -0.044f}, {0.0165f, -0.04f}};
    for (int i = 0; i < 5; ++i)
        gripProfile.push_back({i % 2 == 0 ? 0.0145f : 0.0155f, -0.03f + 0.015f * static_cast<float>(i)});
    gripProfile.push_back({0.014f, 0.042f});
    gripProfile.push_back({0, 0.042f});
    foregrip.shapes.Lathe(gripProfile, 12);
    foregrip.shapes.PopTransform();

    // Moving parts.
    ModelPart& bolt = weapon.Add("Bolt", {0.011f, 0.006f, -0.018f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.004f, 0.011f, 0.044f}, 0.0015f);
    bolt.shapes.SetColor(kSteel);
    bolt.shapes.Box({0.0015f, 0.0f, 0.021f}, {0.003f, 0.007f, 0.006f}, 0.001f); // extractor
    ModelPart& charging = weapon.Add("ChargingHandle", {0, 0.016f, -0.127f});
    charging.shapes.SetColor(kAnodised);
    charging.shapes.Box({0, 0, 0.004f}, {0.01f, 0.006f, 0.018f}, 0.0015f);
    charging.shapes.Box({0, 0, -0.002f}, {0.036f, 0.008f, 0.008f}, 0.002f);
    charging.shapes.SetColor(kSteel);
    charging.shapes.Box({-0.014f, 0.0f, 0.003f}, {0.008f, 0.006f, 0.006f}, 0.001f); // latch

    ModelPart& trigger = weapon.Add("Trigger", {0, -0.05f, -0.006f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.004f, 0}, {0.003f, -0.014f}, {-0.002f, -0.024f}, {-0.006f, -0.022f}}, 0.005f,
             0.001f);

    ModelPart& magazine = weapon.Add("Magazine", {0, -0.062f, 0.047f});
    magazine.creaseDegrees = 25;
    MeshBuilder& m = magazine.shapes;
    m.SetColor(Color::Rgb(0x303338));
    m.Box({0, -0.082f, 0}, {0.02f, 0.164f, 0.04f}, 0.002f);
    m.SetColor(kDark);
    m.Box({0, -0.169f, 0.001f}, {0.023f, 0.008f, 0.044f}, 0.002f); // floor plate
    for (int i = 0; i < 2; ++i)                                    // stiffening ribs
        for (float side : {-1.0f, 1.0f})
            m.Box({side * 0.0102f, -0.09f, -0.008f + 0.016f * static_cast<float>(i)},
                  {0.0012f, 0.13f, 0.004f}, 0.0005f);
    m.SetColor(kBrass);
    m.Box({0, 0.004f, 0.004f}, {0.009f, 0.008f, 0.018f}, 0.003f); // the top round

    weapon.Add("Muzzle", {0, 0, 0.4f});
    weapon.Add("CaseSpawnPoint", {0.016f, 0.008f, -0.016f}, {0, -20, 25});
}

void AddColt9mmSMGHands(ModelPart& pivot)
{
    // Right hand on the pistol grip, index finger along the guard to the trigger.
    // Left hand under the rear half of the handguard, fingers up its right side, well behind
    // the front sight so that aimed they stay under the post instead of round it.
    ModelPart& left = AddLongGunArms(pivot, {.gripTop = {0, -0.048f, -0.03f},
                                             .gripBottom = {0, -0.13f, -0.06f},
                                             .gripRadius = 0.017f,
                                             .rightElbow = {0.12f, -0.33f, -0.3f},
                                             .support = kColtSupport,
                                             .supportRadius = 0.03f,
                                             .leftElbow = {-0.26f, -0.3f, -0.12f}});
    // The same hand closed round the magazine's lower half, shown while it carries one; the
    // reload brings the arm there by `kColtHandToMagazine`.
    AddMagazineHand(left, kColtSupport, 0.017f, {-0.13f, -0.2f, -0.12f});

    // The same hand on the foregrip: it shows with the grip, and the grip states move the
    // handguard hand out of sight.
    AddVerticalGripHand(*pivot.Find("ForeGrip"), ForegripFrame(-0.048f), 0.016f, {-0.26f, -0.27f, -0.29f},
                        left.material);
}
