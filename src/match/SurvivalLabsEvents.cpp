/*
 * Drives a scripted opening as a chain of coroutines and public calls, from an outdoor fight to
 * the start of the waves. One routine waits for the managers and shows the first text, then a
 * second keeps the outdoor zombies topped up each second. Entering the building opens the
 * elevator, and the button starts the ride routine, which stops the spawning, clears the zombies,
 * moves the car and finally starts the game mode. Flags shared by these steps let repeated
 * triggers pass without effect and keep a second ride from starting.
 */
#include "match/SurvivalLabsEvents.h"

#include "combatants/Enemy.h"
#include "combatants/Player.h"
#include "foundation/DependencyController.h"
#include "foundation/GameConfig.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageScheme.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/ShopBase.h"
#include "match/SurvivalGameMode.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "services/PlayGamesManager.h"

#include <memory>

namespace
{
/// The car's step down and its pace.
constexpr float kStep = 0.4f;
// One step of 0.4 every 0.05 seconds is at most 8 units a second.
constexpr double kStepTime = 0.05;
/// Outside kills that earn the achievement.
constexpr int kOutsideKillsForAchievement = 50;
} // namespace

void SurvivalLabsEvents::OnCreate()
{
    if (elevator)
        elevatorAudioSource = engine::Ref<engine::AudioSource>(elevator->GetComponent<engine::AudioSource>());
    interactions = Owner().GetScene().FindObjectsOfType<InteractionShop>(true);
    // Looked up on this same object; if there is none, a reference set by the scene is kept.
    if (auto* mode = Owner().GetComponent<SurvivalGameMode>())
        gameMode = engine::Ref<SurvivalGameMode>(*mode);
}

void SurvivalLabsEvents::OnStart()
{
    // The scene may wire the car after creation.
    if (!elevatorAudioSource && elevator)
        if (auto* source = elevator->GetComponent<engine::AudioSource>())
            elevatorAudioSource = engine::Ref<engine::AudioSource>(*source);
    StartRoutine(CoStart());
}

void SurvivalLabsEvents::SetWaveText(const std::string& text)
{
    if (UIManager* ui = UIManager::Instance())
        ui->SetWaveText(text);
}

engine::Routine SurvivalLabsEvents::CoStart()
{
    // The language data and the display are used right after this, so both must be loaded first.
    co_await DependencyController::WaitUntilDependenciesLoadedOf<UIManager, LanguageManager, GameManager>();
    SetWaveText(LanguageManager::Data().SvLabs.Script1);
    // Blinks until OnHandlePlayerEnteredBuilding stops it.
    if (UIManager* ui = UIManager::Instance())
        ui->SetWaveTextBlink();
    StartRoutine(CoSpawnZombies());
}

engine::Routine SurvivalLabsEvents::CoSpawnZombies()
{
    while (shouldSpawnZombieOutSide)
    {
        if (EnemySpawner* spawner = EnemySpawner::Instance())
            for (engine::Transform* place : outsideZombieSpawns)
            {
                // Leaves just the loop over the places, so the outer loop tries again a second
                // later. With 28 alive, a limit of 30 and four places, two zombies come and the
                // other places wait for deaths.
                if (zombieCount >= maxZombieCount)
                    break;
                auto* zombie = spawner->SpawnRandomZombieAtTransform(*place).GetComponent<Enemy>();
                zombie->speed = 4;
                zombie->maxSpeed = 6;
                // Comes after both assignments so that it works with the new speeds.
                zombie->UpdateSpeed();
                // The listener's id is known only once AddListener returns, after the lambda has
                // been made. The shared holder lets the lambda read it later and remove itself, so
                // this death is counted once.
                auto listener = std::make_shared<engine::ListenerId>();
                *listener = zombie->OnDead().AddListener(*this,
                                                         [this, listener](Enemy& dead)
                                                         {
                                                             dead.OnDead().RemoveListener(*listener);
                                                             HandleZombieDead(dead);
                                                         });
                zombieCount += 1;
            }
        co_await engine::Seconds(1);
    }
}

void SurvivalLabsEvents::HandleZombieDead(Enemy&)
{
    zombieCount -= 1;
    m_ZombieKilledOutSide += 1;
    // Tests for equality, so the unlock is asked for at the 50th kill and not again at the 51st.
    if (m_ZombieKilledOutSide == kOutsideKillsForAchievement)
        if (PlayGamesManager* services = PlayGamesManager::Instance())
            services->UnlockAchievement(GameConfig::Current().AchievementId("LabsOutsideKills50"), {}, {});
}

void SurvivalLabsEvents::OnHandlePlayerEnteredBuilding()
{
    if (UIManager* ui = UIManager::Instance())
        ui->StopWaveTextBlink();
    SetWaveText(LanguageManager::Data().SvLabs.Script2);
    OpenElevatorDoor();
}

