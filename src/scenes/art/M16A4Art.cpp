/*
 * Assembles the M16A4 almost wholly from shared kit helpers, with this rifle's own lengths and
 * timings. ArReceivers comes first, because its mesh builder takes the stock, handguard, barrel
 * and front sight; the separate parts follow.
 */
#include "scenes/art/ArKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace ArKit;

// The M16A4: the full-length rifle with its fixed stock, the four-rail handguard, the front
// sight base and the bird cage.

void BuildM16A4(ModelPart& weapon)
{
    MeshBuilder& b = ArReceivers(weapon, kPolymer).shapes;
    FixedStock(b, -0.39f);
    QuadRail(b, 0.33f, 0.024f, kAnodised);
    Barrel(b, 0.52f, 0.0085f);
    FrontSightBase(b, 0.365f);
    BirdCage(b, 0.51f);
    ArMagazine(weapon, kGreyMag);
    FlipRearSight(weapon, -0.1f);
    ArUpgrades(weapon, 0.25f, -0.032f);
    MuzzleAndPort(weapon, 0.552f);
}

namespace
{
Hold M16A4Hold()
{
    // One hold serves both the hands and the reload motion, so the support hand's position cannot
    // differ between them.
    return ArHold({0, 0, 0.22f}, 0.03f, {-0.25f, -0.3f, -0.07f});
}
} // namespace

void AddM16A4Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, M16A4Hold());
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.12f});
}

std::vector<WeaponState> M16A4States(const ModelPart& pivot)
{
    // ArMotion fills in the common values first; the lines below override them for this rifle.
    MagazineMotion m = ArMotion(M16A4Hold(), -0.17f);
    m.kick = 0.018f;
    m.climb = 2.2f;
    m.fireLength = 0.1f;
    m.reload = 2.3f;
    m.reloadEmpty = 2.9f;
    m.grip = true;
    return MagazineStates(pivot, m);
}
