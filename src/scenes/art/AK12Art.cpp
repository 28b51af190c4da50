/*
 * Assembles a rifle from the shared AK and rifle kits, adding its own stock, handguard and brake,
 * then supplies its hand holds and magazine animation. The kit's receiver comes first because the
 * custom shapes are added to that same part. Rail heights, the sight line and the muzzle's z recur
 * across calls and have to agree.
 */
#include "scenes/art/AkKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace AkKit;

// The AK12: railed cover and handguard, the aperture on the rail, the telescoping stock and the
// long ported brake.

namespace
{
/// A telescoping polymer stock on a folding tube behind the receiver.
void TelescopingStock(MeshBuilder& b, Color color, float butt)
{
    b.SetColor(kBlued);
    Extruded(b, {{-0.19f, 0.012f}, {-0.165f, 0.012f}, {-0.165f, -0.03f}, {-0.19f, -0.035f}}, 0.028f, 0.003f);
    Tube(b, 0, {{0, butt + 0.02f}, {0.0145f, butt + 0.02f}, {0.0145f, -0.19f}, {0, -0.19f}}, 14);
    b.SetColor(color);
    // Front end of the sliding shell. With butt at -0.45 it is -0.30, leaving the tube bare from
    // there to -0.19. Changing butt moves the shell and the tube's rear end while the hinge block
    // stays put.
    const float f = butt + 0.15f;
    Extruded(b,
             {{f, 0.024f},
              {butt + 0.01f, 0.03f},
              {butt, 0.026f},
              {butt - 0.004f, -0.102f},
              {butt + 0.022f, -0.102f},
              {butt + 0.065f, -0.06f},
              {f - 0.03f, -0.026f},
              {f, -0.022f}},
             0.034f, 0.006f);
    b.SetColor(kDark);
    Extruded(b, {{butt, 0.028f}, {butt - 0.013f, 0.028f}, {butt - 0.016f, -0.104f}, {butt - 0.002f, -0.104f}},
             0.038f, 0.004f);
}
} // namespace

void BuildAK12(ModelPart& weapon)
{
    AkReceiver(weapon, kPolymer);
    // AkReceiver must already have run: the part is looked up by name and the result is used
    // without a null check.
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    b.SetColor(kDark);
    Rail(b, 0.04f, -0.165f, 0.06f, 0.02f); // on the hinged cover
    TelescopingStock(b, kPolymer, -0.45f);
    // Railed polymer handguard round the barrel and gas tube.
    b.SetColor(kPolymer);
    Extruded(b, {{0.095f, 0.038f}, {0.305f, 0.038f}, {0.305f, -0.024f}, {0.29f, -0.032f}, {0.095f, -0.032f}},
             0.046f, 0.011f);
    b.SetColor(kDark);
    Rail(b, 0.047f, 0.1f, 0.3f, 0.02f);
    // Turned 180 degrees, this rail hangs below the handguard at y -0.04, the height at which the
    // foregrip is attached, and its span of 0.14 to 0.28 covers the grip's z of 0.23.
    Rail(b, 0.04f, 0.14f, 0.28f, 0.018f, 180);
    b.SetColor(kHole);
    for (int i = 0; i < 4; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0232f, 0.004f, 0.13f + 0.042f * static_cast<float>(i)}, {0.003f, 0.008f, 0.026f},
                  0.002f);
    // The rear aperture below takes the same Ak12SightLine; differing values would put front and
    // rear sights out of line.
    AkBarrel(b, 0.345f, 0.345f, 0.41f, Ak12SightLine);
    // The long brake with its ports.
    b.SetColor(kBlued);
    // The brake starts at 0.405, overlapping the barrel's 0.41. Its rim at 0.474 is the foremost
    // point, hence the value given to MuzzleAndPort, and the centre dips back to 0.47 as a shallow
    // hollow.
    Tube(b, 0, {{0, 0.405f}, {0.0135f, 0.405f}, {0.0135f, 0.47f}, {0.008f, 0.474f}, {0, 0.47f}}, 16);
    b.SetColor(kHole);
    for (int i = 0; i < 3; ++i)
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0125f, 0.003f, 0.422f + 0.016f * static_cast<float>(i)}, {0.004f, 0.009f, 0.008f},
                  0);
    AkMagazine(weapon, "Magazine", 0.058f, 0.19f, 0.055f, Color::Rgb(0x3C3B37));
    AddRailAperture(weapon, "RearSight", -0.14f, 0.04f, Ak12SightLine, 0.026f);
    AddForegrip(weapon, "Grip", {0, -0.04f, 0.23f}, kPolymer);
    AddHoloSight(weapon, "HolographicSight", {0, 0.04f, -0.05f});
    MuzzleAndPort(weapon, 0.474f);
}

void AddAK12Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, AkHold({0, 0.0f, 0.2f}, 0.033f, {-0.24f, -0.3f, -0.08f}));
    // The name has to match the "Grip" part added in BuildAK12.
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.12f});
}

std::vector<WeaponState> AK12States(const ModelPart& pivot)
{
    // AkMotion fills in the shared motion first; the assignments after it override this rifle's
    // own values, so they can't come earlier.
    MagazineMotion m = AkMotion(0.05f, -0.175f, {0, -0.14f, -0.135f});
    m.kick = 0.02f;
    m.climb = 2.8f;
    m.fireLength = 0.1f;
    m.reload = 2.1f;
    m.reloadEmpty = 2.7f;
    m.grip = true;
    return MagazineStates(pivot, m);
}
