#pragma once

namespace engine
{
class Scene;
}

/// The Survival match on the island: the map, the player, the pools of zombies and effects,
/// the spawner and the mode, the display and the match's managers.
void BuildSurvivalIsland(engine::Scene& scene);

/// The shooting range: its map, the player with the weapon chosen in the armory and
/// unlimited health, zombies that keep coming down the lanes, the ammunition crates, the
/// display and the managers, in the Sandbox mode.
void BuildShootingRange(engine::Scene& scene);

/// The tutorial's training yard: the map with its trigger volumes and markers, the player, the
/// display and the managers in the Sandbox mode, and the tutorial's script wired to them.
void BuildTutorialScene(engine::Scene& scene);
