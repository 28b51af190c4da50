#pragma once

namespace engine
{
class Scene;
}

/// The menu scene: the island's camp at dusk behind every menu screen, the start-up overlay and
/// the script that opens the menus.
void BuildMainScene(engine::Scene& scene);
/// The loading scene: the loader, the title and a tip.
void BuildLoadingScene(engine::Scene& scene);
