#include "scenes/art/AkKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace AkKit;

// The AKM: wooden furniture and the slant brake; its new polymer body is a withdrawn slot.

void BuildAKM(ModelPart& weapon)
{
    AkReceiver(weapon, kBakelite);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    AkRearSight(b, 0.075f);
    AkBarrel(b, 0.395f, 0.46f, 0.48f);
    // The slant brake, cut away on the right.
    b.SetColor(kBlued);
    Tube(b, 0, {{0, 0.476f}, {0.0105f, 0.476f}, {0.0105f, 0.512f}, {0.006f, 0.514f}, {0, 0.512f}}, 14);
    b.SetColor(kHole);
    b.Box({0.006f, 0.004f, 0.503f}, {0.004f, 0.008f, 0.012f}, 0);
    AkMagazine(weapon, "Magazine", 0.058f, 0.205f, 0.065f, Color::Rgb(0x3A302A));

    // The standard furniture is wooden; the new body (a withdrawn slot that an old profile may
    // still hold) is black polymer with a rail over the handguard.
    ModelPart& wood = weapon.Add("OriginalBody");
    wood.creaseDegrees = 30;
    AkHandguard(wood.shapes, 0.325f, kWood, false);
    FixedStock(wood.shapes, kWood, 0.36f);
    ModelPart& polymer = weapon.Add("NewBody");
    polymer.creaseDegrees = 30;
    AkHandguard(polymer.shapes, 0.325f, kPolymer, true);
    FixedStock(polymer.shapes, kPolymer, 0.35f);
    polymer.shapes.SetColor(kDark);
    Rail(polymer.shapes, 0.046f, 0.12f, 0.28f, 0.02f);

    AddForegrip(weapon, "Grip", {0, -0.032f, 0.235f}, kPolymer);
    SideMountedHoloSight(weapon, {0, 0.038f, -0.055f});

    MuzzleAndPort(weapon, 0.514f);
}

void AddAKMHands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, -0.008f, 0.2f}, 0.024f, {-0.24f, -0.3f, -0.08f}));
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.12f});
}

std::vector<WeaponState> AKMStates(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.06f, -0.175f, {0, -0.14f, -0.135f});
    m.kick = 0.026f;
    m.climb = 3.8f;
    m.fireLength = 0.12f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    m.grip = true;
    return MagazineStates(pivot, m);
}
