#pragma once

/// The grenade model that a launched grenade shows.
enum class GrenadeType
{
    Grenade40mm = 0,
    Grenade20mm = 1,
    GrenadeSTKGW = 2,
};
