#pragma once

#include <string>

/// Draws the picture of every upgrade slot of every weapon from its model into `dir` (the
/// game's are content/pictures/upgrades): the weapon with only that upgrade fitted, seen from
/// its right side and framed on the upgrade's parts, on the dark ground of the upgrade panel.
/// One PNG per slot, "<weapon>_<upgrade>.png". Returns 0 when every picture was written.
int WriteUpgradePictures(const std::string& dir);
