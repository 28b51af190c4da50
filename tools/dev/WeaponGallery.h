#pragma once

#include <string>
#include <vector>

/// Draws the held weapons and their effects off screen and writes labelled PNGs into
/// `dir`/weapons: each weapon from the side (the armory picture), in the hands at rest, aimed,
/// mid-reload and firing, and the hit and case effects. Returns 0 when every picture was
/// written; throws `Exception` when one cannot be.
/// With `only` given, the pictures of those held weapons alone.
int WriteWeaponPictures(const std::string& dir, const std::vector<std::string>& only = {});

/// The carried turret in the hands, into `dir`/weapons; 0 when every picture was written.
int WriteCarriedSentryPictures(const std::string& dir);
