#pragma once

#include "profile/PlayerData.h"

#include <string_view>

/// Brings a stored profile of any older layout into the current one, in place. Profiles carry
/// no version number, so each step recognises its old state by field values and leaves a state
/// that no step looks for: a second run changes nothing.
class ProfileMigration
{
public:
    /// Runs every step in order; returns whether any of them changed the profile. A failed
    /// look-up (engine::Exception) ends it with the profile partly converted.
    static bool Run(PlayerData& data);

    /// Replaces the weapon's slot `oldName` by `newName` (appended unless present); a bought
    /// old slot makes the new one bought and fitted. Returns false when there is no old slot.
    static bool MigrateNewWeaponUpgrade(PlayerData& data, std::string_view weapon, std::string_view oldName,
                                        std::string_view newName);
};
