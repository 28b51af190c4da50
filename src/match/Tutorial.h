#pragma once

#include "combatants/Inputs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <functional>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
class Enemy;

/// The script of the scene "Tutorial": takes the player from moving and looking round through
/// three fights and a purchase to a marked end point, then pays the one-time reward and goes back
/// to "Main". The scene's trigger volumes call the path's steps; kills and the purchase call the
/// rest. One way only: no step is ever repeated.
class Tutorial : public engine::Component
{
public:
    /// Points a zombie pays in the first two fights, and in the third.
    static constexpr int kEarlyKillReward = 40;
    static constexpr int kLateKillReward = 1;
    /// The damage of a tutorial zombie's attack.
    static constexpr float kZombieDamage = 5;
    /// Seconds from the end trigger to the return to "Main".
    static constexpr float kBackToMainDelay = 5;
    /// The gun the locker sells at the buy step; its upgrades are disabled with the M36's.
    static constexpr const char* kGun = "Colt9mmSMG";

    /// Taken at start-up from the player's input.
    Inputs m_MobileInputs;
    /// One zombie per entry; the transforms belong to this scene.
    std::vector<engine::Transform*> m_FirstZombieSpawns;
    std::vector<engine::Transform*> m_SecondZombieSpawns;
    std::vector<engine::Transform*> m_ThirdZombieSpawns;
    engine::Ref<engine::GameObject> m_InvisibleWallForFirstCombat;
    /// Markers over the weapon locker and the end point, each with a child text.
    engine::Ref<engine::GameObject> m_BuyWeaponCanvas;
    engine::Ref<engine::GameObject> m_MoveCanvas;
    /// The weapon locker's shop marker: closed until the buy step, so that the gun cannot be
    /// bought early and leave nothing to buy when the step comes.
    engine::Ref<engine::GameObject> m_WeaponShop;
    /// Kills in the current fight.
    int killed = 0;

    void OnStart() override;
    void OnFrame() override;

    void ShowMovementTutorial();
    void ShowRotateTutorial();
    void ShowSprintTutorial();
    void SpawnFirstZombies();
    void SpawnSecondZombies();
    void ShowBuyGun();
    void KeepPointsForTheGun();
    void SpawnThirdZombies();
    void ShowMovePoint();
    void TutorialOver();
    void BackToMainScene();
    /// Calls `Disable` on every upgrade of that weapon.
    static void DisableUpgrades(engine::GameObject& weapon);

private:
    engine::Routine CoStart();
    /// Spawns one zombie per place, paying `reward`; each death calls `onDead`.
    void SpawnFight(const std::vector<engine::Transform*>& places, int reward, void (Tutorial::*onDead)());
    void OnFirstZombieDead();
    void OnSecondZombieDead();
    void OnThirdZombieDead();
    /// Writes the current step's texts for the input in use, and again whenever it changes.
    void SetTexts(std::function<void(bool desktop)> write);
    static bool DesktopInput();

    std::function<void(bool)> m_WriteTexts;
    bool m_TextsForDesktop = false;
    bool m_Over = false;
    /// While the buy step waits: the gun's price, below which the points do not fall.
    int m_KeepPointsFor = 0;
};
