#include "scenes/art/ArKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace ArKit;

// The MK18MOD1: the long tan free-float rail over a low gas block, with both folding sights in
// one part that the hologram sight replaces.

void BuildMK18MOD1(ModelPart& weapon)
{
    MeshBuilder& b = ArReceivers(weapon, kPolymer).shapes;
    CollapsibleStock(b, kPolymer, -0.31f, false);
    // The long free-floating rail in tan over a low gas block: no front sight base.
    QuadRail(b, 0.285f, 0.025f, kTan);
    Barrel(b, 0.31f, 0.0088f);
    BirdCage(b, 0.3f);
    ArMagazine(weapon, Color::Rgb(0x26282B));
    // Both folding sights are one part: the hologram sight takes their place.
    ModelPart& irons = FlipRearSight(weapon, -0.1f, "OriginalSights");
    irons.shapes.PushTransform(MeshBuilder::Pose({0, 0, 0.1f}));
    FlipFrontSight(irons.shapes, 0.265f, 0.033f);
    irons.shapes.PopTransform();
    ArUpgrades(weapon, 0.19f, -0.033f, "HologramSight");
    MuzzleAndPort(weapon, 0.342f);
}

namespace
{
Hold MK18MOD1Hold()
{
    return ArHold({0, 0, 0.2f}, 0.031f, {-0.25f, -0.3f, -0.1f});
}
} // namespace

void AddMK18MOD1Hands(ModelPart& pivot)
{
    AddRifleHands(pivot, MK18MOD1Hold());
    AddForegripHand(pivot, "Grip", {-0.25f, -0.27f, -0.16f});
}

std::vector<WeaponState> MK18MOD1States(const ModelPart& pivot)
{
    MagazineMotion m = ArMotion(MK18MOD1Hold(), -0.15f);
    m.kick = 0.019f;
    m.climb = 2.3f;
    m.fireLength = 0.09f;
    m.reload = 2.0f;
    m.reloadEmpty = 2.6f;
    m.grip = true;
    return MagazineStates(pivot, m);
}
