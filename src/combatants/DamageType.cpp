/*
 * Translates a damage type into its name for messages and into the matching factor of a target.
 * Both switches have no default, so compilers that check enum switches can warn when a new type
 * lacks a case. A value without a case falls out of the switch, where the name lookup still
 * answers but the factor lookup throws.
 */
#include "combatants/DamageType.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

std::string ToString(DamageType type)
{
    switch (type)
    {
    case DamageType::Unknown:
        return "Unknown";
    case DamageType::BallisticPistol:
        return "BallisticPistol";
    case DamageType::BallisticRevolver:
        return "BallisticRevolver";
    case DamageType::BallisticSMG:
        return "BallisticSMG";
    case DamageType::BallisticShotgun:
        return "BallisticShotgun";
    case DamageType::BallisticAssaultRifle:
        return "BallisticAssaultRifle";
    case DamageType::BallisticDMR:
        return "BallisticDMR";
    case DamageType::BallisticSniperRifle:
        return "BallisticSniperRifle";
    case DamageType::BallisticShell:
        return "BallisticShell";
    case DamageType::Explosives:
        return "Explosives";
    case DamageType::Bludgeon:
        return "Bludgeon";
    case DamageType::Slashing:
        return "Slashing";
    }
    // Gives the bare number, so 42 without a case becomes "42".
    return std::to_string(static_cast<int>(type));
}

float DamageFactor::GetByDamageType(DamageType type) const
{
    switch (type)
    {
    case DamageType::Unknown:
        // Unknown is logged but still has a factor of its own, so the hit goes on.
        engine::Log::Warning("Unknown damage type detected. Are you sure it's intended?");
        return Unknown;
    case DamageType::BallisticPistol:
        return BallisticPistol;
    case DamageType::BallisticRevolver:
        return BallisticRevolver;
    case DamageType::BallisticSMG:
        return BallisticSMG;
    case DamageType::BallisticShotgun:
        return BallisticShotgun;
    case DamageType::BallisticAssaultRifle:
        return BallisticAssaultRifle;
    case DamageType::BallisticDMR:
        return BallisticDMR;
    case DamageType::BallisticSniperRifle:
        return BallisticSniperRifle;
    case DamageType::BallisticShell:
        return BallisticShell;
    case DamageType::Explosives:
        return Explosives;
    case DamageType::Bludgeon:
        return Bludgeon;
    case DamageType::Slashing:
        return Slashing;
    }
    // No factor is assumed for such a value. The message can still be built, because the name
    // lookup falls back to the number.
    throw engine::Exception("Invalid Damage Type: " + ToString(type));
}
