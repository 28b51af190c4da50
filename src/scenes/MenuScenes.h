#pragma once

namespace engine
{
class Scene;
}

/// The menu scene; for now its title over the backdrop.
void BuildMainScene(engine::Scene& scene);
/// The loading scene: the loader, the title and a tip.
void BuildLoadingScene(engine::Scene& scene);
