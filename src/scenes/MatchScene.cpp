/*
 * Assembles whole match scenes: the map is built first, and its layout then decides where the
 * player starts, how the ground sounds and what the mode gets. BuildMatch is the shared path for
 * map matches, the shooting range and the tutorial, and it makes the display and the player before
 * anything that connects them. The range and the tutorial attach their own scripts after it
 * returns. Listeners put on map objects hold a Ref to their target and test it when the event
 * fires, so a target that is gone turns the call into a no-op.
 */
#include "scenes/MatchScene.h"

#include "combatants/BoostManager.h"
#include "combatants/DesktopInput.h"
#include "combatants/HealthUIController.h"
#include "foundation/EventBase.h"
#include "foundation/GameEventManager.h"
#include "foundation/PoolManager.h"
#include "foundation/VFXGenerator.h"
#include "match/DefenseGameMode.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/InGameLayoutManager.h"
#include "match/OffenseGameMode.h"
#include "match/PauseGame.h"
#include "match/PickupSpot.h"
#include "match/PointSystem.h"
#include "match/RangeTargets.h"
#include "match/SandboxGameMode.h"
#include "match/ShootingRange.h"
#include "match/ShopBase.h"
#include "match/ShopDetector.h"
#include "match/SurvivalGameMode.h"
#include "match/SurvivalLabsEvents.h"
#include "match/Tutorial.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Errors.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "scenes/ExplosiveTemplates.h"
#include "scenes/FadeOverlay.h"
#include "scenes/GameContent.h"
#include "scenes/ItemTemplates.h"
#include "scenes/MatchHud.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/SentryTemplates.h"
#include "scenes/WeaponTemplates.h"
#include "scenes/ZombieTemplates.h"
#include "scenes/art/IslandMap.h"
#include "scenes/art/RangeMap.h"
#include "scenes/art/TutorialMap.h"
#include "weapons/FlashbangManager.h"
#include "weapons/M67GrenadeManager.h"
#include "weapons/MedikitManager.h"
#include "weapons/MobileSentryGunWeaponManager.h"
#include "weapons/WeaponManager.h"

using namespace engine;

