/*
 * Assembles the hunting rifle from shared kit helpers, which take this gun's measurements and
 * colours. The model goes into the weapon part, while the hands and the bolt-action states are
 * worked out from a separate pivot.
 */
#include "scenes/art/BoltKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace BoltKit;

// The hunting rifle: blued, in a chequered walnut stock, with open sights on the barrel.

void BuildHuntingRifle(ModelPart& weapon)
{
    const Color walnut = Color::Rgb(0x5A331C);
    Action(weapon, kBlued);
    // Find's result is dereferenced at once, so a part named Receiver must exist by now.
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    Stock(b, walnut, 0.3f, -0.47f, 0.036f, false);
    b.SetColor(Lerp(Color::Black(), walnut, 0.7f));
    // Centres run from z 0.14 to 0.215; boxes 0.016 long at a 0.025 pitch leave gaps of 0.009.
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
    // Matches the z where the barrel's profile ends, so a change of barrel length must move both.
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
    // The same names BuildHuntingRifle gives its two magazines; rename them together.
    m.magazines = {"Mag", "ExMag"};
    m.handToMag = {0, -0.12f, -0.18f};
    m.handToBolt = {0.035f, 0.04f, -0.04f};
    m.kick = 0.045f;
    m.climb = 6;
    m.fireLength = 1.0f;
    return BoltStates(pivot, m);
}
