#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
struct ModelPart;
}

struct WeaponState;

// The parts of each held weapon, built into `weapon` in the weapon's own space: +Z along the
// bore, +Y up, +X to the right, the origin on the bore above the trigger (on the knife, at the
// guard). The hands are built into the view's "Pivot" part in the same space. The states are
// the animator's, made from the finished view.

void BuildColt9mmSMG(engine::ModelPart& weapon);
void AddColt9mmSMGHands(engine::ModelPart& pivot);
std::vector<WeaponState> Colt9mmSMGStates(const engine::ModelPart& pivot);
/// Where the SMG's support hand holds the handguard, and how far its arm moves from there to
/// close round the seated magazine's lower half.
inline const glm::vec3 kColtSupport{0, -0.002f, 0.135f};
inline const glm::vec3 kColtHandToMagazine{0, -0.128f, -0.088f};

void BuildM36(engine::ModelPart& weapon);
void AddM36Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M36States(const engine::ModelPart& pivot);

void BuildM9Knife(engine::ModelPart& weapon);
void AddM9KnifeHands(engine::ModelPart& pivot);
std::vector<WeaponState> M9KnifeStates(const engine::ModelPart& pivot);
