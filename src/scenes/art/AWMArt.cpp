/*
 * Builds the AWM as named parts, places the shooter's hands on it and sets the numbers of its
 * bolt-action cycle. Shapes that never move alone go into the Receiver part, while the bolt,
 * magazine, muzzle devices and sights get parts of their own. Hand positions and reach offsets
 * describe the same geometry as the shapes, so moving a part means checking all three functions.
 */
#include "scenes/art/BoltKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace BoltKit;

// The AWM: a fluted heavy barrel in a green thumbhole stock, a scope rail with folding back-up
// sights, and the big two-port brake of its upgrade.

void BuildAWM(ModelPart& weapon)
{
    const Color green = Color::Rgb(0x4A5A3A);
    Action(weapon, kDark);
    // Action has to come first: the result of Find is used at once, so the Receiver part must
    // already exist.
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    Stock(b, green, 0.34f, -0.5f, 0.042f, true);
    b.SetColor(kDark);
    Rail(b, 0.026f, -0.125f, 0.085f, 0.021f); // the action's scope rail
    b.Box({0, 0.02f, -0.02f}, {0.02f, 0.008f, 0.2f}, 0.001f);
    // Fluted heavy barrel.
    b.SetColor(kDark);
    Tube(b, 0, {{0, 0.09f}, {0.0135f, 0.09f}, {0.012f, 0.64f}, {0, 0.64f}}, 16);
    b.SetColor(kHole);
    // Nothing is cut from the barrel. Six dark strips, 60 degrees apart, straddle its surface from
    // z 0.18 to 0.50; at z 0.34 the barrel's radius is about 0.0128, so strips centred at 0.0125
    // still show.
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
    // Both muzzle devices start at z 0.64, where the barrel ends, and fill the same space, so they
    // are alternatives and need separate parts.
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
    // The post's centre and height are derived together, so it spans from the base's top at 0.032
    // up to exactly the sight line.
    s.Box({0, (AwmSightLine + 0.032f) * 0.5f, 0.072f}, {0.0028f, AwmSightLine - 0.032f, 0.003f}, 0);
    // The ears run from 0.032 to 0.002 above the sight line, which keeps the post's tip just below
    // their tops.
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
    // This works as an offset from the support hand: z 0.22 in AddAWMHands less 0.2 gives 0.02,
    // close to the magazine. Move the support point and this must change too.
    m.handToMag = {0, -0.12f, -0.2f};
    m.handToBolt = {0.035f, 0.04f, -0.02f};
    m.kick = 0.06f;
    m.climb = 8;
    m.fireLength = 1.25f;
    m.reload = 2.6f;
    m.reloadEmpty = 3.4f;
    return BoltStates(pivot, m);
}
