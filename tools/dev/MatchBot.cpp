#include "MatchBot.h"

#include "combatants/Enemy.h"
#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/EventBase.h"
#include "match/DefenseGameMode.h"
#include "match/GameManager.h"
#include "match/OffenseGameMode.h"
#include "match/PointSystem.h"
#include "match/ShopBase.h"
#include "match/SurvivalLabsEvents.h"
#include "match/Tutorial.h"
#include "match/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "weapons/PooledAmmoBox.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <cmath>

using engine::InputEvent;
using engine::Key;

namespace
{
float Wrap(float degrees)
{
    return std::remainder(degrees, 360.0f);
}

/// The middle of a touch control in screen pixels; false when it is hidden or missing.
bool ScreenCentre(const engine::ui::Widget* widget, glm::vec2& at)
{
    if (!widget || !widget->Owner().ActiveInHierarchy() || !widget->GetCanvas())
        return false;
    at = widget->GetCanvas()->CanvasToScreen(widget->GetRect().Center());
    return true;
}

struct Target
{
    glm::vec3 aimAt{0};
    float distance = 1e9f;
    bool found = false;
    const Enemy* zombie = nullptr;
    bool seen = false; ///< nothing but zombies stands between the eye and the aim point
};

/// Whether the eye at `from` sees `at`: nothing but zombies stands between.
bool InSight(const glm::vec3& from, const glm::vec3& at)
{
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(from, at, hit, engine::LayerMask::kEverything,
                                   engine::QueryTriggerInteraction::Ignore))
        return true;
    return hit.gameObject().GetComponentInParent<Enemy>() != nullptr;
}

/// The nearest living zombie in sight, aimed at the head when close enough to hit it and at
/// the chest otherwise; `chest` aims at the chest whatever the distance (one that a head shot
/// did not stop: it may have lost its head). With nobody in sight, the nearest one, unseen:
/// it is faced but not fired at (rounds into a wall are rounds lost).
Target Nearest(const glm::vec3& from, bool chest = false)
{
    Target nearest, seen;
    for (Enemy* zombie : engine::Engine::Current().FindObjectsOfType<Enemy>())
    {
        Health* health = zombie->MainHealth();
        if (!health || health->isDead)
            continue;
        const glm::vec3 at = zombie->GetTransform().Position();
        const float distance = glm::length(at - from);
        if (distance >= nearest.distance && distance >= seen.distance)
            continue;
        const Target here{at + glm::vec3(0, distance < 12 && !chest ? 1.55f : 1.2f, 0), distance, true,
                          zombie};
        if (distance < nearest.distance)
            nearest = here;
        if (distance < seen.distance &&
            (InSight(from, here.aimAt) || InSight(from, at + glm::vec3(0, 1.2f, 0))))
            seen = here, seen.seen = true;
    }
    return seen.found ? seen : nearest;
}
/// Defense: the living zombie in sight within `kHoldRange` that is nearest to an entry area
/// still standing, aimed at its head and shoulders; none outside Defense.
constexpr float kHoldRange = 50;
Target NearestToAnEntry(const glm::vec3& from)
{
    Target best;
    const auto entries = engine::Engine::Current().FindObjectsOfType<DefenseEntry>();
    if (entries.empty())
        return best;
    float bestGap = 1e9f;
    for (Enemy* zombie : engine::Engine::Current().FindObjectsOfType<Enemy>())
    {
        Health* health = zombie->MainHealth();
        if (!health || health->isDead)
            continue;
        const glm::vec3 at = zombie->GetTransform().Position();
        const float distance = glm::length(at - from);
        // Over the palisade: the head and shoulders.
        const glm::vec3 aim = at + glm::vec3(0, 1.5f, 0);
        if (distance > kHoldRange)
            continue;
        float gap = 1e9f;
        for (DefenseEntry* entry : entries)
            gap = std::min(gap, glm::length(entry->GetTransform().Position() - at));
        if (gap < bestGap && InSight(from, aim))
        {
            bestGap = gap;
            best = {aim, distance, true, zombie, true};
        }
    }
    return best;
}

/// The next corner of the walkable path from `position` to `destination`, at eye height;
/// the destination itself when no path is found. A corner already reached gives the one after.
glm::vec3 NextCorner(const glm::vec3& position, const glm::vec3& destination, float eyeHeight)
{
    glm::vec3 next = destination;
    engine::NavMeshPath path;
    if (engine::NavMesh::CalculatePath(position, destination, path) && path.corners.size() > 1)
    {
        next = path.corners[1];
        if (glm::length(glm::vec2(next.x - position.x, next.z - position.z)) < 0.5f &&
            path.corners.size() > 2)
            next = path.corners[2];
    }
    return {next.x, eyeHeight, next.z};
}

