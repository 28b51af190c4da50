#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine
{
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Transform;
} // namespace engine

class Enemy;
class InteractionShop;
class SurvivalGameMode;

/// The base of a map's own scripted events.
class MapEvents : public engine::Component
{
};

/// The opening of Survival on the lab map: the player starts outside among zombies that keep
/// coming, walks into the building, calls the elevator and rides it down to the lab, and only
/// then do the waves start. Lies on the object of the scene's Survival mode, whose `autoStart`
/// is off there. The scene binds the building's trigger and the elevator's buttons to the
/// public operations.
class SurvivalLabsEvents : public MapEvents
{
public:
    std::vector<InteractionShop*> interactions;
    engine::Ref<engine::AudioSource> elevatorAudioSource;
    engine::Ref<SurvivalGameMode> gameMode;
    bool isElevatorOpened = false;
    /// Set after the ride: the doors then stay open.
    bool isElevatorBroken = false;
    /// The car, moved during the ride.
    engine::Ref<engine::GameObject> elevator;
    /// The car's doors ("Open", "Close") and the lab's lower doors ("Open").
    engine::Ref<engine::Animator> elevatorAnimator;
    engine::Ref<engine::Animator> bottomElevatorAnimator;
    std::vector<engine::Transform*> outsideZombieSpawns;
    /// Shuts the car's doorway during the ride; switched on at departure.
    engine::Ref<engine::Collider> elevatorBlocker;
    engine::AudioClipPtr elevatorOpen;
    engine::AudioClipPtr elevatorMoving;
    engine::AudioClipPtr elevatorDing;
    engine::Ref<engine::GameObject> defaultLight;
    engine::Ref<engine::GameObject> labLight;
    int maxZombieCount = 30;
    int zombieCount = 0;
    bool shouldSpawnZombieOutSide = true;
    int m_ZombieKilledOutSide = 0;

    /// The height of the lab's floor, where the car stops.
    float labFloorHeight = -27.1f;

    void OnHandlePlayerEnteredBuilding();
    void OpenElevatorDoor();
    void CloseElevator();
    void CloseElevatorAndGoDownToLabs();

    /// True from the button's press until the waves start.
    bool Riding() const { return m_Riding; }

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine CoStart();
    engine::Routine CoSpawnZombies();
    engine::Routine CoMoveElevator();
    void HandleZombieDead(Enemy& zombie);
    void SetWaveText(const std::string& text);

    bool m_Riding = false;
};