namespace
{
// Kept apart from MatchMode because the range and the tutorial ask for Sandbox directly; KindOf
// does not return it.
enum class ModeKind
{
    Survival,
    Defense,
    Offense,
    Sandbox
};

// Anything other than Defense and Offense plays as Survival, so a MatchMode value added later
// lands there until it gets a case of its own.
ModeKind KindOf(MatchMode mode)
{
    switch (mode)
    {
    case MatchMode::Defense:
        return ModeKind::Defense;
    case MatchMode::Offense:
        return ModeKind::Offense;
    default:
        return ModeKind::Survival;
    }
}

/// The mode's own object, with the audio source that the modes play on.
GameModeBase& AddMode(Scene& scene, const MapLayout& map, MatchHud& hud, ModeKind kind)
{
    // The audio source goes on first, so it is already on the object when the mode component is
    // added.
    auto& object = scene.CreateObject("GameMode");
    object.AddComponent<AudioSource>();
    switch (kind)
    {
    case ModeKind::Survival:
    {
        auto& mode = object.AddComponent<SurvivalGameMode>();
        mode.hud = hud.hud;
        return mode;
    }
    case ModeKind::Defense:
    {
        auto& mode = object.AddComponent<DefenseGameMode>();
        mode.hud = hud.hud;
        mode.breachedSound = GameContent::Sounds().Get("defense_breach");
        return mode;
    }
    case ModeKind::Offense:
    {
        auto& mode = object.AddComponent<OffenseGameMode>();
        mode.hud = hud.hud;
        // Offense is the one case here that takes data from the map.
        mode.offenseGroup = map.offenseGroups;
        return mode;
    }
    // Leaves the switch instead of returning, so the code below it gives the function a result on
    // the remaining path.
    case ModeKind::Sandbox:
        break;
    }
    auto& mode = object.AddComponent<SandboxGameMode>();
    mode.hud = hud.hud;
    return mode;
}

/// The lab map's opening: its script on the Survival mode's object, which it starts itself,
/// and the building's trigger and the elevator's buttons bound to it.
void AddLabsOpening(GameModeBase& mode, const LabsOpening& labs)
{
    // The car is the one required part, since it is dereferenced just below. The animators,
    // blocker, lights, trigger and buttons are optional, and a null one is skipped.
    if (!labs.elevator)
        throw Exception("The lab map's opening needs its elevator car.");
    mode.autoStart = false;
    auto& script = mode.Owner().AddComponent<SurvivalLabsEvents>();
    script.elevator = Ref<GameObject>(*labs.elevator);
    if (auto* source = labs.elevator->GetComponent<AudioSource>())
        script.elevatorAudioSource = Ref<AudioSource>(*source);
    script.labFloorHeight = labs.labFloorHeight;
    if (labs.elevatorAnimator)
        script.elevatorAnimator = Ref<Animator>(*labs.elevatorAnimator);
    if (labs.bottomElevatorAnimator)
        script.bottomElevatorAnimator = Ref<Animator>(*labs.bottomElevatorAnimator);
    script.outsideZombieSpawns = labs.outsideZombieSpawns;
    if (labs.elevatorBlocker)
        script.elevatorBlocker = Ref<Collider>(*labs.elevatorBlocker);
    if (labs.defaultLight)
        script.defaultLight = Ref<GameObject>(*labs.defaultLight);
    if (labs.labLight)
        script.labLight = Ref<GameObject>(*labs.labLight);
    auto& sounds = GameContent::Sounds();
    script.elevatorOpen = sounds.Get("elevator_door");
    script.elevatorMoving = sounds.Get("elevator_moving");
    script.elevatorDing = sounds.Get("elevator_ding");

    Ref<SurvivalLabsEvents> self(script);
    // Turns a step of the script into a listener without arguments:
    // call(&SurvivalLabsEvents::OpenElevatorDoor) gives a closure that runs OpenElevatorDoor on
    // the script. Handle and step are captured by value because both locals are gone by the time a
    // listener runs.
    auto call = [self](void (SurvivalLabsEvents::*step)())
    {
        return [self, step]
        {
            if (self)
                (self.Get()->*step)();
        };
    };
    if (labs.buildingTrigger)
    {
        // The trigger itself may be absent, but one that is present must have this component, as
        // the opening learns through it that the player has entered.
        auto* volume = labs.buildingTrigger->GetComponent<ColliderEvent>();
        if (!volume)
            throw Exception("The lab's building trigger needs its collider event.");
        // Bound by reference, so an event created here is stored in the component. One that
        // already exists is kept together with its listeners.
        auto& event = volume->onTriggered;
        if (!event)
            event = std::make_shared<Event<>>();
        event->AddListener(call(&SurvivalLabsEvents::OnHandlePlayerEnteredBuilding));
    }
    if (labs.callButton)
        labs.callButton->onInteract.AddListener(call(&SurvivalLabsEvents::OpenElevatorDoor));
    if (labs.rideButton)
        labs.rideButton->onInteract.AddListener(call(&SurvivalLabsEvents::CloseElevatorAndGoDownToLabs));
}

// Needs the finished player and display: the spawner takes the player's object, and the point
// system, the mode and the desktop input take parts of the display.
void AddManagers(Scene& scene, const PlayerParts& player, MatchHud& hud, const MapLayout& map, ModeKind kind)
{
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("MedikitManager").AddComponent<MedikitManager>();
    scene.CreateObject("M67GrenadeManager").AddComponent<M67GrenadeManager>();
    scene.CreateObject("FlashbangManager").AddComponent<FlashbangManager>();
    scene.CreateObject("MobileSentryGunWeaponManager")
        .AddComponent<MobileSentryGunWeaponManager>()
        .takeSound = SentryTemplates::TakeSound();
    scene.CreateObject("InGameLayoutManager").AddComponent<InGameLayoutManager>();
    scene.CreateObject("GameEventManager").AddComponent<GameEventManager>();
    scene.CreateObject("BoostManager").AddComponent<BoostManager>();
    // One pool manager receives the pools of all four template sets.
    auto& pools = scene.CreateObject("PoolManager").AddComponent<PoolManager>();
    ZombieTemplates::AddPools(pools);
    ItemTemplates::AddPools(pools);
    ExplosiveTemplates::AddPools(pools);
    SentryTemplates::AddPools(pools);
    scene.CreateObject("PointSystem").AddComponent<PointSystem>().pointsText = hud.pointsText;
    auto& spawner = scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>();
    spawner.player = player.object;
    GameModeBase& mode = AddMode(scene, map, hud, kind);
    // Both conditions count: the same map played in Defense skips the opening, and its mode keeps
    // its autoStart setting.
    if (kind == ModeKind::Survival && map.labs)
        AddLabsOpening(mode, *map.labs);

    auto& desktop = scene.CreateObject("DesktopInput").AddComponent<DesktopInput>();
    // A machine without a touch screen plays with keyboard and mouse from the first frame.
    desktop.turnOnAtStart = !Input::IsTouchScreenPresent();
    // The display is captured by value because the reference leads to a local of BuildMatch, which
    // ends long before input switches. The copy still points at the same widgets. The lambda is
    // mutable because ShowTouchControls takes a non-const reference.
    desktop.showTouchControls = [hud](bool shown) mutable { ShowTouchControls(hud, shown); };
}
/// The player with the weapons and the shop ray, the display with its buy menu, and the
/// managers of a match on `map`.
PlayerParts BuildMatch(Scene& scene, const MapLayout& map, ModeKind kind)
{
    MatchHud hud = BuildMatchHud(scene);
    PlayerParts player = BuildPlayer(scene, map.playerStart, map.playerYaw, map.groundSurface);
    // Shots into untagged ground and walls sound as the player's steps on them do.
    TessarokGame::VFX::VFXGenerator::SetGround(map.groundSurface);
    WirePlayer(hud, *player.input, player.object->GetComponent<HealthUIController>());
    // The pause script is dereferenced here, so BuildPlayer has to put one on the player's object;
    // the health display above is handed over as a pointer.
    WirePause(hud, *player.object->GetComponent<PauseGame>());
    // Filled by AddWeapons before WeaponNames is read below, because the buy menu makes cards only
    // from the names in that list.
    auto& weapons = player.weaponHolder->Owner().AddComponent<WeaponManager>();
    AddWeapons(scene, weapons);
    // The ray looks from where the weapons shoot; the buy menu offers the guns the scene has.
    auto& detector = player.object->AddComponent<ShopDetector>();
    detector.shootPoint = weapons.GetTransform().Find("ShootPoint");
    AddBuyMenuEntries(hud, weapons.WeaponNames());
    AddManagers(scene, player, hud, map, kind);
    // Three places give three objects, all named "AmmoSpot"; an empty list gives none.
    for (const glm::vec3& at : map.pickupPlaces)
    {
        auto& spot = scene.CreateObject("AmmoSpot");
        spot.GetTransform().SetPosition(at);
        spot.AddComponent<PickupSpot>();
    }
    AddFadeOverlay(scene);
    return player;
}
} // namespace

