/*
 * Assembles a short carbine from the shared kit helpers, with the measurements passed in as
 * arguments. The hands and the animation states both start from MK18Hold, so a change to the hold
 * reaches the arms and the movements together.
 */
#include "scenes/art/ArKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace ArKit;

// The MK18: the short carbine on a collapsible stock, with the quad rail and the bird cage.

void BuildMK18(ModelPart& weapon)
{
    // This is the mesh of the part ArReceivers returns, so the stock, rail, barrel and muzzle
    // device added through b become one piece with it.
    MeshBuilder& b = ArReceivers(weapon, kPolymer).shapes;
    CollapsibleStock(b, kPolymer, -0.31f, false);
    QuadRail(b, 0.235f, 0.024f, kAnodised);
    Barrel(b, 0.3f, 0.0088f);
    FrontSightBase(b, 0.257f);
    BirdCage(b, 0.292f);
    ArMagazine(weapon, Color::Rgb(0x26282B));
    FlipRearSight(weapon, -0.1f);
    ArUpgrades(weapon, 0.175f, -0.032f);
    MuzzleAndPort(weapon, 0.334f);
}

namespace
{
Hold MK18Hold()
{
    return ArHold({0, 0, 0.17f}, 0.03f, {-0.25f, -0.3f, -0.12f});
}
} // namespace

void AddMK18Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, MK18Hold());
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.18f});
}

std::vector<WeaponState> MK18States(const ModelPart& pivot)
{
    MagazineMotion m = ArMotion(MK18Hold(), -0.12f);
    m.kick = 0.02f;
    m.climb = 2.6f;
    m.fireLength = 0.1f;
    m.reload = 2.1f;
    m.reloadEmpty = 2.7f;
    m.grip = true;
    return MagazineStates(pivot, m);
}
