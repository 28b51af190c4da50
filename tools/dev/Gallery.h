#pragma once

#include <string>
#include <vector>

/// Writes labelled pictures of the game's scenes, weapons, zombies and screens into the
/// folders `scenes`, `weapons`, `zombies` and `screens` of `dir`, and a contact sheet of each
/// folder beside it. Draws off screen; returns the process status.
/// Every picture; with `weapons` given, only those held weapons' pictures and their sheet; with
/// `screensOnly`, only the screens.
int RunGallery(const std::string& dir, const std::vector<std::string>& weapons = {},
               bool screensOnly = false);
