#pragma once

namespace engine
{
class Scene;
}

/// Adds the scene's fade screen: a black overlay over everything, starting covered, that the
/// fade manager clears when the scene has loaded.
void AddFadeOverlay(engine::Scene& scene);
