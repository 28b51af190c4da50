#pragma once

namespace engine
{
class Scene;
}

/// The result scene: the match's reward printed line by line on a dark panel, the hold-to-speed
/// control, the two end buttons, the advert reward panel, and the advert manager.
void BuildResultScene(engine::Scene& scene);
