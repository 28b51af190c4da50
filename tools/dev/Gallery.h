#pragma once

#include <string>
#include <vector>

/// Writes labelled pictures of the game's scenes, weapons, zombies and screens into the
/// folders `scenes`, `weapons`, `zombies` and `screens` of `dir`, and a contact sheet of each
/// folder beside it. Draws off screen; returns the process status.
/// Every picture; with `weapons` given, only those held weapons' pictures and their sheet; with
/// `screensOnly`, only the screens; with `zombiesOnly`, only the zombies.
/// The screens are drawn `width` by `height` pixels.
int RunGallery(const std::string& dir, const std::vector<std::string>& weapons = {}, bool screensOnly = false,
               int width = 1280, int height = 720, bool zombiesOnly = false);

/// Writes each named match scene from the player's eyes in a fight and from above into the
/// folder `scenes` of `dir`, with a contact sheet; returns the process status. With `views`
/// given ("x y z yaw pitch" each, in metres and degrees), each scene is seen from those eye points
/// instead, a second after it starts: "<scene>_view<n>.png".
int RunSceneGallery(const std::string& dir, const std::vector<std::string>& scenes,
                    const std::vector<std::string>& views = {});

/// Writes the pictures that the README shows, as the player sees them with no caption, into
/// `dir`: the main menu ("menu.png") and a fight on the island, in Downtown and in the labs
/// ("island.png", "downtown.png", "labs.png"). Returns the process status.
int RunScreenshots(const std::string& dir);