/// The nearest ammunition box lying about, aimed at its foot.
Target NearestAmmo(const glm::vec3& from)
{
    Target best;
    for (PooledAmmoBox* box : engine::Engine::Current().FindObjectsOfType<PooledAmmoBox>())
    {
        if (box->m_PickedUp)
            continue;
        glm::vec3 at = box->GetTransform().Position();
        float distance = glm::length(at - from);
        if (distance < best.distance)
            best = {at, distance, true};
    }
    return best;
}
} // namespace

MatchBot::MatchBot(bool touch, std::uint64_t seed) : m_Touch(touch), m_Random(seed * 7919 + 17) {}

void MatchBot::Act(float dt)
{
    m_Clock += dt;
    m_GoingForAmmo = false;
    for (Key key : m_ReleaseNextFrame)
        engine::Input::Push(InputEvent::KeyUp(key));
    m_ReleaseNextFrame.clear();
    if (m_LiftHealFinger)
    {
        FP_Input* input = FP_Input::Instance();
        glm::vec2 at;
        if (input && ScreenCentre(input->mobileInputs.healButton.Get(), at))
            engine::Input::Push(InputEvent::FingerUp(m_HealFinger, at));
        m_LiftHealFinger = false;
    }
    Player* player = Player::Instance();
    if (!player || !player->GetCameraLook() || !player->MainCamera())
        return;
    Health* health = player->GetHealth();
    if (health && health->isDead)
    {
        Move({0, 0}, false);
        Fire(false);
        return;
    }
    engine::Transform& body = player->GetTransform();
    engine::Transform& eye = player->MainCamera()->GetTransform();
    const glm::vec3 position = body.Position();

    // Learn how far the view turned for the last look input, so that any sensitivity works.
    float yaw = body.EulerAngles().y;
    float pitch = Wrap(eye.EulerAngles().x);
    if (std::abs(m_LastLook.x) > 2)
        m_YawGain = glm::clamp(0.8f * m_YawGain + 0.2f * Wrap(yaw - m_LastYaw) / m_LastLook.x, 0.01f, 2.0f);
    if (std::abs(m_LastLook.y) > 2)
        m_PitchGain =
            glm::clamp(0.8f * m_PitchGain + 0.2f * (pitch - m_LastPitch) / -m_LastLook.y, 0.01f, 2.0f);
    m_LastYaw = yaw;
    m_LastPitch = pitch;

    // One that keeps standing under fire at the head gets the chest for a while: it may have
    // lost its head.
    Target target = Nearest(eye.Position(), std::fmod(m_SameTargetFor, 5.0f) > 3);
    m_SameTargetFor = target.zombie && target.zombie == m_LastTarget ? m_SameTargetFor + dt : 0;
    m_LastTarget = target.zombie;
    // Holding entry areas, the one to shoot first is the one nearest to breaking through,
    // unless one is already at arm's reach.
    bool holding = false;
    if (Target threat = NearestToAnEntry(eye.Position());
        threat.found && (!target.found || target.distance > 7))
        target = threat, holding = true;
    // Dry guns and nobody at arm's length: go for the nearest box of rounds.
    if (GunsDry() && (!target.found || target.distance > 6))
        if (Target box = NearestAmmo(position); box.found)
            target = box, m_GoingForAmmo = true;
    // A buy menu left open with nothing to buy there (the plan was given up): close it, or
    // the player stands frozen behind it.
    if (UIManager* hud = UIManager::Instance();
        hud && hud->ShopOpened() && !m_ShopGoal && m_Clock > m_NextShopPress)
    {
        Press(hud->closeBuyMenuButton.Get());
        m_NextShopPress = m_Clock + 0.5f;
    }
    // Or to a shop, when there are points to spend and a moment to spend them; on the lab map
    // not before the ride down (the horde outside gives no moment).
    auto* labs = engine::Engine::Current().FindObjectOfType<SurvivalLabsEvents>();
    const bool opening = labs && !labs->isElevatorBroken && labs->elevator;
    if (glm::vec3 shop = eye.Position();
        !m_GoingForAmmo && !opening && Shop(position, target.found ? target.distance : 1e9f, shop))
    {
        target = {shop, glm::length(shop - eye.Position()), true};
        m_GoingForAmmo = true;
        if (UIManager* hud = UIManager::Instance(); hud && hud->ShopOpened())
        {
            Move({0, 0}, false);
            Fire(false);
            return;
        }
    }
    // On the lab map, first down in the elevator, whoever comes.
    if (glm::vec3 step; !m_GoingForAmmo)
    {
        bool still = false;
        if (LabsGoal(position, eye.Position().y, step, still))
        {
            if (still)
            {
                Move({0, 0}, false);
                Fire(false);
                return;
            }
            target = {step, glm::length(step - eye.Position()), true};
            m_GoingForAmmo = true;
        }
    }
    // In the tutorial, with nobody to fight: on to the next volume or marker.
    if (glm::vec3 step; !target.found && TutorialGoal(position, eye.Position().y, step))
    {
        target = {step, glm::length(step - eye.Position()), true};
        m_GoingForAmmo = true;
    }
    // In Offense, with the area cleared: on through the fallen barrier into the next area.
    if (glm::vec3 step; !m_GoingForAmmo && OffenseGoal(position, eye.Position().y, step))
    {
        target = {step, glm::length(step - eye.Position()), true};
        m_GoingForAmmo = true;
    }
    glm::vec2 move{0, 0};
    bool run = false;
    bool fire = false;
    if (target.found)
    {
        glm::vec3 to = target.aimAt - eye.Position();
        float wantYaw = glm::degrees(std::atan2(to.x, to.z));
        float wantPitch = -glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z))));
        float yawError = Wrap(wantYaw - yaw);
        float pitchError = wantPitch - pitch;
        Look(yawError, pitchError);
        // Fire once the sights cover the body: a torso is about half a metre across.
        float tolerance = std::max(0.6f, glm::degrees(std::atan2(0.22f, target.distance)));
        fire = std::abs(yawError) < tolerance && std::abs(pitchError) < 1.5f * tolerance &&
               target.distance < (holding ? kHoldRange : 35.0f) && (target.seen || target.distance < 2.5f);

        // Keep a gap: back off and strafe when they close in, step up when they are far.
        if (m_Clock > m_StrafeUntil)
        {
            m_Strafe = std::uniform_int_distribution<int>(0, 1)(m_Random) ? 1.0f : -1.0f;
            m_StrafeUntil = m_Clock + std::uniform_real_distribution<float>(1.0f, 3.0f)(m_Random);
        }
        // With a knife in hand the gap is what the blade reaches.
        WeaponManager* manager = WeaponManager::Instance();
        WeaponBase* inHand = manager ? manager->CurrentWeaponBase() : nullptr;
        const bool blade = inHand && inHand->weaponType == TessarokGame::Weapon::WeaponType::Melee;
        // A shotgun's pellets spread too wide past a dozen metres: it closes in to fire.
        const bool shotgun = inHand && inHand->pellets > 1;
        const float nearest = blade ? 1.4f : shotgun ? 4 : 7, farthest = blade ? 1.8f : shotgun ? 10 : 20;
        if (shotgun)
            fire = fire && target.distance < 14;
        float forward = m_GoingForAmmo || target.distance > farthest ? 1.0f
                        : target.distance < nearest                  ? -1.0f
                                                                     : 0.0f;
        if (blade)
            fire = target.distance < 2.2f && std::abs(yawError) < 20;
        if (m_GoingForAmmo)
        {
            fire = false;
            // Straight at it, but side-step for a moment after walking into something.
            m_Strafe = m_Clock < m_DetourUntil ? m_Detour : 0.0f;
        }
        move = {m_Strafe * (target.distance < 12 ? 1.0f : 0.4f), forward};
        run = target.distance < 4;
        // Not at a shop or a waypoint: what stands there is no zombie.
        // The dead stop a little short of the player; with both guns dry the blade goes to them.
        // Holding its ground in Defense it does not step up to strike, so a gun being reloaded
        // is let finish first: taken back in hand only for a moment between blows, it never got
        // loaded again (a Brute shadowing the player out of the blade's reach outlived a Defense
        // so for an hour).
        const bool loading =
            inHand && inHand->isReloading && engine::Engine::Current().FindObjectOfType<DefenseGameMode>();
        if (!m_GoingForAmmo && !m_InMelee && !loading && target.distance < (GunsDry() ? 3.2f : 2.2f) &&
            m_Clock > m_NextMelee)
        {
            Tap(Key::Alpha3); // the knife for the one at arm's length
            m_InMelee = true;
            m_NextMelee = m_Clock + 1.5f;
        }
        else if (m_InMelee && m_Clock > m_NextMelee)
        {
            Tap(Key::Alpha1); // and back to a gun
            m_NextSwitch = 0;
            m_InMelee = false;
            m_NextMelee = m_Clock + 3;
        }
        fire = fire || m_InMelee;
    }
    else
    {
        // Nothing in sight: walk a slow circle to meet the next wave.
        Look(m_Strafe * 3, -Wrap(pitch));
        move = {0, 1};
    }

    // Walking into a wall: turn the strafe around.
    m_StuckFor =
        glm::length(position - m_LastPosition) < 0.2f * dt && glm::length(move) > 0 ? m_StuckFor + dt : 0;
    m_LastPosition = position;
    if (m_StuckFor > 0.6f)
    {
        m_Strafe = -m_Strafe;
        m_StrafeUntil = m_Clock + 2;
        m_StuckFor = 0;
        m_Detour = std::uniform_int_distribution<int>(0, 1)(m_Random) ? 1.0f : -1.0f;
        m_DetourUntil = m_Clock + 1.2f;
    }
    // In Defense it holds its ground: whatever it fights, it steps back to where it started.
    if (DefenseGameMode* defense = engine::Engine::Current().FindObjectOfType<DefenseGameMode>();
        defense && !m_ShopGoal && (!m_InMelee || !m_HoldSet))
    {
        if (!m_HoldSet)
            m_Hold = position, m_HoldSet = true;
        glm::vec3 to = m_Hold - position;
        to.y = 0;
        engine::NavMeshPath path;
        if (glm::length(to) > 1 && engine::NavMesh::CalculatePath(position, m_Hold, path) &&
            path.corners.size() > 1)
            to = path.corners[1] - position, to.y = 0;
        const float away = glm::length(glm::vec2(m_Hold.x - position.x, m_Hold.z - position.z));
        if (away > 2.5f)
        {
            const float yawRad = glm::radians(yaw);
            const glm::vec3 forward{std::sin(yawRad), 0, std::cos(yawRad)},
                right{std::cos(yawRad), 0, -std::sin(yawRad)};
            const glm::vec3 d = glm::normalize(to);
            move = {glm::dot(d, right), glm::dot(d, forward)};
            run = away > 6;
        }
        else
            move = {move.x * 0.4f, 0};
    }
    Move(move, run);
    Fire(fire);
    ChooseWeapon();
    if (health && health->Value() < 0.55f * health->MaxValue() && m_Clock > m_NextHeal)
    {
        m_NextHeal = m_Clock + 3;
        Heal();
    }
}

