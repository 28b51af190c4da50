#pragma once

/// The one-match abilities, stored in the profile as their integers until a match uses them.
enum class Ability : int
{
    ExtraAmmo = 0,
    BackupPlan = 1,
    Sportsman = 2,
    Grenadier = 3,
    ArmsDealer = 4,
    Veteran = 5
};
