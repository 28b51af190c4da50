#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class AnimatorController;
class GameObject;
class Model;
} // namespace engine

class Enemy;
class PoolManager;

/// The zombie templates of the pools "Zombie1" to "Zombie8", "Brute", "Bomber", "Hunter",
/// "SWAT" and "Commando", and the one assembly that the game and the test arenas share.
///
/// A zombie's object carries the root `Health`, the kill reward, its torso as a query-only
/// capsule and a flat query-only box round its feet (its own colliders: an explosion's line
/// to the object's place ends at the feet), the animator, a placed audio source, the
/// navigation agent, the `GaitPace` that tells the animator how fast the agent goes (when the
/// machine has a "GaitSpeed"), a blob shadow and the zombie component. Outside the torso lie child hit
/// zones tagged "Enemy", each with a `Health` passing its damage to the root: "Head" (which
/// names the head model as the part that comes off at a killing hit) and "Legs", and with a
/// figure "LeftUpperArm", "LeftLowerArm", "RightUpperArm" and "RightLowerArm", all following
/// the figure's joints. The figure itself is the child "Body" (see `ZombieModel`); the bomber
/// also has an "ExplosionPoint" at its belly.
class ZombieTemplates
{
public:
    /// What one zombie is made of.
    struct Parts
    {
        std::string name;
        std::shared_ptr<const engine::AnimatorController> controller;
        /// The figure; null builds the hit zones alone, where a head of that height would be.
        engine::Model* model = nullptr;
        /// Heights and widths of the body against a 1.8 m man (the zones scale with them).
        float height = 1;
        float width = 1;
        float headFactor = 3;
        float limbFactor = 0.75f;
        /// The navigation agent: it stops short of the player, within the reach of a swing.
        float agentRadius = 0.4f;
        float agentHeight = 1.9f;
        float acceleration = 20;
        float angularSpeed = 360;
        float stoppingDistance = 1.6f;
        engine::AudioClipPtr attackSound;
        engine::AudioClipPtr deadSound;
        /// Played from the clips' "Groan", "Hurt" and "Fallen" events when set.
        engine::AudioClipPtr groanSound;
        engine::AudioClipPtr hurtSound;
        engine::AudioClipPtr fallSound;
        /// Puts the zombie component on the root; unset, a plain `Enemy`.
        std::function<Enemy&(engine::GameObject&)> makeZombie;
    };

    /// Builds one zombie into `scene` (at its root) and returns its object.
    static engine::GameObject& Assemble(engine::Scene& scene, const Parts& parts);

    /// Puts the zombie class of a pool name on `root`: `BruteZombie`, `BomberZombie`,
    /// `HunterZombie`, `SwatZombie` or `CommandoZombie` for the mutants, a plain `Enemy`
    /// otherwise.
    static Enemy& MakeZombie(engine::GameObject& root, const std::string& name);

    /// The game's template of a pool name: its figure, the shared clips, its sounds and the
    /// tuning of content/zombies.json. `makeZombie` as in `Parts`; unset, `MakeZombie` of the
    /// name. A brute gets its rage sound, a bomber its blast point, body and blast sound.
    static engine::Prefab Template(const std::string& name,
                                   std::function<Enemy&(engine::GameObject&)> makeZombie = {});

    /// The names of the sounds that a pool name's zombie is heard by: its kind's own where
    /// content/zombies.json names one, the plain zombie's otherwise.
    struct Voice
    {
        std::string attack, death, groan, hurt, fall;
    };
    static Voice VoiceOf(const std::string& name);

    /// Adds a pool of every zombie name to `pools`, sized by content/zombies.json. `makeZombie`
    /// puts the zombie component of that pool name on a copy's root; unset, `MakeZombie`.
    static void
    AddPools(PoolManager& pools,
             std::function<Enemy&(engine::GameObject& root, const std::string& name)> makeZombie = {});
};