void MatchBot::PlanShopping(float nearestZombie)
{
    m_NextShopPlan = m_Clock + 3;
    GameManager* match = GameManager::Instance();
    PointSystem* points = PointSystem::Instance();
    WeaponManager* manager = WeaponManager::Instance();
    WeaponBase* inHand = manager ? manager->CurrentWeaponBase() : nullptr;
    // A moment to spend them: nobody close enough to catch up on the way (holding entry areas,
    // the stands are a few steps off, and somebody is always near).
    const float clear = engine::Engine::Current().FindObjectOfType<DefenseGameMode>() ? 5.0f : 12.0f;
    if (!match || !points || !manager || nearestZombie < clear)
        return;
    const auto shops = engine::Engine::Current().FindObjectsOfType<ShopBase>();
    auto nearestOf = [&](ShopType type)
    {
        ShopBase* best = nullptr;
        float bestDistance = 1e9f;
        // By the walk there, not as the crow flies: a stand behind a wall or a standing barrier
        // may be near and out of reach.
        const glm::vec3 from = manager->GetTransform().Position();
        for (ShopBase* shop : shops)
        {
            const glm::vec3 at = shop->GetTransform().Position();
            if (shop->Type() != type || !WithinHold(at) || glm::length(at - from) >= bestDistance)
                continue;
            // Reachable: the walk ends at the spot in front of the stand.
            engine::NavMeshPath path;
            const glm::vec3 spot = at + shop->GetTransform().Forward() * 1.3f;
            if (!engine::NavMesh::CalculatePath(from, spot, path) || path.corners.empty() ||
                glm::length(glm::vec2(path.corners.back().x - spot.x, path.corners.back().z - spot.z)) > 1.5f)
                continue;
            if (float d = path.Length(); d < bestDistance)
                best = shop, bestDistance = d;
        }
        return best;
    };
    // A better gun first (it comes with its rounds): the dearest that the points cover with
    // some to spare, dearer than the primary weapon, sold by a locker of the map and listed in
    // its page (owned).
    UIManager* hud = UIManager::Instance();
    WeaponBase* primary = manager->PrimaryWeaponBase();
    const ShopCatalogue::Item* have = primary ? match->Catalogue().Find(primary->WeaponName()) : nullptr;
    const ShopCatalogue::Item* best = nullptr;
    // The tutorial's buy step waits for a gun: no points need be kept back there.
    Tutorial* tutorial = engine::Engine::Current().FindObjectOfType<Tutorial>();
    const int spare =
        tutorial && tutorial->m_BuyWeaponCanvas && tutorial->m_BuyWeaponCanvas->ActiveInHierarchy() ? 0 : 40;
    for (const auto& item : match->Catalogue().items)
    {
        const auto category = ShopCatalogue::CategoryOf(item.category);
        // Not the gun already in the other hand: the shop refuses it.
        WeaponBase* secondary = manager->SecondaryWeaponBase();
        if (!category || item.price + spare > points->Points() || (have && item.price <= have->price) ||
            (best && item.price <= best->price) || !nearestOf(*category) || !hud ||
            (secondary && item.name == secondary->WeaponName()))
            continue;
        auto group = hud->toggleGroups.find(*category);
        engine::Transform* card = group == hud->toggleGroups.end() || !group->second
                                      ? nullptr
                                      : group->second->Owner().GetTransform().Find(item.name);
        if (card && card->Owner().ActiveSelf())
            best = &item;
    }
    if (best)
    {
        m_ShopGoal = nearestOf(*ShopCatalogue::CategoryOf(best->category));
        m_WantGun = best->name;
        m_ShopStep = 0;
        m_ShopUntil = m_Clock + 30;
        return;
    }
    // Rounds, when a gun of the loadout is down to a third of its reserve and they can be paid
    // (the crate fills the gun in hand, so that gun is taken in hand at the crate).
    auto low = [&](WeaponBase* gun)
    {
        return gun && gun->weaponType != TessarokGame::Weapon::WeaponType::Melee &&
               gun->bulletsLeft < gun->maxAmmo / 3 && gun->GetAmmoCost() > 0 &&
               points->Points() >= std::min(gun->GetAmmoCost(), 30);
    };
    WeaponBase* dry = low(inHand)                           ? inHand
                      : low(manager->SecondaryWeaponBase()) ? manager->SecondaryWeaponBase()
                      : low(manager->PrimaryWeaponBase())   ? manager->PrimaryWeaponBase()
                                                            : nullptr;
    // While the other gun still has rounds, it saves up for a better gun rather than refill.
    WeaponBase* other =
        dry == manager->PrimaryWeaponBase() ? manager->SecondaryWeaponBase() : manager->PrimaryWeaponBase();
    const bool otherFed = other && other != dry &&
                          other->weaponType != TessarokGame::Weapon::WeaponType::Melee &&
                          other->bulletsLeft >= other->maxAmmo / 3;
    if (dry && otherFed && dry->GetAmmoCost() + 100 > points->Points())
        dry = nullptr;
    if (dry)
        if (ShopBase* crate = nearestOf(ShopType::Ammo))
        {
            m_ShopGoal = crate;
            m_WantGun.clear();
            m_AmmoFor = dry;
            m_ShopStep = 0;
            m_ShopUntil = m_Clock + 25;
            return;
        }
}

