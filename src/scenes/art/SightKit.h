#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

namespace engine
{
class MeshBuilder;
struct ModelPart;
} // namespace engine

// What the optical sights of every family share: the hologram sight's body, the see-through
// glass and the glowing reticle. A sight's foot is its part's origin, on the rail or mount.
namespace SightKit
{
/// A hologram sight built into `sight`: its base, the hoop round its window and the buttons on
/// its right, in the family's `body` and `hoop` colours, and the window's glass with the red dot
/// in its ring `dotHeight` above the foot.
void BuildHoloSight(engine::ModelPart& sight, engine::Color body, engine::Color hoop, float dotHeight);

/// A pane of faintly blue glass ("Glass", a box of `size` at `at`). It casts no shadow.
engine::ModelPart& AddGlass(engine::ModelPart& sight, glm::vec3 at, glm::vec3 size);
/// An empty part "Reticle" at `at` with its glowing red material and colour set, for the
/// caller's dot or chevron. It ignores light and casts no shadow.
engine::ModelPart& AddReticle(engine::ModelPart& sight, glm::vec3 at);
} // namespace SightKit
