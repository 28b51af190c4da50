#pragma once

#include "scenes/art/MapLayout.h"

/// Builds a map in its layout for a mode.
using MapBuilder = MapLayout (*)(engine::Scene& scene, MatchMode mode);

/// A match on a map: the map in the mode's layout, the player, the pools of zombies and
/// effects, the spawner and the mode (with the map's areas or opening), the display and the
/// match's managers.
void BuildMapMatch(engine::Scene& scene, MapBuilder map, MatchMode mode);

/// The shooting range: its map, the player with the weapon chosen in the armory and
/// unlimited health, zombies that keep coming down the lanes, the ammunition crates, the
/// display and the managers, in the Sandbox mode.
void BuildShootingRange(engine::Scene& scene);

/// The tutorial's training yard: the map with its trigger volumes and markers, the player, the
/// display and the managers in the Sandbox mode, and the tutorial's script wired to them.
void BuildTutorialScene(engine::Scene& scene);
