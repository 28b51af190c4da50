#pragma once

#include "Autoplay.h"

/// Plays the game as a monkey would: random taps, drags, wheel turns, keys, back presses,
/// window resizes and focus changes, from `options.scene` on and through whatever scenes
/// follow, for `options.seconds` of game time. A quit that it causes starts the game again on
/// the same data folder. A data folder without a profile is given a rich one (cash, levels,
/// skill points, weapons), so that every screen has something to sell. Cash below 0 is logged
/// as an error.
AutoplayResult PlayMonkey(const AutoplayOptions& options);