// The map function runs as an argument, so its layout is complete before the body of BuildMatch
// starts. It receives the mode too, and can build differently for each.
void BuildMapMatch(Scene& scene, MapBuilder map, MatchMode mode)
{
    BuildMatch(scene, map(scene, mode), KindOf(mode));
}

void BuildShootingRange(Scene& scene)
{
    BuildMatch(scene, BuildRangeMap(scene), ModeKind::Sandbox);
    scene.CreateObject("ShootingRange").AddComponent<ShootingRange>();
    scene.CreateObject("RangeTargets").AddComponent<RangeTargets>();
}

void BuildTutorialScene(Scene& scene)
{
    // Held in a local because the triggers, markers and spawn points beside yard.map are still
    // needed after BuildMatch.
    const TutorialLayout yard = BuildTutorialMap(scene);
    BuildMatch(scene, yard.map, ModeKind::Sandbox);
    auto& tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    // Makes one scene object per point and returns their transforms in the same order, since the
    // tutorial holds its spawn places as Transform pointers. An empty list gives an empty result.
    auto places = [&scene](const std::vector<glm::vec3>& at)
    {
        std::vector<Transform*> out;
        for (const glm::vec3& p : at)
        {
            auto& place = scene.CreateObject("TutorialZombieSpawn");
            place.GetTransform().SetPosition(p);
            place.GetTransform().SetEulerAngles({0, 180, 0}); // facing the way in
            out.push_back(&place.GetTransform());
        }
        return out;
    };
    tutorial.m_FirstZombieSpawns = places(yard.firstSpawns);
    tutorial.m_SecondZombieSpawns = places(yard.secondSpawns);
    tutorial.m_ThirdZombieSpawns = places(yard.thirdSpawns);
    tutorial.m_InvisibleWallForFirstCombat = yard.invisibleWall;
    tutorial.m_BuyWeaponCanvas = yard.buyMarker;
    tutorial.m_MoveCanvas = yard.endMarker;
    tutorial.m_WeaponShop = yard.weaponShop;

    Ref<Tutorial> script(tutorial);
    // Connects one trigger volume to one tutorial step. The trigger must carry a ColliderEvent.
    auto bind = [script](GameObject* trigger, void (Tutorial::*step)())
    {
        // The end volume lies under its hidden marker and has not had its creation step yet.
        auto& event = trigger->GetComponent<ColliderEvent>()->onTriggered;
        // Creates the event only when there is none, so binding twice to the same volume adds a
        // second listener and keeps the first.
        if (!event)
            event = std::make_shared<Event<>>();
        event->AddListener(
            [script, step]
            {
                if (script)
                    (script.Get()->*step)();
            });
    };
    bind(yard.rotateTrigger, &Tutorial::ShowRotateTutorial);
    bind(yard.sprintTrigger, &Tutorial::ShowSprintTutorial);
    bind(yard.fightTrigger, &Tutorial::SpawnFirstZombies);
    bind(yard.endTrigger, &Tutorial::TutorialOver);
    // The way back out of the fight yard closes as the first fight begins.
    Ref<GameObject> wall(*yard.invisibleWall);
    // Has to follow the bind calls, which make sure this event exists. The volume then has two
    // listeners: one entry both runs SpawnFirstZombies and raises the wall. Activating the wall
    // again on a later entry changes nothing.
    yard.fightTrigger->GetComponent<ColliderEvent>()->onTriggered->AddListener(
        [wall]
        {
            if (wall)
                wall->SetActive(true);
        });
}
