#pragma once

namespace engine
{
class Scene;
}

/// The Survival match on the island: the map, the player, the pools of zombies and effects,
/// the spawner and the mode, the display and the match's managers.
void BuildSurvivalIsland(engine::Scene& scene);
