#pragma once

#include <vector>

namespace engine
{
struct ModelPart;
}

struct WeaponState;

// The rifles' parts, hands and states, as in WeaponParts.h.

/// Height of the AK family's iron sight line above the bore.
constexpr float AkSightLine = 0.048f;

void BuildAKS74U(engine::ModelPart& weapon);
void AddAKS74UHands(engine::ModelPart& pivot);
std::vector<WeaponState> AKS74UStates(const engine::ModelPart& pivot);

void BuildAKM(engine::ModelPart& weapon);
void AddAKMHands(engine::ModelPart& pivot);
std::vector<WeaponState> AKMStates(const engine::ModelPart& pivot);
