#pragma once

/// The kinds of shop placed in a level.
enum class ShopType
{
    Ammo = 0,
    Handgun = 1,
    SMG = 2,
    Shotgun = 3,
    Rifle = 4,
    Sentry = 5,
    SentryAmmoRefill = 6,
    DMR = 7,
    Interaction = 8,
    SniperRifle = 9,
    Explosive = 10
};