bool MatchBot::TutorialGoal(const glm::vec3& position, float eyeHeight, glm::vec3& goal) const
{
    Tutorial* tutorial = engine::Engine::Current().FindObjectOfType<Tutorial>();
    if (!tutorial)
        return false;
    glm::vec3 destination;
    if (tutorial->m_MoveCanvas && tutorial->m_MoveCanvas->ActiveInHierarchy())
        destination = tutorial->m_MoveCanvas->GetTransform().Position();
    else if (tutorial->m_BuyWeaponCanvas && tutorial->m_BuyWeaponCanvas->ActiveInHierarchy() &&
             tutorial->m_WeaponShop)
    {
        const engine::Transform& stand = tutorial->m_WeaponShop->GetTransform();
        destination = stand.Position() + stand.Forward() * 1.6f;
    }
    else
    {
        // The nearest volume still waiting on the path: they go once met.
        float best = 1e9f;
        for (ColliderEvent* volume :
             engine::Engine::Current().ActiveScene().FindObjectsOfType<ColliderEvent>())
            if (float d = glm::length(volume->GetTransform().Position() - position); d < best)
                best = d, destination = volume->GetTransform().Position();
        if (best > 1e8f)
            return false;
    }
    destination.y = 0;
    goal = NextCorner(position, destination, eyeHeight);
    return true;
}

