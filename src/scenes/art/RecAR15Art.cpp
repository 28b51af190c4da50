/*
 * Puts one rifle together from the shared receiver, barrel and sight pieces, then supplies its
 * hands and its animation states. The hands and the clips both start from RecAR15Hold, so a change
 * to the hold there reaches both.
 */
#include "scenes/art/ArKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace ArKit;

// The RecAR15: tan furniture, a slim free-float handguard with folding sights and a brake; it
// takes no upgrades.

void BuildRecAR15(ModelPart& weapon)
{
    MeshBuilder& b = ArReceivers(weapon, kTan).shapes;
    CollapsibleStock(b, kTan, -0.33f, true);
    SlimHandguard(b, 0.36f, 0.021f, kTan);
    Barrel(b, 0.43f, 0.0095f);
    MuzzleBrake(b, 0.425f);
    FlipFrontSight(b, 0.345f, 0.028f);
    ArMagazine(weapon, Color::Rgb(0x74603F));
    FlipRearSight(weapon, -0.1f);
    MuzzleAndPort(weapon, 0.477f);
}

namespace
{
Hold RecAR15Hold()
{
    return ArHold({0, 0, 0.23f}, 0.022f, {-0.25f, -0.3f, -0.06f});
}
} // namespace

void AddRecAR15Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, RecAR15Hold());
}

std::vector<WeaponState> RecAR15States(const ModelPart& pivot)
{
    MagazineMotion m = ArMotion(RecAR15Hold(), -0.18f);
    m.kick = 0.019f;
    m.climb = 2.4f;
    m.fireLength = 0.1f;
    m.reload = 2.2f;
    // MagazineReload keys this clip on 2.9 s and scales it by 2.8 / 2.9, about 0.97; the 2.2 s
    // reload equals its base.
    m.reloadEmpty = 2.8f;
    return MagazineStates(pivot, m);
}
