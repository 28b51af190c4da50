#include "scenes/art/AkKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace AkKit;

// The AKS74U: the short AK with its booster, laminated furniture and the skeleton stock that
// folds out with its upgrade.

void BuildAKS74U(ModelPart& weapon)
{
    AkReceiver(weapon, kPlum);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    FoldingHinge(b);
    AkRearSight(b, 0.075f);
    AkHandguard(b, 0.205f, kLaminate, false);
    // The short barrel's combined gas block and front sight, then the booster.
    AkBarrel(b, 0.245f, 0.245f, 0.28f);
    b.SetColor(kBlued);
    Tube(b, 0,
         {{0, 0.265f},
          {0.0105f, 0.265f},
          {0.0105f, 0.272f},
          {0.019f, 0.28f},
          {0.0195f, 0.34f},
          {0.016f, 0.352f},
          {0.0115f, 0.356f},
          {0.0115f, 0.372f},
          {0.006f, 0.372f},
          {0, 0.37f}},
         16);
    b.SetColor(kDark);
    Rod(b, 0, 0.3f, 0.36f, 0.0195f * 1.003f, 16); // its blackened band
    AkMagazine(weapon, "Magazine", 0.058f, 0.19f, 0.055f, Color::Rgb(0x7C3A20));

    // The skeleton stock unfolded: upper and lower struts to a triangular butt (the upgrade).
    ModelPart& stock = weapon.Add("Stock");
    stock.creaseDegrees = 30;
    MeshBuilder& s = stock.shapes;
    s.SetColor(kBlued);
    Extruded(
        s,
        {{-0.19f, 0.006f},
         {-0.42f, -0.002f},
         {-0.43f, -0.03f},
         {-0.436f, -0.118f},
         {-0.418f, -0.12f},
         {-0.4f, -0.1f},
         {-0.19f, -0.03f}},
        0.022f, 0.003f, 0,
        {{{-0.205f, -0.004f}, {-0.405f, -0.01f}, {-0.415f, -0.03f}, {-0.415f, -0.092f}, {-0.205f, -0.022f}}});
    s.SetColor(kDark);
    Extruded(s, {{-0.43f, 0.002f}, {-0.446f, 0.002f}, {-0.448f, -0.124f}, {-0.432f, -0.124f}}, 0.03f, 0.003f);

    SideMountedHoloSight(weapon, {0, 0.038f, -0.055f});

    MuzzleAndPort(weapon, 0.372f);
}

void AddAKS74UHands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, -0.008f, 0.15f}, 0.024f, {-0.25f, -0.3f, -0.14f}));
}

std::vector<WeaponState> AKS74UStates(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.05f, -0.125f, {0, -0.14f, -0.085f});
    m.kick = 0.02f;
    m.climb = 3.2f;
    m.fireLength = 0.11f;
    m.reload = 2.1f;
    m.reloadEmpty = 2.7f;
    return MagazineStates(pivot, m);
}