bool MatchBot::LabsGoal(const glm::vec3& position, float eyeHeight, glm::vec3& goal, bool& still)
{
    auto* labs = engine::Engine::Current().FindObjectOfType<SurvivalLabsEvents>();
    if (!labs || labs->isElevatorBroken || !labs->elevator)
        return false;
    if (labs->Riding())
    {
        still = true;
        return true;
    }
    const engine::Transform& car = labs->elevator->GetTransform();
    const glm::vec3 centre = car.Position();
    if (glm::length(glm::vec2(centre.x - position.x, centre.z - position.z)) < 0.9f)
    {
        // In the car: look at the button on its wall and press it.
        for (InteractionShop* button : engine::Engine::Current().FindObjectsOfType<InteractionShop>())
            if (button->GetTransform().Parent() == &car)
            {
                goal = button->GetTransform().Position();
                GameManager* match = GameManager::Instance();
                if (match && match->CurrentShop() == button && m_Clock > m_NextShopPress)
                {
                    m_NextShopPress = m_Clock + 0.5f;
                    if (m_Touch)
                    {
                        FP_Input* input = FP_Input::Instance();
                        Press(input ? input->mobileInputs.useButton.Get() : nullptr);
                    }
                    else
                        Tap(Key::F);
                }
                still = glm::length(glm::vec2(centre.x - position.x, centre.z - position.z)) < 0.6f;
                if (still)
                {
                    // Turn on the spot towards it.
                    glm::vec3 to = goal - engine::Camera::Main()->GetTransform().Position();
                    const float yaw = Player::Instance()->GetTransform().EulerAngles().y;
                    const float pitch = Wrap(engine::Camera::Main()->GetTransform().EulerAngles().x);
                    Look(Wrap(glm::degrees(std::atan2(to.x, to.z)) - yaw),
                         -glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))) - pitch);
                }
                return true;
            }
    }
    goal = NextCorner(position, centre, eyeHeight);
    return true;
}

