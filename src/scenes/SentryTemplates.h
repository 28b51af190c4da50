#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"

#include <string>

class PoolManager;

/// The sentry turrets' templates, for the pools "SentryGun" (built by the in-level shop) and
/// "MobileSentryGun" (the player's own). A turret's root stands on the ground on the layer
/// "Shop", so that the shop ray finds it and shots pass it, with a body collider, a placed
/// sound source for its fire and its turret component wired to the model's parts.
class SentryTemplates
{
public:
    struct Sounds
    {
        engine::AudioClipPtr fire;
        engine::AudioClipPtr dryFire;
    };

    /// `name` is "SentryGun" or "MobileSentryGun".
    static engine::Prefab Template(const std::string& name, const Sounds& sounds);
    /// Adds both pools with the numbers and sounds of content/sentries.json; a fault there
    /// raises `engine::FormatError` naming the key.
    static void AddPools(PoolManager& pools);
    /// The sounds of the carried turret's deploy and pick-up, by content/sentries.json.
    static engine::AudioClipPtr ButtonSound();
    static engine::AudioClipPtr BootSound();
    static engine::AudioClipPtr TakeSound();
};
