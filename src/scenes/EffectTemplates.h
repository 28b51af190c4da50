#pragma once

#include "platform/core/Scene.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class GameObject;
}
class PoolManager;

/// The muzzle flash of a gun: a child `name` of `muzzle` with a short burst of flame along +Z
/// (its particle effect, restarted at each shot) and a warm light that glows while it plays,
/// `scale` times the size of a carbine's. Returns the flash object.
engine::GameObject& AddMuzzleFlash(engine::GameObject& muzzle, std::string name, float scale, int layer);

/// A blood burst: droplets that fall and a red mist (pool "Blood").
engine::Prefab BloodTemplate();
/// Sparks along +Z with a puff of dust, for ricochets and hits on armour (pool "Spark").
engine::Prefab SparkTemplate();
/// The bomber's burst: a spray of blood, lumps of gore, a red cloud and a short flash (pool
/// "BloodExplosion", handed back after 4 s).
engine::Prefab BloodExplosionTemplate();
/// A grenade's blast: a fireball, sparks, flung grit and a rolling dark cloud, with a flare of
/// light (pool "Explosion", handed back after 2 s; scaled by the explosive).
engine::Prefab ExplosionTemplate();
/// A flashbang's burst: a white flash with a hard light, sparks and a pale puff (pool
/// "FlashbangExplosion", handed back after 2 s).
engine::Prefab FlashbangExplosionTemplate();
/// A spent case with a rigid body and a collider, carrying the four case models as children
/// "PistolCase", "RifleCase", "ShellCase" and "XM25GrenadeCase" (the pistol case shown).
/// `addRules` adds the case's own components, such as the one that picks the model.
engine::Prefab CaseTemplate(std::function<void(engine::GameObject&)> addRules = {});

/// Adds the pools "Blood", "Spark", "Case", "BloodExplosion", "Explosion" and
/// "FlashbangExplosion" to `pools` before it fills them.
void AddEffectPools(PoolManager& pools, std::function<void(engine::GameObject&)> addCaseRules = {});