bool MatchBot::WithinHold(const glm::vec3& at) const
{
    // Defense: only the shops within the held ground are worth the walk.
    return !m_HoldSet || !engine::Engine::Current().FindObjectOfType<DefenseGameMode>() ||
           glm::length(glm::vec2(at.x - m_Hold.x, at.z - m_Hold.z)) < 12;
}

bool MatchBot::OffenseGoal(const glm::vec3& position, float eyeHeight, glm::vec3& goal) const
{
    OffenseGameMode* mode = engine::Engine::Current().FindObjectOfType<OffenseGameMode>();
    if (!mode || !mode->allKilled || mode->isInOffensePosition || mode->Clear())
        return false;
    // The nearest entry that a path reaches: the one past the barrier that just fell.
    float best = 1e9f;
    glm::vec3 destination{0};
    for (OffenseEntry* entry : engine::Engine::Current().FindObjectsOfType<OffenseEntry>())
    {
        const glm::vec3 at = entry->GetTransform().Position();
        engine::NavMeshPath path;
        if (!engine::NavMesh::CalculatePath(position, at, path) ||
            path.status != engine::NavMeshPathStatus::PathComplete)
            continue;
        float length = 0;
        for (std::size_t i = 1; i < path.corners.size(); ++i)
            length += glm::length(path.corners[i] - path.corners[i - 1]);
        if (length < best)
            best = length, destination = at;
    }
    if (best > 1e8f)
        return false;
    goal = NextCorner(position, destination, eyeHeight);
    return true;
}

bool MatchBot::Shop(const glm::vec3& position, float nearestZombie, glm::vec3& goal)
{
    const float eyeHeight = goal.y;
    if (!m_ShopGoal && m_Clock > m_NextShopPlan)
        PlanShopping(nearestZombie);
    UIManager* hud = UIManager::Instance();
    GameManager* match = GameManager::Instance();
    // Give up when it takes too long, or when the dead come too close on the way.
    if (m_ShopGoal && (m_Clock > m_ShopUntil || (nearestZombie < 2.5f && !(hud && hud->ShopOpened()))))
    {
        if (hud && hud->ShopOpened())
            Press(hud->closeBuyMenuButton.Get());
        m_ShopGoal = nullptr;
        m_NextShopPlan = m_Clock + 8;
    }
    if (!m_ShopGoal || !hud || !match)
        return false;
    // Look at the middle of the stand's marker box once there; on the way, at the next corner
    // of the walkable path to the spot in front of it.
    const engine::Transform& stand = m_ShopGoal->GetTransform();
    goal = stand.Position() + glm::vec3(0, 1.1f, 0);
    const float distance = glm::length(glm::vec2(goal.x - position.x, goal.z - position.z));
    if (distance > 2.2f)
        goal = NextCorner(position, stand.Position() + stand.Forward() * 1.3f, eyeHeight);
    if (m_Clock < m_NextShopPress)
        return true;
    if (!hud->ShopOpened())
    {
        if (m_ShopStep > 0)
        {
            // The menu closed after the purchase (or the rounds were bought): done.
            m_ShopGoal = nullptr;
            m_NextShopPlan = m_Clock + 4;
            return false;
        }
        WeaponManager* manager = WeaponManager::Instance();
        if (distance < 1.9f && m_WantGun.empty() && manager && m_AmmoFor &&
            manager->CurrentWeaponBase() != m_AmmoFor.Get())
        {
            // The gun that needs the rounds goes in hand first.
            m_NextShopPress = m_Clock + 1.0f;
            m_InMelee = false;
            Tap(m_AmmoFor.Get() == manager->PrimaryWeaponBase() ? Key::Alpha1 : Key::Alpha2);
            return true;
        }
        if (distance < 1.9f && match->CurrentShop() == m_ShopGoal.Get())
        {
            m_NextShopPress = m_Clock + 0.4f;
            if (m_Touch)
            {
                FP_Input* input = FP_Input::Instance();
                Press(input ? input->mobileInputs.useButton.Get() : nullptr);
            }
            else
                Tap(Key::F);
            if (m_WantGun.empty())
                m_ShopStep = 1;
        }
        if (m_WantGun.empty() && m_ShopStep == 1)
        {
            m_ShopGoal = nullptr;
            m_NextShopPlan = m_Clock + 4;
        }
        return true;
    }
    // In the menu: the card, then the purchase button, then out.
    m_NextShopPress = m_Clock + 0.35f;
    const auto category = ShopCatalogue::CategoryOf(
        match->Catalogue().Find(m_WantGun) ? match->Catalogue().Find(m_WantGun)->category : std::string());
    auto group = category ? hud->toggleGroups.find(*category) : hud->toggleGroups.end();
    engine::Transform* card = group == hud->toggleGroups.end() || !group->second
                                  ? nullptr
                                  : group->second->Owner().GetTransform().Find(m_WantGun);
    if (m_ShopStep == 0 && card)
        Press(card->Owner().GetComponent<engine::ui::Toggle>()), m_ShopStep = 1;
    else if (m_ShopStep == 1)
        Press(hud->purchaseButton.Get()), m_ShopStep = 2;
    else
    {
        Press(hud->closeBuyMenuButton.Get());
        m_ShopStep = 3;
    }
    return true;
}

