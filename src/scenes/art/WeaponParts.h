#pragma once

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

void BuildM36(engine::ModelPart& weapon);
void AddM36Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M36States(const engine::ModelPart& pivot);

void BuildM9Knife(engine::ModelPart& weapon);
void AddM9KnifeHands(engine::ModelPart& pivot);
std::vector<WeaponState> M9KnifeStates(const engine::ModelPart& pivot);
