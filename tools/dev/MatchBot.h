#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Key.h"

namespace engine::ui
{
class Widget;
}
class ShopBase;
class WeaponBase;

/// Plays a match like a person would: it reads the world (where the player and the zombies
/// are, what the view points at) but acts only through key, mouse and finger events pushed into
/// the engine's input, so it goes through the same controls as a player. With `touch` it uses
/// three fingers at once (the joystick, the look pad and the fire button); otherwise keys and
/// the mouse. Its own random source keeps the game's untouched.
class MatchBot
{
public:
    MatchBot(bool touch, std::uint64_t seed);

    /// Called once a frame before the engine's frame, with the frame's game time step.
    void Act(float dt);
    /// Lifts every finger and lets go of every key, as a player who stops to press pause.
    void LetGo();

private:
    struct Finger
    {
        std::int64_t id = 0;
        bool down = false;
        glm::vec2 at{0};
    };

    void Look(float yawError, float pitchError);
    void Move(glm::vec2 direction, bool run);
    void Fire(bool fire);
    void ChooseWeapon();
    void Heal();
    /// Decides now and then to buy rounds or a better gun, walks to the shop and buys there.
    /// True while it is on its way or buying: then the bot neither fights nor wanders, and
    /// looks at `goal` (given as the eye's position, for its height).
    bool Shop(const glm::vec3& position, float nearestZombie, glm::vec3& goal);
    /// The tutorial's next place to walk to (the next volume, the locker, the end marker) as a
    /// point at eye height on the walkable path; false outside the tutorial or in a fight.
    bool TutorialGoal(const glm::vec3& position, float eyeHeight, glm::vec3& goal) const;
    void PlanShopping(float nearestZombie);
    /// Offense: the next area's entry as a point on the path, once its area is cleared.
    bool OffenseGoal(const glm::vec3& position, float eyeHeight, glm::vec3& goal) const;
    /// Defense: whether a place lies within the ground it holds (always, in other modes).
    bool WithinHold(const glm::vec3& at) const;
    /// A click (or a tap) on a widget of the display; false when it is not shown.
    bool Press(const engine::ui::Widget* widget);
    bool GunsDry() const;
    /// Presses a key now and lets it go in the next frame.
    void Tap(engine::Key key);
    void FingerTo(Finger& finger, glm::vec2 screen);
    void FingerUp(Finger& finger);

    bool m_Touch;
    std::mt19937_64 m_Random;
    float m_Clock = 0;
    float m_StrafeUntil = 0;
    float m_Strafe = 1;
    float m_YawGain = 0.15f; // degrees of turn per pixel or canvas unit, learnt as it goes
    float m_PitchGain = 0.15f;
    glm::vec2 m_LastLook{0};
    float m_LastYaw = 0, m_LastPitch = 0;
    bool m_Firing = false;
    glm::ivec2 m_Keys{0}; // the movement keys held: x -1 A / +1 D, y -1 S / +1 W
    bool m_Running = false;
    glm::vec3 m_LastPosition{0};
    float m_StuckFor = 0;
    float m_Detour = 1, m_DetourUntil = 0;
    float m_NextMelee = 0;
    bool m_InMelee = false;
    float m_NextSwitch = 0;
    float m_NextHeal = 0;
    bool m_GoingForAmmo = false;
    const void* m_LastTarget = nullptr;
    float m_SameTargetFor = 0;
    // Defense: where it holds, the place it started from.
    glm::vec3 m_Hold{0};
    bool m_HoldSet = false;
    // Shopping: the shop it walks to, the gun it means to buy there (none for rounds), the
    // step of the purchase and when it gives up.
    engine::Ref<ShopBase> m_ShopGoal;
    std::string m_WantGun;
    engine::Ref<WeaponBase> m_AmmoFor;
    int m_ShopStep = 0;
    float m_ShopUntil = 0;
    float m_NextShopPlan = 5;
    float m_NextShopPress = 0;
    bool m_LiftHealFinger = false;
    std::int64_t m_HealFinger = 14;
    std::vector<engine::Key> m_ReleaseNextFrame;
    Finger m_MoveFinger{11}, m_LookFinger{12}, m_FireFinger{13};
};