bool MatchBot::Press(const engine::ui::Widget* widget)
{
    glm::vec2 at;
    if (!ScreenCentre(widget, at))
        return false;
    if (m_Touch)
    {
        engine::Input::Push(InputEvent::FingerDown(m_HealFinger + 1, at));
        engine::Input::Push(InputEvent::FingerUp(m_HealFinger + 1, at));
    }
    else
    {
        engine::Input::Push(InputEvent::MouseDown(at, engine::MouseButton::Left));
        engine::Input::Push(InputEvent::MouseUp(at, engine::MouseButton::Left));
    }
    return true;
}

void MatchBot::Heal()
{
    if (!m_Touch)
    {
        Tap(Key::Q);
        return;
    }
    FP_Input* input = FP_Input::Instance();
    glm::vec2 at;
    if (input && ScreenCentre(input->mobileInputs.healButton.Get(), at))
    {
        engine::Input::Push(InputEvent::FingerDown(m_HealFinger, at));
        m_LiftHealFinger = true;
    }
}

bool MatchBot::GunsDry() const
{
    WeaponManager* manager = WeaponManager::Instance();
    if (!manager)
        return false;
    for (const auto& slot : {manager->primaryWeapon, manager->secondaryWeapon})
        if (WeaponBase* w = slot ? slot->GetComponent<WeaponBase>() : nullptr;
            w && (w->bulletsInClip > 0 || w->bulletsLeft > 0))
            return false;
    return true;
}

void MatchBot::ChooseWeapon()
{
    // Out of rounds for the gun in hand: the next gun of the loadout, and the knife last. And
    // with the knife in hand outside a fight at arm's length, back to a gun as soon as one has
    // rounds again (a dropped box refilled it): the dead that stop short of the blade's reach
    // would otherwise stand there for good.
    WeaponManager* manager = WeaponManager::Instance();
    WeaponBase* weapon = manager ? manager->CurrentWeaponBase() : nullptr;
    if (m_InMelee || !weapon || m_Clock < m_NextSwitch)
        return;
    const bool blade = weapon->weaponType == TessarokGame::Weapon::WeaponType::Melee;
    if (!blade && (weapon->bulletsInClip > 0 || weapon->bulletsLeft > 0))
        return;
    m_NextSwitch = m_Clock + 2;
    auto hasRounds = [](const engine::Ref<engine::GameObject>& slot)
    {
        WeaponBase* w = slot ? slot->GetComponent<WeaponBase>() : nullptr;
        return w && (w->bulletsInClip > 0 || w->bulletsLeft > 0);
    };
    if (manager->currentWeapon != manager->secondaryWeapon && hasRounds(manager->secondaryWeapon))
        Tap(Key::Alpha2);
    else if (manager->currentWeapon != manager->primaryWeapon && hasRounds(manager->primaryWeapon))
        Tap(Key::Alpha1);
    else if (!blade)
        Tap(Key::Alpha3);
}

