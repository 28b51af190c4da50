/*
 * Builds the rifle from shared AK pieces plus its own stock, handguard, hider and scope mount,
 * then supplies its hands and animation states. Most shapes go into the mesh of one receiver part,
 * which the AK helper has to create first. The hand positions follow the wood's outline as plain
 * numbers, so reshaping the grip or handguard means moving them too.
 */
#include "scenes/art/AkKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace AkKit;

// The SVD: the long marksman AK with its skeleton stock of laminated wood and the side-mounted
// scope.

void BuildSVD(ModelPart& weapon)
{
    AkReceiver(weapon, kWood);
    // This lookup relies on AkReceiver having added the part, so it has to follow that call.
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    AkRearSight(b, 0.075f);
    // The skeleton stock of laminated wood: comb, butt and the grip round a large cut-out.
    b.SetColor(kLaminate);
    // Outline points are (z, y), with the muzzle towards +z; the second list is the hole.
    Extruded(b,
             {{-0.165f, 0.014f},
              {-0.2f, 0.02f},
              {-0.5f, 0.012f},
              {-0.51f, -0.01f},
              {-0.512f, -0.13f},
              {-0.47f, -0.13f},
              {-0.3f, -0.08f},
              {-0.1f, -0.12f},
              {-0.072f, -0.12f},
              {-0.065f, -0.06f},
              {-0.165f, -0.034f}},
             0.034f, 0.007f, 0,
             {{{-0.205f, 0.002f},
               {-0.44f, -0.002f},
               {-0.455f, -0.02f},
               {-0.455f, -0.09f},
               {-0.33f, -0.062f},
               {-0.21f, -0.04f}}});
    b.SetColor(kBlued);
    Extruded(b, {{-0.51f, -0.008f}, {-0.52f, -0.008f}, {-0.522f, -0.132f}, {-0.512f, -0.132f}}, 0.036f,
             0.002f);
    // Vented wooden handguard, long thin barrel, gas block, front sight and the slotted hider.
    b.SetColor(kLaminate);
    Extruded(b,
             {{0.095f, 0.042f},
              {0.33f, 0.042f},
              {0.34f, 0.03f},
              {0.34f, -0.022f},
              {0.33f, -0.03f},
              {0.095f, -0.03f}},
             0.044f, 0.012f);
    b.SetColor(kHole);
    // The wood's flank is at 0.022 and each slot's outer face at 0.0232, so the dark boxes stay
    // visible instead of sinking into it.
    for (int i = 0; i < 6; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0222f, 0.018f, 0.13f + 0.034f * static_cast<float>(i)}, {0.002f, 0.01f, 0.016f},
                  0.002f);
    AkBarrel(b, 0.37f, 0.59f, 0.62f);
    b.SetColor(kBlued);
    Tube(b, 0, {{0, 0.615f}, {0.0115f, 0.615f}, {0.0115f, 0.68f}, {0.006f, 0.682f}, {0, 0.68f}}, 14);
    b.SetColor(kHole);
    for (int i = 0; i < 5; ++i)
    {
        // Five slots a fifth of a turn apart: i = 1 gives 72 degrees, a centre near (0.0034,
        // 0.0105). The boxes themselves are not turned.
        float a = glm::radians(72.0f * static_cast<float>(i));
        b.Box({0.011f * std::cos(a), 0.011f * std::sin(a), 0.655f}, {0.003f, 0.003f, 0.04f}, 0);
    }
    // The side rail for the scope's mount on the receiver's left.
    b.SetColor(kDark);
    b.Box({-0.0145f, -0.004f, -0.05f}, {0.003f, 0.018f, 0.12f}, 0.001f);
    AkMagazine(weapon, "Magazine", 0.058f, 0.12f, 0.022f, Color::Rgb(0x45484E));

    ModelPart& pad = weapon.Add("CheekPad");
    pad.shapes.SetColor(Color::Rgb(0x4A3F30));
    // The underside dips slightly into the comb, so no gap shows between pad and wood.
    Extruded(pad.shapes, {{-0.23f, 0.018f}, {-0.41f, 0.014f}, {-0.41f, 0.032f}, {-0.25f, 0.036f}}, 0.038f,
             0.008f);
    // The scope on its side mount, offset over the receiver.
    ModelPart& scope = AddScope(weapon, "TelescopicScope", {0, SvdScopeBase, -0.06f}, 0.3f, 0.022f);
    scope.shapes.SetColor(kDark);
    // These points are relative to the scope's origin; the -0.016 shifts the plate left onto the
    // side rail.
    Extruded(scope.shapes, {{-0.07f, 0}, {0.05f, 0}, {0.05f, -0.012f}, {0.0f, -0.04f}, {-0.07f, -0.04f}},
             0.006f, 0.001f, -0.016f);
    // This repeats the z of the hider's front rim, so change both together.
    MuzzleAndPort(weapon, 0.682f);
}

void AddSVDHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.045f, -0.07f};
    hold.gripBottom = {0, -0.115f, -0.09f};
    hold.support = {0, -0.004f, 0.22f};
    hold.supportRadius = 0.027f;
    hold.leftElbow = {-0.24f, -0.3f, -0.06f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> SVDStates(const ModelPart& pivot)
{
    // The shared AK motion comes first, and the lines below override single values of it.
    MagazineMotion m = AkMotion(0.07f, -0.195f, {0, -0.12f, -0.155f});
    m.magRock = 12;
    m.kick = 0.04f;
    m.climb = 5;
    m.fireLength = 0.22f;
    m.reload = 2.4f;
    m.reloadEmpty = 3.0f;
    return MagazineStates(pivot, m);
}
