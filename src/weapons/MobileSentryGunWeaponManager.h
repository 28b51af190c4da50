#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine
{
class GameObject;
}

/// The match's carried turret: whether it stands in the level, the bullets it carries between
/// deployments and the cooldown after each deploy (10 s) or pick-up (1 s). The values are static,
/// set afresh at each match's start, and the cooldown counts game time.
class MobileSentryGunWeaponManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "MobileSentryGunWeaponManager";
    /// Seconds of cooldown after a pick-up.
    static constexpr float kTakeCooltime = 1;
    static constexpr int kBaseAmmo = 200;

    static MobileSentryGunWeaponManager* Instance() { return m_Instance.Get(); }

    static float ReusableTime;
    static float Cooltime;
    static bool Locked;
    static bool Deployed;
    static int Ammo;
    /// The deployed turret; empty while it is carried.
    static engine::Ref<engine::GameObject> SentryInstance;

    engine::AudioClipPtr takeSound;

    /// Starts the cooldown of a deploy.
    void SetDeployed();
    /// Picks the deployed turret up: keeps its bullets, plays the take sound and gives it back
    /// to its pool.
    void TakeSentryGun();

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine CoStart();

    static engine::Ref<MobileSentryGunWeaponManager> m_Instance;
};