void MatchBot::Look(float yawError, float pitchError)
{
    // Nearly behind, the error's sign flips with every small turn across the half circle: the
    // turn keeps its way round, or it would rock back and forth facing away for good.
    if (std::abs(yawError) > 150 && m_LastLook.x != 0 && (yawError > 0) != (m_LastLook.x > 0))
        yawError = -yawError;
    // Half the error a frame, at most a quick flick.
    glm::vec2 look{glm::clamp(0.5f * yawError / m_YawGain, -60.0f, 60.0f),
                   glm::clamp(-0.5f * pitchError / m_PitchGain, -40.0f, 40.0f)};
    m_LastLook = look;
    if (!m_Touch)
    {
        engine::Input::Push(InputEvent::MouseMove(engine::Input::MousePosition(), {look.x, -look.y}));
        return;
    }
    FP_Input* input = FP_Input::Instance();
    glm::vec2 centre;
    if (!input || !ScreenCentre(input->mobileInputs.lookPad.Get(), centre))
        return;
    auto* canvas = input->mobileInputs.lookPad->GetCanvas();
    glm::vec2 step = canvas->CanvasToScreen({look.x, -look.y});
    // Lift and put the finger down again before it leaves the pad.
    if (m_LookFinger.down &&
        glm::length(m_LookFinger.at + step - centre) > canvas->CanvasToScreen({250, 0}).x)
        FingerUp(m_LookFinger);
    if (!m_LookFinger.down)
    {
        FingerTo(m_LookFinger, centre + glm::vec2(0, canvas->CanvasToScreen({0, 150}).y));
        return;
    }
    FingerTo(m_LookFinger, m_LookFinger.at + step);
}

void MatchBot::LetGo()
{
    if (m_Touch)
    {
        for (Finger* finger : {&m_MoveFinger, &m_LookFinger, &m_FireFinger})
            if (finger->down)
                FingerUp(*finger);
        return;
    }
    Move({0, 0}, false);
    Fire(false);
}

void MatchBot::Move(glm::vec2 direction, bool run)
{
    if (!m_Touch)
    {
        glm::ivec2 want{direction.x > 0.3f    ? 1
                        : direction.x < -0.3f ? -1
                                              : 0,
                        direction.y > 0.3f    ? 1
                        : direction.y < -0.3f ? -1
                                              : 0};
        auto setKey = [](bool was, bool now, Key key)
        {
            if (was != now)
                engine::Input::Push(now ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        };
        setKey(m_Keys.x < 0, want.x < 0, Key::A);
        setKey(m_Keys.x > 0, want.x > 0, Key::D);
        setKey(m_Keys.y < 0, want.y < 0, Key::S);
        setKey(m_Keys.y > 0, want.y > 0, Key::W);
        setKey(m_Running, run && want.y > 0, Key::LeftShift);
        m_Keys = want;
        m_Running = run && want.y > 0;
        return;
    }
    FP_Input* input = FP_Input::Instance();
    glm::vec2 centre;
    if (!input || !ScreenCentre(input->mobileInputs.moveJoystick.Get(), centre))
        return;
    if (glm::length(direction) < 0.1f)
    {
        FingerUp(m_MoveFinger);
        return;
    }
    // A finger that went down before the stick could take it (under the loading cover) belongs
    // to what it landed on: lift it and put it down again.
    if (m_MoveFinger.down && !input->mobileInputs.moveJoystick->IsPressed())
        FingerUp(m_MoveFinger);
    if (!m_MoveFinger.down)
        FingerTo(m_MoveFinger, centre);
    auto* canvas = input->mobileInputs.moveJoystick->GetCanvas();
    glm::vec2 reach = canvas->CanvasToScreen(glm::normalize(direction) * 90.0f);
    FingerTo(m_MoveFinger, centre + glm::vec2(reach.x, -reach.y));
}

void MatchBot::Fire(bool fire)
{
    if (!m_Touch)
    {
        if (fire != m_Firing)
            engine::Input::Push(fire ? InputEvent::MouseDown(engine::Input::MousePosition())
                                     : InputEvent::MouseUp(engine::Input::MousePosition()));
        m_Firing = fire;
        return;
    }
    FP_Input* input = FP_Input::Instance();
    glm::vec2 centre;
    if (!input || !ScreenCentre(input->mobileInputs.shotButton.Get(), centre))
        return;
    if (fire && !m_FireFinger.down)
        FingerTo(m_FireFinger, centre);
    else if (!fire && m_FireFinger.down)
        FingerUp(m_FireFinger);
    m_Firing = fire;
}

void MatchBot::Tap(Key key)
{
    if (m_Touch && key != Key::Q)
        return; // the touch layout's weapon button is a toggle; the bot keeps its gun on touch
    engine::Input::Push(InputEvent::KeyDown(key));
    m_ReleaseNextFrame.push_back(key);
}

void MatchBot::FingerTo(Finger& finger, glm::vec2 screen)
{
    if (!finger.down)
        engine::Input::Push(InputEvent::FingerDown(finger.id, screen));
    else
        engine::Input::Push(InputEvent::FingerMove(finger.id, screen, screen - finger.at));
    finger.down = true;
    finger.at = screen;
}

void MatchBot::FingerUp(Finger& finger)
{
    if (finger.down)
        engine::Input::Push(InputEvent::FingerUp(finger.id, finger.at));
    finger.down = false;
}
