#include "scenes/art/AkKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace AkKit;

// The AN94: the skeleton stock, the diopter rear sight, the deep handguard and the magazine
// leaning to the right.

void BuildAN94(ModelPart& weapon)
{
    AkReceiver(weapon, kPolymer);
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    // The skeleton stock, folded out, with its cheek rest.
    b.SetColor(kPolymer);
    Extruded(
        b,
        {{-0.165f, 0.014f},
         {-0.44f, 0.018f},
         {-0.45f, 0.0f},
         {-0.452f, -0.118f},
         {-0.425f, -0.12f},
         {-0.2f, -0.04f},
         {-0.165f, -0.034f}},
        0.03f, 0.006f, 0,
        {{{-0.21f, -0.006f}, {-0.415f, -0.004f}, {-0.425f, -0.02f}, {-0.425f, -0.085f}, {-0.23f, -0.03f}}});
    // The diopter rear sight over the back of the cover.
    b.SetColor(kBlued);
    b.Box({0, 0.036f, -0.14f}, {0.022f, 0.012f, 0.03f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{-0.154f, 0.04f},
                  {-0.126f, 0.04f},
                  {-0.13f, An94SightLine + 0.011f},
                  {-0.15f, An94SightLine + 0.011f}},
                 0.0035f, 0.0008f, side * 0.009f);
    ApertureRing(b, {0, An94SightLine, -0.14f}, 0.0055f, 0.0018f, 0.004f);
    // Deep polymer handguard over the barrel's sliding carriage.
    b.SetColor(kPolymer);
    Extruded(b,
             {{0.095f, 0.034f},
              {0.33f, 0.034f},
              {0.345f, 0.02f},
              {0.345f, -0.03f},
              {0.32f, -0.055f},
              {0.095f, -0.055f}},
             0.044f, 0.012f);
    b.SetColor(Lerp(Color::Black(), kPolymer, 0.5f));
    for (int i = 0; i < 5; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0222f, -0.03f, 0.13f + 0.04f * static_cast<float>(i)}, {0.002f, 0.018f, 0.01f},
                  0.001f);
    AkBarrel(b, 0.4f, 0.43f, 0.46f, An94SightLine);
    // The offset brake, its bulk to the right.
    b.SetColor(kBlued);
    Extruded(b, {{0.455f, -0.016f}, {0.51f, -0.016f}, {0.515f, -0.006f}, {0.515f, 0.016f}, {0.455f, 0.016f}},
             0.03f, 0.004f, 0.006f);
    b.SetColor(kHole);
    b.Box({0.021f, 0, 0.485f}, {0.003f, 0.02f, 0.03f}, 0);
    // The magazine leans to the right of the bore, as the rifle's feed does.
    ModelPart& mag = AkMagazine(weapon, "Mag", 0.058f, 0.19f, 0.055f, Color::Rgb(0x3A302A));
    mag.rotation.z = 7;
    ModelPart& exMag = AkMagazine(weapon, "ExMag", 0.058f, 0.27f, 0.09f, Color::Rgb(0x3A302A));
    exMag.rotation.z = 7;
    SideMountedHoloSight(weapon, {0, 0.038f, -0.045f});
    MuzzleAndPort(weapon, 0.515f);
}

void AddAN94Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, -0.012f, 0.22f}, 0.033f, {-0.24f, -0.3f, -0.06f}));
}

std::vector<WeaponState> AN94States(const ModelPart& pivot)
{
    MagazineMotion m = AkMotion(0.05f, -0.195f, {0, -0.14f, -0.155f});
    m.magazines = {"Mag", "ExMag"};
    m.kick = 0.02f;
    m.climb = 2.4f;
    m.fireLength = 0.1f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    return MagazineStates(pivot, m);
}