void SurvivalLabsEvents::OpenElevatorDoor()
{
    // Entering the building again while the doors are open restarts neither the animation nor the
    // sound.
    if (isElevatorOpened)
        return;
    isElevatorOpened = true;
    if (elevatorAnimator)
        elevatorAnimator->SetTrigger("Open");
    if (elevatorAudioSource && elevatorOpen)
        elevatorAudioSource->PlayOneShot(elevatorOpen);
}

void SurvivalLabsEvents::CloseElevator()
{
    // After the ride isElevatorBroken is set, and no call can shut the doors any more.
    if (!isElevatorOpened || isElevatorBroken)
        return;
    isElevatorOpened = false;
    if (elevatorAnimator)
        elevatorAnimator->SetTrigger("Close");
    if (elevatorAudioSource && elevatorOpen)
        elevatorAudioSource->PlayOneShot(elevatorOpen);
}

void SurvivalLabsEvents::CloseElevatorAndGoDownToLabs()
{
    // One ride: a second press while it runs, or after it, does nothing.
    if (m_Riding || isElevatorBroken)
        return;
    // Set before anything else starts, so a second press is turned away from this point on.
    m_Riding = true;
    SetWaveText("");
    if (elevatorBlocker)
        elevatorBlocker->SetEnabled(true);
    // Does nothing if the doors are already shut; the ride starts either way.
    CloseElevator();
    StartRoutine(CoMoveElevator());
}

engine::Routine SurvivalLabsEvents::CoMoveElevator()
{
    shouldSpawnZombieOutSide = false;
    // Longer than the one-second pause of CoSpawnZombies, so that loop has seen the flag and ended
    // before the zombies are collected; otherwise new ones could appear after the clearing.
    co_await engine::Seconds(5);

    // Everyone outside goes back to the pools alive: no death, no kill, nothing left behind.
    if (PoolManager* pools = PoolManager::Instance())
        for (Enemy* zombie : Owner().GetScene().FindObjectsOfType<Enemy>())
            pools->Return(zombie->Owner());
    // Zombies handed back alive do not pass through HandleZombieDead, so the count is cleared by
    // hand.
    zombieCount = 0;

    if (elevatorAudioSource)
    {
        elevatorAudioSource->clip = elevatorMoving;
        elevatorAudioSource->loop = true;
        elevatorAudioSource->Play();
    }
    // The player rides as a child of the car; its own parent (kept by reference, the ride
    // takes seconds) comes back on arrival.
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> parent;
    if (Player* player = Player::Instance())
    {
        body = engine::Ref<engine::GameObject>(player->Owner());
        if (engine::Transform* above = player->GetTransform().Parent())
            parent = engine::Ref<engine::GameObject>(above->Owner());
    }
    const bool hadParent = parent.Get() != nullptr;
    if (body && elevator)
        body->GetTransform().SetParent(&elevator->GetTransform());

    if (elevator)
    {
        engine::Transform& car = elevator->GetTransform();
        // The last step may go below the floor: from height 0, 68 steps of 0.4 reach -27.2, and
        // the lines after the loop put the car back to exactly -27.1.
        while (car.Position().y > labFloorHeight)
        {
            glm::vec3 p = car.Position();
            car.SetPosition({p.x, p.y - kStep, p.z});
            co_await engine::Seconds(kStepTime);
        }
        const glm::vec3 p = car.Position();
        car.SetPosition({p.x, labFloorHeight, p.z});
    }
    // Takes the player off the car. With no parent before, or one destroyed during the ride, the
    // player ends at the top level of the scene.
    if (body)
        body->GetTransform().SetParent(hadParent && parent ? &parent.Get()->GetTransform() : nullptr);
    if (defaultLight)
        defaultLight->SetActive(false);
    if (labLight)
        labLight->SetActive(true);
    if (elevatorAudioSource)
    {
        elevatorAudioSource->Stop();
        elevatorAudioSource->clip = nullptr;
    }
    co_await engine::Seconds(1);

    if (elevatorAudioSource && elevatorDing)
        elevatorAudioSource->PlayOneShot(elevatorDing);
    co_await engine::Seconds(2);

    // Takes effect because CloseElevator cleared isElevatorOpened at departure.
    OpenElevatorDoor();
    // Set before m_Riding is cleared below, so there is no moment in which another press could
    // start a second ride.
    isElevatorBroken = true;
    if (bottomElevatorAnimator)
        bottomElevatorAnimator->SetTrigger("Open");
    co_await engine::Seconds(2);

    m_Riding = false;
    if (gameMode)
        gameMode->StartGame();
}
