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

/// Height of the AR family's iron sight line (rear aperture, front post tip) above the bore.
constexpr float ArSightLine = 0.065f;

void BuildM16A4(engine::ModelPart& weapon);
void AddM16A4Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M16A4States(const engine::ModelPart& pivot);

void BuildMK18(engine::ModelPart& weapon);
void AddMK18Hands(engine::ModelPart& pivot);
std::vector<WeaponState> MK18States(const engine::ModelPart& pivot);

void BuildRecAR15(engine::ModelPart& weapon);
void AddRecAR15Hands(engine::ModelPart& pivot);
std::vector<WeaponState> RecAR15States(const engine::ModelPart& pivot);

/// The G3's iron sight line (drum aperture, front post tip) and its claw-mounted hologram
/// sight's base, above the bore.
constexpr float G3SightLine = 0.052f;
constexpr float G3HoloHeight = 0.052f;

void BuildG3(engine::ModelPart& weapon);
void AddG3Hands(engine::ModelPart& pivot);
std::vector<WeaponState> G3States(const engine::ModelPart& pivot);
