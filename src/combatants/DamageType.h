#pragma once

#include <string>

/// The kind of a hit; the values are stored in the content.
enum class DamageType
{
    Unknown = -1,
    BallisticPistol = 0,
    BallisticRevolver = 1,
    BallisticSMG = 2,
    BallisticShotgun = 3,
    BallisticAssaultRifle = 4,
    BallisticDMR = 5,
    BallisticSniperRifle = 6,
    BallisticShell = 7,
    Explosives = 10,
    Bludgeon = 20,
    Slashing = 21
};

/// The member's name, or its number when the value is not a member.
std::string ToString(DamageType type);

/// One damage multiplier per damage type, 1 by default.
struct DamageFactor
{
    float Unknown = 1;
    float BallisticPistol = 1;
    float BallisticRevolver = 1;
    float BallisticSMG = 1;
    float BallisticShotgun = 1;
    float BallisticAssaultRifle = 1;
    float BallisticDMR = 1;
    float BallisticSniperRifle = 1;
    float BallisticShell = 1;
    float Explosives = 1;
    float Bludgeon = 1;
    float Slashing = 1;

    /// The field of that type; `Unknown` logs a warning, a value outside the enum raises
    /// "Invalid Damage Type: " + its name.
    float GetByDamageType(DamageType type) const;
};
