/*
 * Gives each weapon the same four functions, which its art entry takes up: one builds the geometry
 * into a weapon part, one adds the hands to a pivot, one makes the animation states and one
 * returns the view pose. The states function gets the pivot as const, so it can read the parts'
 * places but leaves the model as it is.
 */
#pragma once

#include <vector>

namespace engine
{
struct ModelPart;
}

// Declaring these is enough for the return types below; a file that calls the functions needs the
// full definitions.
struct WeaponState;
struct WeaponViewPose;

// The launchers' and the special melee weapons' parts, hands and states, in the weapons' space
// as in WeaponParts.h. Each weapon's pose lives with its model, since its sight heights come
// from there.

void BuildM79(engine::ModelPart& weapon);
void AddM79Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M79States(const engine::ModelPart& pivot);
WeaponViewPose M79Pose();

void BuildGrenadePistol(engine::ModelPart& weapon);
void AddGrenadePistolHands(engine::ModelPart& pivot);
std::vector<WeaponState> GrenadePistolStates(const engine::ModelPart& pivot);
WeaponViewPose GrenadePistolPose();

void BuildSTKGW(engine::ModelPart& weapon);
void AddSTKGWHands(engine::ModelPart& pivot);
std::vector<WeaponState> STKGWStates(const engine::ModelPart& pivot);
WeaponViewPose STKGWPose();

void BuildM320(engine::ModelPart& weapon);
void AddM320Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M320States(const engine::ModelPart& pivot);
WeaponViewPose M320Pose();

void BuildXM25(engine::ModelPart& weapon);
void AddXM25Hands(engine::ModelPart& pivot);
std::vector<WeaponState> XM25States(const engine::ModelPart& pivot);
WeaponViewPose XM25Pose();

void BuildRPG7(engine::ModelPart& weapon);
void AddRPG7Hands(engine::ModelPart& pivot);
std::vector<WeaponState> RPG7States(const engine::ModelPart& pivot);
WeaponViewPose RPG7Pose();

void BuildM72(engine::ModelPart& weapon);
void AddM72Hands(engine::ModelPart& pivot);
std::vector<WeaponState> M72States(const engine::ModelPart& pivot);
WeaponViewPose M72Pose();

// The two melee weapons keep the same four functions, though their entries are filled field by
// field and not through GunArtEntry.
void BuildWarhammer(engine::ModelPart& weapon);
void AddWarhammerHands(engine::ModelPart& pivot);
std::vector<WeaponState> WarhammerStates(const engine::ModelPart& pivot);
WeaponViewPose WarhammerPose();

void BuildBallisticKnife(engine::ModelPart& weapon);
void AddBallisticKnifeHands(engine::ModelPart& pivot);
std::vector<WeaponState> BallisticKnifeStates(const engine::ModelPart& pivot);
WeaponViewPose BallisticKnifePose();
