#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

namespace engine
{
class MeshBuilder;
}

/// Wounds and blood painted onto a zombie figure's flat faces: torn, ragged shapes in layers
/// instead of squares. Each is laid on the face through `at` whose outward normal is +Z turned
/// by `facing` (Euler degrees); `size` is its width and height across that face, and `seed`
/// picks the tears, so that no two look alike. The current colour is kept.
namespace ZombieWounds
{
/// A torn wound: a dark, ragged lip of flesh standing a little off the face, raw red inside
/// it set lower, and a near-black hole lower still, so that it reads as sunk into the body.
void Wound(engine::MeshBuilder& b, glm::vec3 at, glm::vec2 size, int seed, glm::vec3 facing = glm::vec3(0));

/// A ragged patch of `color`, standing a little off the face: skin showing through a rip.
void Patch(engine::MeshBuilder& b, glm::vec3 at, glm::vec2 size, int seed, engine::Color color,
           glm::vec3 facing = glm::vec3(0));

/// Blood that has run or splashed: a ragged stain with a run or two dripping down from it.
void Splash(engine::MeshBuilder& b, glm::vec3 at, glm::vec2 size, int seed, glm::vec3 facing = glm::vec3(0));
} // namespace ZombieWounds
