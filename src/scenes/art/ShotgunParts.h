/*
 * Gives each weapon the same four functions: one builds the gun's parts, one adds the arms to the
 * pivot, one makes its clips as states and one returns its held pose. The first three work on a
 * ModelPart that the caller owns, while the pose needs no model. A registry entry takes the four
 * together, so each set keeps these signatures.
 */
#pragma once

#include <vector>

namespace engine
{
struct ModelPart;
}

struct WeaponState;
struct WeaponViewPose;

// The shotguns' parts, hands and states, in the weapons' space as in WeaponParts.h. Each
// weapon's pose also lives with its model, since its sight heights come from there.

void BuildSG500(engine::ModelPart& weapon);
void AddSG500Hands(engine::ModelPart& pivot);
std::vector<WeaponState> SG500States(const engine::ModelPart& pivot);
WeaponViewPose SG500Pose();

void BuildM3(engine::ModelPart& weapon);
void AddM3Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M3States(const engine::ModelPart& pivot);
WeaponViewPose M3Pose();

void BuildM4(engine::ModelPart& weapon);
void AddM4Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M4States(const engine::ModelPart& pivot);
WeaponViewPose M4Pose();

void BuildKSG(engine::ModelPart& weapon);
void AddKSGHands(engine::ModelPart& pivot);
std::vector<WeaponState> KSGStates(const engine::ModelPart& pivot);
WeaponViewPose KSGPose();

void BuildDblShotgun(engine::ModelPart& weapon);
void AddDblShotgunHands(engine::ModelPart& pivot);
std::vector<WeaponState> DblShotgunStates(const engine::ModelPart& pivot);
WeaponViewPose DblShotgunPose();

void BuildSaiga12K(engine::ModelPart& weapon);
void AddSaiga12KHands(engine::ModelPart& pivot);
std::vector<WeaponState> Saiga12KStates(const engine::ModelPart& pivot);
WeaponViewPose Saiga12KPose();

void BuildAA12(engine::ModelPart& weapon);
void AddAA12Hands(engine::ModelPart& pivot);
std::vector<WeaponState> AA12States(const engine::ModelPart& pivot);
WeaponViewPose AA12Pose();

void BuildSix12(engine::ModelPart& weapon);
// Needs BuildSix12's parts under the pivot first: the foregrip's hand is hung on the part found
// there as "Grip".
void AddSix12Hands(engine::ModelPart& pivot);
std::vector<WeaponState> Six12States(const engine::ModelPart& pivot);
WeaponViewPose Six12Pose();

void BuildCrossbow(engine::ModelPart& weapon);
void AddCrossbowHands(engine::ModelPart& pivot);
std::vector<WeaponState> CrossbowStates(const engine::ModelPart& pivot);
WeaponViewPose CrossbowPose();
