#pragma once

#include <string>

/// Writes labelled pictures of the game's scenes, weapons, zombies and screens into the
/// folders `scenes`, `weapons`, `zombies` and `screens` of `dir`, and a contact sheet of each
/// folder beside it. Draws off screen; returns the process status.
int RunGallery(const std::string& dir);
