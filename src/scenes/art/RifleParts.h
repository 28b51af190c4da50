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

/// The AK12's aperture on its rail and the AN94's diopter: their sight lines above the bore.
constexpr float Ak12SightLine = 0.062f;
constexpr float An94SightLine = 0.056f;

void BuildAK12(engine::ModelPart& weapon);
void AddAK12Hands(engine::ModelPart& pivot);
std::vector<WeaponState> AK12States(const engine::ModelPart& pivot);

void BuildAN94(engine::ModelPart& weapon);
void AddAN94Hands(engine::ModelPart& pivot);
std::vector<WeaponState> AN94States(const engine::ModelPart& pivot);

/// The base of the SVD's side-mounted scope above the bore.
constexpr float SvdScopeBase = 0.04f;

void BuildSVD(engine::ModelPart& weapon);
void AddSVDHands(engine::ModelPart& pivot);
std::vector<WeaponState> SVDStates(const engine::ModelPart& pivot);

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

void BuildMK18MOD1(engine::ModelPart& weapon);
void AddMK18MOD1Hands(engine::ModelPart& pivot);
std::vector<WeaponState> MK18MOD1States(const engine::ModelPart& pivot);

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

/// The bolt-action rifles' iron sight lines above the bore, and the axis of the scopes on
/// their actions (the hunting rifle's and the M24's on the receiver, the AWM's on its rail).
constexpr float HuntingSightLine = 0.03f;
constexpr float M24SightLine = 0.04f;
constexpr float AwmSightLine = 0.052f;
constexpr float ActionScopeAxis = 0.059f;
constexpr float AwmScopeAxis = 0.068f;

void BuildHuntingRifle(engine::ModelPart& weapon);
void AddHuntingRifleHands(engine::ModelPart& pivot);
std::vector<WeaponState> HuntingRifleStates(const engine::ModelPart& pivot);

void BuildM24(engine::ModelPart& weapon);
void AddM24Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M24States(const engine::ModelPart& pivot);

void BuildAWM(engine::ModelPart& weapon);
void AddAWMHands(engine::ModelPart& pivot);
std::vector<WeaponState> AWMStates(const engine::ModelPart& pivot);

/// The M14's and the carbine's aperture sight lines above the bore, and the bases of the
/// sights their upgrades mount (the reticle lies 0.03 above the prism sight's base).
constexpr float M14SightLine = 0.045f;
constexpr float M14PrismBase = 0.04f;
constexpr float PrismAxis = 0.03f;
constexpr float M1CarbineSightLine = 0.034f;
constexpr float M1CarbineHoloBase = 0.033f;

void BuildM14(engine::ModelPart& weapon);
void AddM14Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M14States(const engine::ModelPart& pivot);

void BuildM1Carbine(engine::ModelPart& weapon);
void AddM1CarbineHands(engine::ModelPart& pivot);
std::vector<WeaponState> M1CarbineStates(const engine::ModelPart& pivot);

/// The RDB's folding sights on its top rail, and the base of its prism sight.
constexpr float RdbSightLine = 0.065f;
constexpr float RdbPrismBase = 0.038f;

void BuildRDB(engine::ModelPart& weapon);
void AddRDBHands(engine::ModelPart& pivot);
std::vector<WeaponState> RDBStates(const engine::ModelPart& pivot);
