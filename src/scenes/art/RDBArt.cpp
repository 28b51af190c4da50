/*
 * Builds a bullpup rifle as a tree of named parts, poses the hands that hold it, and sets the
 * numbers for its animation states. The three functions share no variables: they agree only
 * through part names and through positions measured from one origin, with z forward, y up and the
 * bore at y = 0. Moving a part in the builder therefore means moving the matching hold points and
 * hand offsets further down.
 */
#include "scenes/art/DmrKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace DmrKit;

// The RDB, a bullpup: the action and magazine behind the grip inside one polymer shell, the butt
// against the shoulder just behind the magazine; a full-length top rail carries folding sights
// or the prism sight.

void BuildRDB(ModelPart& weapon)
{
    const Color shell = Color::Rgb(0x2B2D30);
    ModelPart& body = weapon.Add("Receiver");
    body.creaseDegrees = 28;
    MeshBuilder& b = body.shapes;
    b.SetColor(shell);
    // Outline points are (z, y) pairs, extruded across x. The last list cuts the trigger's
    // opening, whose top edge at y = -0.036 is also the trigger's pivot height.
    Extruded(b,
             {{0.125f, 0.026f},
              {-0.2f, 0.03f},
              {-0.23f, 0.018f},
              {-0.33f, 0.016f},
              {-0.335f, -0.005f},
              {-0.335f, -0.115f},
              {-0.3f, -0.118f},
              {-0.25f, -0.06f},
              {-0.16f, -0.045f},
              {-0.075f, -0.045f},
              {-0.065f, -0.06f},
              {-0.055f, -0.118f},
              {-0.03f, -0.118f},
              {-0.028f, -0.062f},
              {0.005f, -0.058f},
              {0.012f, -0.034f},
              {0.125f, -0.03f}},
             0.044f, 0.008f, 0,
             {{{-0.02f, -0.036f}, {0.002f, -0.036f}, {-0.003f, -0.052f}, {-0.022f, -0.052f}}});
    b.SetColor(kDark);
    Extruded(b, {{-0.335f, 0.016f}, {-0.35f, 0.016f}, {-0.35f, -0.117f}, {-0.335f, -0.117f}}, 0.046f,
             0.004f); // pad
    Rail(b, 0.038f, -0.2f, 0.12f, 0.021f);
    b.Box({0, 0.03f, -0.04f}, {0.024f, 0.008f, 0.32f}, 0.002f); // the rail's seat
    b.SetColor(kHole);
    // The shell's side is at x = 0.022, so slots centred at 0.0222 and 0.002 thick reach 0.0232
    // and show instead of being buried.
    for (int i = 0; i < 3; ++i) // slots in the fore-end
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0222f, -0.006f, 0.04f + 0.028f * static_cast<float>(i)}, {0.002f, 0.01f, 0.018f},
                  0.002f);
    b.Box({0, -0.046f, -0.04f}, {0.012f, 0.002f, 0.03f}, 0); // the ejection port, downwards
    b.SetColor(kSteel);
    Rod(b, 0, 0.12f, 0.3f, 0.009f, 12);
    b.SetColor(kDark);
    Extruded(b, {{0.19f, -0.012f}, {0.215f, -0.012f}, {0.215f, 0.014f}, {0.19f, 0.014f}}, 0.022f,
             0.002f); // gas block
    Tube(b, 0, {{0, 0.3f}, {0.012f, 0.3f}, {0.012f, 0.345f}, {0.007f, 0.348f}, {0, 0.345f}}, 14);
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.036f, -0.006f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.003f, 0}, {0.002f, -0.01f}, {-0.003f, -0.016f}, {-0.005f, -0.014f}}, 0.005f,
             0.001f);
    ModelPart& bolt = weapon.Add("Bolt", {0, -0.02f, -0.1f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.01f, 0.01f, 0.05f}, 0.0015f);
    // The charging handle forward on the left, where the support hand finds it.
    ModelPart& handle = weapon.Add("ChargingHandle", {-0.024f, 0.014f, 0.09f});
    handle.shapes.SetColor(kDark);
    handle.shapes.Box({-0.006f, 0, 0}, {0.014f, 0.008f, 0.012f}, 0.003f);

    BoxMagazine(weapon, "OrigMag", -0.115f, 0.115f, 0.014f, 0.062f);
    BoxMagazine(weapon, "ExMag", -0.115f, 0.16f, 0.024f, 0.062f);
    // Runs after both magazines are added, since Find looks them up by name. The shell's underside
    // here is y = -0.045, so an origin at -0.034 sits inside it.
    for (const char* mag : {"OrigMag", "ExMag"})
        weapon.Find(mag)->position.y = -0.034f;

    ModelPart& irons = weapon.Add("IronSight");
    // Both irons stand on the rail top at 0.038 and take the same sight line, which keeps them
    // level with each other.
    ApertureSight(irons.shapes, -0.17f, 0.038f, RdbSightLine);
    FrontPost(irons.shapes, 0.105f, 0.038f, RdbSightLine);
    ModelPart& prism = AddPrismSight(weapon, "ACOG", {0, RdbPrismBase, -0.09f});
    prism.shapes.SetColor(kDark);
    prism.shapes.Box({0, -0.002f, 0}, {0.022f, 0.004f, 0.05f}, 0.001f);
    weapon.Add("Muzzle", {0, 0, 0.348f});
    weapon.Add("CaseSpawnPoint", {0.012f, -0.05f, -0.04f}, {0, 0, -70});
}

void AddRDBHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.05f, -0.045f};
    hold.gripBottom = {0, -0.115f, -0.055f};
    hold.gripRadius = 0.017f;
    hold.support = {0, -0.004f, 0.075f};
    hold.supportRadius = 0.027f;
    hold.leftElbow = {-0.24f, -0.3f, -0.2f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> RDBStates(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"OrigMag", "ExMag"};
    m.boltTravel = 0.04f;
    m.chargerTravel = 0.1f;
    // An offset from the support hold: (0, -0.004, 0.075) plus this gives (-0.03, 0.016, 0.09), on
    // the charging handle's knob.
    m.handToCharger = {-0.03f, 0.02f, 0.015f};
    // From the same hold, z = 0.075 - 0.19 = -0.115, the z given to both magazines.
    m.handToMag = {0, -0.1f, -0.19f};
    m.kick = 0.018f;
    m.climb = 2.2f;
    m.fireLength = 0.09f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    m.runTurn = {14, -36, 22};
    return MagazineStates(pivot, m);
}
