#pragma once

#include <vector>

namespace engine
{
struct ModelPart;
}

struct WeaponState;
struct WeaponViewPose;

// The two-handed melee weapons' parts, hands and states, in the weapons' space as in
// WeaponParts.h: the handle along +Z from the right hand's grip to the head.

void BuildColdSteelBat(engine::ModelPart& weapon);
void AddColdSteelBatHands(engine::ModelPart& pivot);
std::vector<WeaponState> ColdSteelBatStates(const engine::ModelPart& pivot);
WeaponViewPose ColdSteelBatPose();

void BuildFireAxe(engine::ModelPart& weapon);
void AddFireAxeHands(engine::ModelPart& pivot);
std::vector<WeaponState> FireAxeStates(const engine::ModelPart& pivot);
WeaponViewPose FireAxePose();

void BuildSledgehammer(engine::ModelPart& weapon);
void AddSledgehammerHands(engine::ModelPart& pivot);
std::vector<WeaponState> SledgehammerStates(const engine::ModelPart& pivot);
WeaponViewPose SledgehammerPose();
